/*
 * Taps named buttons on a test stage and checks when the click handler that SceneUtil wires to
 * them runs, how often, and in which cases it does not run. The fixture's handler appends the
 * tapped object's name to a list, so a test taps, steps enough frames for the click animation to
 * end, and reads the list. Two tests go through the layer stack instead and read the lists that
 * the layers and dialogs keep themselves.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/fixtures/LayerFixture.h"
#include "ui/layers/SceneUtil.h"

namespace bubble::test {
namespace {

using ::testing::ElementsAre;

class ButtonWiring : public LayerFixture {
 protected:
  engine::Button* MakeButton(const std::string& name, const std::string& tag) {
    engine::Button* b = engine::UiFactory::CreateButton(canvas->gameObject(), name, {200, 100}, engine::Color::White(), "x");
    b->gameObject()->SetTag(tag);
    return b;
  }
  // Steps one frame after the tap, so an unanimated handler has run on return while an animated
  // one is still waiting. Tests step 30 more frames for the animated case.
  void Tap(const std::string& name) {
    stage.events().Tap(name);
    StepFrames(1);
  }
  std::vector<std::string> clicks;
  OnClickDelegate record = [this](engine::GameObject* go) { clicks.push_back(go->name()); };
};

TEST_F(ButtonWiring, TheHandlerRunsAtTheEndOfTheClickAnimationAndTapsDuringItAreDropped) {
  MakeButton("Play", "Button");
  SceneUtil::AttachNguiButtonsInViewTree(canvas->gameObject(), record);
  Tap("Play");
  EXPECT_TRUE(clicks.empty());
  EXPECT_TRUE(UIAnimationManager::IsAnimatingClick(world.Find("Play")));
  // If this tap were queued, the list would hold two names after the 30 frames. The third tap
  // shows that the button works again once the animation is over.
  Tap("Play");
  StepFrames(30);
  EXPECT_THAT(clicks, ElementsAre("Play"));
  Tap("Play");
  StepFrames(30);
  EXPECT_THAT(clicks, ElementsAre("Play", "Play"));
}

TEST_F(ButtonWiring, TheTagChoosesTheClickAnimation) {
  struct Case {
    const char* tag;
    bool wired;
    bool immediate;
  };
  // For "Button", wired without immediate gives 0 clicks after the tap and 1 after 30 frames;
  // "BigButtonX" gives 1 both times, and the count must not grow later.
  const Case cases[] = {{"Button", true, false},     {"ButtonAligned", true, false}, {"ButtonNoAnim", true, true},
                        {"BigButtonX", true, true},  {"Untagged", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    clicks.clear();
    // Buttons of earlier cases stay on the canvas, and taps and look-ups go by name, so each case
    // needs its own name.
    std::string name = std::string("B_") + c.tag;
    MakeButton(name, c.tag);
    SceneUtil::AttachNguiButtonsInViewTree(world.Find(name), record);
    Tap(name);
    EXPECT_EQ(clicks.size(), c.wired && c.immediate ? 1u : 0u);
    StepFrames(30);
    EXPECT_EQ(clicks.size(), c.wired ? 1u : 0u);
  }
  EXPECT_EQ(SceneUtil::ClickAnimationFor("ButtonAligned"), "button_aligned_click");
}

TEST_F(ButtonWiring, WiringTwiceWithoutRemovingListenersRunsAnUnanimatedHandlerTwice) {
  MakeButton("Quick", "ButtonNoAnim");
  SceneUtil::AttachNguiButton(world.Find("Quick"), record);
  SceneUtil::AttachNguiButton(world.Find("Quick"), record);
  Tap("Quick");
  EXPECT_EQ(clicks.size(), 2u);
  // The last argument removes the existing listeners first, so the two handlers from above become
  // one.
  SceneUtil::AttachNguiButton(world.Find("Quick"), record, true);
  clicks.clear();
  Tap("Quick");
  EXPECT_EQ(clicks.size(), 1u);
  EXPECT_EQ(SceneUtil::AttachNguiButton(nullptr, record), nullptr);
}

TEST_F(ButtonWiring, AButtonWithoutAButtonComponentGetsOne) {
  engine::UiFactory::CreateImage(canvas->gameObject(), "Plain", {200, 100})->gameObject()->SetTag("ButtonNoAnim");
  // No root is passed here: the image is found by its tag alone.
  SceneUtil::AttachNguiButtonsByTag(record);
  EXPECT_NE(world.Find("Plain")->GetComponent<engine::Button>(), nullptr);
  Tap("Plain");
  EXPECT_THAT(clicks, ElementsAre("Plain"));
}

TEST_F(ButtonWiring, LayersWireTheirButtonsAndAnOverlayBlocksTheLayerBelow) {
  RecLayer* map = MakeLayer<RecLayer>("Map");
  RecDialog* dialog = MakeLayer<RecDialog>("D1", "Button", {0, 400});
  manager->PushLayer("Map");
  stage.events().Tap("MapButton");
  StepFrames(30);
  EXPECT_THAT(map->clicked, ElementsAre("MapButton"));

  manager->PushLayer("D1");
  ASSERT_TRUE(RunUntilIdle());
  // The dialog's full-screen dark image lies over the map's button.
  stage.events().Tap("MapButton");
  StepFrames(30);
  EXPECT_THAT(map->clicked, ElementsAre("MapButton"));
  stage.events().Tap("D1Button");
  StepFrames(30);
  EXPECT_THAT(dialog->clicked, ElementsAre("D1Button"));
}

TEST_F(ButtonWiring, ADialogIgnoresClicksWhileTheStackIsBusy) {
  MakeLayer<RecLayer>("Map");
  RecDialog* d1 = MakeLayer<RecDialog>("D1");
  MakeLayer<RecDialog>("D2");
  manager->PushLayer("Map");
  manager->PushLayer("D1");
  ASSERT_TRUE(RunUntilIdle());
  std::vector<std::string> heard;
  d1->listener = [&heard](Dialog*, engine::GameObject* go) { heard.push_back(go->name()); };
  // This tap is accepted because the stack is idle. The click is dropped later, when its animation
  // ends and the dialog finds the stack busy.
  stage.events().Tap("D1Button");
  StepFrames(2);
  manager->PushLayer("D2");  // the click animation ends while D2 enters
  StepFrames(30);
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(d1->clicked.empty());
  sounds.clear();
  ASSERT_TRUE(RunUntilIdle());
  stage.events().Tap("D1Button");  // under D2's overlay now
  StepFrames(30);
  EXPECT_TRUE(heard.empty());
}

TEST_F(ButtonWiring, AClickWhoseButtonIsDestroyedDuringItsAnimationCallsNothing) {
  MakeButton("Gone", "Button");
  SceneUtil::AttachNguiButtonsInViewTree(world.Find("Gone"), record);
  Tap("Gone");
  // The handler is still waiting for the animation at this point, so it must go away with its
  // button.
  world.Destroy(world.Find("Gone"));
  StepFrames(30);
  EXPECT_TRUE(clicks.empty());
}

}  // namespace
}  // namespace bubble::test
