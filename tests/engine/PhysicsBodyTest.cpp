/*
 * Checks how bodies move and when trigger contacts are reported, by stepping a small world frame
 * by frame. Objects with a listener write their enter and exit reports into one log, which the
 * trigger tests compare or count afterwards. The motion tests compare velocities and positions
 * with the sums that a fixed step produces, and the last two do the same for falls that Physics2D
 * runs without a body. Nothing moves until StepFrames is called, so what is read before it shows
 * the immediate effects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldFixture.h"
#include "engine/BoxCollider2D.h"
#include "engine/CircleCollider2D.h"
#include "engine/Physics2D.h"
#include "engine/TriggerListener2D.h"
#include "engine/Tween.h"

namespace engine {
namespace {

using testing::kFrame;

// All listeners of a test write to the same borrowed vector, so the log also keeps the order of
// reports between objects.
struct TriggerLog : Component, TriggerListener2D {
  std::vector<std::string>* log;
  explicit TriggerLog(std::vector<std::string>* l) : log(l) {}
  void OnTriggerEnter2D(Collider2D* other) override {
    log->push_back(gameObject()->name() + " enter " + other->gameObject()->name());
  }
  void OnTriggerExit2D(Collider2D* other) override {
    log->push_back(gameObject()->name() + " exit " + other->gameObject()->name());
  }
};

class Bodies : public ::testing::Test, public testing::WorldFixture {
 protected:
  // A shot as the flight makes it: a small trigger circle on a kinematic body.
  GameObject* Shot(Vec2 at, float radius) {
    GameObject* shot = world.CreateObject("shot");
    shot->SetPosition(at);
    shot->AddComponent<CircleCollider2D>(radius)->SetTrigger(true);
    // The kinematic body leaves the movement to the tween, yet makes the shot count in trigger
    // pairs.
    shot->AddComponent<Rigidbody2D>(BodyType::Kinematic);
    shot->AddComponent<TriggerLog>(&log);
    return shot;
  }
  // An area has no body of its own, so it depends on the other object to bring one.
  GameObject* Area(const char* name, Vec2 at, Vec2 size) {
    GameObject* area = world.CreateObject(name);
    area->SetPosition(at);
    area->AddComponent<BoxCollider2D>(size)->SetTrigger(true);
    area->AddComponent<TriggerLog>(&log);
    return area;
  }
  std::vector<std::string> log;
};

TEST_F(Bodies, ShotAtThirtyUnitsPerSecondDoesNotSkipAThinTrigger) {
  constexpr double kShotSpeed = 30.0;  // units per second: half a unit per frame
  GameObject* shot = Shot({0, 0}, 0.1f);
  // The box spans 5.2 to 5.25, so a shot of radius 0.1 overlaps it only with its centre between
  // 5.1 and 5.35. The frames put the centre at 5.0 and then 5.5, so testing the resting places
  // alone would miss it, and the path between them has to count.
  Area("sentry", {0, 5.225f}, {2, 0.05f});  // far thinner than a frame's travel
  // The duration of 0 is a placeholder, as SetSpeed sets the pace. Ten units at half a unit per
  // frame take 20 of the 25 frames.
  Tween::MoveTo(shot, {0, 10}, 0).SetSpeed(kShotSpeed).SetEase(Ease::Linear);
  StepFrames(25);
  // The whole log is compared: both sides hear of the contact, the shot first, and each enter is
  // followed by its exit.
  EXPECT_EQ(log, (std::vector<std::string>{"shot enter sentry", "sentry enter shot",
                                           "shot exit sentry", "sentry exit shot"}));
}

TEST_F(Bodies, EachPairEntersOnceWhileItTouches) {
  GameObject* shot = Shot({0, 0}, 0.5f);
  // The box reaches from 1.5 to 4.5, so the shot touches it while its centre goes from 1 to 5.
  // That lasts about 24 frames at a sixth of a unit each, and yet only one enter may be logged.
  Area("boss", {0, 3}, {3, 3});
  Area("other", {0, 8}, {3, 1});
  Tween::MoveTo(shot, {0, 10}, 1).SetEase(Ease::Linear);
  // One frame more than the tween's second, so the shot has come to its end, clear of both areas.
  StepFrames(61);
  EXPECT_EQ(std::count(log.begin(), log.end(), "shot enter boss"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "boss enter shot"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "shot enter other"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "shot exit boss"), 1);
}

TEST_F(Bodies, NoReportWithoutABodyOrWithoutATrigger) {
  GameObject* a = world.CreateObject("a");
  a->AddComponent<CircleCollider2D>(1.f)->SetTrigger(true);
  a->AddComponent<TriggerLog>(&log);
  Area("b", {0.5f, 0}, {1, 1});  // both triggers, neither has a body
  GameObject* solid = world.CreateObject("solid");
  // No trigger here, but a body below. The area b has a trigger and no body, so between them the
  // pair has both things a report needs.
  solid->AddComponent<CircleCollider2D>(1.f);
  solid->AddComponent<Rigidbody2D>(BodyType::Kinematic);
  GameObject* wall = world.CreateObject("wall");
  wall->AddComponent<BoxCollider2D>(Vec2{1, 1});  // solid against solid
  StepFrames(3);
  EXPECT_EQ(std::count(log.begin(), log.end(), "a enter b"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "b enter solid"), 1);  // the body makes the pair count
}

TEST_F(Bodies, DynamicBodyFallsUnderScaledGravity) {
  GameObject* bubble = world.CreateObject("bubble");
  auto* body = bubble->AddComponent<Rigidbody2D>();
  body->SetGravityScale(2.f);
  body->SetVelocity({3, 4});
  constexpr int kSteps = 60;
  StepFrames(kSteps);
  // Gravity is worked out as the engine steps it. After 60 steps the height is 4 - 19.62 * 1830 /
  // 3600, about -5.97, while the smooth curve would give -5.81. The tolerance is tight enough to
  // tell the two apart.
  const float g = -9.81f * 2.f, dt = static_cast<float>(kFrame);
  EXPECT_NEAR(body->velocity().y, 4.f + g * dt * kSteps, 1e-3f);
  EXPECT_NEAR(body->velocity().x, 3.f, 1e-5f);
  // Velocity first, then position, every step.
  EXPECT_NEAR(bubble->position().y, 4.f * dt * kSteps + g * dt * dt * kSteps * (kSteps + 1) / 2.f, 1e-3f);
  EXPECT_NEAR(bubble->position().x, 3.f, 1e-3f);
}

TEST_F(Bodies, ForceActsForOneStepImpulseAtOnceKinematicIgnoresBoth) {
  GameObject* o = world.CreateObject("o");
  auto* body = o->AddComponent<Rigidbody2D>();
  body->SetGravityScale(0.f);
  body->SetMass(2.f);
  body->AddForce({120, 0});  // one step: 120 / 2 * (1/60) = 1 unit/s
  // Three steps rather than one: a force that stayed on would give 3 units per second instead of
  // 1.
  StepFrames(3);
  EXPECT_NEAR(body->velocity().x, 1.f, 1e-5f);
  body->AddForce({0, 4}, ForceMode2D::Impulse);
  // Read without a step in between, since an impulse changes the velocity at once: 4 / 2 = 2.
  EXPECT_NEAR(body->velocity().y, 2.f, 1e-5f);

  GameObject* k = world.CreateObject("k");
  auto* kin = k->AddComponent<Rigidbody2D>(BodyType::Kinematic);
  kin->SetVelocity({0, 6});
  kin->AddForce({100, 0});
  // Half a second at 6 units per second gives 3. Gravity would show up in y and the force in x, so
  // both checks matter.
  StepFrames(30);
  EXPECT_NEAR(k->position().x, 0.f, 1e-5f);
  EXPECT_NEAR(k->position().y, 3.f, 1e-4f);
}

TEST_F(Bodies, RemovingTheBodyMidFlightStopsItWhereItIs) {
  GameObject* o = world.CreateObject("o");
  auto* body = o->AddComponent<Rigidbody2D>();
  StepFrames(10);
  Vec2 at = o->position();
  EXPECT_LT(at.y, 0.f);
  world.Destroy(body);
  StepFrames(10);
  // Exact equality: the body must not move its object even once more after Destroy.
  EXPECT_EQ(o->position(), at);
  EXPECT_EQ(o->GetComponent<Rigidbody2D>(), nullptr);
}

TEST_F(Bodies, BodylessFallMovesExactlyAsADynamicBodyAndEndsWithItsObject) {
  // Twins under a moving parent: one falls by a body, one by the physics' fall; both pause alike
  // while inactive.
  GameObject* parent = world.CreateObject("parent");
  parent->SetPosition({1, 2});
  // Both twins start at the same local place with the same velocity and gravity scale, so only the
  // way they are moved differs.
  GameObject* withBody = world.CreateObject("withBody", parent);
  GameObject* bodyless = world.CreateObject("bodyless", parent);
  auto* body = withBody->AddComponent<Rigidbody2D>();
  body->SetGravityScale(0.7f);
  body->SetVelocity({-1.3f, 4.1f});
  Physics2D& physics = Physics2D::Of(world);
  physics.StartFall(bodyless, {-1.3f, 4.1f}, 0.7f);
  StepFrames(20);
  parent->SetActive(false);
  StepFrames(5);
  parent->SetActive(true);
  // Moving the parent in mid-flight shows that both falls are carried along with it.
  parent->SetPosition({0, 3});
  StepFrames(40);
  // Compared without a tolerance, so the two ways of falling must do the same arithmetic in the
  // same order. A rearranged formula in one of them can break this.
  EXPECT_EQ(bodyless->position(), withBody->position()) << "bit for bit";
  ASSERT_TRUE(physics.FallOf(bodyless));
  EXPECT_EQ(physics.FallOf(bodyless)->velocity, body->velocity());
  EXPECT_FALSE(physics.FallOf(withBody)) << "a body is no body-less fall";

  physics.StopFall(bodyless);
  // Stopping ends the movement but leaves the object where the fall had brought it.
  const Vec2 at = bodyless->position();
  StepFrames(5);
  EXPECT_EQ(bodyless->position(), at);

  GameObject* doomed = world.CreateObject("doomed");
  physics.StartFall(doomed, {0, 1}, 1.f);
  // The delay of 0.1 s is six frames. Ten frames go past it, and by then the fall must have been
  // dropped together with its object.
  world.Destroy(doomed, 0.1);
  StepFrames(10);
  EXPECT_FALSE(physics.FallOf(doomed));
}

TEST_F(Bodies, StartFallsMovesAnObjectWithABodyByItsBodyAndPassesOverTheDestroyed) {
  GameObject* withBody = world.CreateObject("withBody");
  auto* body = withBody->AddComponent<Rigidbody2D>(BodyType::Kinematic);
  GameObject* bare = world.CreateObject("bare");
  GameObject* doomed = world.CreateObject("doomed");
  // No frame is stepped between the Destroy calls and StartFalls, so the call meets objects that
  // are already marked as destroyed.
  world.Destroy(doomed);
  GameObject* doomedWithBody = world.CreateObject("doomedWithBody");
  auto* doomedBody = doomedWithBody->AddComponent<Rigidbody2D>(BodyType::Kinematic);
  world.Destroy(doomedWithBody);
  Physics2D& physics = Physics2D::Of(world);
  // Objects and velocities are matched by index. The null entry has a velocity too, and skipping
  // it must not shift the later ones: bare still gets {3, 4}.
  const std::vector<GameObject*> objects{withBody, nullptr, bare, doomed, doomedWithBody};
  const std::vector<Vec2> velocities{{1, 2}, {0, 0}, {3, 4}, {5, 6}, {7, 8}};
  physics.StartFalls(objects, velocities, 0.5f);
  // A kinematic body is switched to dynamic, because gravity and the new velocity are to move it
  // from now on.
  EXPECT_EQ(body->bodyType(), BodyType::Dynamic);
  EXPECT_EQ(body->gravityScale(), 0.5f);
  EXPECT_EQ(body->velocity(), (Vec2{1, 2}));
  EXPECT_FALSE(physics.FallOf(withBody)) << "moved once, by its body";
  ASSERT_TRUE(physics.FallOf(bare));
  EXPECT_EQ(physics.FallOf(bare)->velocity, (Vec2{3, 4}));
  EXPECT_EQ(physics.FallOf(bare)->gravityScale, 0.5f);
  EXPECT_FALSE(physics.FallOf(doomed));
  EXPECT_EQ(doomedBody->bodyType(), BodyType::Kinematic) << "a destroyed object's body is left as it was";
}

}  // namespace
}  // namespace engine
