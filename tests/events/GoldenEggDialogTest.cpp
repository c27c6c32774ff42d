// The golden egg's dialog in the game scene, as a player meets it: the guided first hit, the
// click lock while an egg breaks, the notice without hammers, a break whose clip never raises its
// event, the set's replacement when all nine are broken or its 8 hours are over, and the dialog's
// own close when the event ends.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "core/prefs/PrefsHelper.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "events/golden_egg/EggItem.h"
#include "events/golden_egg/GoldenEggActivity.h"
#include "events/golden_egg/GoldenEggDialog.h"
#include "services/JavaBridge.h"
#include "services/sdk/CompanySDKInterfaces.h"
#include "tests/core/GameSceneFixture.h"

namespace bubble::test {
namespace {

constexpr const char* kDialog = "/Canvas/GoldenEggDialog";

class GoldenEggDialogTest : public OnTheMap {
 protected:
  void SetUp() override {
    OnTheMap::SetUp();
    JavaBridge::SetAnswer(CompanySDKInterfaces::BuySDK::kClass, "getUserType", "1");
    PrefsHelper::SetMaxUnlockedLevelId(8);
    ASSERT_GT(egg.InitActivity(), 0);
  }
  GoldenEggDialog* Open() {
    GoldenEggDialog* dialog = GoldenEggDialog::Show();
    Idle(root);
    return dialog;
  }
  std::string Hammers() const { return TextAt(std::string(kDialog) + "/Panel/Hammers/Count"); }
  engine::GameObject* EggButton(int number) const {
    return world.Find(std::string(kDialog) + "/Panel/Eggs/" + std::to_string(number));
  }
  bool Broken(int index) const { return (*egg.eggDatas)[static_cast<std::size_t>(index)].hitFlag; }
  /// The protocol-103 entrances of the set's replacements.
  static std::vector<std::string> Replacements() {
    std::vector<std::string> out;
    for (const JavaBridge::Call& call : JavaBridge::Calls())
      if (call.method == "upload103Statistics" && call.args.size() == 5 && call.args[1] == "bubble_goldenegg_replace")
        out.push_back(call.args[4]);
    return out;
  }

  GoldenEggActivity& egg = GoldenEggActivity::Instance();
};

// The first hit is guided: the mask's tap breaks the middle egg for group 1's third prize (4
// coins, paid at once); no other egg breaks until the reward dialog has closed.
TEST_F(GoldenEggDialogTest, TheGuidedFirstHitBreaksTheMarkedEggAndLocksTheOthersUntilItsRewardCloses) {
  egg.TestHammer(2);
  const int coins = PrefsHelper::Instance().GetCoins();
  GoldenEggDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(Hammers(), "2");
  ASSERT_TRUE(Active("/Canvas/GoldenEggDialog/GuideMask"));
  EXPECT_EQ(TextAt(std::string(kDialog) + "/GuideMask/Tip"), "Tap an egg to smash it with your hammer!");

  ASSERT_TRUE(Tap("/Canvas/GoldenEggDialog/GuideMask"));
  EXPECT_FALSE(Active("/Canvas/GoldenEggDialog/GuideMask"));
  EXPECT_FALSE(prefs.GetBool(PrefsKeyDef::FIRST_HIT_FLAG, true));
  EXPECT_TRUE(Broken(4));
  EXPECT_EQ((*egg.eggDatas)[4].rewardValue, 4.f);
  EXPECT_EQ(PrefsHelper::Instance().GetCoins(), coins + 4) << "paid before the egg breaks on screen";
  EXPECT_EQ(Hammers(), "1");

  dialog->OnClick(EggButton(1));
  EXPECT_FALSE(Broken(0)) << "locked while the first egg breaks";
  EXPECT_EQ(egg.HammerCount(), 1);

  ASSERT_TRUE(FramesUntil([this] { return Current(root) == "RewardDialog" && !root->IsBusy(); }, 120));
  ASSERT_TRUE(TapIn("RewardDialog", "Panel/btn_ok") || Tap("btn_ok"));
  Idle(root);
  ASSERT_EQ(Current(root), "GoldenEggDialog");
  dialog->OnClick(EggButton(1));
  EXPECT_TRUE(Broken(0)) << "free again";
  EXPECT_EQ(egg.TotalHitCount(), 2);
}

TEST_F(GoldenEggDialogTest, WithoutAHammerATapOpensTheNoticeAndSpendsNothing) {
  egg.TestHammer(0);
  ASSERT_NE(Open(), nullptr);
  EXPECT_FALSE(Active("/Canvas/GoldenEggDialog/GuideMask")) << "no guide without a hammer";
  ASSERT_TRUE(TapIn("GoldenEggDialog", "Panel/Eggs/3"));
  Idle(root);
  ASSERT_EQ(Current(root), "HammerTipDialog");
  EXPECT_EQ(TextAt("/Canvas/HammerTipDialog/Panel/Description"), "No hammers left. Win levels with hammers to get more!");
  EXPECT_FALSE(Broken(2));
  ASSERT_TRUE(TapIn("HammerTipDialog", "Panel/btn_ok"));
  Idle(root);
  EXPECT_EQ(Current(root), "GoldenEggDialog");
}

// The break's clip raises the event that shows the reward; without it the reward shows after the
// clip's length all the same, and its close frees the dialog.
TEST_F(GoldenEggDialogTest, ABreakWhoseClipNeverRaisesItsEventStillShowsItsReward) {
  egg.TestHammer(1);
  prefs.SetBool(PrefsKeyDef::FIRST_HIT_FLAG, false);
  GoldenEggDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  EggButton(2)->GetComponent<engine::Animator>()->speed = 0.f;  // the clip stands still
  dialog->OnClick(EggButton(2));
  ASSERT_TRUE(Broken(1));
  ASSERT_TRUE(FramesUntil([this] {
    const std::string top = Current(root);
    return (top == "RewardDialog" || top == "PackGetDialog") && !root->IsBusy();
  }, static_cast<int>(GoldenEggDialog::kBreakSeconds * 60) + 60));
}

// Opened with all nine broken, the set is replaced at once; opened after its 8 hours with some
// broken, about 0.4 s later.
TEST_F(GoldenEggDialogTest, ASetBrokenToTheEndOrPastItsEightHoursIsReplaced) {
  egg.TestHammer(9);
  for (int i = 0; i < 9; ++i) ASSERT_TRUE(egg.GetBreakReward(i, {}, false));
  JavaBridge::Clear();
  JavaBridge::SetAnswer(CompanySDKInterfaces::BuySDK::kClass, "getUserType", "1");
  GoldenEggDialog* dialog = Open();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(egg.hitEggCount, 0);
  EXPECT_THAT(Replacements(), ::testing::ElementsAre("2"));
  EXPECT_EQ(egg.CheckRefreshTime(), GoldenEggActivity::kRefreshSeconds);
  ASSERT_TRUE(TapIn("GoldenEggDialog", "Panel/Exit"));
  Idle(root);

  egg.TestHammer(2);
  ASSERT_TRUE(egg.GetBreakReward(0, {}, false));
  clock->Advance((GoldenEggActivity::kRefreshSeconds + 1) * 1000);
  JavaBridge::Clear();
  JavaBridge::SetAnswer(CompanySDKInterfaces::BuySDK::kClass, "getUserType", "1");
  ASSERT_NE(GoldenEggDialog::Show(), nullptr);
  Frames(2);
  EXPECT_TRUE(Broken(0)) << "not yet";
  Seconds(0.6);
  EXPECT_FALSE(Broken(0));
  EXPECT_THAT(Replacements(), ::testing::ElementsAre("1"));
}

TEST_F(GoldenEggDialogTest, TheDialogClosesItselfWhenTheEventsHoursEnd) {
  clock->Advance((GoldenEggActivity::kDurationSeconds - 2) * 1000);
  ASSERT_NE(Open(), nullptr);
  Seconds(4.0);
  Idle(root);
  EXPECT_EQ(Current(root), "Map");
}

}  // namespace
}  // namespace bubble::test
