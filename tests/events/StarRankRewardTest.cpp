// The star-rank league's final reward in the game scene, with the native stand-in playing the
// cash SDK: the reward row of a rank, the date gap of the league, the final screen paying once
// (the pack with the cash, the coin dialog, nothing for no row), a reward left for later by
// "Exit", the cash path (not ready, no cash event, capped, refused, unreadable answers), and the
// map opening the announcement, the league-change notice and the final screen through the
// league's slots.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/prefs/PrefsHelper.h"
#include "engine/ManualClock.h"
#include "engine/SettingsStore.h"
#include "events/star_rank/StarRankActivity.h"
#include "map/MapLayer.h"
#include "events/StarRankListController.h"
#include "events/star_rank/StarRankDialog.h"
#include "events/star_rank/StarRankFinalDialog.h"
#include "events/star_rank/StarRankLeagueDialog.h"
#include "events/star_rank/StarRankUnlockDialog.h"
#include "events/star_rank/UpdateGroupDialog.h"
#include "services/JavaBridge.h"
#include "services/sdk/NativeSdkStandIn.h"
#include "tests/core/GameSceneFixture.h"

namespace bubble::test {
namespace {

using CashSdk = NativeSdkStandIn::Script::CashSdk;

class StarRankReward : public OnTheMap {
 protected:
  void SetUp() override {
    OnTheMap::SetUp();
    NativeSdkStandIn::Script script;
    script.userType = 1;
    standIn = NativeSdkStandIn::Install(world, script);
  }
  bool UntilOnTop(const std::string& layer, double seconds = 4) {
    const bool shown = FramesUntil([&] { return Current(root) == layer && !root->IsBusy(); },
                                   static_cast<int>(seconds * 60));
    Frames(1);
    return shown;
  }
  void CloseTop() {
    if (auto* dialog = dynamic_cast<Dialog*>(root->GetCurrentLayer())) dialog->Dismiss();
    Idle(root);
  }
  /// The league over with the player at `rank` of `group`, its reward due.
  void LeagueOver(int group, int rank) {
    league.userGroup = group;
    if (group == StarRankListController::kTopGroup) {
      // Far ahead: the final screen's growth of the top group cannot reach the player.
      league.RefreshTopPlayerData();
      league.rankUserData.starCount = 100000;
      league.CreateTopRankingDatas(0);
    }
    league.rankUserData.rank = rank;
    prefs.SetBool(PrefsKeyDef::STAR_RANK_NEED_REWARD, true);
  }
  static std::vector<std::string> Launched() {
    std::vector<std::string> out;
    for (const JavaBridge::Call& call : JavaBridge::Calls())
      if (call.method == "launchEvent") out.push_back(call.args.at(0));
    return out;
  }
  int Stock(const char* key) const { return prefs.GetInt(key, 0); }

  NativeSdkStandIn* standIn = nullptr;
  StarRankListController& league = StarRankListController::Instance();
};

TEST_F(StarRankReward, TheRewardIsTheFirstRowOfTheGroupCoveringTheRank) {
  struct Case {
    int group, rank;
    StarRankRewardData reward;
    int topSix;
  };
  // "Data_TournamentReward" as shipped: group 1 pays cash for places 1 to 10.
  const Case cases[] = {
      {1, 1, {500, 3, 3, 30}, 1},
      {1, 7, {120, 1, 0, 36}, 6},   // the row of places 7 to 10; the badge shows the sixth cash
      {1, 11, {80, 0, 0, 0}, 0},
      {3, 12, {23, 0, 0, 0}, 0},    // no cash in the lower groups
      {2, 25, {6, 0, 0, 0}, 0},
      {1, 0, {}, 0},                // no place is no reward, not the first
      {1, 101, {}, 0},              // past the table
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "group " << c.group << ", rank " << c.rank);
    league.userGroup = c.group;
    int topSix = 0;
    EXPECT_EQ(league.GetReward(c.rank, topSix), c.reward);
    EXPECT_EQ(topSix, c.topSix);
  }
}

TEST(StarRankDateGapTest, TheGapCountsCalendarDays) {
  struct Case {
    const char* start;
    const char* end;
    const char* gap;
  };
  for (const Case& c : {Case{"3/10/2024", "3/15/2024", "5"}, Case{"1/29/2024", "2/3/2024", "5"},
                        Case{"2/27/2024", "3/3/2024", "5"}, Case{"2/27/2023", "3/3/2023", "4"},
                        Case{"12/30/2023", "1/4/2024", "5"}, Case{"0", "3/3/2024", "0"}, Case{"3/x/2024", "3/3/2024", "0"},
                        Case{"13/1/2024", "3/3/2024", "0"}, Case{"3/10/2024-23:59:59", "3/15/2024-00:00:01", "5"},
                        Case{"12/30/2023-08:00:00", "1/4/2024-08:00:00", "5"}, Case{"3/10/2024+1", "3/15/2024", "0"}}) {
    EXPECT_EQ(StarRankFinalDialog::DateGap(c.start, c.end), c.gap) << c.start << " to " << c.end;
  }
}

TEST_F(StarRankReward, CollectPaysOnceWithTheCashOnThePackAndClosesAfterIt) {
  LeagueOver(1, 1);  // 500 coins, 3 bombs, 3 beams and the cash of event 30
  const int coins = PrefsHelper::Instance().GetCoins();
  const int bombs = Stock(PrefsKeyDef::BOMB_COUNT), beams = Stock(PrefsKeyDef::BEAM_COUNT);
  StarRankFinalDialog* final = StarRankFinalDialog::Show();
  ASSERT_NE(final, nullptr);
  Idle(root);
  EXPECT_EQ(final->coinsNum, 500);
  EXPECT_EQ(final->moneyNum, 30.f);
  // Leaving first keeps the reward due.
  ASSERT_TRUE(TapIn("StarRankFinalDialog", "Panel/Exit"));
  Idle(root);
  EXPECT_TRUE(prefs.GetBool(PrefsKeyDef::STAR_RANK_NEED_REWARD, false));
  EXPECT_EQ(PrefsHelper::Instance().GetCoins(), coins);

  JavaBridge::Clear();
  final = StarRankFinalDialog::Show();
  Idle(root);
  ASSERT_TRUE(TapIn("StarRankFinalDialog", "Panel/Collect"));
  ASSERT_TRUE(UntilOnTop("PackGetDialog"));
  EXPECT_EQ(Launched(), std::vector<std::string>{"30"});
  EXPECT_FALSE(prefs.GetBool(PrefsKeyDef::STAR_RANK_NEED_REWARD, true)) << "cleared once paid";
  EXPECT_EQ(PrefsHelper::Instance().GetCoins(), coins + 500);
  EXPECT_EQ(Stock(PrefsKeyDef::BOMB_COUNT), bombs + 3);
  EXPECT_EQ(Stock(PrefsKeyDef::BEAM_COUNT), beams + 3);
  EXPECT_EQ(TextAt("/Canvas/PackGetDialog/Panel/MoneyRow/Money").substr(0, 1), "$");
  CloseTop();
  EXPECT_EQ(Current(root), "StarRankFinalDialog");
  Seconds(StarRankFinalDialog::kCloseDelaySeconds + 0.2);
  Idle(root);
  EXPECT_EQ(Current(root), "Map");
}

TEST_F(StarRankReward, CoinsAloneComeWithTheCoinDialogAndNoRowShowsNothing) {
  LeagueOver(5, 20);  // group 5, places 17 to 25: 10 coins only
  const int coins = PrefsHelper::Instance().GetCoins();
  StarRankFinalDialog::Show();
  Idle(root);
  ASSERT_TRUE(TapIn("StarRankFinalDialog", "Panel/Collect"));
  ASSERT_TRUE(UntilOnTop("RewardDialog"));
  EXPECT_EQ(PrefsHelper::Instance().GetCoins(), coins + 10);
  EXPECT_TRUE(Launched().empty()) << "no cash event for this row";
  CloseTop();
  Seconds(StarRankFinalDialog::kCloseDelaySeconds + 0.2);
  Idle(root);
  EXPECT_EQ(Current(root), "Map");

  LeagueOver(5, 0);  // no place: no row
  StarRankFinalDialog::Show();
  Idle(root);
  ASSERT_TRUE(TapIn("StarRankFinalDialog", "Panel/Collect"));
  Frames(5);
  EXPECT_EQ(Current(root), "StarRankFinalDialog") << "no reward dialog showing nothing";
  Seconds(StarRankFinalDialog::kCloseDelaySeconds + 0.2);
  Idle(root);
  EXPECT_EQ(Current(root), "Map");
  EXPECT_FALSE(prefs.GetBool(PrefsKeyDef::STAR_RANK_NEED_REWARD, true));
}

TEST_F(StarRankReward, ACashAnswerThatDoesNotComePaysTheRestOnceWithoutCash) {
  standIn->script.cashSdk = CashSdk::Late;
  standIn->script.lateSeconds = StarRankFinalDialog::kCashWaitSeconds + 5;
  LeagueOver(1, 1);
  const int coins = PrefsHelper::Instance().GetCoins();
  StarRankFinalDialog::Show();
  Idle(root);
  ASSERT_TRUE(TapIn("StarRankFinalDialog", "Panel/Collect"));
  SendBack();
  Seconds(1);
  EXPECT_EQ(Current(root), "StarRankFinalDialog") << "it waits for the answer";
  ASSERT_TRUE(UntilOnTop("PackGetDialog", StarRankFinalDialog::kCashWaitSeconds));
  EXPECT_EQ(TextAt("/Canvas/PackGetDialog/Panel/MoneyRow/Money").find('$'), std::string::npos) << "no cash";
  EXPECT_FALSE(prefs.GetBool(PrefsKeyDef::STAR_RANK_NEED_REWARD, true));
  Seconds(6);  // the late answer
  EXPECT_EQ(PrefsHelper::Instance().GetCoins(), coins + 500) << "paid once";
}

TEST_F(StarRankReward, TheCashPathAnswersZeroForEveryFailureAndAsksTheCappedEventAtTheCap) {
  struct Case {
    const char* name;
    CashSdk sdk;
    float dollarId;
    const char* balance;
    std::vector<std::string> asked;
    float cash;
  };
  const Case cases[] = {
      {"paid", CashSdk::On, 30, "0", {"30"}, 0.5f},
      {"no cash event", CashSdk::On, 0, "0", {}, 0},
      {"not ready", CashSdk::Off, 30, "0", {}, 0},
      {"refused", CashSdk::Failing, 30, "0", {"30"}, 0},
      {"unreadable", CashSdk::Malformed, 30, "0", {"30"}, 0},
      {"capped", CashSdk::On, 30, "8", {"1"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    standIn->script.cashSdk = c.sdk;
    engine::SettingsStore::Shared().SetString(PrefsKeyDef::WAGMOORSDK_LOCALWAGMOORCASH, c.balance);
    JavaBridge::Clear();
    std::vector<float> got;
    league.GetMoneyReward(c.dollarId, [&got](float cash) { got.push_back(cash); });
    Seconds(0.5);
    EXPECT_EQ(Launched(), c.asked);
    ASSERT_EQ(got.size(), 1u) << "answered once";
    EXPECT_FLOAT_EQ(got[0], c.cash);
    while (Current(root) != "Map") CloseTop();
  }
}

TEST_F(StarRankReward, TheLeagueScreensShowTheirTexts) {
  league.userGroup = 3;
  league.updateState = 1;
  ASSERT_NE(UpdateGroupDialog::Show(), nullptr);
  Idle(root);
  EXPECT_EQ(TextAt("/Canvas/UpdateGroupDialog/Panel/GroupTitle"), "WIZARDS");
  EXPECT_EQ(TextAt("/Canvas/UpdateGroupDialog/Panel/Title"), "Promoted!");
  ASSERT_TRUE(TapIn("UpdateGroupDialog", "Panel/Go"));
  Idle(root);
  ASSERT_NE(StarRankUnlockDialog::Show(), nullptr);
  Idle(root);
  EXPECT_EQ(TextAt("/Canvas/StarRankUnlockDialog/Panel/Prizes/Prize1"), "$100") << "the US row's first place";
  CloseTop();
  ASSERT_NE(StarRankLeagueDialog::Show(), nullptr);
  Idle(root);
  EXPECT_EQ(TextAt("/Canvas/StarRankLeagueDialog/Panel/GroupTitle5"), "SQUIRES");
  EXPECT_EQ(TextAt("/Canvas/StarRankLeagueDialog/Panel/GroupText1"), "King’s Guard");
  CloseTop();
  EXPECT_EQ(Current(root), "Map");
}

TEST_F(StarRankReward, TheMapOpensTheNoticesThroughTheLeaguesSlotsAndTheFinalUntilItIsPaid) {
  auto* map = dynamic_cast<MapLayer*>(root->GetLayer("Map"));
  ASSERT_NE(map, nullptr);
  StarRankActivity& activity = StarRankActivity::Instance();
  prefs.SetBool(PrefsKeyDef::STAR_RANK_UNLOCK, true);
  map->InitStarRank(false);
  map->ShowDialog();
  ASSERT_TRUE(UntilOnTop("StarRankUnlockDialog")) << "the announcement at the league's start";
  EXPECT_FALSE(activity.ScreenDue(ActivityMapSlots::Screen::Announcement)) << "taken when it opened";
  while (Current(root) != "Map") CloseTop();

  // A league day later the group changes and the notice comes before the league's dialog.
  clock->Advance(24 * 3600 * 1000LL + 1000);
  map->InitStarRank(false);
  map->ShowDialog();
  ASSERT_TRUE(UntilOnTop("UpdateGroupDialog"));
  CloseTop();
  ASSERT_TRUE(UntilOnTop("StarRankDialog"));
  CloseTop();
  ASSERT_EQ(Current(root), "Map");

  // Over: the entry opens the final screen; leaving it keeps the reward for the next tap.
  clock->Advance(4 * 24 * 3600 * 1000LL);
  ASSERT_TRUE(map->OnEventEntryClick("StarRank"));
  ASSERT_TRUE(UntilOnTop("StarRankFinalDialog"));
  ASSERT_TRUE(TapIn("StarRankFinalDialog", "Panel/Exit"));
  Idle(root);
  EXPECT_TRUE(prefs.GetBool(PrefsKeyDef::STAR_RANK_NEED_REWARD, false));
  ASSERT_TRUE(map->OnEventEntryClick("StarRank"));
  ASSERT_TRUE(UntilOnTop("StarRankFinalDialog"));
  ASSERT_TRUE(TapIn("StarRankFinalDialog", "Panel/Collect"));
  Seconds(1);
  while (Current(root) != "Map") CloseTop();
  EXPECT_FALSE(prefs.GetBool(PrefsKeyDef::STAR_RANK_NEED_REWARD, true));
  EXPECT_FALSE(activity.ScreenDue(ActivityMapSlots::Screen::Final)) << "paid once";
}

}  // namespace
}  // namespace bubble::test
