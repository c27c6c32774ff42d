// The item-collect event's end reward: the rank reward and the base tiers by total, paying it
// (boosters without coins included), first place, and the pending flag kept until it is paid.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "app/GameMain.h"
#include "app/GameScenes.h"
#include "core/common/GameData.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/tables/RankRewardData.h"
#include "events/RankListController.h"
#include "events/item_collect/ItemCollectActivity.h"
#include "events/item_collect/ItemCollectRewardDialog.h"
#include "tests/core/GameSceneFixture.h"

namespace bubble::test {
namespace {

// Sets the rank and the collected total, opens the end-reward dialog over the map scene, and
// checks what it shows, pays and leaves stored. The dialog draws on two sources, a three-row rank
// table loaded for these tests and the base tiers reached by the total. The pending flag ties the
// tests together: SetUp raises it, collecting clears it, and leaving by the exit keeps it. The
// rank table, the rank and the total sit in singletons, so the table is put back after each test.
class EndReward : public OnTheMap {
 protected:
  void SetUp() override {
    OnTheMap::SetUp();
    // Copied before Clear, as the table is a shared singleton and TearDown needs the rows that
    // were there.
    saved = RankRewardData::Instance().dataMap;
    RankRewardData::Instance().Clear();
    // The ranks have gaps on purpose: rank 40 has no row of its own and is still paid, while rank
    // 51 lies past the last row and gets nothing.
    RankRewardData::Instance().LoadFromText(R"({"excel":[
{"id":1,"Rank":1,"Coins":500,"Bomb":3,"Beam":3},
{"id":2,"Rank":10,"Coins":200,"Bomb":1,"Beam":0},
{"id":3,"Rank":50,"Coins":0,"Bomb":1,"Beam":0}]})");
    // Each test starts with a reward pending, the state in which the map offers the dialog.
    ItemCollectActivity::Instance().SetRewardFlag(true);
  }
  void TearDown() override {
    RankRewardData::Instance().dataMap = saved;
    OnTheMap::TearDown();
  }
  ItemCollectRewardDialog* Open(int rank, int total) {
    // Rank and total go in before Show, so the amounts read after Open belong to this case.
    RankListController::Instance().userRank = rank;
    ItemCollectActivity::Instance().SetTotalCollectCount(total);
    ItemCollectRewardDialog* dialog = ItemCollectRewardDialog::Show();
    Idle(root);
    return dialog;
  }
  /// Closes whatever dialog shows above the reward, by its button.
  void CloseTop() {
    LayerMain* top = root->GetCurrentLayer();
    // The dialogs name their close button differently, so the first path found is pressed. The
    // return matters: the press may close this layer, and the next dialog on top must wait for its
    // own call.
    for (const char* button : {"Panel/btn_ok", "Panel/Buttons/btn_ok", "Panel/btn_close", "Panel/Exit"})
      if (top && top->gameObject()->Find(button)) {
        TapIn(top->name().c_str(), button);
        Idle(root);
        return;
      }
  }

  OrderedMap<std::int32_t, RankRewardData> saved{"Data_RankReward"};
};

TEST_F(EndReward, TheRewardAddsTheRankRowAndEveryBaseTierReached) {
  // Here row is the id of the rank row used, 0 for none, and tier is how many base tiers the total
  // reached.
  struct Case {
    const char* name;
    int rank, total;
    int coins, bombs, beams, row, tier;
  };
  // For rank 1 with 900, the row gives 500 coins, 3 bombs and 3 beams, and the three tiers add 40,
  // 2 and 1, making 540, 5 and 4. The pair 599 and 600 pins the second tier's lower edge.
  const Case cases[] = {
      {"unranked, 599", 0, 599, 10, 0, 0, 0, 1},
      {"unranked, 600", 0, 600, 20, 1, 0, 0, 2},
      {"first, 900", 1, 900, 540, 5, 4, 1, 3},
      {"tenth, 299", 10, 299, 200, 1, 0, 2, 0},
      {"beyond the table", 51, 100, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ItemCollectRewardDialog* dialog = Open(c.rank, c.total);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->coinsNum, c.coins);
    EXPECT_EQ(dialog->bombNum, c.bombs);
    EXPECT_EQ(dialog->beamNum, c.beams);
    EXPECT_EQ(dialog->rankRewardId, c.row);
    EXPECT_EQ(dialog->baseTier, c.tier);
    EXPECT_EQ(dialog->noRankTipText->gameObject()->activeSelf(), c.row == 0);
    EXPECT_EQ(dialog->firstPrize->activeSelf(), c.rank == 1);
    // Marks count from 0 and tiers from 1, so tier 2 lights marks 0 and 1 and no later one.
    for (std::size_t i = 0; i < ItemCollectRewardDialog::kTiers; ++i)
      EXPECT_EQ(dialog->getFlag[i]->activeSelf(), static_cast<int>(i) < c.tier) << "tier " << i + 1;
    // Closed without collecting, so that the next case opens its own dialog.
    dialog->Dismiss();
    Idle(root);
  }
}

TEST_F(EndReward, FirstPlacePaysAtOnceGivesTheLauncherAndEndsTheEventForGood) {
  const int coins = PrefsHelper::Instance().GetCoins();
  const int bombs = prefs.GetInt(PrefsKeyDef::BOMB_COUNT);
  ItemCollectRewardDialog* dialog = Open(1, 950);
  ASSERT_TRUE(TapIn("ItemCollectRewardDialog", "Panel/Collect"));
  // Checked before any Idle: the tap itself must pay, not the closing of the dialogs that follow.
  EXPECT_EQ(PrefsHelper::Instance().GetCoins(), coins + 540);
  EXPECT_EQ(prefs.GetInt(PrefsKeyDef::BOMB_COUNT), bombs + 5);
  EXPECT_FALSE(prefs.GetBool(PrefsKeyDef::ITEM_COLLECT_REWARD_FLAG)) << "paid: no longer pending";
  EXPECT_TRUE(prefs.GetBool(PrefsKeyDef::ITEM_COLLECT_RANK_FIRST));
  EXPECT_TRUE(GameData::Instance().newEmitter);
  EXPECT_FALSE(ItemCollectActivity::Instance().IsActivityEnable());
  Idle(root);
  EXPECT_EQ(Current(root), "RankingFirstDialog");
  CloseTop();
  EXPECT_EQ(Current(root), "PackGetDialog");
  CloseTop();
  // Slightly longer than the one-second delay, so the reward dialog has gone before the top layer
  // is read.
  Seconds(1.2);
  Idle(root);
  EXPECT_EQ(Current(root), "Map") << "the reward closes a second after the last dialog";
  EXPECT_NE(dialog, nullptr);
}

TEST_F(EndReward, BoostersWithoutCoinsArePaidAndNothingAtAllShowsTheNoPrizeNotice) {
  const int bombs = prefs.GetInt(PrefsKeyDef::BOMB_COUNT);
  // A total of 0 reaches no tier, so the one bomb comes from the rank row alone.
  Open(40, 0);
  ASSERT_TRUE(TapIn("ItemCollectRewardDialog", "Panel/Collect"));
  EXPECT_EQ(prefs.GetInt(PrefsKeyDef::BOMB_COUNT), bombs + 1);
  Idle(root);
  EXPECT_EQ(Current(root), "PackGetDialog");
  CloseTop();
  Seconds(1.2);
  Idle(root);

  // The first collect used up the pending flag, so it is raised again for the second half.
  ItemCollectActivity::Instance().SetRewardFlag(true);
  // Unranked, and 10 is below the first tier, so both sources give nothing.
  Open(0, 10);
  ASSERT_TRUE(TapIn("ItemCollectRewardDialog", "Panel/Collect"));
  Idle(root);
  // First place opens this same dialog, so the layer's name alone does not tell the two apart; the
  // tip does.
  EXPECT_EQ(Current(root), "RankingFirstDialog");
  EXPECT_TRUE(Active("/Canvas/RankingFirstDialog/Panel/Tip")) << "the no-prize text";
  // Collecting an empty reward settles it too, otherwise it would stay due.
  EXPECT_FALSE(prefs.GetBool(PrefsKeyDef::ITEM_COLLECT_REWARD_FLAG));
}

TEST_F(EndReward, LeavingWithoutCollectingKeepsTheRewardPending) {
  const int coins = PrefsHelper::Instance().GetCoins();
  RankListController::Instance().userRank = 5;
  ItemCollectActivity::Instance().SetTotalCollectCount(700);
  // This test goes through the event's own ScreenDue and ShowScreen instead of Open, to show that
  // opening the screen does not clear the flag.
  ItemCollectActivity& event = ItemCollectActivity::Instance();
  ASSERT_TRUE(event.ScreenDue(ActivityMapSlots::Screen::EndReward));
  ASSERT_TRUE(event.ShowScreen(ActivityMapSlots::Screen::EndReward, nullptr)) << "as the map opens it";
  Idle(root);
  EXPECT_TRUE(prefs.GetBool(PrefsKeyDef::ITEM_COLLECT_REWARD_FLAG)) << "shown, not yet paid";
  ASSERT_TRUE(TapIn("ItemCollectRewardDialog", "Panel/Exit"));
  Idle(root);
  EXPECT_EQ(PrefsHelper::Instance().GetCoins(), coins);
  EXPECT_TRUE(prefs.GetBool(PrefsKeyDef::ITEM_COLLECT_REWARD_FLAG));
  EXPECT_TRUE(event.ScreenDue(ActivityMapSlots::Screen::EndReward)) << "the map shows it again";
}

// The reward stays due when the player leaves it, but the map offers it once a run, not at every
// return to the map; the next run offers it again, and once collected it is gone.
TEST_F(EndReward, TheMapOffersADueRewardOnceARunUntilItIsCollected) {
  prefs.SetBool(PrefsKeyDef::ITEM_COLLECT_UNLOCK, true);
  RankListController::Instance().userRank = 5;
  ItemCollectActivity::Instance().SetTotalCollectCount(700);
  // Loading the scene again stands for a restart. The root must be fetched anew, since the helpers
  // would otherwise work on the old scene's; the stored flag carries over.
  const auto newRun = [this] {
    world.LoadSceneNow(std::string(GameScenes::kGameScene));
    root = GameMain::Instance();
    Idle(root);
  };
  newRun();
  ASSERT_EQ(Current(root), "ItemCollectRewardDialog");
  ASSERT_TRUE(TapIn("ItemCollectRewardDialog", "Panel/Exit"));
  Idle(root);
  ASSERT_EQ(Current(root), "Map");
  // Calls the map's show directly, in place of playing a level and returning.
  root->GetLayer("Map")->OnShow();  // back from a level
  Idle(root);
  EXPECT_EQ(Current(root), "Map") << "offered once this run";
  EXPECT_TRUE(prefs.GetBool(PrefsKeyDef::ITEM_COLLECT_REWARD_FLAG)) << "still due";

  newRun();
  ASSERT_EQ(Current(root), "ItemCollectRewardDialog") << "the next run offers it again";
  ASSERT_TRUE(TapIn("ItemCollectRewardDialog", "Panel/Collect"));
  EXPECT_FALSE(prefs.GetBool(PrefsKeyDef::ITEM_COLLECT_REWARD_FLAG));
  Idle(root);
  newRun();
  EXPECT_EQ(Current(root), "Map") << "collected: nothing more to offer";
}

}  // namespace
}  // namespace bubble::test
