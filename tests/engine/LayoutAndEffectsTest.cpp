/*
 * Checks grid and linear layout groups, particle systems, and line and trail renderers by building
 * small scenes and comparing the results with figures worked out by hand. The layout tests share a
 * fixture that makes a container of equal children and converts a child's place into top-left
 * coordinates, so that the expected values read like a page layout. The other tests own a World
 * and move time on by calling Step with a sixtieth of a second. Settings are changed first, then a
 * layout pass or a number of steps applies them, and only then are positions or counts read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/GridLayoutGroup.h"
#include "engine/LineRenderer.h"
#include "engine/LinearLayoutGroup.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/TrailRenderer.h"

namespace engine {
namespace {

using testing::UiFixture;

class Layouts : public ::testing::Test, public UiFixture {
 protected:
  // Each child starts at 50 x 30, the size the linear layout figures rely on. The children are
  // named c0, c1 and so on, and their index is their place in the layout.
  RectTransform* Container(Vec2 size, int children) {
    Canvas* canvas = UiFactory::CreateCanvas(world, "Canvas");
    RectTransform* box = UiFactory::CreateRect(canvas->gameObject(), "Box", size);
    for (int i = 0; i < children; ++i) UiFactory::CreateRect(box->gameObject(), "c" + std::to_string(i), {50, 30});
    return box;
  }
  // The child's rectangle in the container's space, top-left corner.
  Vec2 TopLeft(RectTransform* box, int i) {
    // A rect is measured from its owner's own pivot with y pointing up, so both rects are needed
    // to get from pivot to corner, and y is flipped by subtracting from the box's top edge. With
    // centred pivots, a 200 x 100 child at local (-390, 245) in a 1000 x 600 box gives x = -390 -
    // 100 + 500 = 10 and y = 300 - (245 - 50 + 100) = 5.
    auto* c = box->gameObject()->GetChild(i)->GetComponent<RectTransform>();
    Vec2 p = c->gameObject()->localPosition();
    return {p.x + c->rect().x - box->rect().x, box->rect().y + box->rect().height - (p.y + c->rect().y + c->rect().height)};
  }
};

TEST_F(Layouts, GridFillsRowsFromTheUpperLeft) {
  RectTransform* box = Container({1000, 600}, 5);
  auto* grid = box->gameObject()->AddComponent<GridLayoutGroup>();
  grid->SetCellSize({200, 100});
  grid->SetSpacing({20, 10});
  grid->SetPadding({10, 10, 5, 5});
  Canvas::ForceUpdateCanvases(world);
  // The last column has no gap after it, so one spacing is added back before dividing. The result,
  // 4.54, is rounded down: four columns take 860 of the 980 units inside the padding, five would
  // take 1080.
  EXPECT_EQ(grid->ColumnCount(5), 4) << "(1000 - 20 + 20) / 220";
  EXPECT_EQ(TopLeft(box, 0), (Vec2{10, 5}));
  EXPECT_EQ(TopLeft(box, 3), (Vec2{10 + 3 * 220, 5}));
  // The fifth child wraps to the second row, one cell height plus one gap lower: 5 + 100 + 10 =
  // 115.
  EXPECT_EQ(TopLeft(box, 4), (Vec2{10, 5 + 110}));
  EXPECT_EQ(box->gameObject()->GetChild(4)->GetComponent<RectTransform>()->rect().width, 200.f);
  grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 2);
  grid->SetChildAlignment(TextAnchor::UpperCenter);
  // Runs the layout directly, so the new constraint and alignment take effect without another
  // canvas update.
  grid->SetLayout();
  // Two columns are 420 wide and leave 560 of the padded width free. Half of that goes to the
  // left, which puts the second column at 10 + 280 + 220 = 510.
  EXPECT_EQ(TopLeft(box, 1), (Vec2{10 + (980 - 420) / 2.f + 220, 5}));
}

TEST_F(Layouts, LinearGroupsLineChildrenUp) {
  RectTransform* box = Container({400, 100}, 3);
  auto* row = box->gameObject()->AddComponent<LinearLayoutGroup>();
  row->SetSpacing(10);
  row->SetChildAlignment(TextAnchor::MiddleCenter);
  Canvas::ForceUpdateCanvases(world);
  // Three children and two gaps take 170 of 400, so the row starts at 115. Across the row, a 30
  // high child in a 100 high box sits at 35.
  float start = (400 - (3 * 50 + 2 * 10)) / 2.f;
  EXPECT_EQ(TopLeft(box, 0), (Vec2{start, 35}));
  EXPECT_EQ(TopLeft(box, 2), (Vec2{start + 120, 35}));
  row->SetDirection(LinearLayoutGroup::Direction::Vertical);
  row->SetChildForceExpand(true);
  row->SetChildControlCrossSize(true);
  // With this gap the column is 3 * 30 + 2 * 5 = 100 high and fills the box exactly. Force expand
  // has no room to hand out, and the second child starts at 35.
  row->SetSpacing(5);
  row->SetLayout();
  EXPECT_EQ(TopLeft(box, 1), (Vec2{0, 35}));
  EXPECT_EQ(box->gameObject()->GetChild(1)->GetComponent<RectTransform>()->rect().width, 400.f);
}

TEST(ParticleState, PlayStopBurstsAndEmission) {
  World world;
  Random::Shared().Seed(7);
  // A separate generator with the same seed foretells the first draw of the shared one. The last
  // check compares against it: a single shared draw by the particle system would shift the
  // sequence.
  int sharedDraw = Random(7).Range(0, 1000);
  auto* ps = world.CreateObject("fx")->AddComponent<ParticleSystem>();
  EXPECT_TRUE(ps->isPlaying()) << "plays on awake";
  // The system has been playing since it was added, so it is stopped before being set up. The
  // exact counts below need a start without particles.
  ps->Stop(true);
  ps->rateOverTime = 0;
  ps->bursts = {{0.f, 5}, {0.5f, 3}};
  ps->startLifetime = 0.75f;
  ps->duration = 1.f;
  ps->loop = false;
  ps->Play();
  EXPECT_EQ(ps->burstCount(), 2);
  EXPECT_EQ(ps->particleCount(), 5) << "the burst at time 0 comes with Play";
  for (int i = 0; i < 36; ++i) world.Step(1.0 / 60.0);  // 0.6 s
  EXPECT_EQ(ps->particleCount(), 8);
  // The first burst dies at 0.75 s, the second lives from 0.5 s to 1.25 s. Only its three
  // particles remain at 0.8 s.
  for (int i = 0; i < 12; ++i) world.Step(1.0 / 60.0);  // 0.8 s: the first five are gone
  EXPECT_EQ(ps->particleCount(), 3);
  // Brings the time to 78 steps, or 1.3 s, past both the one second cycle and the end of the
  // second burst.
  for (int i = 0; i < 30; ++i) world.Step(1.0 / 60.0);
  EXPECT_FALSE(ps->isPlaying()) << "a single cycle ends";
  EXPECT_FALSE(ps->isAlive());
  ps->maxParticles = 4;
  // Emit works on a system that has stopped playing, but maxParticles still caps it.
  ps->Emit(10);
  EXPECT_EQ(ps->particleCount(), 4);
  EXPECT_EQ(Random::Shared().Range(0, 1000), sharedDraw) << "effects leave the shared sequence alone";
}

// Coins flying into a purse: the attractor brings them, the trigger takes them in; a full purse
// (the collider) turns them back once each, and they no longer seek it.
TEST(ParticleZones, AttractorTriggerAndColliderReportWhatReachesThem) {
  World world;
  GameObject* purse = world.CreateObject("purse");
  purse->SetPosition({5.f, 0.f});
  auto* into = world.CreateObject("into")->AddComponent<ParticleSystem>();
  into->Stop(true);
  into->rateOverTime = 0;
  into->startLifetime = 10.f;
  into->attractor = purse;
  into->attractSpeed = 10.f;
  into->trigger = purse;
  into->triggerRadius = 0.5f;
  std::vector<int> reports;
  into->onTriggerEnter = [&](int entered) { reports.push_back(entered); };
  into->Emit(3);
  // The purse is 5 units away and the pull is 10 units per second, so one second leaves slack. The
  // limit ends the loop if a coin never arrives.
  for (int i = 0; i < 60 && into->particleCount() > 0; ++i) world.Step(1.0 / 60.0);
  EXPECT_EQ(into->particleCount(), 0) << "every coin reached the purse";
  int total = 0;
  // Coins may enter in the same step or in different ones, so the reports are summed and their
  // number is only bounded.
  for (int n : reports) total += n;
  EXPECT_EQ(total, 3);
  EXPECT_LE(reports.size(), 3u) << "one report per step with entries";

  auto* off = world.CreateObject("off")->AddComponent<ParticleSystem>();
  off->Stop(true);
  off->rateOverTime = 0;
  off->startLifetime = 10.f;
  off->attractor = purse;
  off->attractSpeed = 10.f;
  off->collider = purse;
  off->collisionRadius = 1.f;
  int bounces = 0;
  off->onCollision = [&] { ++bounces; };
  off->Emit(2);
  for (int i = 0; i < 120; ++i) world.Step(1.0 / 60.0);
  // The attractor is still set after the bounce. A third report would mean that a coin was pulled
  // back in.
  EXPECT_EQ(bounces, 2) << "each coin bounces once";
  EXPECT_EQ(off->particleCount(), 2);
  for (const ParticleSystem::Particle& p : off->particles())
    EXPECT_GE(Vec2::Distance(p.position, purse->position()), 1.f) << "turned back, not inside";

  // The purse is both attractor and collider here, so the steps that follow run with both targets
  // gone.
  world.Destroy(purse);
  world.Step(1.0 / 60.0);
  off->Emit(1);
  world.Step(1.0 / 60.0);
  EXPECT_EQ(bounces, 2) << "a zone whose object is gone does nothing";
}

TEST(LineAndTrail, KeepTheirPointsAndDrawStrips) {
  World world;
  auto* line = world.CreateObject("line")->AddComponent<LineRenderer>();
  line->SetPositionCount(3);
  line->SetPosition(1, {1, 0});
  line->SetPosition(2, {1, 1});
  line->SetPosition(7, {9, 9});  // out of range: ignored
  DrawList list;
  DrawContext ctx;
  line->EmitDraw(list, ctx);
  // Three points make two segments, with one draw for each.
  EXPECT_EQ(list.size(), 2u);

  GameObject* mover = world.CreateObject("mover");
  auto* trail = mover->AddComponent<TrailRenderer>();
  // A tenth of a second is six steps: the three points below are all young enough to stay, while
  // the twelve resting steps outlast them.
  trail->SetTime(0.1f);
  for (int i = 0; i < 3; ++i) {
    mover->SetLocalPosition({static_cast<float>(i), 0});
    world.Step(1.0 / 60.0);
  }
  EXPECT_EQ(trail->positionCount(), 3);
  for (int i = 0; i < 12; ++i) world.Step(1.0 / 60.0);
  EXPECT_LE(trail->positionCount(), 1) << "old points fade out; a resting object keeps only its head";
}

}  // namespace
}  // namespace engine
