/*
 * Plays key-frame animations from small JSON files on scene objects and checks when they step,
 * end, chain and leave the manager's list. A test writes its file first, starts it by name, then
 * advances the world with StepFrames and compares the end count, the frame time and the list size.
 * With "fps" at 60 and a normal time scale, one stepped frame moves the frame time by one, and the
 * expected numbers build on that. A file that cannot be used is expected in the fixture's error
 * list when it is started through the manager, and as an exception when it is loaded directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Image.h"
#include "tests/fixtures/AnimationFixture.h"
#include "ui/animation/KeyFrameAnimation.h"
#include "ui/animation/UIAnimationInitState.h"
#include "ui/animation/UIAnimationManager.h"

namespace bubble {
namespace {

using engine::GameObject;
using engine::Vec2;

class UIAnimationManagerTest : public test::AnimationFixture {
 protected:
  // The listener is attached after StartAnimation has returned, so an end reached during the start
  // itself is not counted. It keeps the raw pointer, so the counter must outlive every frame in
  // which the animation can still end.
  std::shared_ptr<KeyFrameAnimation> Play(std::string_view name, GameObject* target, int* ends) {
    auto anim = UIAnimationManager::StartAnimation(name, target);
    anim->SetEndListener([ends](UIAnimation&) { ++*ends; });
    return anim;
  }
  UIAnimationManager& Manager() { return UIAnimationManager::Of(world); }
};

TEST_F(UIAnimationManagerTest, LivesOnTheSceneObjectMain) {
  WriteAnim("still", R"({"end_time": 1})");
  int ends = 0;
  Play("still", Make("Box"), &ends);
  GameObject* main = world.Find("/Main");
  ASSERT_NE(main, nullptr);
  EXPECT_NE(main->GetComponent<UIAnimationManager>(), nullptr);
  EXPECT_EQ(&Manager(), main->GetComponent<UIAnimationManager>());
  EXPECT_EQ(Manager().animationCount(), 1u);
}

TEST_F(UIAnimationManagerTest, ATargetDestroyedWhileRunningEndsAtOnceAndReportsItsEnd) {
  // The file names itself as its next animation, so an ordinary end would leave one entry in the
  // list. The count of 0 below therefore shows that nothing was chained.
  WriteAnim("long", R"({"fps": 60, "end_time": 100, "scale_frames": [0, 2], "next_anim": "long"})");
  GameObject* box = Make("Box");
  int ends = 0;
  Play("long", box, &ends);
  // Three frames out of 100: the end that follows can only come from the destroyed target.
  StepFrames(3);
  world.Destroy(box);
  StepFrames(1);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(Manager().animationCount(), 0u);  // and no next animation on a target that is gone
  StepFrames(5);
  EXPECT_EQ(ends, 1);
}

TEST_F(UIAnimationManagerTest, AMissingTargetPlaysNothingAndReportsItsEndNextFrame) {
  // The file is valid, but its "name" asks for an object "Ghost" that Box does not have. That
  // counts as nothing to play, not as an error.
  WriteAnim("named", R"({"name": "Ghost", "end_time": 100, "scale_frames": [0, 2]})");
  GameObject* box = Make("Box");
  int ends = 0;
  auto anim = Play("named", box, &ends);
  EXPECT_EQ(anim->go(), nullptr);
  EXPECT_EQ(box->GetComponent<UIAnimationInitState>(), nullptr);
  // The end waits for the next frame, which gives the caller time to attach a listener to the
  // returned animation.
  EXPECT_EQ(ends, 0);
  StepFrames(1);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(Manager().animationCount(), 0u);

  int nullEnds = 0;
  // A null target takes the same course: one end on the next frame and nothing logged.
  Play("named", nullptr, &nullEnds);
  StepFrames(1);
  EXPECT_EQ(nullEnds, 1);
  EXPECT_TRUE(errors.empty());
}

// One unusable file. The logged error has to contain the text in mentions as well as the resource
// path; label becomes the test's name.
struct BadFile {
  const char* label;
  const char* json;
  const char* mentions;
};

// WithParamInterface adds only the parameter, because the animation fixture already brings the
// test base class.
class MalformedFiles : public UIAnimationManagerTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(MalformedFiles, AreLoggedByNamePlayNothingAndEnd) {
  WriteAnim("broken", GetParam().json);
  GameObject* box = Make("Box");
  // A position away from the origin and an inactive object make a partly applied file visible in
  // the checks below.
  box->SetLocalPosition({3.f, 4.f});
  box->SetActive(false);
  int ends = 0;
  auto anim = Play("broken", box, &ends);
  ASSERT_NE(anim, nullptr);
  ASSERT_EQ(errors.size(), 1u) << GetParam().label;
  EXPECT_NE(errors[0].find("Layers/Animation/broken"), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find(GetParam().mentions), std::string::npos) << errors[0];
  // Refused as a whole: the target was not touched.
  EXPECT_FALSE(box->activeSelf());
  EXPECT_EQ(box->GetComponent<UIAnimationInitState>(), nullptr);
  EXPECT_EQ(box->localPosition(), (Vec2{3.f, 4.f}));
  StepFrames(1);
  EXPECT_EQ(ends, 1);
}

// Each case breaks one rule. A translate key takes three numbers, so [0, 1] is too short; an alpha
// key takes two, so [0, 1, 5] leaves one over. 1e400 is beyond the largest double, about 1.8e308,
// and is reported like a syntax error. A missing next file is already found at the start, before
// the target is touched.
INSTANTIATE_TEST_SUITE_P(
    Files, MalformedFiles,
    ::testing::Values(BadFile{"not json", R"({"end_time": 5,)", "malformed JSON"},
                      BadFile{"not an object", R"([1, 2, 3])", "JSON object"},
                      BadFile{"track not an array", R"({"scale_frames": 2})", "scale_frames"},
                      BadFile{"short track", R"({"translate_frames": [0, 1]})", "translate_frames"},
                      BadFile{"partial key", R"({"alpha_frames": [0, 1, 5]})", "alpha_frames"},
                      BadFile{"unreadable time", R"({"rotate_frames": [0, "soon"]})", "soon"},
                      BadFile{"number as text", R"({"fps": "fast"})", "fps"},
                      BadFile{"children not an array", R"({"children": {"name": "A"}})", "children"},
                      BadFile{"child not an object", R"({"children": [{"name": "A"}, 7]})", "JSON object"},
                      BadFile{"bad child track", R"({"children": [{"scale_frames": [0, true]}]})", "scale_frames"},
                      BadFile{"missing next", R"({"next_anim": "nowhere"})", "nowhere"},
                      BadFile{"name not text", R"({"name": 5})", "name"},
                      BadFile{"number beyond a double", R"({"fps": 1e400})", "malformed JSON"}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores in these names, so "not json"
      // becomes "not_json".
      std::string n = info.param.label;
      for (char& c : n)
        if (c == ' ') c = '_';
      return n;
    });

TEST_F(UIAnimationManagerTest, AMissingFileIsLoggedAndEnds) {
  GameObject* box = Make("Box");
  int ends = 0;
  // Even without a file the caller gets an animation object that knows its path and reports its
  // end.
  auto anim = Play("does_not_exist", box, &ends);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Layers/Animation/does_not_exist"), std::string::npos);
  EXPECT_EQ(anim->GetResPath(), "does_not_exist");
  StepFrames(1);
  EXPECT_EQ(ends, 1);
  // Loading without the driver still reports the loader's error to the caller.
  EXPECT_THROW(KeyFrameAnimation::Load("does_not_exist", box), engine::ResourceError);
}

TEST_F(UIAnimationManagerTest, StopDropsAtTheNextUpdateWithoutEndCalls) {
  WriteAnim("long", R"({"fps": 60, "end_time": 100, "scale_frames": [0, 2]})");
  GameObject* box = Make("Box");
  int ends = 0;
  auto anim = Play("long", box, &ends);
  StepFrames(2);
  anim->Stop();
  // Read after Stop, so an equal value one frame later shows that the stopped entry was dropped
  // without another step.
  float before = anim->frameTime();
  StepFrames(1);
  EXPECT_EQ(anim->frameTime(), before);
  EXPECT_EQ(Manager().animationCount(), 0u);
  EXPECT_EQ(ends, 0);
  EXPECT_FALSE(UIAnimationManager::IsAnimating(box));
}

TEST_F(UIAnimationManagerTest, StartingARunningAnimationAgainStepsItTwice) {
  WriteAnim("long", R"({"fps": 60, "end_time": 10, "scale_frames": [0, 2]})");
  GameObject* box = Make("Box");
  int ends = 0;
  auto anim = Play("long", box, &ends);
  StepFrames(2);
  UIAnimationManager::StartAnimation(anim);  // rewinds it, and it is in the list twice
  EXPECT_EQ(Manager().animationCount(), 2u);
  StepFrames(3);
  // Rewound to 0, then three frames with two entries that each add 1: 3 x 2 = 6.
  EXPECT_FLOAT_EQ(anim->frameTime(), 6.f);
  // Six frames of two steps would make 12, past the end time of 10, so both entries have ended by
  // now.
  StepFrames(3);
  EXPECT_EQ(ends, 2);  // its end steps ran for each entry
  EXPECT_EQ(Manager().animationCount(), 0u);
}

TEST_F(UIAnimationManagerTest, AnimationsStartedByAnEndListenerWaitForTheNextFrame) {
  WriteAnim("quick", R"({"fps": 60, "end_time": 1, "translate_frames": [0, 0, 0]})");
  WriteAnim("counter", R"({"fps": 60, "end_time": 100, "translate_frames": [0, 0, 0]})");
  GameObject* box = Make("Box");
  std::shared_ptr<KeyFrameAnimation> follow;
  auto first = UIAnimationManager::StartAnimation("quick", box);
  first->SetEndListener([&](UIAnimation&) { follow = UIAnimationManager::StartAnimation("counter", box); });
  StepFrames(2);
  ASSERT_NE(follow, nullptr);
  // Had the update that ran the listener also stepped the new entry by a full frame, this would
  // read 1.
  EXPECT_FLOAT_EQ(follow->frameTime(), 0.f);  // only its own first step at dt 0
  StepFrames(1);
  EXPECT_FLOAT_EQ(follow->frameTime(), 1.f);
}

TEST_F(UIAnimationManagerTest, AnEndOnTheFirstStepRunsOnce) {
  // A negative start delay puts the first step past the end.
  WriteAnim("over", R"({"end_time": 2, "start_delay": -10, "next_anim": "still"})");
  WriteAnim("still", R"({"fps": 60, "end_time": 100})");
  GameObject* box = Make("Box");
  int ends = 0;
  auto anim = UIAnimationManager::StartAnimation("over", box);
  anim->SetEndListener([&](UIAnimation&) { ++ends; });  // set after the start: misses that end
  EXPECT_EQ(Manager().animationCount(), 2u);            // it, and "still" chained from it
  // The ended entry goes without running its end again, and "still", 100 frames long, stays.
  StepFrames(3);
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(Manager().animationCount(), 1u);
}

TEST_F(UIAnimationManagerTest, StepsWithTheScaledFrameTime) {
  WriteAnim("long", R"({"fps": 60, "end_time": 100, "scale_frames": [0, 2]})");
  int ends = 0;
  auto anim = Play("long", Make("Box"), &ends);
  world.SetTimeScale(0.5);
  StepFrames(4);
  // Four frames at half speed advance the frame time by 4 x 0.5 = 2.
  EXPECT_NEAR(anim->frameTime(), 2.f, 1e-4f);
}

}  // namespace
}  // namespace bubble
