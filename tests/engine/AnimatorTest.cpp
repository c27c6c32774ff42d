/*
 * Plays animations in a test world stepped frame by frame and compares states, transforms and
 * fired events with hand-computed values. Clips and controllers are built in code or written as
 * JSON below a temporary resource root and loaded by path without extension. An animator sends its
 * clip's events to the components beside it and drives its own object and named children. The
 * world runs at 60 frames a second, so 30 frames are half a second. The resource root and log sink
 * are shared, so whatever replaces them must put them back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "engine/AlphaTarget.h"
#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {
namespace {

// Gives alpha curves something to write to without a real image. It starts opaque, so a curve that
// never ran leaves 1 behind.
struct FakeImage : Component, AlphaTarget {
  float a = 1.f;
  float alpha() const override { return a; }
  void SetAlpha(float value) override { a = value; }
};

// The relay that content places beside an animator: records which event fired on which frame.
struct EventLog : Component {
  // Entries look like "BigSwapBubbleEnd(x)@30": function, argument, world frame. The parentheses
  // stay empty when the event has no argument.
  std::vector<std::string> fired;
  void Awake() override {
    for (const char* name : {"OnAnimationEventTrigger", "OnAnimationEventTrigger1", "BigSwapBubbleEnd"})
      ListenMessage(name, [this, name](const std::string& arg) {
        fired.push_back(std::string(name) + "(" + arg + ")@" + std::to_string(world().time().frameCount));
      });
  }
};

class Animators : public ::testing::Test, public testing::WorldFixture {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder.
    root = std::filesystem::temp_directory_path() / ("animator_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Anim");
    // Must be read before SetRoot replaces it, or TearDown would have nothing to go back to.
    previousRoot = Resources::Shared().root();
    Resources::Shared().SetRoot(root);
  }
  void TearDown() override {
    Resources::Shared().SetRoot(previousRoot);
    std::filesystem::remove_all(root);
  }
  // The temporary stream is closed at the end of the statement, so the file is complete before a
  // test loads it. The folder must exist; only Anim is created.
  void Write(const std::string& path, const std::string& text) { std::ofstream(root / path) << text; }

  std::filesystem::path root, previousRoot;
  // The base fixture is constructed before this member, so the world already exists here.
  GameObject* obj = world.CreateObject("character");
};

TEST_F(Animators, ClipEventsFireOnTheEngineClockOncePerLoop) {
  auto clip = std::make_shared<AnimationClip>();
  clip->length = 1.f;
  clip->loop = true;
  clip->AddEvent(0.5f, "BigSwapBubbleEnd", "x");
  auto ctl = std::make_shared<AnimatorController>();
  ctl->AddState("Big_swap", clip);
  auto* events = obj->AddComponent<EventLog>();
  auto* anim = obj->AddComponent<Animator>(ctl);
  // The event is due at 0.5 seconds, which is frame 30. Stopping at 29 shows that it does not come
  // early.
  StepFrames(29);
  EXPECT_TRUE(events->fired.empty());
  StepFrames(1);
  EXPECT_EQ(events->fired, (std::vector<std::string>{"BigSwapBubbleEnd(x)@30"}));
  // One loop is 60 frames, so the next event falls on 30 + 60 = 90.
  StepFrames(60);
  EXPECT_EQ(events->fired.back(), "BigSwapBubbleEnd(x)@90");
  // 90 frames are 1.5 seconds of a one-second clip: the value counts finished loops and does not
  // wrap to 0.5.
  EXPECT_NEAR(anim->normalizedTime(), 1.5f, 1e-3f);

  // While disabled the clip stands still, but the world's frame count runs on from 90 to 210. An
  // event fired by hand still arrives.
  anim->SetEnabled(false);
  StepFrames(120);
  EXPECT_EQ(events->fired.size(), 2u);
  anim->FireEvent("OnAnimationEventTrigger1");
  EXPECT_EQ(events->fired.back(), "OnAnimationEventTrigger1()@210");
}

TEST_F(Animators, PlayByNameTriggersAndExitTimeTransitions) {
  // `hit` leads from idle to demonhit, which returns by itself when its clip has ended. The "*"
  // transition applies from any state.
  Write("Anim/boss.json", R"({
    "parameters": [{"name": "hit", "type": "trigger"}, {"name": "dead", "type": "bool"}],
    "default": "idle",
    "states": [
      {"name": "idle", "length": 1.0, "loop": true},
      {"name": "demonhit", "clip": {"length": 0.5, "events": [{"time": 0.5, "function": "OnAnimationEventTrigger"}]}},
      {"name": "demondead", "length": 1.0}
    ],
    "transitions": [
      {"from": "idle", "to": "demonhit", "conditions": [{"parameter": "hit"}]},
      {"from": "demonhit", "to": "idle", "exitTime": 1.0},
      {"from": "*", "to": "demondead", "conditions": [{"parameter": "dead"}]}
    ]})");
  auto* events = obj->AddComponent<EventLog>();
  auto* anim = obj->AddComponent<Animator>(AnimatorController::Load("Anim/boss"));
  ASSERT_TRUE(anim->controller());
  EXPECT_EQ(anim->currentStateName(), "idle");
  anim->SetTrigger("hit");
  StepFrames(1);
  EXPECT_EQ(anim->currentStateName(), "demonhit");
  EXPECT_FALSE(anim->GetBool("hit"));  // the transition used the trigger up
  // demonhit lasts 0.5 seconds, or 30 frames, and its event sits at the very end. The event must
  // fire before the exit transition leaves the state, or it would be lost.
  StepFrames(30);
  EXPECT_EQ(events->fired.size(), 1u);
  EXPECT_EQ(anim->currentStateName(), "idle");

  // The second argument is a fraction of the clip, not seconds: 0.5 starts this half-second clip a
  // quarter of a second in.
  anim->Play("demonhit", 0.5f);
  EXPECT_NEAR(anim->normalizedTime(), 0.5f, 1e-6f);
  anim->SetBool("dead", true);
  StepFrames(1);
  EXPECT_EQ(anim->currentStateName(), "demondead");

  std::vector<std::string> logged;
  Log::SetSink([&](LogLevel, std::string_view line) { logged.emplace_back(line); });
  anim->Play("missing");
  EXPECT_FALSE(anim->PlayIfPresent("missing"));
  Log::SetSink({});
  EXPECT_EQ(anim->currentStateName(), "demondead");
  EXPECT_EQ(logged.size(), 1u) << "only Play logs a missing state";
  // No frame is stepped after this call, because `dead` is still set and its transition applies
  // from any state, idle included.
  EXPECT_TRUE(anim->PlayIfPresent("idle", 0.5f));
  EXPECT_EQ(anim->currentStateName(), "idle");
  EXPECT_NEAR(anim->normalizedTime(), 0.5f, 1e-6f);
}

TEST_F(Animators, CurvesDriveTransformAndAlpha) {
  // Each key is a time followed by its values. A curve without a path drives the animator's own
  // object; "Panel" names a child.
  Write("Anim/open.json", R"({
    "length": 1.0,
    "curves": [
      {"property": "position", "keys": [[0, 0, 0], [1, 2, 4]]},
      {"path": "Panel", "property": "scale", "keys": [[0, 0, 0], [0.5, 1, 1]]},
      {"path": "Panel", "property": "alpha", "keys": [[0, 0], [1, 1]]},
      {"property": "rotation", "keys": [[0, 0], [1, 90]]}
    ],
    "events": [{"time": 1.0, "function": "OnAnimationEventTrigger", "argument": "opened"}]})");
  GameObject* panel = world.CreateObject("Panel", obj);
  auto* image = panel->AddComponent<FakeImage>();
  auto* events = obj->AddComponent<EventLog>();
  auto ctl = std::make_shared<AnimatorController>();
  ctl->AddState("open", AnimationClip::Load("Anim/open"));
  obj->AddComponent<Animator>(ctl);
  // Halfway through, position x is half of 2 and rotation half of 90. The scale curve had its last
  // key at 0.5 and holds that value from then on.
  StepFrames(30);
  EXPECT_NEAR(obj->localPosition().x, 1.f, 1e-3f);
  EXPECT_NEAR(obj->localRotation(), 45.f, 1e-2f);
  EXPECT_EQ(panel->localScale(), (Vec2{1, 1}));
  EXPECT_NEAR(image->a, 0.5f, 1e-3f);
  // Frame 70 is past the end of a clip that does not loop: the last keys stay in force and the end
  // event has fired once, on frame 60.
  StepFrames(40);
  EXPECT_EQ(obj->localPosition(), (Vec2{2, 4}));
  EXPECT_EQ(events->fired, (std::vector<std::string>{"OnAnimationEventTrigger(opened)@60"}));
}

TEST_F(Animators, BrokenDataIsLoggedNotFatal) {
  Write("Anim/bad.json", R"({"curves": [{"property": "colour", "keys": [[0, 1]]}]})");
  Write("Anim/badctl.json", R"({"states": [{"name": "a"}], "transitions": [{"from": "a", "to": "nowhere"}]})");
  std::vector<std::string> logged;
  Log::SetSink([&](LogLevel, std::string_view line) { logged.emplace_back(line); });
  // An unknown property, a missing file and a transition to an undefined state each give null and
  // exactly one log line.
  EXPECT_EQ(AnimationClip::Load("Anim/bad"), nullptr);
  EXPECT_EQ(AnimationClip::Load("Anim/none"), nullptr);
  EXPECT_EQ(AnimatorController::Load("Anim/badctl"), nullptr);
  Log::SetSink({});
  EXPECT_EQ(logged.size(), 3u);
  auto* anim = obj->AddComponent<Animator>();
  anim->Play("a");  // no controller: logged, nothing else
  StepFrames(2);
  EXPECT_EQ(anim->currentStateName(), "");
}

// A state found once must follow its animator to another controller: the old one's state would
// play a state of a controller the animator no longer has.
TEST_F(Animators, AStateFoundOnceIsFoundAgainInANewController) {
  auto first = std::make_shared<AnimatorController>();
  first->AddState("idle", 1.f, true).AddState("happy", 1.f, false);
  auto second = std::make_shared<AnimatorController>();
  // The two states swap places and `happy` takes twice as long, so a lookup kept from the first
  // controller would show.
  second->AddState("happy", 2.f, false).AddState("idle", 1.f, true);
  auto* anim = obj->AddComponent<Animator>();
  AnimatorStateRef happy("happy");
  EXPECT_FALSE(anim->PlayIfPresent(happy)) << "no controller yet";

  anim->SetController(first);
  ASSERT_TRUE(anim->PlayIfPresent(happy));
  EXPECT_EQ(anim->currentStateName(), "happy");
  anim->Play("idle");
  anim->SetController(second);
  anim->Play("idle");
  ASSERT_TRUE(anim->PlayIfPresent(happy));
  EXPECT_EQ(anim->currentStateName(), "happy");
  // One second into the two-second state is 0.5; the first controller's one-second state would be
  // at its end.
  anim->Advance(1.0);
  EXPECT_FLOAT_EQ(anim->normalizedTime(), 0.5f) << "the new controller's two-second state";
  // The same reference now serves a second animator while the first one still uses the other
  // controller. Half of one second gives 0.5 again.
  auto* other = world.CreateObject("other")->AddComponent<Animator>();
  other->SetController(first);
  ASSERT_TRUE(other->PlayIfPresent(happy));
  other->Advance(0.5);
  EXPECT_FLOAT_EQ(other->normalizedTime(), 0.5f) << "another animator: its own controller's state";

  // A controller without states: the old state is dropped, and the reference finds nothing instead
  // of reusing its last result.
  anim->SetController(std::make_shared<AnimatorController>());
  EXPECT_FALSE(anim->PlayIfPresent(happy));
  EXPECT_EQ(anim->currentStateName(), "");
}

}  // namespace
}  // namespace engine
