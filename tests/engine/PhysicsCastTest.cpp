/*
 * Pins down what circle casts report: the contact point, the normal, the distance the centre
 * travels, and which collider wins. Each test places colliders with known geometry, casts a circle
 * at them and compares the result with values that follow from the shapes. A few tests change a
 * query setting or a collider between two casts to show the difference it makes. Apart from layer
 * names, which are set up and cleared around every test, the scenes live in the fixture's world.
 * No frames are stepped, so the queries must see each change at once.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "WorldFixture.h"
#include "engine/BoxCollider2D.h"
#include "engine/CircleCollider2D.h"
#include "engine/EdgeCollider2D.h"
#include "engine/LayerNames.h"
#include "engine/Physics2D.h"

namespace engine {
namespace {

// Wide enough for float rounding in square roots and divisions at distances of around ten units.
constexpr float kTol = 1e-4f;
constexpr int kBubbles = 8;
constexpr int kBounds = 9;

void ExpectVec(Vec2 got, Vec2 want, const char* what) {
  EXPECT_NEAR(got.x, want.x, kTol) << what;
  EXPECT_NEAR(got.y, want.y, kTol) << what;
}

// The members are public because the case builders are plain lambdas that call Make through a
// Casts reference, where protected access would not be allowed.
class Casts : public ::testing::Test, public testing::WorldFixture {
 public:
  void SetUp() override {
    LayerNames::Define(kBubbles, "Bubbles");
    LayerNames::Define(kBounds, "Bounds");
  }
  // Layer names are kept outside the world, so they would carry over into the next test without
  // this.
  void TearDown() override { LayerNames::Reset(); }

  // The position is in world space, and edge points given in the arguments are relative to it.
  template <class T, class... Args>
  T* Make(const char* name, Vec2 at, int layer, Args&&... args) {
    GameObject* o = world.CreateObject(name);
    o->SetPosition(at);
    o->SetLayer(layer);
    return o->AddComponent<T>(std::forward<Args>(args)...);
  }
  Physics2D& physics() { return Physics2D::Of(world); }
};

// The normal points from the collider back toward the cast circle, and the distance is how far the
// circle's centre moves before contact.
struct Expected {
  const char* name;
  Vec2 point, normal;
  float distance;
};

TEST_F(Casts, CircleCastGeometryAgainstCirclesBoxesAndEdges) {
  struct Case {
    const char* name;
    std::function<void(Casts&)> build;
    Vec2 origin, dir;
    Expected want;
  };
  // The cast radius is 0.5 throughout. In the off-centre case the radii add up to 1 and the
  // sideways offset is 0.6, so the centre stops 0.8 below the bubble's, at 5 - 0.8 = 4.2. The
  // normal is then (-0.6, -0.8), and half of it added to (0.6, 5) gives the point (0.3, 4.6).
  // Corners and edge ends work the same way with a radius of 0: the end cap at x 0.3 leaves 0.4 of
  // height, so the distance is 9.6.
  const Case cases[] = {
      {"circle head-on", [](Casts& t) { t.Make<CircleCollider2D>("c", {0, 5}, kBubbles, 0.5f); },
       {0, 0}, {0, 1}, {"c", {0, 4.5f}, {0, -1}, 4.f}},
      {"circle off-centre", [](Casts& t) { t.Make<CircleCollider2D>("c", {0.6f, 5}, kBubbles, 0.5f); },
       {0, 0}, {0, 1}, {"c", {0.3f, 4.6f}, {-0.6f, -0.8f}, 4.2f}},
      {"box face", [](Casts& t) { t.Make<BoxCollider2D>("b", {0, 5}, kBounds, Vec2{2, 1}); },
       {0, 0}, {0, 1}, {"b", {0, 4.5f}, {0, -1}, 4.f}},
      {"box corner", [](Casts& t) { t.Make<BoxCollider2D>("b", {1.2f, 5}, kBounds, Vec2{2, 1}); },
       {0, 0}, {0, 1}, {"b", {0.2f, 4.5f}, {-0.4f, -std::sqrt(0.84f)}, 4.5f - std::sqrt(0.21f)}},
      {"rotated box, face", [](Casts& t) {
         // The cast starts 3 units from the box's centre, square to the turned face. Half the box
         // and the circle's radius are taken off, which leaves 2.
         auto* b = t.Make<BoxCollider2D>("b", {2, 5}, kBounds, Vec2{1, 1});
         b->gameObject()->SetRotation(45);
       },
       {2 - 3 * std::sqrt(0.5f), 5 - 3 * std::sqrt(0.5f)}, {std::sqrt(0.5f), std::sqrt(0.5f)},
       {"b", {2 - 0.5f * std::sqrt(0.5f), 5 - 0.5f * std::sqrt(0.5f)}, {-std::sqrt(0.5f), -std::sqrt(0.5f)}, 2.f}},
      {"rotated box", [](Casts& t) {
         // Turned by 45 degrees, the unit box has its lowest corner 0.707 below its centre, at
         // about 4.293, so the circle stops after about 3.793.
         auto* b = t.Make<BoxCollider2D>("b", {0, 5}, kBounds, Vec2{1, 1});
         b->gameObject()->SetRotation(45);
       },
       {0, 0}, {0, 1}, {"b", {0, 5 - std::sqrt(0.5f)}, {0, -1}, 4.5f - std::sqrt(0.5f)}},  // meets the lower corner,
      {"edge from below", [](Casts& t) { t.Make<EdgeCollider2D>("e", {0, 10}, kBounds, std::vector<Vec2>{{-5, 0}, {5, 0}}); },
       {0, 0}, {0, 1}, {"e", {0, 10}, {0, -1}, 9.5f}},
      {"edge from above", [](Casts& t) { t.Make<EdgeCollider2D>("e", {0, 10}, kBounds, std::vector<Vec2>{{-5, 0}, {5, 0}}); },
       {0, 20}, {0, -1}, {"e", {0, 10}, {0, 1}, 9.5f}},
      {"side wall at an angle", [](Casts& t) { t.Make<EdgeCollider2D>("w", {5, 0}, kBounds, std::vector<Vec2>{{0, -10}, {0, 10}}); },
       {0, 0}, {0.6f, 0.8f}, {"w", {5, 4.5f / 0.6f * 0.8f}, {-1, 0}, 4.5f / 0.6f}},
      {"edge end cap", [](Casts& t) { t.Make<EdgeCollider2D>("e", {0, 10}, kBounds, std::vector<Vec2>{{0.3f, 0}, {5, 0}}); },
       {0, 0}, {0, 1}, {"e", {0.3f, 10}, {-0.6f, -0.8f}, 9.6f}},
  };
  for (const auto& c : cases) {
    // Removed at once, as no frame is stepped between cases and a collider left behind could be
    // hit first.
    for (auto& root : world.roots()) world.DestroyImmediate(root.get());
    c.build(*this);
    auto hit = physics().CircleCast(c.origin, 0.5f, c.dir);
    // A miss ends the whole test, because the checks below read the hit.
    ASSERT_TRUE(hit) << c.name;
    EXPECT_EQ(hit->collider->gameObject()->name(), c.want.name) << c.name;
    ExpectVec(hit->point, c.want.point, c.name);
    ExpectVec(hit->normal, c.want.normal, c.name);
    EXPECT_NEAR(hit->distance, c.want.distance, kTol) << c.name;
    // The landing centre the shot flight computes.
    ExpectVec(hit->point + hit->normal * 0.5f, c.origin + c.dir.Normalized() * hit->distance, c.name);
  }
}

TEST_F(Casts, CastAllIsSortedByDistanceAndHonoursMaskAndLength) {
  // Made in a different order than they are met, so a list in order of making would fail. The
  // distances are about 8, 2.02, 5.08 and 11.5 for the first four, and the last circle is 3 units
  // aside, beyond the 1 that the radii reach.
  Make<CircleCollider2D>("far", {0, 9}, kBubbles, 0.5f);
  Make<CircleCollider2D>("near", {0.2f, 3}, kBubbles, 0.5f);
  Make<CircleCollider2D>("mid", {-0.4f, 6}, kBubbles, 0.5f);
  Make<EdgeCollider2D>("top", {0, 12}, kBounds, std::vector<Vec2>{{-5, 0}, {5, 0}});
  Make<CircleCollider2D>("aside", {3, 6}, kBubbles, 0.5f);

  auto all = physics().CircleCastAll({0, 0}, 0.5f, {0, 1});
  std::vector<std::string> order;
  for (auto& h : all) order.push_back(h.collider->gameObject()->name());
  EXPECT_EQ(order, (std::vector<std::string>{"near", "mid", "far", "top"}));
  for (std::size_t i = 1; i < all.size(); ++i) EXPECT_LE(all[i - 1].distance, all[i].distance);

  // The mask takes the edge out of the list and leaves the three circles on the path.
  auto bubbles = physics().CircleCastAll({0, 0}, 0.5f, {0, 1}, Physics2D::kInfinity, LayerNames::Mask({"Bubbles"}));
  EXPECT_EQ(bubbles.size(), 3u);
  auto bounds = physics().CircleCast({0, 0}, 0.5f, {0, 1}, Physics2D::kInfinity, LayerNames::Mask({"Bounds"}));
  ASSERT_TRUE(bounds);
  EXPECT_EQ(bounds->collider->gameObject()->name(), "top");
  // The length limits the travel of the circle's centre, not the position of what is hit: the
  // middle circle lies at 6, but is met after about 5.08.
  EXPECT_EQ(physics().CircleCastAll({0, 0}, 0.5f, {0, 1}, 5.5f).size(), 2u);
  EXPECT_FALSE(physics().CircleCast({0, 0}, 0.5f, {0, -1}));
}

TEST_F(Casts, ThinProbePassesBetweenBubblesTheFullRadiusWouldTouch) {
  // The two bubbles leave a gap of 0.1, from -0.05 to 0.05. A probe 0.02 wide fits through, while
  // a full bubble touches both.
  Make<CircleCollider2D>("left", {-0.55f, 4}, kBubbles, 0.5f);
  Make<CircleCollider2D>("right", {0.55f, 4}, kBubbles, 0.5f);
  Make<CircleCollider2D>("behind", {0, 8}, kBubbles, 0.5f);
  auto thin = physics().CircleCast({0, 0}, 0.01f, {0, 1});
  ASSERT_TRUE(thin);
  EXPECT_EQ(thin->collider->gameObject()->name(), "behind");
  auto full = physics().CircleCast({0, 0}, 0.5f, {0, 1});
  ASSERT_TRUE(full);
  // Left and right are met at the same distance, so the check only rules out the one behind.
  EXPECT_NE(full->collider->gameObject()->name(), "behind");
}

TEST_F(Casts, TriggerPolicy) {
  auto* area = Make<BoxCollider2D>("sentry", {0, 3}, kBubbles, Vec2{2, 1});
  area->SetTrigger(true);
  Make<CircleCollider2D>("bubble", {0, 6}, kBubbles, 0.5f);
  auto hit = physics().CircleCast({0, 0}, 0.5f, {0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject()->name(), "sentry");  // queries hit triggers by default

  // The area is now passed over entirely, not just ranked lower, as the count of the full list
  // confirms.
  physics().queriesHitTriggers = false;
  hit = physics().CircleCast({0, 0}, 0.5f, {0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject()->name(), "bubble");
  EXPECT_EQ(physics().CircleCastAll({0, 0}, 0.5f, {0, 1}).size(), 1u);
}

TEST_F(Casts, StartOverlapPolicy) {
  Make<CircleCollider2D>("self", {0, 0}, kBubbles, 0.5f);
  Make<CircleCollider2D>("target", {0, 5}, kBubbles, 0.5f);
  auto hit = physics().CircleCast({0, 0}, 0.5f, {0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject()->name(), "self");  // overlapping the start: hit at 0
  EXPECT_EQ(hit->distance, 0.f);
  // The two centres coincide, so they give no direction for the normal. The expected value is the
  // reverse of the cast direction.
  ExpectVec(hit->normal, {0, -1}, "overlap normal");

  // The circle around the start is skipped and the cast goes on to the next one.
  physics().queriesStartInColliders = false;
  hit = physics().CircleCast({0, 0}, 0.5f, {0, 1});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->gameObject()->name(), "target");
}

TEST_F(Casts, ACircleTouchingAWallIsNotHeldByItUnlessItMovesIn) {
  Make<EdgeCollider2D>("wall", {5, 0}, kBounds, std::vector<Vec2>{{0, -20}, {0, 20}});
  Make<EdgeCollider2D>("top", {0, 12}, kBounds, std::vector<Vec2>{{-6, 0}, {6, 0}});
  // Where a shot ends after reaching the wall: contact point + normal * radius.
  auto first = physics().CircleCast({0, 0}, 0.5f, Vec2{0.6f, 0.8f});
  ASSERT_TRUE(first);
  // The first cast travels 4.5 / 0.6 = 7.5 and ends with its centre at (4.5, 6), exactly one
  // radius from the wall. The next cast therefore starts in contact, give or take rounding.
  Vec2 rest = first->point + first->normal * 0.5f;
  Vec2 bounced{-0.6f, 0.8f};
  auto next = physics().CircleCast(rest, 0.5f, bounced);
  ASSERT_TRUE(next);
  // Moving away from the wall, the circle must get past it and reach the top after 5.5 / 0.8 =
  // 6.875. A hit on the wall at distance 0 would hold a bouncing shot in place.
  EXPECT_EQ(next->collider->gameObject()->name(), "top");
  auto into = physics().CircleCast(rest, 0.5f, {1, 0});
  ASSERT_TRUE(into);
  EXPECT_EQ(into->collider->gameObject()->name(), "wall");
  // The same start with a direction into the wall does hit, at once.
  EXPECT_NEAR(into->distance, 0.f, kTol);
}

TEST_F(Casts, SwitchedOffInactiveAndDestroyedCollidersAreNeverHit) {
  auto* off = Make<CircleCollider2D>("off", {0, 2}, kBubbles, 0.5f);
  auto* hidden = Make<CircleCollider2D>("hidden", {0, 4}, kBubbles, 0.5f);
  auto* doomed = Make<CircleCollider2D>("doomed", {0, 6}, kBubbles, 0.5f);
  Make<CircleCollider2D>("live", {0, 8}, kBubbles, 0.5f);
  off->SetEnabled(false);
  hidden->gameObject()->SetActive(false);
  // No frame follows, so a collider must drop out of the queries as soon as its object is marked
  // as destroyed.
  world.Destroy(doomed->gameObject());
  auto all = physics().CircleCastAll({0, 0}, 0.5f, {0, 1});
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0].collider->gameObject()->name(), "live");
  off->SetEnabled(true);
  // Switching it back on brings it back for the very next query, where it is the nearest again.
  EXPECT_EQ(physics().CircleCast({0, 0}, 0.5f, {0, 1})->collider.get(), off);
}

TEST_F(Casts, ScaledParentsScaleTheShapes) {
  GameObject* board = world.CreateObject("board");
  board->SetPosition({0, 2});
  // The scale applies to the child's offset as well as to its radius: 2 + 2 * 2 = 6 for the height
  // and 1 for the radius. The cast then stops at 6 - 1 - 0.5 = 4.5.
  board->SetLocalScale({2, 2});
  GameObject* bubble = world.CreateObject("bubble", board);
  bubble->SetLocalPosition({0, 2});  // world (0, 6)
  bubble->AddComponent<CircleCollider2D>(0.5f);  // world radius 1
  auto hit = physics().CircleCast({0, 0}, 0.5f, {0, 1});
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 4.5f, kTol);
  ExpectVec(hit->point, {0, 5}, "scaled point");
}

}  // namespace
}  // namespace engine
