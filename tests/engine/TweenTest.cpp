/*
 * Pins the timing, ownership and completion rules of tweens. A tween is made by a static call, set
 * up through chained setters, and moves on only when the world is stepped, at 60 frames per
 * second, so the expected values are counted in whole frames. Those made for an object are
 * counted, named and stopped through it and end with it, while a value tween may also run without
 * an owner. Completion callbacks add to local counters, which show both that a tween finished and
 * that it did so only once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldFixture.h"
#include "engine/AlphaTarget.h"
#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tween.h"

namespace engine {
namespace {

// Offers an alpha value with no renderer behind it, so fades can be checked by reading a plain
// number.
struct FakeImage : Component, AlphaTarget {
  float a = 1.f;
  float alpha() const override { return a; }
  void SetAlpha(float value) override { a = value; }
};

class Tweens : public ::testing::Test, public testing::WorldFixture {
 protected:
  // The fixture base is constructed before this member, so the world already exists here.
  GameObject* obj = world.CreateObject("obj");
};

TEST_F(Tweens, MoveCompletesOnTheFrameItsTimeRunsOutAtTheExactTarget) {
  int completions = 0;
  Tween::MoveTo(obj, {3, 4}, 1.0).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  // Thirty frames are half a second, half of the way to x = 3.
  StepFrames(30);
  EXPECT_NEAR(obj->position().x, 1.5f, 1e-4f);
  // Frame 59 is one short of the full second, so the completion must still be pending; frame 60
  // brings it.
  StepFrames(29);
  EXPECT_EQ(completions, 0);
  StepFrames(1);
  EXPECT_EQ(completions, 1);
  // Compared exactly: the last step has to land on the target itself, without rounding left over
  // from the steps before.
  EXPECT_EQ(obj->position(), (Vec2{3, 4}));
  StepFrames(5);
  EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, UnnamedEasingIsOutExpo) {
  Tween::MoveTo(obj, {0, 10}, 1.0);
  StepFrames(30);
  // The curve is 1 - 2^(-10t). At t = 0.5 that is 1 - 1/32 = 0.96875, times the distance of 10.
  EXPECT_NEAR(obj->position().y, 9.6875f, 1e-3f);
}

TEST_F(Tweens, SpeedGivesDurationFromDistance) {
  struct Case {
    Vec2 offset;
    double speed;
    int frames;  // frames until done at 1/60 s
  };
  // Frames are length / speed * 60: 3 / 30 gives 0.1 s or 6 frames, and the offset (4, 3) has
  // length 5, which at speed 5 takes 60. The length counts and not the sign, as the negative
  // offset shows.
  const Case cases[] = {{{0, 3}, 30, 6}, {{4, 3}, 5, 60}, {{0, -1.5f}, 15, 6}};
  for (const auto& c : cases) {
    // The moves are relative, so each case has to start from the origin for the end position to
    // equal the offset.
    obj->SetLocalPosition({});
    bool done = false;
    Tween::MoveBy(obj, c.offset, 0, Space::Local).SetSpeed(c.speed).SetEase(Ease::Linear).OnComplete([&] { done = true; });
    StepFrames(c.frames - 1);
    EXPECT_FALSE(done) << c.frames;
    StepFrames(1);
    EXPECT_TRUE(done) << c.frames;
    EXPECT_EQ(obj->localPosition(), c.offset);
  }
}

TEST_F(Tweens, ZeroLengthTweenCompletesOnTheNextFrameNeverInsideTheCall) {
  std::vector<std::uint64_t> frames;
  Tween::MoveBy(obj, {1, 0}, 0).OnComplete([&] { frames.push_back(world.time().frameCount); });
  EXPECT_TRUE(frames.empty());
  EXPECT_EQ(Tween::Count(obj), 1);
  StepFrames(1);
  EXPECT_EQ(frames, (std::vector<std::uint64_t>{1}));
  EXPECT_EQ(obj->position(), (Vec2{1, 0}));

  // One made inside a completion waits for the frame after.
  Tween::Value(obj, 0.f, 1.f, 0, nullptr).OnComplete([&] {
    // Made during frame 2, this one completes in frame 3. A chain of zero-length tweens therefore
    // advances one link per frame and cannot run through within a single pass.
    Tween::Value(obj, 0.f, 1.f, 0, nullptr).OnComplete([&] { frames.push_back(world.time().frameCount); });
  });
  StepFrames(1);
  EXPECT_EQ(frames.size(), 1u);
  StepFrames(1);
  EXPECT_EQ(frames, (std::vector<std::uint64_t>{1, 3}));
}

TEST_F(Tweens, PerObjectCountStopAndStopCompleting) {
  GameObject* other = world.CreateObject("other");
  int completions = 0;
  Tween::MoveBy(obj, {0, 5}, 1).SetName("MoveBoard").OnComplete([&] { ++completions; });
  Tween::ScaleTo(obj, {2, 2}, 1).OnComplete([&] { ++completions; });
  Tween::RotateBy(obj, 90, 1).SetDelay(2).OnComplete([&] { ++completions; });
  Tween::MoveBy(other, {1, 0}, 1);
  StepFrames(1);
  // The rotation is still waiting out its delay, yet it already counts.
  EXPECT_EQ(Tween::Count(obj), 3);
  EXPECT_TRUE(Tween::IsRunning(obj, "MoveBoard"));

  Tween::Stop(obj, "MoveBoard");
  EXPECT_FALSE(Tween::IsRunning(obj, "MoveBoard"));
  EXPECT_EQ(Tween::Count(obj), 2);

  // With true, the tweens left jump to their end values and complete, even the rotation whose
  // delay of two seconds has hardly begun.
  Tween::StopAll(obj, true);
  EXPECT_EQ(completions, 2);  // the stopped move does not complete
  EXPECT_EQ(obj->localScale(), (Vec2{2, 2}));
  EXPECT_FLOAT_EQ(obj->localRotation(), 90.f);
  EXPECT_EQ(Tween::Count(obj), 0);
  EXPECT_EQ(Tween::Count(other), 1);

  Tween::MoveBy(obj, {0, 1}, 1).OnComplete([&] { ++completions; });
  // Without the flag the tween is dropped where it stands. The 90 frames that follow outlast its
  // one second, so a late completion would show.
  Tween::StopAll(obj);
  StepFrames(90);
  EXPECT_EQ(completions, 2);
}

TEST_F(Tweens, DieSilentlyWithTheirObject) {
  bool completed = false, stepped = false;
  Tween::MoveBy(obj, {1, 0}, 0.5).OnComplete([&] { completed = true; });
  Tween::Value(obj, 0.f, 1.f, 0.5, [&](float) { stepped = true; });
  StepFrames(1);
  // The first frame has already called the setter, so the flag is cleared to catch only calls made
  // after the object is gone.
  stepped = false;
  world.Destroy(obj);
  // The count drops at once, before another frame runs.
  EXPECT_EQ(Tween::Count(obj), 0);
  StepFrames(60);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(stepped);
}

TEST_F(Tweens, DelayAndPingPongLoops) {
  std::vector<float> values;
  bool done = false;
  // With no owner, nothing but its own end stops this tween. The delay takes 15 frames and each of
  // the two loops 30, so it ends after 75 frames, back at its start value.
  Tween::Value(nullptr, 0.f, 1.f, 0.5, [&](float v) { values.push_back(v); })
      .SetEase(Ease::Linear).SetDelay(0.25).SetLoops(2, LoopType::PingPong).OnComplete([&] { done = true; });
  StepFrames(14);
  EXPECT_TRUE(values.empty());
  StepFrames(1);  // the delay is over: the tween begins at its start value
  ASSERT_EQ(values.size(), 1u);
  EXPECT_FLOAT_EQ(values.back(), 0.f);
  StepFrames(30);
  ASSERT_FALSE(values.empty());
  EXPECT_FLOAT_EQ(values.back(), 1.f);
  // Fifteen frames into the second loop, halfway back down.
  StepFrames(15);
  EXPECT_NEAR(values.back(), 0.5f, 1e-4f);
  EXPECT_FALSE(done);
  StepFrames(15);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(values.back(), 0.f);
}

TEST_F(Tweens, AValueTweenCoversItsOwnRangeAtItsSpeed) {
  std::vector<float> values;
  bool done = false;
  Tween::Value(nullptr, 2.f, -4.f, 0, [&](float v) { values.push_back(v); })
      .SetSpeed(12).SetEase(Ease::Linear).OnComplete([&] { done = true; });  // 6 units: half a second
  // Without a delay the first frame already moves the value, by 12 / 60 = 0.2; the start value 2
  // itself is not reported.
  StepFrames(1);
  ASSERT_EQ(values.size(), 1u);
  EXPECT_NEAR(values.back(), 2.f - 12.f / 60.f, 1e-4f);
  StepFrames(28);
  EXPECT_FALSE(done);
  StepFrames(1);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(values.back(), -4.f);

  Tween stopped = Tween::Value(nullptr, 10.f, 20.f, 1.0, [&](float v) { values.push_back(v); });
  StepFrames(2);
  // Stopping with completion delivers the end value inside the call, without waiting for a frame.
  stopped.Stop(true);
  EXPECT_FLOAT_EQ(values.back(), 20.f);
}

// A restart plays the same tween over a new range as a new one would: from the next frame, with
// its delay, speed and completion, and a run still going starts over without completing.
TEST_F(Tweens, ARestartedValueTweenPlaysItsNewRangeAsIfJustMade) {
  std::vector<float> values;
  int completions = 0;
  Tween bar = Tween::Value(obj, 0.f, 6.f, 0, [&](float v) { values.push_back(v); })
                  .SetSpeed(12).SetDelay(2.0 / 60.0).SetEase(Ease::Linear).SetName("bar")
                  .OnComplete([&] { ++completions; });
  StepFrames(3);  // the delay, the start, one step
  ASSERT_EQ(values.size(), 2u);
  EXPECT_TRUE(bar.Restart(10.f, 4.f));  // while running: starts over, no completion
  EXPECT_EQ(Tween::Count(obj), 1);
  // Restarting began the delay of two frames anew, so after one frame no value has been added.
  StepFrames(1);
  EXPECT_EQ(values.size(), 2u) << "the delay runs again";
  // The first of these frames ends the delay and reports the start value, the second takes one
  // step of 0.2.
  StepFrames(2);
  ASSERT_EQ(values.size(), 4u);
  EXPECT_FLOAT_EQ(values[2], 10.f);
  EXPECT_NEAR(values[3], 10.f - 12.f / 60.f, 1e-4f) << "the new range, at the tween's speed";
  StepFrames(30);
  // Six units at speed 12 take 30 frames, of which one has passed. The count is 1 because the run
  // that was cut short did not complete.
  EXPECT_EQ(completions, 1);
  EXPECT_FLOAT_EQ(values.back(), 4.f);
  EXPECT_FALSE(bar.IsRunning());

  // Ended (and dropped by the runner), stopped in the same frame, or stopped and restarted
  // before the runner's pass: each plays once more, to its end.
  for (bool stopFirst : {false, true}) {
    if (stopFirst) {
      bar.Restart(5.f, 6.f);
      StepFrames(1);
      bar.Stop();
    }
    ASSERT_TRUE(bar.Restart(0.f, 1.f));
    EXPECT_TRUE(Tween::IsRunning(obj, "bar"));
    // The delay takes 2 frames and one unit at speed 12 takes 5, so ten frames are enough.
    StepFrames(10);
    EXPECT_FLOAT_EQ(values.back(), 1.f);
  }
  // One completion from the run to 4 and one from each pass of the loop; the run stopped in the
  // second pass adds none.
  EXPECT_EQ(completions, 3);

  // Only value tweens of a live owner restart.
  EXPECT_FALSE(Tween().Restart(0.f, 1.f));
  EXPECT_FALSE(Tween::MoveTo(obj, {1, 1}, 0.5).Restart(0.f, 1.f));
  EXPECT_FALSE(Tween::Value(nullptr, 0.f, 1.f, 0.5, nullptr).Restart(0.f, 1.f));
  world.Destroy(obj);
  EXPECT_FALSE(bar.Restart(0.f, 1.f));
  // The handle outlives the object and reports no owner once that is destroyed.
  EXPECT_EQ(bar.owner(), nullptr);
}

TEST_F(Tweens, CompletionByMessageCarriesItsArgument) {
  // A plain component is enough here, since it only has to receive the message.
  auto* c = obj->AddComponent<Component>();
  std::string got;
  c->ListenMessage("OnFireBubbleArrive", [&](const std::string& arg) { got = arg; });
  Tween::MoveTo(obj, {1, 1}, 0.1, Space::Local).OnComplete(obj, "OnFireBubbleArrive", "target-7");
  StepFrames(6);
  EXPECT_EQ(got, "target-7");
}

TEST_F(Tweens, FadeReachesChildrenOnlyWhenAsked) {
  auto* own = obj->AddComponent<FakeImage>();
  auto* child = world.CreateObject("child", obj)->AddComponent<FakeImage>();
  Tween::FadeTo(obj, 0.f, 0.5).SetEase(Ease::Linear);
  StepFrames(30);
  EXPECT_FLOAT_EQ(own->a, 0.f);
  EXPECT_FLOAT_EQ(child->a, 1.f);

  // The two start from different values, 0 and 1, and both must arrive at 0.5.
  Tween::FadeTo(obj, 0.5f, 0.5, true).SetEase(Ease::Linear);
  StepFrames(30);
  EXPECT_FLOAT_EQ(own->a, 0.5f);
  EXPECT_FLOAT_EQ(child->a, 0.5f);
}

TEST_F(Tweens, PathMovesAtEvenSpeedThroughEachPoint) {
  GameObject* parent = world.CreateObject("parent");
  parent->SetPosition({10, 0});
  GameObject* mover = world.CreateObject("mover", parent);
  // The path begins where the mover stands, so the legs are 3 and 4 long, and 7 units at speed 7
  // take one second. The points are local, which is why the parent's offset of 10 shows only in
  // the world position.
  Tween::MovePath(mover, {{3, 0}, {3, 4}}, 0, Space::Local).SetSpeed(7).SetEase(Ease::Linear);
  StepFrames(30);  // 3.5 units along: half a unit up the second leg
  EXPECT_NEAR(mover->localPosition().x, 3.f, 1e-4f);
  EXPECT_NEAR(mover->localPosition().y, 0.5f, 1e-4f);
  StepFrames(30);
  EXPECT_EQ(mover->localPosition(), (Vec2{3, 4}));
  EXPECT_EQ(mover->position(), (Vec2{13, 4}));
  EXPECT_EQ(Tween::Count(mover), 0);
}

TEST_F(Tweens, WorldMoveUnderAMovedParent) {
  GameObject* parent = world.CreateObject("parent");
  parent->SetPosition({0, 5});
  parent->SetLocalScale({2, 2});
  GameObject* child = world.CreateObject("child", parent);
  Tween::MoveTo(child, {4, 5}, 0.5).SetEase(Ease::InOutSine);
  StepFrames(30);
  EXPECT_NEAR(child->position().x, 4.f, 1e-5f);
  // The parent doubles its child's coordinates, so the world x of 4 is a local x of 2.
  EXPECT_NEAR(child->localPosition().x, 2.f, 1e-5f);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// One recursive fade has to reach three kinds of target: a group on the root itself, and a sprite
// and an image on children.
TEST(TweenFade, FadesInterfaceGraphicsGroupsAndSpritesWithTheirChildren) {
  World world;
  GameObject* root = world.CreateObject("panel");
  auto* group = root->AddComponent<CanvasGroup>();
  auto* sprite = world.CreateObject("icon", root)->AddComponent<SpriteRenderer>();
  GameObject* label = world.CreateObject("label", root);
  label->AddComponent<RectTransform>();
  auto* image = label->AddComponent<Image>();
  Tween::FadeTo(root, 0.f, 0.5f, true).SetEase(Ease::Linear);
  // The fade needs 30 frames; the ten more also show that the alpha stays at its end value.
  for (int i = 0; i < 40; ++i) world.Step(1.0 / 60);
  EXPECT_FLOAT_EQ(group->alpha(), 0.f);
  EXPECT_FLOAT_EQ(sprite->alpha(), 0.f);
  EXPECT_FLOAT_EQ(image->alpha(), 0.f);
}

}  // namespace
}  // namespace engine
