/*
 * Four small components that move or remove effect objects are run in a bare world, without a
 * board. Each test builds an object, adds the component, steps whole frames and then asks whether
 * the object is gone or how far it moved. Objects that may vanish are held through handles,
 * because a raw pointer could not be asked after the destruction.
 */
#include <gtest/gtest.h>

#include "board/BubbleDropMove.h"
#include "board/DestroyOnParticleFinish.h"
#include "board/DestroyOnTrailFinish.h"
#include "board/DropEffector.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Rigidbody2D.h"
#include "engine/World.h"

namespace bubble::test {
namespace {

constexpr double kStep = 1.0 / 60.0;

class EffectComponentsTest : public ::testing::Test {
 protected:
  // A fixed seed makes random choices, such as particle values, repeat from run to run.
  EffectComponentsTest() { engine::Random::Shared().Seed(7); }

  void Step(int frames) {
    for (int i = 0; i < frames; ++i) world.Step(kStep);
  }
  // True from the moment destruction is requested, so tests need not know when the object is
  // really freed.
  static bool Gone(const engine::Handle<engine::GameObject>& o) { return !o || o->IsDestroying(); }
  // The numbers give one particle per frame (60 a second at 60 frames), each living 0.2 s, or
  // twelve frames.
  engine::ParticleSystem* Particles(engine::GameObject* parent, const char* name, bool loop) {
    engine::GameObject* o = world.CreateObject(name);
    o->SetParent(parent);
    auto* ps = o->AddComponent<engine::ParticleSystem>();
    ps->loop = loop;
    ps->duration = 0.2f;
    ps->startLifetime = 0.2f;
    ps->rateOverTime = 60.f;
    return ps;
  }

  engine::World world;
};

TEST_F(EffectComponentsTest, AParticleEffectGoesWhenNoSystemPlaysAndAtOnceWithoutSystems) {
  engine::Handle<engine::GameObject> empty(world.CreateObject("Empty"));
  empty->AddComponent<DestroyOnParticleFinish>();
  engine::Handle<engine::GameObject> effect(world.CreateObject("Effect"));
  engine::ParticleSystem* ps = Particles(effect.get(), "Sparks", true);
  effect->AddComponent<DestroyOnParticleFinish>();
  Step(2);
  EXPECT_TRUE(Gone(empty)) << "no systems: gone at once";
  EXPECT_FALSE(Gone(effect));
  // The looping system would never end by itself, so stopping it is what lets the effect go.
  ps->Stop();
  Step(1);
  EXPECT_TRUE(Gone(effect));
}

TEST_F(EffectComponentsTest, ATrailEffectWaitsForItsTrailsToEmptyAfterEmitting) {
  engine::Handle<engine::GameObject> never(world.CreateObject("Never"));
  engine::ParticleSystem* idle = Particles(never.get(), "IdleTrail", false);
  // With a rate of zero this trail is empty from the start, which must not be mistaken for a trail
  // that has emptied after emitting.
  idle->rateOverTime = 0.f;
  never->AddComponent<DestroyOnTrailFinish>();

  engine::GameObject* effect = world.CreateObject("Effect");
  engine::ParticleSystem* trail = Particles(effect, "SparkTrail", true);
  Particles(effect, "Glow", true);  // not a trail: never waited for
  effect->AddComponent<DestroyOnTrailFinish>();
  engine::Handle<engine::GameObject> handle(effect);
  // Ten frames are about 0.17 s, less than one particle's lifetime.
  Step(10);
  EXPECT_FALSE(Gone(handle)) << "the trail still holds particles";
  // Passing true also clears the living particles, so the trail is empty without waiting out their
  // 0.2 s.
  trail->Stop(true);
  Step(2);
  EXPECT_TRUE(Gone(handle));
  EXPECT_FALSE(Gone(never)) << "a trail that never emitted keeps its object";
}

TEST_F(EffectComponentsTest, ADropPushesDownOnceFallsAndIsGoneAfterFourSeconds) {
  engine::GameObject* o = world.CreateObject("Dropped");
  auto* drop = o->AddComponent<DropEffector>();
  engine::Handle<engine::GameObject> handle(o);
  drop->Drop();
  // A repeated call has to be harmless while the drop is already under way.
  drop->Drop();
  ASSERT_NE(o->GetComponent<engine::Rigidbody2D>(), nullptr);
  EXPECT_TRUE(drop->isRunning());
  const float y0 = o->position().y;
  Step(30);
  EXPECT_LT(o->position().y, y0) << "it falls";
  // With the 30 frames before, this makes 242, or about 4.03 s: just past the four-second limit at
  // frame 240.
  Step(212);
  EXPECT_TRUE(Gone(handle));
}

TEST_F(EffectComponentsTest, ADriftMovesDownAFixedStepPerPhysicsStep) {
  engine::GameObject* o = world.CreateObject("Drift");
  auto* drift = o->AddComponent<BubbleDropMove>();
  // The step is read from the component because it varies within the two bounds; speed.y is
  // negative, hence the sign. Three frames must then give exactly three steps down.
  const float step = -drift->speed.y;
  EXPECT_GE(step, BubbleDropMove::kMinStep);
  EXPECT_LE(step, BubbleDropMove::kMaxStep);
  Step(3);
  EXPECT_NEAR(o->localPosition().y, -3.f * step, 1e-4f);
}

}  // namespace
}  // namespace bubble::test
