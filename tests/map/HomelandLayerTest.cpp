// The homeland screen: the reward of each tier of finished upgrades with its treasure and
// progress bar, the first visit's welcome followed by the tutorial, the tutorial's five steps,
// and photo mode.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/prefs/PrefsKeyDef.h"
#include "engine/RectTransform.h"
#include "map/homeland/HomelandGuideStep.h"
#include "map/homeland/HomelandPart.h"
#include "map/homeland/HomelandRewardDialog.h"
#include "map/homeland/HomelandRole.h"
#include "map/homeland/HomelandWelcomeDialog.h"
#include "map/homeland/UIScaler.h"
#include "tests/map/HomelandScreenFixture.h"

namespace bubble {
namespace {

using Step = HomelandGuideStep::Step;

// WaitTreasure turns this into frames at 60 a second: 2.7 * 60 = 162.
constexpr double kTreasureSeconds = 2.7;  // the treasure's animation, to its closing event
// The tests subtract from this to leave a chosen rest of the build, such as 200 or 3 seconds.
constexpr int kHouseSeconds = 3600;       // the shipped House row for level 1

class HomelandLayerTest : public test::HomelandScreenFixture {
 protected:
  // Writes the model directly, without a build. A level above 0 gets style 1 and level 0 gets
  // style 0.
  void SetLevel(HomelandComponent c, int level) { Model().SetComponentLevel(c, level, level ? 1 : 0); }
  // Counts the pieces that are active on the screen, not the model's upgrade count, so it checks
  // what the player sees.
  int ProgressShown() {
    int shown = 0;
    for (const auto& piece : layer->progress) shown += Active(piece) ? 1 : 0;
    return shown;
  }
  void WaitTreasure() { StepFrames(static_cast<int>(kTreasureSeconds * 60)); }
  HomelandGuideStep* Guide() { return layer->homelandGuideStep.get(); }
  /// The step the pointer shows, None while it hides.
  Step Pointer() { return Guide()->IsShowing() ? Guide()->currentStep : Step::None; }
  HomelandPart* House() { return layer->GetPart(HomelandComponent::House); }
  // Puts another layer up and opens the homeland again, with the model and the store carried over.
  // It also serves as the first opening, since it needs no earlier Open.
  void Revisit() {
    MakeLayerOnce();
    manager->PushLayer("Other");
    RunUntilIdle();
    Open();
  }
  void MakeLayerOnce() {
    // Revisit runs several times in one test, so the layer is made only when the manager has none
    // by that name.
    if (!manager->GetLayer("Other")) MakeLayer<test::RecLayer>("Other");
  }
  int Stored(const char* key) { return Store().GetInt(key, 0); }
};

// Both flags are stored before any test opens the screen, so neither the welcome nor the tutorial
// gets in the way of the treasure and its message.
class HomelandRewardTest : public HomelandLayerTest {
 protected:
  HomelandRewardTest() {
    Store().SetBool(PrefsKeyDef::HOMELAND_WELCOME, true);
    Store().SetBool(PrefsKeyDef::HOMELAND_GUIDE, true);
  }
};

TEST_F(HomelandRewardTest, TheThirdFinishedUpgradePlaysTheTreasureAndAnnouncesTheHedgehog) {
  // Two finished upgrades leave the bar at two of three, so the Mailbox collected below is the one
  // that completes the tier.
  SetLevel(HomelandComponent::Pool, 1);
  SetLevel(HomelandComponent::Door, 1);
  Model().upgradeCount = 2;  // as counted from the store when the model is made
  SetDonuts(1000);
  Open();
  EXPECT_EQ(ProgressShown(), 2);
  // The clock is moved on before FastBuild, so the skip goes through although the test hands out
  // no coins.
  Model().UpgradeComponent(HomelandComponent::Mailbox, 2);
  Closed(1200);
  Model().FastBuild();
  Tap("Picture/Buttons/Group_Mailbox/Finish");
  // The smoke reveals the new picture, then the reward check runs.
  StepFrames(20);
  // Only 20 of the treasure's 162 frames have passed, so it is still playing here.
  EXPECT_TRUE(Active(layer->treasure));
  EXPECT_TRUE(Active(layer->dialogMask));
  EXPECT_TRUE(Shows(layer->roleImage.get(), "Homeland/Role/Hedgehog"));
  EXPECT_FALSE(Active(layer->itemImage->gameObject()));
  EXPECT_EQ(ProgressShown(), 3) << "the bar stays full while the treasure plays";
  // The tier, 3 / 3 = 1, is marked as given while the treasure still plays, not when it closes.
  EXPECT_TRUE(Store().GetBool(PrefsKeyDef::COMPONENT_UPGRADE_COUNT_PREFIX + std::string("1")));
  EXPECT_NE(NativeCalls().find("bubble_homeland_reward|1|0|0"), std::string::npos);

  WaitTreasure();
  EXPECT_FALSE(Active(layer->treasure));
  EXPECT_FALSE(Active(layer->dialogMask));
  EXPECT_EQ(Message(), "Hedgehog has joined your home! Hire them to help you in levels.");
  EXPECT_EQ(ProgressShown(), 0) << "the next tier starts empty";
  EXPECT_TRUE(Active(layer->GetRole(EmitterRole::Hedgehog)->gameObject())) << "the Hedgehog's view appears";
}

TEST_F(HomelandRewardTest, EachTierGivesItsRewardOnceHowEverOftenTheScreenOpens) {
  struct Case {
    // A tier is three upgrades, and the count may overshoot it: 7 reaches tier 2 (7 / 3) with one
    // piece left over (7 % 3). At 12 the last tier is reached and the bar stays at 3 instead of
    // going back to 0.
    int count;
    int bombs, beams;       // the stock after the tier's reward
    std::string message;    // the announcement after the treasure, empty for none
    int piecesAfter;
  };
  // The rows build on each other in one store, so the bomb given at 7 is still in the stock at 9
  // and 12.
  const std::vector<Case> cases{
      {3, 0, 0, "Hedgehog has joined your home! Hire them to help you in levels.", 0},
      {7, 1, 0, "", 1},
      {9, 1, 1, "", 0},
      {12, 1, 1, "Dog has joined your home! Hire them to help you in levels.", 3},
  };
  Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    Model().upgradeCount = c.count;
    // The second pass repeats the check with the same count: the stock must not grow and no
    // message may appear.
    for (int visit = 0; visit < 2; ++visit) {
      layer->UpdateReward();
      WaitTreasure();
      EXPECT_EQ(Stored(PrefsKeyDef::BOMB_COUNT), c.bombs);
      EXPECT_EQ(Stored(PrefsKeyDef::BEAM_COUNT), c.beams);
      EXPECT_EQ(Message(), visit == 0 ? c.message : "");
      // Closed before the next pass, which would otherwise read this message as its own.
      CloseMessage();
      EXPECT_EQ(ProgressShown(), c.piecesAfter);
    }
  }
}

TEST_F(HomelandRewardTest, TheTreasureButtonPreviewsTheNextTiersReward) {
  Open();
  struct Case {
    int count;
    std::string icon;  // empty: "coming soon"
  };
  for (const Case& c : std::vector<Case>{{0, "Homeland/Role/Hedgehog"}, {3, "UIRes/Game/Booster_Bomb"},
                                         {12, ""}}) {
    SCOPED_TRACE(c.count);
    Model().upgradeCount = c.count;
    // Marks the tier already reached as given, so the tap previews the one after it. With 3
    // upgrades, 3 / 3 = 1 is marked and the Bomb of tier 2 shows; with 12, tier 4 is marked and no
    // reward is left to show.
    Store().SetBool(PrefsKeyDef::COMPONENT_UPGRADE_COUNT_PREFIX + std::to_string(c.count / 3), true);
    Tap("Reward/Treasure");
    RunUntilIdle();
    auto* dialog = dynamic_cast<HomelandRewardDialog*>(manager->GetCurrentLayer());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Active(dialog->icon->gameObject()), !c.icon.empty());
    EXPECT_EQ(Active(dialog->developing->gameObject()), c.icon.empty());
    if (c.icon.empty()) EXPECT_EQ(dialog->developing->text(), Text("Reward_Developing"));
    else EXPECT_TRUE(Shows(dialog->icon.get(), c.icon));
    dialog->Dismiss();
    RunUntilIdle();
  }
}

TEST_F(HomelandLayerTest, TheFirstVisitWelcomesThenTheTutorialPointsAtTheHouse) {
  // The smallest balance that offers the tutorial, so the hidden pointer below is due to the
  // welcome and not to a lack of donuts.
  SetDonuts(600);
  Open();
  EXPECT_EQ(Top(), "HomelandWelcomeDialog");
  auto* welcome = dynamic_cast<HomelandWelcomeDialog*>(manager->GetCurrentLayer());
  ASSERT_NE(welcome, nullptr);
  EXPECT_EQ(welcome->desc1->text(), Text("Homeland_Welcome_1"));
  EXPECT_EQ(welcome->desc3->text(), Text("Homeland_Welcome_3"));
  // Stored as soon as the welcome shows, before its button is tapped; the unlock flag, by
  // contrast, is still unset at this point.
  EXPECT_TRUE(Store().GetBool(PrefsKeyDef::HOMELAND_WELCOME));
  EXPECT_NE(NativeCalls().find("bubble_homeland_1stenter"), std::string::npos);
  EXPECT_EQ(Pointer(), Step::None) << "the tutorial waits behind the welcome";
  EXPECT_FALSE(Store().GetBool(PrefsKeyDef::HOMELAND_UNLOCK));

  TapOnTop("HomelandWelcomeDialog/Panel/btn_ok");
  EXPECT_EQ(Top(), "Homeland");
  EXPECT_EQ(Pointer(), Step::Idle);
  EXPECT_TRUE(Store().GetBool(PrefsKeyDef::HOMELAND_UNLOCK)) << "the win screen announces nothing more";

  // The next visit has no welcome; the tutorial comes back until it is done.
  JavaBridge::Clear();
  Revisit();
  EXPECT_EQ(Top(), "Homeland");
  // The call log was cleared before this visit, so the event belongs to it; 600 is the donut
  // balance set at the start.
  EXPECT_NE(NativeCalls().find("bubble_homeland_enter|600|0|0"), std::string::npos);
  EXPECT_EQ(Pointer(), Step::Idle);
  // Any dialog over the screen ends the pointer for this visit.
  Tap("BottomBtns/Help");
  // Help opens the same welcome dialog, but closing it does not bring the pointer back as it did
  // on the first visit.
  TapOnTop("HomelandWelcomeDialog/Panel/btn_ok");
  EXPECT_EQ(Pointer(), Step::None);
}

TEST_F(HomelandLayerTest, TheTutorialIsOfferedByTheDonutsAndStartsFromTheBuildState) {
  struct Case {
    const char* name;
    int donuts;
    bool building, guideDone;
    Step step;
  };
  const std::vector<Case> cases{
      {"599 donuts", 599, false, false, Step::None},
      {"600 donuts", 600, false, false, Step::Idle},
      {"a build runs", 900, true, false, Step::FastBuild},
      {"done before", 900, false, true, Step::None},
  };
  // Without this the first row would open behind the welcome, which hides the pointer whatever the
  // donuts are.
  Store().SetBool(PrefsKeyDef::HOMELAND_WELCOME, true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Store().SetBool(PrefsKeyDef::HOMELAND_GUIDE, c.guideDone);
    // Starting an upgrade is paid in donuts, so the building row gets 150 on top of its 900, or
    // 1050, before the Door is started.
    SetDonuts(c.donuts + (c.building ? 150 : 0));
    if (c.building) Model().UpgradeComponent(HomelandComponent::Door, 1);
    Revisit();
    EXPECT_EQ(Pointer(), c.step);
    if (c.building) {
      // Ends the Door's build so that it does not run on into the next row, whose result should
      // depend on the stored guide flag. CloseMessage does nothing when no message shows.
      Model().FastBuild();
      CloseMessage();
      Model().BuildFinished();
    }
  }
}

TEST_F(HomelandLayerTest, TheTutorialWalksThroughTheHousesFirstBuild) {
  Store().SetBool(PrefsKeyDef::HOMELAND_WELCOME, true);
  // Covers the House's price of 300 and leaves the 400 checked after the upgrade.
  SetDonuts(700);
  Open();
  ASSERT_EQ(Pointer(), Step::Idle);
  EXPECT_TRUE(Active(Guide()->fingerButton));

  Tap("Picture/Guide/GuideUpgrade");
  EXPECT_EQ(Pointer(), Step::SelectStyle);
  EXPECT_TRUE(Active(layer->stylePreview));
  EXPECT_TRUE(Active(Guide()->fingerSelect));
  EXPECT_FALSE(Active(Guide()->fingerButton));
  // The guide button is tapped again while a style is awaited, and the step must not change.
  Tap("Picture/Guide/GuideUpgrade");
  EXPECT_EQ(Pointer(), Step::SelectStyle) << "only a style moves on";

  // Closing the preview goes back a step.
  Tap("StylePreview/ClosePreview");
  EXPECT_EQ(Pointer(), Step::Idle);
  Tap("Picture/Guide/GuideUpgrade");
  Tap("StylePreview/Style2");
  EXPECT_EQ(Pointer(), Step::Upgrade);
  EXPECT_FALSE(Active(Guide()->fingerSelect));

  Tap("Picture/Guide/GuideUpgrade");
  // The build starts with this tap, not when the style is picked; the picked style 2 is carried
  // through to the collected House at the end.
  EXPECT_EQ(Model().currentBuild, HomelandComponent::House);
  EXPECT_EQ(Model().currentStyle, 2);
  EXPECT_EQ(Donuts(), 400);
  EXPECT_EQ(Pointer(), Step::FastBuild);

  // Close to its end the skip is free, and the pointer moves to the finish button.
  Closed(kHouseSeconds - 200);
  Tap("Picture/Guide/GuideUpgrade");
  // 3600 - 200 = 3400 seconds have passed, leaving 200. The test sets no coins, so reaching
  // Upgraded shows that the skip cost none.
  EXPECT_EQ(House()->GetState(), HomelandPartState::Upgraded);
  EXPECT_EQ(Pointer(), Step::Finish);
  // Reaching the finish step does not complete the tutorial; the flag is stored by the next tap,
  // which collects the House. A player who leaves here would be offered the tutorial again.
  EXPECT_FALSE(Store().GetBool(PrefsKeyDef::HOMELAND_GUIDE));

  Tap("Picture/Guide/GuideUpgrade");
  EXPECT_TRUE(Store().GetBool(PrefsKeyDef::HOMELAND_GUIDE));
  EXPECT_EQ(Model().GetComponentLevelAndStyle(HomelandComponent::House).level, 1);
  EXPECT_EQ(Model().GetComponentLevelAndStyle(HomelandComponent::House).style, 2);
  EXPECT_EQ(Pointer(), Step::None);
  Revisit();
  EXPECT_EQ(Pointer(), Step::None) << "done for good";
}

TEST_F(HomelandLayerTest, TheFinishStepIsStoredOnlyOnceTheHouseCanBeCollected) {
  Store().SetBool(PrefsKeyDef::HOMELAND_WELCOME, true);
  SetDonuts(700);
  // The skip must fail for this test, so there is nothing to pay it with.
  SetCoins(0);
  Open();
  Model().UpgradeComponent(HomelandComponent::House, 1);
  // The build was started through the model and not by the guide's taps, so the step is set by
  // hand to match it.
  Guide()->SetStep(Step::FastBuild);
  // The paid skip finds no coins (and no coin store in this scene): the build goes on.
  Tap("Picture/Guide/GuideUpgrade");
  // The pointer moves on although the skip failed, so the finish step alone does not mean that the
  // House is ready. The next tap must therefore leave the guide flag unset while the state is
  // Upgrading.
  ASSERT_EQ(Pointer(), Step::Finish);
  Tap("Picture/Guide/GuideUpgrade");
  EXPECT_FALSE(Store().GetBool(PrefsKeyDef::HOMELAND_GUIDE));
  EXPECT_EQ(House()->GetState(), HomelandPartState::Upgrading);
  EXPECT_EQ(Pointer(), Step::Finish);

  // The House's countdown runs out: the pointer is at the finish button, which now collects.
  Closed(kHouseSeconds - 3);
  // The clock jump ran no frames and left 3 of the 3600 seconds. The part is reset to take that
  // up, and the 5 seconds run next carry it past the end.
  House()->ResetSingleState(false);
  RunSeconds(5);
  EXPECT_EQ(House()->GetState(), HomelandPartState::Upgraded);
  EXPECT_EQ(Pointer(), Step::Finish);
  Tap("Picture/Guide/GuideUpgrade");
  EXPECT_TRUE(Store().GetBool(PrefsKeyDef::HOMELAND_GUIDE));
  EXPECT_EQ(Model().GetComponentLevel(HomelandComponent::House), 1);
}

TEST_F(HomelandLayerTest, AHouseBuiltByHandEndsTheTutorial) {
  Store().SetBool(PrefsKeyDef::HOMELAND_WELCOME, true);
  SetDonuts(1000);
  // The guide flag stays unset and 1000 donuts are more than the 600 needed, so the House's level
  // is what keeps the pointer away.
  SetLevel(HomelandComponent::House, 1);
  Open();
  EXPECT_EQ(Pointer(), Step::None);
}

TEST_F(HomelandLayerTest, PhotoModeClearsTheScreenAndBringsItBack) {
  Store().SetBool(PrefsKeyDef::HOMELAND_WELCOME, true);
  Store().SetBool(PrefsKeyDef::HOMELAND_GUIDE, true);
  Open();
  auto* picture = layer->scaler->gameObject()->GetComponent<engine::RectTransform>();
  auto* bar = layer->bottomBtns->GetComponent<engine::RectTransform>();
  const float startY = picture->anchoredPosition().y;
  // The picture has to start above 0, or the check that photo mode brings it down to 0 would pass
  // without any move.
  ASSERT_GT(startY, 0.f);

  Tap("BottomBtns/Photo");
  // One second of frames, enough for the picture and the bar to reach their ends before the
  // positions are compared.
  StepFrames(60);
  EXPECT_FLOAT_EQ(picture->anchoredPosition().y, 0.f);
  EXPECT_FLOAT_EQ(bar->anchoredPosition().y, -HomelandLayer::kPhotoBarDrop);
  EXPECT_TRUE(Active(layer->cancelBtn));
  EXPECT_FALSE(Active(layer->reward));
  EXPECT_FALSE(Active(layer->donuts));
  EXPECT_FALSE(Active(Find("Picture/Buttons/Group_House")));

  Tap("ExitPhoto");
  StepFrames(60);
  // The bar rests at 0, so its place in photo mode is simply the drop with a minus sign.
  EXPECT_FLOAT_EQ(bar->anchoredPosition().y, 0.f);
  EXPECT_FLOAT_EQ(picture->anchoredPosition().y, startY);
  EXPECT_FALSE(Active(layer->cancelBtn));
  EXPECT_TRUE(Active(layer->reward));
  EXPECT_TRUE(Active(Find("Picture/Buttons/Group_House")));

  // With the picture already down, only the bar moves; leaving brings the picture to where the
  // last photo found it.
  picture->SetAnchoredPosition({0.f, 0.f});
  Tap("BottomBtns/Photo");
  StepFrames(60);
  EXPECT_FLOAT_EQ(picture->anchoredPosition().y, 0.f);
  EXPECT_FLOAT_EQ(bar->anchoredPosition().y, -HomelandLayer::kPhotoBarDrop);
  Tap("ExitPhoto");
  StepFrames(60);
  // The second photo began with the picture at 0, yet it returns to startY: the height kept from
  // the first photo was not overwritten with 0.
  EXPECT_FLOAT_EQ(picture->anchoredPosition().y, startY);
  EXPECT_FLOAT_EQ(bar->anchoredPosition().y, 0.f);
}

}  // namespace
}  // namespace bubble
