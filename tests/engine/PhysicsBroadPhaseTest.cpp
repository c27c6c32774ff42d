// The queries visit only the colliders near their path. These tests hold them to what testing
// every collider in the order it was made would answer, while the scene changes between queries.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "WorldFixture.h"
#include "engine/BoxCollider2D.h"
#include "engine/CircleCollider2D.h"
#include "engine/EdgeCollider2D.h"
#include "engine/Physics2D.h"
#include "engine/Random.h"

namespace engine {
namespace {

// One hit of the plain search, with just the fields that are compared with the engine's answer.
struct Reference {
  Collider2D* collider;
  float distance;
};

// Keeps a handle to each collider it makes and answers every query a second time by going through
// all of them. The engine's result must agree in content and in order.
class BroadPhase : public ::testing::Test, public testing::WorldFixture {
 protected:
  // The position is local to the parent, or in world space without one. The order of the calls
  // matters, because it decides ties between equal distances.
  template <class T, class... Args>
  T* Make(GameObject* parent, Vec2 local, Args&&... args) {
    GameObject* o = world.CreateObject("c", parent);
    o->SetLocalPosition(local);
    T* c = o->AddComponent<T>(std::forward<Args>(args)...);
    made.emplace_back(c);
    return c;
  }

  // Every live collider in the order made, through the exact shape tests.
  std::vector<Reference> CastEvery(Vec2 origin, float radius, Vec2 dir, float distance) const {
    std::vector<Reference> hits;
    for (const auto& h : made) {
      Collider2D* c = h.get();
      // A destroyed collider leaves an empty handle and a switched off one is not live. Both stay
      // in the list and are passed over, so the order of the others holds.
      if (!c || !c->IsLive()) continue;
      const Shape2D shape = c->WorldShape();
      // A circle that already overlaps at the start counts as a hit at distance 0 and is not cast,
      // in line with the engine's default for queries that start inside a collider.
      if (shape.OverlapsCircle(origin, radius)) hits.push_back({c, 0.f});
      else if (auto contact = shape.CircleCast(origin, radius, dir, distance)) hits.push_back({c, contact->distance});
    }
    // The sort must be stable: equal distances, such as several overlaps at 0, stay in the order
    // the colliders were made, and the engine is held to the same order.
    std::stable_sort(hits.begin(), hits.end(), [](const Reference& a, const Reference& b) { return a.distance < b.distance; });
    return hits;
  }
  // Overlaps have no distance to sort by, so the order of making is itself the expected order.
  std::vector<Collider2D*> OverlapEvery(Vec2 center, float radius) const {
    std::vector<Collider2D*> out;
    for (const auto& h : made)
      if (Collider2D* c = h.get(); c && c->IsLive() && c->WorldShape().OverlapsCircle(center, radius)) out.push_back(c);
    return out;
  }

  void ExpectSameAnswers(Random& random, int queries) {
    Physics2D& physics = Physics2D::Of(world);
    for (int q = 0; q < queries; ++q) {
      const Vec2 origin{random.Range(-7.f, 7.f), random.Range(-4.f, 16.f)};
      const float angle = random.Range(0.f, 360.f) * kDegToRad;
      const Vec2 dir = Vec2{std::cos(angle), std::sin(angle)}.Normalized();
      // Every fourth query is a ray without width and every third has no end, so query 0 and every
      // twelfth after it are both. The seed is fixed, so a failing query comes back with the same
      // number on the next run.
      const float radius = q % 4 == 0 ? 0.f : random.Range(0.05f, 0.6f);
      const float distance = q % 3 == 0 ? Physics2D::kInfinity : random.Range(0.5f, 12.f);
      // Names the query in each failure below, which the values alone would not identify.
      SCOPED_TRACE(::testing::Message() << "query " << q << " from (" << origin.x << ", " << origin.y << ")");

      const auto want = CastEvery(origin, radius, dir, distance);
      const auto all = physics.CircleCastAll(origin, radius, dir, distance);
      // Stops here on a mismatch, because the loop below uses one index for both lists.
      ASSERT_EQ(all.size(), want.size());
      for (std::size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(all[i].collider.get(), want[i].collider);
        EXPECT_FLOAT_EQ(all[i].distance, want[i].distance);
      }
      // The single cast is a query of its own, so it is checked as well: it must find something
      // exactly when the full list does, and then its first entry.
      const auto nearest = physics.CircleCast(origin, radius, dir, distance);
      ASSERT_EQ(nearest.has_value(), !want.empty());
      if (nearest) {
        EXPECT_EQ(nearest->collider.get(), want.front().collider);
      }
      // The added 0.7 keeps the circle from shrinking to a point in the ray queries. The vectors
      // are compared whole, order included.
      EXPECT_EQ(physics.OverlapCircleAll(origin, radius + 0.7f), OverlapEvery(origin, radius + 0.7f));
    }
  }

  std::vector<Handle<Collider2D>> made;
};

TEST_F(BroadPhase, QueriesAnswerAsTestingEveryColliderWouldWhileTheSceneChanges) {
  Random random(11);
  GameObject* board = world.CreateObject("board");
  std::vector<CircleCollider2D*> bubbles;
  // Rows are 0.866 apart and every other one is shifted by half a unit, so neighbours of radius
  // 0.5 just touch. A bubble's index is row * 10 + col: number 17 is the eighth in the second row.
  for (int row = 0; row < 12; ++row)
    for (int col = 0; col < 10; ++col)
      bubbles.push_back(Make<CircleCollider2D>(board, {-4.5f + col + (row % 2) * 0.5f, 4.f + row * 0.866f}, 0.5f));
  Make<EdgeCollider2D>(nullptr, {0, 0}, std::vector<Vec2>{{-5.5f, -5}, {-5.5f, 30}, {5.5f, 30}, {5.5f, -5}});
  Make<BoxCollider2D>(nullptr, {2, -2}, Vec2{1.5f, 0.5f});
  Make<BoxCollider2D>(nullptr, {0, 0}, Vec2{400.f, 0.2f});  // far larger than a cell

  // One change to the scene, with the name shown when a query after it fails.
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  // The changes add up, each one acting on the scene the earlier ones left. The random falls must
  // come before the destruction, since they pick from all the bubbles by raw pointer, and the
  // later entries use indices that were not destroyed.
  const Change changes[] = {
      {"nothing", [] {}},
      {"board scrolled", [&] { board->SetLocalPosition(board->localPosition() + Vec2{0.f, -1.3f}); }},
      {"board scaled and turned", [&] { board->SetLocalScale({0.8f, 0.8f}); board->SetLocalRotation(7.f); }},
      {"a few bubbles fell", [&] {
         // The same bubble may be drawn more than once, and then it simply falls further.
         for (int i = 0; i < 5; ++i) {
           GameObject* o = bubbles[static_cast<std::size_t>(random.Range(0, static_cast<int>(bubbles.size())))]->gameObject();
           o->SetLocalPosition(o->localPosition() + Vec2{random.Range(-1.f, 1.f), -random.Range(0.f, 6.f)});
         }
       }},
      {"a radius grew", [&] { bubbles[17]->SetRadius(1.4f); }},
      {"an offset moved", [&] { bubbles[40]->SetOffset({0.7f, 0.f}); }},
      {"switched off and hidden", [&] { bubbles[3]->SetEnabled(false); bubbles[60]->gameObject()->SetActive(false); }},
      {"destroyed", [&] {
         world.Destroy(bubbles[25]->gameObject());
         world.Destroy(bubbles[26]->gameObject());
         // A frame is stepped so that the destruction is carried out before the queries run.
         StepFrames(1);
       }},
      {"added", [&] {
         // Placed under the board, which is scaled and turned by now, so the new circles take on
         // its transform.
         for (int i = 0; i < 3; ++i) Make<CircleCollider2D>(board, {random.Range(-4.f, 4.f), random.Range(2.f, 14.f)}, 0.5f);
       }},
      {"reparented", [&] { bubbles[90]->gameObject()->SetParent(nullptr); }},
      {"thrown far away", [&] { bubbles[91]->gameObject()->SetPosition({1e9f, 1e9f}); }},
  };
  // The first entry changes nothing and so tests the scene as built. Each of the eleven states
  // gets 60 queries.
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    change.apply();
    ExpectSameAnswers(random, 60);
  }
}

TEST_F(BroadPhase, EqualDistancesGoToTheColliderMadeFirst) {
  // Far apart in the grid, met at the same distance by a cast straight between them.
  auto* right = Make<CircleCollider2D>(nullptr, {0.5f, 9}, 0.5f);
  // Each circle is half a unit to the side of the path and the radii add up to 1, so both are met
  // at 9 - 0.866 = 8.134. The right one was made first and must win.
  auto* left = Make<CircleCollider2D>(nullptr, {-0.5f, 9}, 0.5f);
  // These lie behind the cast and are never met. They only fill the scene.
  for (int i = 0; i < 40; ++i) Make<CircleCollider2D>(nullptr, {-20.f + i, -30.f}, 0.25f);
  Physics2D& physics = Physics2D::Of(world);
  auto hit = physics.CircleCast({0, 0}, 0.5f, {0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider.get(), right);
  auto all = physics.CircleCastAll({0, 0}, 0.5f, {0, 1});
  ASSERT_EQ(all.size(), 2u);
  // The distances must be exactly equal, or the order below would say nothing about ties.
  EXPECT_EQ(all[0].distance, all[1].distance);
  EXPECT_EQ(all[0].collider.get(), right);
  EXPECT_EQ(all[1].collider.get(), left);
}

}  // namespace
}  // namespace engine
