/*
 * Writes small JSON animations, plays them on objects in a test world and checks the poses, end
 * calls and animating flags frame by frame. A run captures the resting pose of its target in a
 * state component, applies its tracks on top of that pose, and shows the first step already during
 * the start. Later steps come from the world at 1/60 s each and are converted to animation frames
 * by the file's rate. That captured state is shared by the runs on one object, which is why
 * several tests depend on what an earlier run left behind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/CanvasGroup.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "tests/fixtures/AnimationFixture.h"
#include "ui/animation/KeyFrameAnimation.h"
#include "ui/animation/UIAnimationInitState.h"
#include "ui/animation/UIAnimationListener.h"
#include "ui/animation/UIAnimationManager.h"

namespace bubble {
namespace {

using engine::GameObject;
using engine::Vec2;

class KeyFrameAnimationTest : public test::AnimationFixture {
 protected:
  /// Starts a file on an object and counts its end calls.
  std::shared_ptr<KeyFrameAnimation> Play(std::string_view name, GameObject* target, int* ends = nullptr) {
    // The listener is attached after the start, so the immediate first step is not observed by it.
    // It keeps the raw pointer, so the counter has to outlive the animation.
    auto anim = UIAnimationManager::StartAnimation(name, target);
    if (ends) anim->SetEndListener([ends](UIAnimation&) { ++*ends; });
    return anim;
  }
  /// Steps until the end listener ran; the number of frames, or -1 after `limit`.
  int FramesUntil(const int& ends, int limit = 400) {
    for (int f = 1; f <= limit; ++f) {
      StepFrames(1);
      if (ends > 0) return f;
    }
    return -1;
  }
};

TEST_F(KeyFrameAnimationTest, EndsAfterItsEndFrameAtTheFilesRate) {
  // 24 frames a second by default: 0.4 animation frames per 1/60 s step. The start delay of
  // 0.2 keeps the end away from a rounding edge: 26 steps give 10.2 > 10.
  WriteAnim("at24", R"({"end_time": 10, "start_delay": 0.2, "translate_frames": [0, 0, 0]})");
  WriteAnim("at30", R"({"fps": 30, "end_time": 10, "start_delay": 0.25, "translate_frames": [0, 0, 0]})");
  // "1-12" reads as 1 × 24 + 12 = 36 frames. At 0.4 frames a step less the delay of 0.2, step 90
  // stands at 35.8 and step 91 at 36.2, which is past the end.
  WriteAnim("timed", R"({"end_time": "1-12", "start_delay": 0.2, "translate_frames": [0, 0, 0]})");
  int a = 0, b = 0, c = 0;
  Play("at24", Make("A"), &a);
  Play("at30", Make("B"), &b);
  Play("timed", Make("C"), &c);
  // At 24 fps, 25 steps give 25 × 0.4 - 0.2 = 9.8, just short of the end frame.
  StepFrames(25);
  EXPECT_EQ(a, 0);
  StepFrames(1);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);  // 30 fps: 21 steps give 10.25
  EXPECT_EQ(c, 0);  // "1-12" is frame 36 whatever the rate: 91 steps
  StepFrames(64);
  EXPECT_EQ(c, 0);
  StepFrames(1);
  EXPECT_EQ(c, 1);
  EXPECT_TRUE(errors.empty());
}

TEST_F(KeyFrameAnimationTest, ShowsTheFirstPoseAtStartAndMovesFromTheRestingPose) {
  // Translate keys are triples of time, x and y: (10, 0) at frame 0 and (70, -60) at frame 30.
  // Halfway, at frame 15, the offset is (40, -30), which added to the resting (100, 200) gives
  // (140, 170).
  WriteAnim("move", R"({"fps": 60, "end_time": 30, "translate_interpolator": "linear",
                        "translate_frames": [0, 10, 0, 30, 70, -60]})");
  GameObject* box = Make("Box");
  box->SetLocalPosition({100.f, 200.f});
  auto anim = Play("move", box);
  EXPECT_EQ(box->localPosition(), (Vec2{110.f, 200.f}));  // first step at dt 0
  StepFrames(15);
  EXPECT_NEAR(box->localPosition().x, 140.f, 1e-3f);
  EXPECT_NEAR(box->localPosition().y, 170.f, 1e-3f);
  // Runs to frame 35, beyond the end at 30, so the object stays at the last key's offset: 100 + 70
  // = 170.
  StepFrames(20);
  EXPECT_NEAR(box->localPosition().x, 170.f, 1e-3f);
  EXPECT_FALSE(UIAnimationManager::IsAnimating(box));
}

TEST_F(KeyFrameAnimationTest, RotatesScalesAndFadesOnTheRestingPose) {
  // Tracks combine with the resting pose in different ways. Rotation is added, 10 + 90 = 100;
  // scale is multiplied per axis, (1.5, 0.5) × 2 = (3, 1); opacity is multiplied, 0.8 × 0.5 = 0.4.
  // The single key at frame 0 makes the result visible right after the start.
  WriteAnim("pose", R"({"fps": 60, "end_time": 100,
      "rotate_frames": [0, 90], "scale_frames": [0, 2], "alpha_frames": [0, 0.5]})");
  GameObject* leaf = Make("Leaf");
  leaf->SetLocalRotation(10.f);
  leaf->SetLocalScale({1.5f, 0.5f});
  auto* image = leaf->AddComponent<engine::Image>();
  image->SetColor({0.2f, 0.4f, 0.6f, 0.8f});
  Play("pose", leaf);
  EXPECT_FLOAT_EQ(leaf->localRotation(), 100.f);
  EXPECT_EQ(leaf->localScale(), (Vec2{3.f, 1.f}));
  // A leaf fades through its image's colour, keeping the colour itself.
  EXPECT_FLOAT_EQ(image->color().a, 0.4f);
  EXPECT_FLOAT_EQ(image->color().r, 0.2f);

  // A parent fades through a canvas group, added for it.
  WriteAnim("fade", R"({"alpha_frames": [0, 0.25]})");
  GameObject* parent = Make("Parent");
  // Having a child is what makes the parent fade through a group instead of an image of its own.
  Make("Child", parent)->AddComponent<engine::Image>();
  Play("fade", parent);
  ASSERT_NE(parent->GetComponent<engine::CanvasGroup>(), nullptr);
  EXPECT_FLOAT_EQ(parent->GetComponent<engine::CanvasGroup>()->alpha(), 0.25f);
}

TEST_F(KeyFrameAnimationTest, ScalesAndTurnsAboutTheGivenCentre) {
  // The centre is given as fractions of the rectangle from its lower-left corner: (1, 1) is the
  // upper-right corner and (1, 0.5) the middle of the right edge. The object's pivot stays as it
  // is, so a centre elsewhere has to be made up for by moving the position.
  WriteAnim("grow", R"({"scale_px": 1, "scale_py": 1, "scale_frames": [0, 2]})");
  WriteAnim("turn", R"({"rotate_px": 1, "rotate_py": 0.5, "rotate_frames": [0, 180]})");
  engine::World& w = world;
  GameObject* a = w.CreateObject("A");
  auto* rect = a->AddComponent<engine::RectTransform>();
  rect->SetSizeDelta({100.f, 40.f});  // pivot in the middle
  a->SetLocalPosition({0.f, 0.f});
  Play("grow", a);
  // Scaling by 2 about the upper-right corner (50, 20) moves the pivot by (1 - 2) × (50, 20).
  EXPECT_NEAR(a->localPosition().x, -50.f, 1e-4f);
  EXPECT_NEAR(a->localPosition().y, -20.f, 1e-4f);

  GameObject* b = w.CreateObject("B");
  b->AddComponent<engine::RectTransform>()->SetSizeDelta({100.f, 40.f});
  b->SetLocalPosition({0.f, 0.f});
  Play("turn", b);
  // Half a turn about the middle of the right edge (50, 0) carries the pivot to (100, 0).
  EXPECT_NEAR(b->localPosition().x, 100.f, 1e-3f);
  EXPECT_NEAR(b->localPosition().y, 0.f, 1e-3f);
  EXPECT_FLOAT_EQ(b->localRotation(), 180.f);
}

TEST_F(KeyFrameAnimationTest, EndTimeOfTheTopLevelRulesItsChildren) {
  // "50%" truncates to 0: this animation never ends by itself; the child's own end is ignored.
  WriteAnim("endless", R"({"end_time": "50%", "children": [{"name": "Kid", "end_time": 2, "alpha_frames": [0, 1]}]})");
  GameObject* root = Make("Root");
  Make("Kid", root);
  int ends = 0;
  auto anim = Play("endless", root, &ends);
  EXPECT_EQ(anim->endTime(), 0);
  ASSERT_EQ(anim->children().size(), 1u);
  EXPECT_EQ(anim->children()[0]->endTime(), 0);
  // Five seconds of steps, far beyond the child's own end_time of 2 frames, so an end taken from
  // the child would show up here.
  StepFrames(300);
  EXPECT_EQ(ends, 0);
  EXPECT_TRUE(UIAnimationManager::IsAnimating(root));
}

TEST_F(KeyFrameAnimationTest, ChildrenFindTheirTargetsAndInheritTheRate) {
  // Child names are paths from the parent's target, so "Panel/Title" reaches a grandchild. Both
  // moves go from 0 to 60 over 60 frames. After 30 steps the title, at the inherited 60 fps, is at
  // frame 30, while the panel, at 30 fps, is only at frame 15.
  WriteAnim("tree", R"({"fps": 60, "end_time": 100, "children": [
      {"name": "Panel/Title", "translate_frames": [0, 0, 0, 60, 60, 0], "translate_interpolator": "linear"},
      {"fps": 30, "name": "Panel", "translate_frames": [0, 0, 0, 60, 0, 60], "translate_interpolator": "linear"},
      {"translate_frames": [0, 5, 5]},
      {"name": "Nobody", "translate_frames": [0, 1, 1]}]})");
  GameObject* root = Make("Root");
  GameObject* panel = Make("Panel", root);
  GameObject* title = Make("Title", panel);
  int ends = 0;
  auto anim = Play("tree", root, &ends);
  StepFrames(30);
  EXPECT_NEAR(title->localPosition().x, 30.f, 1e-3f);  // the parent's 60 fps
  EXPECT_NEAR(panel->localPosition().y, 15.f, 1e-3f);  // its own 30 fps
  EXPECT_EQ(root->localPosition(), (Vec2{5.f, 5.f}));  // no name: the parent's own target
  // An unmatched name leaves the child animation in the list, but without target or captured
  // state, so code walking the children has to expect null.
  EXPECT_EQ(anim->children()[3]->go(), nullptr);
  EXPECT_EQ(anim->children()[3]->initState(), nullptr);
  // 110 steps in total, past the end frame of 100.
  StepFrames(80);
  EXPECT_EQ(ends, 1);  // a child without target does not hold up its top level
}

TEST_F(KeyFrameAnimationTest, SpawnedChildrenTakeWhatTheyLackFromTheFirstChild) {
  // "B" has no tracks of its own. With a nonzero spawn it takes the scale track and the nested
  // children of "A", and "Inner" is then looked up below "B", so the copy fades B's own child and
  // not A's.
  WriteAnim("spawn", R"({"fps": 60, "end_time": 100, "children": [
      {"name": "A", "scale_frames": [0, 3], "children": [{"name": "Inner", "alpha_frames": [0, 0.5]}]},
      {"name": "B", "spawn": 1},
      {"name": "C", "spawn": 0}]})");
  GameObject* root = Make("Root");
  GameObject* a = Make("A", root);
  GameObject* b = Make("B", root);
  GameObject* c = Make("C", root);
  Make("Inner", a)->AddComponent<engine::Image>();
  auto* bInner = Make("Inner", b)->AddComponent<engine::Image>();
  Play("spawn", root);
  EXPECT_EQ(a->localScale(), (Vec2{3.f, 3.f}));
  EXPECT_EQ(b->localScale(), (Vec2{3.f, 3.f}));  // the track and the children, parsed as its own
  EXPECT_FLOAT_EQ(bInner->color().a, 0.5f);
  EXPECT_EQ(c->localScale(), (Vec2{1.f, 1.f}));  // spawn 0 inherits nothing
}

TEST_F(KeyFrameAnimationTest, NextAnimationStartsOnTheTargetWhenThisOneEnds) {
  WriteAnim("first", R"({"fps": 60, "end_time": 3, "next_anim": "second", "translate_frames": [0, 1, 0]})");
  WriteAnim("second", R"({"fps": 60, "end_time": 3, "rotate_frames": [0, 45]})");
  GameObject* box = Make("Box");
  int ends = 0;
  auto anim = Play("first", box, &ends);
  ASSERT_NE(anim->nextAnimation(), nullptr);
  // path() includes the resource folder, while GetResPath() returns the name as it was passed in.
  EXPECT_EQ(anim->nextAnimation()->path(), "Layers/Animation/second");
  EXPECT_EQ(anim->GetResPath(), "first");
  // Four steps carry the 3-frame run past its end. The next animation starts within the same steps
  // and shows its first pose at once, so the box is already turned by 45 and still counts as
  // animating.
  StepFrames(4);
  EXPECT_EQ(ends, 1);
  EXPECT_FLOAT_EQ(box->localRotation(), 45.f);
  EXPECT_TRUE(UIAnimationManager::IsAnimating(box));
  StepFrames(4);
  EXPECT_FALSE(UIAnimationManager::IsAnimating(box));
}

TEST_F(KeyFrameAnimationTest, RestoreOnEndDecidesWhereTheNextAnimationMeasuresFrom) {
  // Both files hold an offset of 50 and differ only in restore_on_end. "keep" leaves the captured
  // x of 10 valid, so every replay shows 10 + 50 = 60. The first "drift" still uses that 10, but
  // its end marks the state dirty, so the second one captures 60 and shows 110.
  WriteAnim("keep", R"({"fps": 60, "end_time": 2, "restore_on_end": true, "translate_frames": [0, 50, 0]})");
  WriteAnim("drift", R"({"fps": 60, "end_time": 2, "translate_frames": [0, 50, 0]})");
  GameObject* box = Make("Box");
  box->SetLocalPosition({10.f, 0.f});
  Play("keep", box);
  StepFrames(4);
  EXPECT_FLOAT_EQ(box->localPosition().x, 60.f);  // nothing moves it back
  Play("keep", box);
  EXPECT_FLOAT_EQ(box->localPosition().x, 60.f);  // still measured from the first resting place
  StepFrames(4);
  Play("drift", box);
  StepFrames(4);
  EXPECT_TRUE(box->GetComponent<UIAnimationInitState>()->dirty);
  Play("drift", box);  // re-captured: measured from where the last one left it
  StepFrames(1);
  EXPECT_FLOAT_EQ(box->localPosition().x, 110.f);
}

TEST_F(KeyFrameAnimationTest, OverlappingAnimationsShareTheFirstCapturedPose) {
  // Without a named curve the slide eases in and out, which puts it near x = 50 at frame 5 of 10.
  WriteAnim("slide", R"({"fps": 60, "end_time": 10, "translate_frames": [0, 0, 0, 10, 100, 0]})");
  WriteAnim("short", R"({"fps": 60, "end_time": 2, "scale_frames": [0, 1]})");
  GameObject* box = Make("Box");
  Play("slide", box);
  StepFrames(5);
  EXPECT_GT(box->localPosition().x, 10.f);
  // "short" has no translate track, so its first step puts the object at the captured position
  // without an offset.
  auto second = Play("short", box);
  EXPECT_FLOAT_EQ(box->localPosition().x, 0.f);  // the shared resting place, not where "slide" stood
  // "slide" has reached only frame 8 of 10 by now, so it is the end of "short" that clears the
  // flag.
  StepFrames(3);
  // The object, not one run, animates: "short" ended and "slide" still runs.
  EXPECT_FALSE(UIAnimationManager::IsAnimating(box));
}

TEST_F(KeyFrameAnimationTest, ASizeChangeRecapturesThePosition) {
  WriteAnim("nudge", R"({"fps": 60, "end_time": 100, "restore_on_end": true, "translate_frames": [0, 5, 0]})");
  GameObject* box = Make("Box");
  auto* rect = box->AddComponent<engine::RectTransform>();
  Play("nudge", box);
  EXPECT_FLOAT_EQ(box->localPosition().x, 5.f);
  // The new position is set before the step that notices the changed size. That step captures x =
  // 40 as the resting place and adds the track's 5, giving 45; with the old capture the box would
  // go back to 5.
  rect->SetAnchoredPosition({40.f, 0.f});
  rect->SetSizeDelta({300.f, 300.f});
  StepFrames(1);
  EXPECT_FLOAT_EQ(box->localPosition().x, 45.f);
}

TEST_F(KeyFrameAnimationTest, ActivatesAnInactiveTargetAndCallsItsListener) {
  // The listener is a component on the target and is found there by the animation, with no
  // registration call.
  struct Recorder : UIAnimationListener {
    int starts = 0, steps = 0, ends = 0;
    void OnAnimationStart(UIAnimation&) override { ++starts; }
    void OnAnimation(UIAnimation&) override { ++steps; }
    void OnAnimationEnd(UIAnimation&) override { ++ends; }
  };
  WriteAnim("blink", R"({"fps": 60, "end_time": 2, "alpha_frames": [0, 1]})");
  GameObject* box = Make("Box");
  auto* rec = box->AddComponent<Recorder>();
  box->SetActive(false);
  auto anim = Play("blink", box);
  EXPECT_TRUE(box->activeSelf());
  EXPECT_EQ(rec->starts, 1);
  EXPECT_EQ(rec->steps, 1);
  // Three more steps on top of the immediate one make four OnAnimation calls, so the step that
  // ends the run is reported as a step too.
  StepFrames(3);
  EXPECT_EQ(rec->ends, 1);
  EXPECT_EQ(rec->steps, 4);
}

TEST_F(KeyFrameAnimationTest, IsAnimatingClickLooksAtTheObjectItself) {
  // One run drives both objects, but only the button, the target of the top-level animation, gets
  // the click flag. The flag is set after the start, whose immediate step has already passed, so
  // it becomes visible one step later.
  WriteAnim("press", R"({"fps": 60, "end_time": 5, "children": [{"name": "Icon", "scale_frames": [0, 1]}]})");
  GameObject* button = Make("Button");
  GameObject* icon = Make("Icon", button);
  auto anim = Play("press", button);
  EXPECT_FALSE(UIAnimationManager::IsAnimatingClick(button));  // the flag is copied on a step
  anim->SetIsClickAnimation(true);
  StepFrames(1);
  EXPECT_TRUE(UIAnimationManager::IsAnimatingClick(button));
  EXPECT_FALSE(UIAnimationManager::IsAnimatingClick(icon));
  StepFrames(10);
  EXPECT_FALSE(UIAnimationManager::IsAnimatingClick(button));
}

TEST_F(KeyFrameAnimationTest, TheTextResourceIsLoadedOnceAndParsedPerRun) {
  WriteAnim("once", R"({"fps": 60, "end_time": 2, "scale_frames": [0, 2]})");
  GameObject* a = Make("A");
  auto first = Play("once", a);
  // Overwrites the file after its text was loaded. "B" still scales to 2 and not 5, though it gets
  // an animation object of its own.
  WriteAnim("once", R"({"fps": 60, "end_time": 2, "scale_frames": [0, 5]})");
  GameObject* b = Make("B");
  auto second = Play("once", b);
  EXPECT_NE(first, second);
  EXPECT_EQ(b->localScale(), (Vec2{2.f, 2.f}));  // the cached text, not the file on disk
  auto resource = TextResource::Load("Layers/Animation/once");
  EXPECT_EQ(resource, TextResource::Load("Layers/Animation/once"));
  GameObject* c = Make("C");
  // Starting from an already loaded resource gives the same pose as starting by name.
  UIAnimationManager::StartAnimation(*resource, c);
  EXPECT_EQ(c->localScale(), (Vec2{2.f, 2.f}));
}

}  // namespace
}  // namespace bubble
