/*
 * Runs tweens built in code, both timed and spring-driven, and checks their values, end calls and
 * removal from the world's animation manager. Start applies the first value at once and the
 * manager then advances the tween on each 1/60 s step until it ends, is stopped or loses its
 * object. The first Start decides between timed and spring mode by whether a duration is set, and
 * later starts keep that choice. Several tests reuse one tween, so the order of setters and starts
 * matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "tests/fixtures/AnimationFixture.h"
#include "ui/animation/AlphaAnimation.h"
#include "ui/animation/Damping.h"
#include "ui/animation/RotateAnimation.h"
#include "ui/animation/ScaleAnimation.h"
#include "ui/animation/TranslateAnimation.h"
#include "ui/animation/UIAnimationManager.h"

namespace bubble {
namespace {

using engine::GameObject;
using engine::Vec2;

class TweenAnimationTest : public test::AnimationFixture {
 protected:
  // The manager belongs to the world, so its count covers the tweens of the current test and shows
  // whether finished ones were dropped.
  UIAnimationManager& Manager() { return UIAnimationManager::Of(world); }
};

TEST_F(TweenAnimationTest, TimedTweenFollowsItsCurveAndLandsOnTheEnd) {
  GameObject* box = Make("Box");
  // Arguments are the start x and y, then the end x and y. After 15 of 30 frames the linear curve
  // is halfway, at (50, -25).
  auto move = std::make_shared<TranslateAnimation>(0.f, 0.f, 100.f, -50.f);
  move->SetDurationSeconds(0.5f);
  move->SetInterpolator("linear");
  int ends = 0;
  move->SetEndListener([&](UIAnimation&) { ++ends; });
  move->Start(box);
  EXPECT_FALSE(move->springMode());
  EXPECT_EQ(box->localPosition(), (Vec2{0.f, 0.f}));
  StepFrames(15);
  EXPECT_NEAR(box->localPosition().x, 50.f, 1e-3f);
  EXPECT_NEAR(box->localPosition().y, -25.f, 1e-3f);
  StepFrames(15);
  EXPECT_EQ(ends, 1);
  // Compared exactly: the last step applies the end value itself, without rounding left over from
  // summed frame times.
  EXPECT_EQ(box->localPosition(), (Vec2{100.f, -50.f}));
  EXPECT_EQ(Manager().animationCount(), 0u);
}

TEST_F(TweenAnimationTest, RepeatsReverseAndTheDelayComesOnlyFirst) {
  GameObject* box = Make("Box");
  auto grow = std::make_shared<ScaleAnimation>(1.f, 1.f, 2.f, 3.f);
  grow->SetDurationSeconds(0.35f);
  grow->SetStartDelaySeconds(0.2f);
  // The count is the total number of runs, so 2 means one way out and one way back. The whole
  // takes 12 frames of delay plus 2 × 21, which is 54 frames, the sum of the steps below.
  grow->SetRepeatCount(2);
  grow->SetReverseRepeat(true);
  grow->SetInterpolator("linear");
  int ends = 0;
  grow->SetEndListener([&](UIAnimation&) { ++ends; });
  grow->Start(box);
  StepFrames(12);  // the delay: nothing applied yet
  EXPECT_EQ(box->localScale(), (Vec2{1.f, 1.f}));
  // 0.35 s is 21 frames: the forward run ends on frame 33, then the way back starts at once.
  StepFrames(21);
  EXPECT_EQ(box->localScale(), (Vec2{2.f, 3.f}));
  EXPECT_EQ(grow->curRepeatCount(), 1);
  EXPECT_TRUE(grow->reverse());
  // Ten of 21 frames into the way back, x is 2 - 10/21 = 1.5238, the same as 1.5 + 1/42.
  StepFrames(10);
  EXPECT_NEAR(box->localScale().x, 1.5f + 1.f / 42.f, 1e-3f);
  StepFrames(11);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(box->localScale(), (Vec2{1.f, 1.f}));
}

TEST_F(TweenAnimationTest, ANegativeRepeatCountSwingsWithoutEnd) {
  GameObject* box = Make("Box");
  auto swing = std::make_shared<RotateAnimation>(0.f, 30.f);
  swing->SetDurationSeconds(0.1f);
  swing->SetRepeatCount(-1);
  swing->SetReverseRepeat(true);
  int ends = 0;
  swing->SetEndListener([&](UIAnimation&) { ++ends; });
  swing->Start(box);
  float lowest = 1e9f, highest = -1e9f;
  // 600 frames are about a hundred runs of 6 frames, enough for drift beyond either end of the
  // swing to show.
  for (int i = 0; i < 600; ++i) {
    StepFrames(1);
    lowest = std::min(lowest, box->localRotation());
    highest = std::max(highest, box->localRotation());
  }
  EXPECT_EQ(ends, 0);
  EXPECT_FLOAT_EQ(lowest, 0.f);
  EXPECT_FLOAT_EQ(highest, 30.f);

  auto back = std::make_shared<RotateAnimation>(0.f, 30.f);
  // An axis pointing to negative z turns the other way, so an end angle of 30 becomes a rotation
  // of -30.
  back->SetAxis({0.f, 0.f, -1.f});
  back->SetDurationSeconds(0.1f);
  GameObject* other = Make("Other");
  back->Start(other);
  StepFrames(10);
  EXPECT_FLOAT_EQ(other->localRotation(), -30.f);
}

TEST_F(TweenAnimationTest, WithoutDurationItMovesAlongACriticallyDampedSpring) {
  GameObject* box = Make("Box");
  auto move = std::make_shared<TranslateAnimation>(0.f, 0.f, 500.f, 0.f);
  int ends = 0, frames = 0;
  move->SetEndListener([&](UIAnimation&) { ++ends; });
  move->Start(box);
  ASSERT_TRUE(move->springMode());
  EXPECT_FLOAT_EQ(move->damping()->Friction(), 30.f);
  // Critical damping needs a tension of friction² / 4, here 30² / 4 = 225.
  EXPECT_FLOAT_EQ(move->damping()->Tension(), 225.f);
  // The span is the larger of the two distances, 500 along x and 0 along y.
  EXPECT_FLOAT_EQ(move->dampingDelta(), 500.f);
  EXPECT_FLOAT_EQ(move->damping()->Time(), 1.f / 60.f);  // the first step, at dt 0, advances 1/60 s
  float last = box->localPosition().x;
  while (ends == 0 && frames < 600) {
    StepFrames(1);
    ++frames;
    EXPECT_GE(box->localPosition().x, last - 1e-3f);  // critically damped: never swings back
    last = box->localPosition().x;
  }
  EXPECT_EQ(ends, 1);
  EXPECT_GT(frames, 30);
  EXPECT_LT(frames, 120);
  EXPECT_FLOAT_EQ(box->localPosition().x, 500.f);

  // The mode is kept for good: a duration set later changes nothing.
  move->SetDurationSeconds(0.3f);
  move->Start(box);
  EXPECT_TRUE(move->springMode());
}

TEST_F(TweenAnimationTest, SpringLandsOnItsTargetAndFinishesOneStepLater) {
  Damping spring;
  spring.SetTolerance(1.f);
  spring.SetFriction(0.f, Damping::AnimationFriction);
  spring.Reset(0.f, 0.f, 100.f);
  int steps = 0;
  // An exact comparison can end this loop because the spring is set onto its target once it is
  // close enough. That step only announces the finish; Finished() turns true on the following one.
  while (spring.Value() != 100.f && steps < 1000) {
    spring.Next(1.f / 60.f);
    ++steps;
  }
  EXPECT_TRUE(spring.FinishNextFrame());
  EXPECT_FALSE(spring.Finished());
  EXPECT_FLOAT_EQ(spring.Next(1.f / 60.f), 100.f);
  EXPECT_TRUE(spring.Finished());

  // A long frame advances at most 1/30 s.
  spring.Reset(0.f, 0.f, 100.f);
  spring.Next(1.f);
  EXPECT_FLOAT_EQ(spring.Time(), 1.f / 30.f);

  Damping fast;
  // With 0.5 as first argument the tension is 1350, one and a half times the critical 60² / 4 =
  // 900.
  fast.SetFriction(0.5f, 60.f);
  EXPECT_FLOAT_EQ(fast.Tension(), 1350.f);
  // With gravity set, the value follows free fall, g × t² / 2. For t = 1/30 s that is -10 / 900 /
  // 2, about -0.0056, and the tension plays no part in it.
  fast.SetGravity(-10.f);
  fast.Reset(0.f, 0.f, -1000.f);
  fast.Next(1.f / 30.f);
  EXPECT_NEAR(fast.Value(), -0.5f * 10.f / 900.f, 1e-6f);
}

TEST_F(TweenAnimationTest, DampingSpansAndSpeeds) {
  auto t = std::make_shared<TweenAnimation>();
  // The span is the larger absolute distance, but at least 0.5, so two equal ends do not give a
  // span of zero.
  t->SetDampingValueDelta(0.f, 0.f);
  EXPECT_FLOAT_EQ(t->dampingDelta(), 0.5f);
  t->SetDampingValueDelta(-40.f, 12.f);
  EXPECT_FLOAT_EQ(t->dampingDelta(), 40.f);
  t->SetDampingSpeed(0.5f, 2.f);
  EXPECT_FLOAT_EQ(t->damping()->Friction(), 60.f);
  EXPECT_FLOAT_EQ(t->damping()->Tension(), 1350.f);

  auto fade = std::make_shared<AlphaAnimation>(1.f, 0.f);
  GameObject* panel = Make("Panel");
  // The child makes the panel fade through a canvas group, which the last check reads.
  Make("Child", panel);
  fade->Start(panel);
  EXPECT_FLOAT_EQ(fade->dampingDelta(), 255.f);  // one unit per alpha level
  int frames = 0;
  while (Manager().animationCount() > 0 && frames < 600) {
    StepFrames(1);
    ++frames;
  }
  EXPECT_FLOAT_EQ(panel->GetComponent<engine::CanvasGroup>()->alpha(), 0.f);
}

TEST_F(TweenAnimationTest, AlphaClampsTheOpacityAndFadesALeafThroughItsImage) {
  GameObject* dot = Make("Dot");
  auto* image = dot->AddComponent<engine::Image>();
  // The end value of 2 lies outside the opacity range, so the image stops at 1.
  auto over = std::make_shared<AlphaAnimation>(0.5f, 2.f);
  over->SetDurationSeconds(0.1f);
  over->Start(dot);
  StepFrames(10);
  EXPECT_FLOAT_EQ(image->color().a, 1.f);
  EXPECT_EQ(dot->GetComponent<engine::CanvasGroup>(), nullptr);
}

TEST_F(TweenAnimationTest, ADurationOfZeroAfterATimedStartEndsOnTheFirstStepOnce) {
  GameObject* box = Make("Box");
  auto move = std::make_shared<TranslateAnimation>(0.f, 0.f, 10.f, 0.f);
  // The first start needs a duration to put the tween in timed mode. Only then does the later
  // duration of 0 mean an immediate end; on a tween never started it would select the spring.
  move->SetDurationSeconds(0.2f);
  move->Start(box);
  StepFrames(20);
  int ends = 0;
  move->SetEndListener([&](UIAnimation&) { ++ends; });
  move->SetDurationSeconds(0.f);
  auto next = std::make_shared<ScaleAnimation>(1.f, 1.f, 1.f, 1.f);
  next->SetDurationSeconds(5.f);
  int nextStarts = 0;
  next->SetStartListener([&](UIAnimation&) { ++nextStarts; });
  move->SetNextAnimation(next);
  // The end call and the handover to the next tween happen inside this Start, before any world
  // step.
  move->Start(box);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(box->localPosition().x, 10.f);
  StepFrames(2);
  EXPECT_EQ(ends, 1);  // not ended a second time on the next update
  EXPECT_EQ(nextStarts, 1);
  // Only the 5-second follower is left; the ended tween is no longer counted.
  EXPECT_EQ(Manager().animationCount(), 1u);
}

TEST_F(TweenAnimationTest, SequenceChainsTweensOnTheSameObject) {
  GameObject* box = Make("Box");
  auto a = std::make_shared<TranslateAnimation>(0.f, 0.f, 10.f, 0.f);
  // Starts at x = 10, where the first tween stops. The final x is 10 and not 20, so the values are
  // not added on top of the position the first one left.
  auto b = std::make_shared<TranslateAnimation>(10.f, 0.f, 10.f, 20.f);
  auto c = std::make_shared<ScaleAnimation>(1.f, 1.f, 2.f, 2.f);
  for (auto* t : std::vector<TweenAnimation*>{a.get(), b.get(), c.get()}) t->SetDurationSeconds(0.1f);
  // Links each tween to the one after it and leaves the last without a follower, so starting the
  // first is enough. Three runs of 6 frames need 18 of the 20 steps.
  TweenAnimation::Sequence({a, b, c});
  EXPECT_EQ(a->nextAnimation(), b);
  EXPECT_EQ(c->nextAnimation(), nullptr);
  int ends = 0;
  c->SetEndListener([&](UIAnimation&) { ++ends; });
  a->Start(box);
  StepFrames(20);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(box->localPosition(), (Vec2{10.f, 20.f}));
  EXPECT_EQ(box->localScale(), (Vec2{2.f, 2.f}));
}

TEST_F(TweenAnimationTest, ATweenWhoseObjectIsDestroyedReportsItsEnd) {
  GameObject* box = Make("Box");
  auto move = std::make_shared<TranslateAnimation>(0.f, 0.f, 10.f, 0.f);
  move->SetDurationSeconds(1.f);
  int ends = 0;
  move->SetEndListener([&](UIAnimation&) { ++ends; });
  move->Start(box);
  StepFrames(5);
  // The running tween notices the missing object on a later step. It then reports its end once and
  // leaves the manager, though its second is not over.
  world.Destroy(box);
  StepFrames(2);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(Manager().animationCount(), 0u);

  // Without an object the tween runs to its end, whatever happens around it.
  auto free = std::make_shared<TweenAnimation>();
  free->SetDurationSeconds(0.1f);
  int freeEnds = 0;
  free->SetEndListener([&](UIAnimation&) { ++freeEnds; });
  free->Start();
  StepFrames(7);
  EXPECT_EQ(freeEnds, 1);
  EXPECT_FLOAT_EQ(free->value(), 1.f);
}

TEST_F(TweenAnimationTest, RestartingRewindsAndStopDropsWithoutEnd) {
  GameObject* box = Make("Box");
  auto move = std::make_shared<TranslateAnimation>(0.f, 0.f, 60.f, 0.f);
  move->SetDurationSeconds(1.f);
  move->SetInterpolator("linear");
  int ends = 0;
  move->SetEndListener([&](UIAnimation&) { ++ends; });
  move->Start(box);
  StepFrames(30);
  // Halfway through, the box stays at 30. The manager drops the tween on the next step without an
  // end call, so the single end counted below comes from the restart, which begins again at 0.
  move->Stop();
  StepFrames(1);
  EXPECT_EQ(Manager().animationCount(), 0u);
  EXPECT_NEAR(box->localPosition().x, 30.f, 1e-3f);
  move->Start(box);
  EXPECT_FLOAT_EQ(box->localPosition().x, 0.f);
  StepFrames(62);  // a second of 1/60 s steps, with room for single-precision sums
  EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace bubble
