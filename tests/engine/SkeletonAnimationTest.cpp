/*
 * Steps a world frame by frame and checks when an animated skeleton's start, event and completion
 * callbacks fire, and where its bones and slots are drawn. The timing tests share data built in
 * code and a log of callbacks stamped with the frame count; a step is a sixtieth of a second, so
 * times convert directly to frame numbers. The drawing and loading tests parse JSON and expect
 * null when the data breaks a rule.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "engine/DrawList.h"
#include "engine/Log.h"
#include "engine/SkeletonAnimation.h"

namespace engine {
namespace {

class Skeletons : public ::testing::Test, public testing::WorldFixture {
 protected:
  // The times fall on whole frames: 0.25 s is 15 frames, 0.5 s is 30 and 0.75 s is 45. These
  // listeners belong to the component, so they go on hearing entries after a track's animation is
  // replaced, unlike an entry's own onEnd and onComplete.
  void SetUp() override {
    auto data = std::make_shared<SkeletonData>();
    data->name = "dog";
    data->Add("Up_Dog", 0.5f, {{"blink", 0.f, 0, 0.f, ""}, {"wag", 0.25f, 0, 0.f, ""}});
    data->Add("Up_Dog_Cry", 1.f);
    data->Add("fly", 1.f, {{"land", 0.75f, 0, 0.f, ""}});
    skeleton = world.CreateObject("animal")->AddComponent<SkeletonAnimation>(data);
    skeleton->AddStartListener([this](TrackEntry& e) { Note("start " + e.animationName()); });
    skeleton->AddCompleteListener([this](TrackEntry& e) { Note("complete " + e.animationName()); });
    skeleton->AddEventListener([this](TrackEntry&, const SkeletonEvent& ev) { Note("event " + ev.name); });
  }
  void Note(const std::string& what) { log.push_back(what + "@" + std::to_string(world.time().frameCount)); }

  SkeletonAnimation* skeleton = nullptr;
  std::vector<std::string> log;
};

TEST_F(Skeletons, StartFiresOnTheNextUpdateThenEventsAndCompletionOnTheClock) {
  auto entry = skeleton->SetAnimation(0, "fly", false);
  ASSERT_TRUE(entry);
  // SetAnimation fires nothing itself: the start callback waits for the first update, hence frame
  // 1 in the log below.
  EXPECT_TRUE(log.empty());
  StepFrames(70);
  EXPECT_EQ(log, (std::vector<std::string>{"start fly@1", "event land@45", "complete fly@60"}));
  EXPECT_EQ(entry->completions(), 1);
  EXPECT_FLOAT_EQ(entry->animationTime(), 1.f);  // a once-animation holds its last frame
}

TEST_F(Skeletons, LoopsCompleteEveryPlayAndStartTimeSkipsEarlierEvents) {
  auto entry = skeleton->SetAnimation(0, "Up_Dog", true);
  entry->SetTrackTime(0.2f);
  StepFrames(48);  // 0.2 s in: wag (0.25), end (0.5), blink (0), wag, end, blink, wag
  // Starting at 0.2 s passes over the blink at 0 and leaves 0.05 s, or 3 frames, to the first wag
  // and 0.3 s, or 18 frames, to the end. The next play's blink at time 0 comes one frame after the
  // completion.
  EXPECT_EQ(log, (std::vector<std::string>{"start Up_Dog@1", "event wag@3", "complete Up_Dog@18", "event blink@19",
                                           "event wag@33", "complete Up_Dog@48"}));
  EXPECT_EQ(entry->completions(), 2);
}

TEST_F(Skeletons, ReplacingFromACompletionEndsTheOldEntryAndStartsTheNewOneNextFrame) {
  int ended = 0;
  auto idle = skeleton->SetAnimation(0, "Up_Dog", true);
  idle->onEnd = [&](TrackEntry&) { ++ended; };
  idle->onComplete = [&](TrackEntry&) {
    // The count already includes the play that has just finished, so the swap comes at frame 60
    // (twice 0.5 s). It happens inside the old entry's own callback, which must therefore cope
    // with its track being replaced under it.
    if (idle->completions() == 2) skeleton->SetAnimation(0, "Up_Dog_Cry", false);
  };
  StepFrames(121);
  EXPECT_TRUE(idle->ended());
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(skeleton->GetCurrent(0)->animationName(), "Up_Dog_Cry");
  // The loop's blinks and wags are logged too, so just two lines are looked up. The one-second
  // clip completes 60 frames after the swap, not after its start callback.
  EXPECT_NE(std::find(log.begin(), log.end(), "start Up_Dog_Cry@61"), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "complete Up_Dog_Cry@120"), log.end()) << ::testing::PrintToString(log);
}

TEST_F(Skeletons, TracksRunSideBySideAndUnknownNamesAreRefused) {
  skeleton->SetAnimation(0, "fly", true);
  skeleton->SetAnimation(1, "Up_Dog", false);
  StepFrames(30);
  // At 30 frames the half-second clip on track 1 is done while the one-second clip on track 0 is
  // halfway, so its count stays 0.
  EXPECT_EQ(std::count(log.begin(), log.end(), "complete Up_Dog@30"), 1);
  EXPECT_EQ(skeleton->GetCurrent(0)->completions(), 0);
  EXPECT_EQ(skeleton->SetAnimation(2, "bark", false), nullptr);
  EXPECT_EQ(skeleton->GetCurrent(2), nullptr);
  skeleton->ClearTracks();
  EXPECT_EQ(skeleton->GetCurrent(0), nullptr);
}

TEST_F(Skeletons, LoadsDurationsAndEventsFromData) {
  auto data = SkeletonData::FromJson(nlohmann::json::parse(R"({"animations": {
      "butterfly1": {"duration": 0.6, "events": [{"time": 0.3, "name": "flap", "int": 2}]}}})"), "beetle");
  ASSERT_TRUE(data);
  const auto* a = data->Find("butterfly1");
  ASSERT_TRUE(a);
  EXPECT_FLOAT_EQ(a->duration, 0.6f);
  ASSERT_EQ(a->events.size(), 1u);
  EXPECT_EQ(a->events[0].intValue, 2);
  EXPECT_EQ(SkeletonData::FromJson(nlohmann::json::parse(R"({"animations": {"x": {}}})"), "broken"), nullptr);
  // An event's number must be a whole number in range, not cut (3.9) or overflowed (1e30).
  for (const char* number : {"3.9", "1e30", "\"2\""}) {
    Log::SetSink([](LogLevel, std::string_view) {});
    // The third value keeps its quotes when spliced in, so the parser sees a JSON string and the
    // refusal is about type, not range.
    const std::string text =
        std::string(R"({"animations": {"a": {"duration": 1, "events": [{"time": 0, "name": "e", "int": )") + number + "}]}}}";
    EXPECT_EQ(SkeletonData::FromJson(nlohmann::json::parse(text), "odd"), nullptr) << number;
    Log::SetSink({});
  }
}

// A rest pose and one animation that turns the arm a quarter and slides the body, for the drawing.
constexpr const char* kPuppet = R"({
  "bones": [{"name": "body", "y": 1}, {"name": "arm", "parent": "body", "x": 1}],
  "slots": [{"name": "arm", "bone": "arm", "sprite": "Skeletons/Test/Arm", "width": 2, "height": 1, "x": 1}],
  "animations": {"wave": {"duration": 1, "bones": {
    "arm": {"rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": 90}]},
    "body": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 1, "x": 2, "y": 0}]}}}}})";

// Corners 0 and 2 are opposite, so their midpoint is the centre whatever the rotation.
Vec2 Centre(const DrawCommand& c) { return (c.corners[0] + c.corners[2]) * 0.5f; }

TEST_F(Skeletons, DrawsEachSlotOnItsBonePosedByTheKeyFrames) {
  Log::SetSink([](LogLevel, std::string_view) {});  // the test sprite is missing: the default shows
  auto data = SkeletonData::FromJson(nlohmann::json::parse(kPuppet), "puppet");
  ASSERT_TRUE(data);
  skeleton->SetData(data);
  DrawList rest;
  skeleton->EmitDraw(rest, DrawContext{});
  ASSERT_EQ(rest.size(), 1u);
  // Rest: body at (0, 1), arm one further right, the sprite's centre one more: (2, 1), 2 wide.
  EXPECT_NEAR(Centre(rest.commands()[0]).x, 2.f, 1e-4f);
  EXPECT_NEAR(Centre(rest.commands()[0]).y, 1.f, 1e-4f);
  EXPECT_NEAR(rest.commands()[0].corners[2].x - rest.commands()[0].corners[0].x, 2.f, 1e-4f);

  skeleton->SetAnimation(0, "wave", false);
  StepFrames(15);  // a quarter second in: the arm at 45 degrees, the body half a unit right
  std::vector<Affine2D> bones = skeleton->BoneTransforms();
  ASSERT_EQ(bones.size(), 2u);
  EXPECT_NEAR(bones[0].tx, 0.5f, 0.02f);
  // The angle is that of the bone's turned x axis, (a, b). The arm turns 90 degrees in 30 frames,
  // 3 a frame, so a tolerance of 1 catches a clock that is one frame off.
  EXPECT_NEAR(std::atan2(bones[1].b, bones[1].a) * 57.29578f, 45.f, 1.f);
  StepFrames(15);  // half a second: the body one unit right, the arm straight up from (2, 1)
  DrawList posed;
  skeleton->EmitDraw(posed, DrawContext{});
  ASSERT_EQ(posed.size(), 1u);
  // At rest x was 2 as well, so the turn shows in y: the sprite's offset of 1 now points up, from
  // (2, 1) to (2, 2).
  EXPECT_NEAR(Centre(posed.commands()[0]).x, 2.f, 0.02f);
  EXPECT_NEAR(Centre(posed.commands()[0]).y, 2.f, 0.02f);
  EXPECT_NEAR(posed.commands()[0].corners[2].y - posed.commands()[0].corners[0].y, 2.f, 0.02f);  // turned upright

  skeleton->SetVisible(false);
  DrawList hidden;
  skeleton->EmitDraw(hidden, DrawContext{});
  EXPECT_EQ(hidden.size(), 0u);
  Log::SetSink({});
}

TEST_F(Skeletons, RefusesBonesAndSlotsThatNameNoEarlierBone) {
  Log::SetSink([](LogLevel, std::string_view) {});
  // In order: a parent listed after its child, a repeated bone name, a slot on an unknown bone, a
  // negative width, keys for an unknown bone, and a key before time 0.
  for (const char* text : {
           R"({"bones": [{"name": "arm", "parent": "body"}, {"name": "body"}], "animations": {}})",
           R"({"bones": [{"name": "a"}, {"name": "a"}], "animations": {}})",
           R"({"bones": [{"name": "a"}], "slots": [{"bone": "b", "sprite": "x"}], "animations": {}})",
           R"({"bones": [{"name": "a"}], "slots": [{"bone": "a", "sprite": "x", "width": -1}], "animations": {}})",
           R"({"bones": [{"name": "a"}], "animations": {"w": {"duration": 1, "bones": {"b": {"rotate": []}}}}})",
           R"({"bones": [{"name": "a"}], "animations": {"w": {"duration": 1, "bones": {"a": {"rotate": [{"time": -1}]}}}}})",
       })
    EXPECT_EQ(SkeletonData::FromJson(nlohmann::json::parse(text), "odd"), nullptr) << text;
  Log::SetSink({});
}

}  // namespace
}  // namespace engine
