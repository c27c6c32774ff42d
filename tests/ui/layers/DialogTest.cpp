/*
 * Runs dialogs, banner offsets and the sample scene against a working layer stack. A typical
 * dialog test shows a dialog, runs until the stack is idle and then reads the stack, because a
 * transition takes several frames and a show or tap during one has a different result. The banner
 * tests change the banner height and watch how far the current layer's lower edge moves. The last
 * test uses no fixture: it loads the sample scene into its own world and works it by taps only.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Image.h"
#include "tests/fixtures/LayerFixture.h"
#include "ui/layers/LayerSampleScene.h"
#include "ui/layers/SampleDialog.h"

namespace bubble::test {
namespace {

using ::testing::ElementsAre;

class Dialogs : public LayerFixture {
 protected:
  // "Map" goes in first with sorting order 0, which is why the first dialog over it is expected at
  // 100 and the second at 200.
  void SetUp() override {
    map = MakeLayer<RecLayer>("Map");
    manager->PushLayer("Map");
  }
  // Looks at the canvas's direct children only. A copy that is already being destroyed does not
  // count, so a result of 1 means one living copy.
  int CountObjectsNamed(const std::string& name) {
    int n = 0;
    for (int i = 0; i < canvas->gameObject()->childCount(); ++i)
      n += canvas->gameObject()->GetChild(i)->name() == name && !canvas->gameObject()->GetChild(i)->IsDestroying();
    return n;
  }
  RecLayer* map;
};

TEST_F(Dialogs, ShowMakesTheTemplateKnownAndPushesItAndAClosedOneIsDestroyed) {
  SampleDialog* dialog = SampleDialog::Show();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->name(), "SampleDialog") << "the copy loses its (Clone) suffix";
  EXPECT_EQ(dialog->m_GameMain.get(), manager);
  EXPECT_TRUE(dialog->m_DestroyOnClose);
  EXPECT_EQ(manager->GetCurrentLayer(), dialog);
  EXPECT_EQ(dialog->sortingOrder, 100);
  auto* rt = dialog->gameObject()->GetComponent<engine::RectTransform>();
  EXPECT_EQ(rt->rect().width, canvas->gameObject()->GetComponent<engine::RectTransform>()->rect().width)
      << "placed to cover the container";
  ASSERT_TRUE(RunUntilIdle());

  dialog->Dismiss();
  ASSERT_TRUE(RunUntilIdle());
  StepFrames(1);
  EXPECT_FALSE(manager->IsLayerAttached("SampleDialog"));
  EXPECT_EQ(CountObjectsNamed("SampleDialog"), 0);
  // The stack no longer knows the closed dialog, so this call has to make a new copy instead of
  // reusing the old one.
  SampleDialog* again = SampleDialog::Show();
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, dialog);
  EXPECT_EQ(manager->GetCurrentLayer(), again);
}

TEST_F(Dialogs, ASecondShowOfAnOpenDialogKeepsOneCopyAndNeverLocksTheStack) {
  SampleDialog* first = SampleDialog::Show();
  SampleDialog* second = SampleDialog::Show();  // during the first one's enter animation
  EXPECT_EQ(second, first) << "the shown copy gets the second Show's arguments";
  StepFrames(1);
  EXPECT_EQ(CountObjectsNamed("SampleDialog"), 1);
  ASSERT_TRUE(RunUntilIdle());
  SampleDialog* third = SampleDialog::Show();  // idle, the current layer: old leaves, new follows
  ASSERT_NE(third, nullptr);
  // The higher limit leaves room for two transitions in a row, the old copy's exit and the new
  // copy's entry.
  ASSERT_TRUE(RunUntilIdle(200));
  StepFrames(1);
  EXPECT_EQ(manager->GetCurrentLayer(), third);
  EXPECT_EQ(CountObjectsNamed("SampleDialog"), 1);
  EXPECT_THAT(Names(), ElementsAre("Map", "SampleDialog"));

  third->Dismiss();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_THAT(Names(), ElementsAre("Map"));
  EXPECT_TRUE(map->CanClick()) << "the interface still takes clicks";
  EXPECT_NE(SampleDialog::Show(), nullptr);
}

TEST_F(Dialogs, AShowOfADialogLowerInTheStackBringsThatOneUp) {
  SampleDialog* sample = SampleDialog::Show();
  ASSERT_TRUE(RunUntilIdle());
  SampleDialog* notice = SampleDialog::ShowNotice();
  ASSERT_TRUE(RunUntilIdle());
  // A plain push of a lower layer would move it up and keep the others on the stack. Show goes
  // back down to the dialog instead, so the notice above it is dropped and hidden.
  EXPECT_EQ(SampleDialog::Show(), sample);
  ASSERT_TRUE(RunUntilIdle(200));
  StepFrames(1);
  EXPECT_THAT(Names(), ElementsAre("Map", "SampleDialog"));
  EXPECT_EQ(CountObjectsNamed("SampleDialog"), 1);
  EXPECT_FALSE(notice->gameObject()->activeSelf());
  sample->Dismiss();
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_TRUE(map->CanClick());
}

TEST_F(Dialogs, TheSampleDialogsOpenAndCloseByTheirButtonsWithTheirAnimations) {
  SampleDialog* sample = SampleDialog::Show();
  stage.events().Tap("Open");
  StepFrames(1);
  EXPECT_EQ(sample->clicks, 0) << "refused while the dialog enters";
  ASSERT_TRUE(RunUntilIdle());
  stage.events().Tap("Open");
  StepFrames(30);  // the click animation, then the notice's push
  ASSERT_TRUE(manager->IsCurrentLayer("SampleNoticeDialog"));
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_THAT(Names(), ElementsAre("Map", "SampleDialog", "SampleNoticeDialog"));
  EXPECT_EQ(manager->GetCurrentLayer()->sortingOrder, 200);

  stage.events().Tap("Ok");
  StepFrames(30);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_THAT(Names(), ElementsAre("Map", "SampleDialog"));
  stage.events().Tap("Close");
  StepFrames(30);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_THAT(Names(), ElementsAre("Map"));
  // One "windows" per dialog opened and one "button" per accepted tap: the sample dialog, Open,
  // the notice, Ok, Close. The first tap on Open was refused and left no sound.
  EXPECT_THAT(sounds, ElementsAre("windows", "button", "windows", "button", "button"));
}

TEST_F(Dialogs, ADialogWithoutItsStackCannotTakeClicks) {
  Dialog* bare = MakeLayer<RecDialog>("Bare");
  // Without a stack there is nothing to ask or to close, so CanClick answers false and Dismiss
  // returns without starting a transition.
  bare->m_GameMain = nullptr;
  EXPECT_FALSE(bare->CanClick());
  bare->Dismiss();
  EXPECT_FALSE(manager->IsBusy());
}

TEST_F(Dialogs, MasksDarkenAroundARectangle) {
  RecDialog* dialog = MakeLayer<RecDialog>("Guide");
  // Pushed without animation, so the rects below can be measured straight away.
  manager->PushLayer("Guide", false);
  engine::RectTransform* target = engine::UiFactory::CreateRect(dialog->gameObject(), "Target", {200, 100});
  target->SetAnchoredPosition({100, 50});
  engine::RectTransform* top = dialog->AddMask(target, {10, 10}, Dialog::MaskType::Top);
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->gameObject()->name(), "submask");
  EXPECT_EQ(top->gameObject()->GetComponent<engine::Image>()->color(), (engine::Color{0, 0, 0, 153.f / 255.f}));
  engine::Rect container = dialog->gameObject()->GetComponent<engine::RectTransform>()->rect();
  // The target spans x 0..200 and y 0..100 around the container's centre; with the margin
  // the top panel starts at y 110 and reaches the container's top edge.
  engine::Rect r = top->rect();
  EXPECT_FLOAT_EQ(r.height, container.height / 2 - 110);
  EXPECT_FLOAT_EQ(r.width, container.width);

  // A six-digit colour gives full opacity; the 0.6 alpha (153/255) belongs to the default colour
  // only.
  engine::RectTransform* left = dialog->AddMask(target, {10, 10}, Dialog::MaskType::Left, "FF0000");
  EXPECT_EQ(left->gameObject()->GetComponent<engine::Image>()->color(), (engine::Color{1, 0, 0, 1}));
  // The side panels are only as tall as the target with its margins, 100 + 2 * 10 = 120, since the
  // top and bottom panels cover the rest. Left ends at x -10 and right starts at x 210, which
  // gives the widths container / 2 - 10 and container / 2 - 210. Bottom ends at y -10.
  EXPECT_FLOAT_EQ(left->rect().height, 120.f);
  EXPECT_FLOAT_EQ(left->rect().width, container.width / 2 - 10);
  engine::RectTransform* right = dialog->AddMask(target, {10, 10}, Dialog::MaskType::Right);
  EXPECT_FLOAT_EQ(right->rect().width, container.width / 2 - 210);
  engine::RectTransform* bottom = dialog->AddMask(target, {10, 10}, Dialog::MaskType::Bottom);
  EXPECT_FLOAT_EQ(bottom->rect().height, container.height / 2 - 10);
}

class Banner : public LayerFixture {};

TEST_F(Banner, TheCurrentLayerRisesOverTheBannerAndDropsBackAtOnce) {
  RecLayer* map = MakeLayer<RecLayer>("Map");
  map->m_BannerLayoutEnable = true;
  manager->PushLayer("Map");
  auto* rt = map->gameObject()->GetComponent<engine::RectTransform>();
  manager->SetBannerHeightInLocal(156);
  EXPECT_EQ(manager->BannerHeight(), 156);
  int frames = 0;
  float half = 0.f;
  // The cap of 100 frames ends the loop if the layer never reaches the banner's height; the checks
  // after it then fail instead of the test hanging.
  while (rt->offsetMin().y < 156.f && frames < 100) {
    world.Step(kFrame);
    // Frame 16 is about half of the 33 expected frames. An ease that is the same at both ends
    // passes the middle there, 78 of 156, and the wide tolerance allows for the steep slope at
    // that point.
    if (++frames == 16) half = rt->offsetMin().y;
  }
  // 0.35 s per 100 units: 0.546 s, about 33 frames, eased in and out.
  EXPECT_NEAR(frames * kFrame, 0.546, 1.5 * kFrame);
  EXPECT_NEAR(half, 78.f, 10.f);
  EXPECT_FLOAT_EQ(rt->offsetMin().y, 156.f);
  // Only the way up is animated. The way down must show in the same frame, before the world steps
  // again.
  manager->SetBannerHeightInLocal(0);
  EXPECT_FLOAT_EQ(rt->offsetMin().y, 0.f);
  // Further frames prove that no leftover movement pulls the layer up again.
  StepFrames(5);
  EXPECT_FLOAT_EQ(rt->offsetMin().y, 0.f);
}

TEST_F(Banner, ALayerWithItsOwnOffsetMovesItselfAndOthersStayPut) {
  RecLayer* own = MakeLayer<RecLayer>("Own");
  own->m_BannerLayoutEnable = true;
  own->m_OffsetYOnBanner = 40;
  RecLayer* fixed = MakeLayer<RecLayer>("Fixed");
  manager->PushLayer("Own");
  auto* rt = own->gameObject()->GetComponent<engine::RectTransform>();
  manager->SetBannerHeightInLocal(156);
  // Forty frames outlast the 33 or so that a move of the full 156 units takes.
  StepFrames(40);
  EXPECT_FLOAT_EQ(own->gameObject()->localPosition().y, 40.f);
  EXPECT_FLOAT_EQ(rt->offsetMin().y, 40.f) << "moved as a whole, not stretched";
  // Stretching would raise only the lower edge and shrink the rect to 1880. An unchanged 1920
  // means both edges moved by 40.
  EXPECT_FLOAT_EQ(rt->rect().height, 1920.f);
  manager->SetBannerHeightInLocal(0);
  EXPECT_FLOAT_EQ(own->gameObject()->localPosition().y, 0.f);

  // "Fixed" leaves m_BannerLayoutEnable at its default, so the banner must not move it, even as
  // the current layer.
  manager->PushLayer("Fixed", false);
  manager->SetBannerHeightInLocal(156);
  StepFrames(40);
  EXPECT_FLOAT_EQ(fixed->gameObject()->GetComponent<engine::RectTransform>()->offsetMin().y, 0.f);
}

TEST_F(Banner, ALayerShownWhileTheBannerIsUpSitsAboveItAtOnce) {
  RecLayer* map = MakeLayer<RecLayer>("Map");
  RecLayer* game = MakeLayer<RecLayer>("Game");
  game->m_BannerLayoutEnable = true;
  manager->PushLayer("Map");
  manager->SetBannerHeightInLocal(156);
  manager->PushLayer("Game");
  // No frame has been stepped since the push, so the offset must be set by the push itself and not
  // by the rising movement used for a layer already on show.
  EXPECT_FLOAT_EQ(game->gameObject()->GetComponent<engine::RectTransform>()->offsetMin().y, 156.f);
  (void)map;
}

}  // namespace
}  // namespace bubble::test

namespace bubble::test {
namespace {

// Sets the scene up in the order it needs: the world, the stage over it, the resource root, then
// the registration, because the scene is loaded by its registered name. The manager can be fetched
// only after the load.
TEST(LayerSample, TheSceneShowsTwoDialogsAndClosesThemByTaps) {
  engine::World world;
  engine::Stage stage(world);
  engine::Resources::Shared().SetRoot(engine::Resources::DefaultRoot("", nullptr));
  LayerSampleScene::Register(world);
  world.LoadSceneNow(std::string(LayerSampleScene::kName));
  LayerManager* manager = LayerManager::Instance();
  ASSERT_NE(manager, nullptr);
  // The 120 frames cover the click animation and the transition it starts. A failed ASSERT leaves
  // only this lambda, so the test itself goes on to its next check.
  auto tapAndSettle = [&](const char* name) {
    ASSERT_TRUE(stage.events().Tap(name)) << name;
    for (int i = 0; i < 120; ++i) world.Step(kFrame);
  };
  EXPECT_TRUE(manager->IsCurrentLayer("SampleHome"));
  tapAndSettle("ShowDialog");
  EXPECT_TRUE(manager->IsCurrentLayer("SampleDialog"));
  tapAndSettle("Open");
  EXPECT_TRUE(manager->IsCurrentLayer("SampleNoticeDialog"));
  // "Ok" closes the notice and "Close" the dialog beneath it. The second tap works only because
  // the first one has settled, as taps during a transition are refused.
  tapAndSettle("Ok");
  tapAndSettle("Close");
  EXPECT_TRUE(manager->IsCurrentLayer("SampleHome"));
  EXPECT_EQ(manager->LayerStack().size(), 1u);
}

}  // namespace
}  // namespace bubble::test
