// The Christmas leaderboard's screen and the end reward in the game scene, on the fixture's
// clock: what the screen shows, the reward worked out from the final rank and snow, and
// collecting it step by step.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/tables/RankRewardData.h"
#include "events/christmas/ChristmasActivity.h"
#include "events/christmas/ChristmasDialog.h"
#include "events/christmas/ChristmasRankListController.h"
#include "events/christmas/ChristmasRewardDialog.h"
#include "tests/events/ChristmasSceneFixture.h"

namespace bubble::test {
namespace {

// Sets rank, snow and the reward flag directly, opens the dialog, then taps its buttons by path
// and checks the prefs and which dialog is on top. Collecting pays and clears the flag first;
// after that come the pack or a notice, and with these closed the reward dialog waits out its
// delay and gives way to the map. Idle follows each tap before the next screen is looked up, while
// checks placed ahead of Idle show what the tap did at once.
constexpr const char* kReward = "/Canvas/ChristmasRewardDialog/Panel/";

class ChristmasReward : public ChristmasSceneFixture {
 protected:
  // One test swaps the shared rank reward table, so its own data is loaded again after every test.
  void TearDown() override {
    RankRewardData::Instance().Clear();
    RankRewardData::Instance().LoadData();
    ChristmasSceneFixture::TearDown();
  }
  /// The edition is over with the player at `rank` and `snow`, its reward due.
  void EditionOver(int rank, int snow) {
    ChristmasRankListController::Instance().rankUserData.rank = rank;
    ChristmasActivity::Instance().SetSnowTotalCount(snow);
    Prefs::Instance().SetBool(PrefsKeyDef::CHRISTMAS_REWARD_FLAG, true);
  }
  // May return null, so callers assert on the result before using it.
  ChristmasRewardDialog* OpenReward() {
    ChristmasRewardDialog* dialog = ChristmasRewardDialog::Show();
    Idle(root);
    return dialog;
  }
  bool Shown(const std::string& path) const { return Active((kReward + path).c_str()); }
  // A booster that was never stored counts as 0.
  int Stock(const char* key) const { return Prefs::Instance().GetInt(key, 0); }

};

TEST_F(ChristmasReward, TheRewardAddsTheBaseTiersToTheRankReward) {
  struct Case {
    int rank, snow;
    int coins, bombs, beams;
    bool rankReward;
  };
  // "Data_RankReward": rank 1 500/3/3, up to 200 50/0/0, up to 1000 20/0/0, none beyond.
  const Case cases[] = {
      {150, 700, 70, 1, 0, true},    {150, 499, 50, 0, 0, true},   {5000, 1000, 40, 2, 1, false},
      {1, 1200, 540, 5, 4, true},    {5000, 450, 0, 0, 0, false},
  };
  // Rank and snow pay separately and are added. Rank 150 gives 50 coins and 700 snow gives 20 and
  // a bomb, together 70/1/0; 499 snow adds nothing. Rank 1 gives 500/3/3 and 1200 snow gives
  // 40/2/1, together 540/5/4. Rank 5000 is beyond the table, so 1000 snow pays its 40/2/1 alone.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "rank " << c.rank << ", snow " << c.snow);
    EditionOver(c.rank, c.snow);
    ChristmasRewardDialog* dialog = OpenReward();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->coinsNum, c.coins);
    EXPECT_EQ(dialog->bombNum, c.bombs);
    EXPECT_EQ(dialog->beamNum, c.beams);
    EXPECT_EQ(Shown("RankReward"), c.rankReward);
    EXPECT_EQ(Shown("NoRankTip"), !c.rankReward);
    EXPECT_EQ(Shown("FirstPrize"), c.rank == 1);
    const int tier = ChristmasRewardDialog::BaseTier(c.snow);
    // Tiers below the reached count show Reached and the others Progress, never both: a count of 2
    // marks Tier1 and Tier2 and leaves Tier3 in progress.
    for (int t = 0; t < 3; ++t) {
      const std::string at = "Tiers/Tier" + std::to_string(t + 1);
      EXPECT_EQ(Shown(at + "/Reached"), t < tier);
      EXPECT_EQ(Shown(at + "/Progress"), t >= tier);
    }
    // The collected number is filled in even when the tier is reached and its Progress node is
    // hidden.
    EXPECT_EQ(TextAt(kReward + std::string("Tiers/Tier1/Progress/Collected")), std::to_string(c.snow));
    // Leaves without collecting, so the next case opens the dialog afresh with its own rank and
    // snow.
    ASSERT_TRUE(TapIn("ChristmasRewardDialog", "Panel/Exit"));
    Idle(root);
  }
  // A number without a tier gets a label saying it is unknown; the argument 6 gives the label for
  // places 6 to 10.
  EXPECT_EQ(ChristmasRewardDialog::SwitchBase(0), "未知档位(0)");
  EXPECT_EQ(ChristmasRewardDialog::SwitchRank(6), "第6-10名");
}

TEST_F(ChristmasReward, CollectingPaysAtOnceThenShowsThePackAndCloses) {
  EditionOver(150, 700);
  // Taken before the tap, because the test checks what was added and not the absolute stock.
  const int coins = PrefsHelper::Instance().GetCoins();
  const int bombs = Stock(PrefsKeyDef::BOMB_COUNT);
  ASSERT_NE(OpenReward(), nullptr);
  ASSERT_TRUE(TapIn("ChristmasRewardDialog", "Panel/Collect"));
  // The default is true, so a missing key would fail here: the flag must be stored as false.
  // Payment is checked before Idle, so it cannot depend on the pack dialog being closed.
  EXPECT_FALSE(Prefs::Instance().GetBool(PrefsKeyDef::CHRISTMAS_REWARD_FLAG, true));
  EXPECT_EQ(PrefsHelper::Instance().GetCoins(), coins + 70);
  EXPECT_EQ(Stock(PrefsKeyDef::BOMB_COUNT), bombs + 1);
  Idle(root);
  ASSERT_EQ(Current(root), "PackGetDialog");
  EXPECT_EQ(TextAt("/Canvas/PackGetDialog/Panel/Rewards/CoinRow/Coins"), "70");
  ASSERT_TRUE(TapIn("PackGetDialog", "Panel/btn_ok"));
  Idle(root);
  EXPECT_EQ(Current(root), "ChristmasRewardDialog");
  // The extra tenth of a second carries the clock past the closing delay.
  Seconds(ChristmasRewardDialog::kCloseDelaySeconds + 0.1);
  Idle(root);
  EXPECT_EQ(Current(root), "Map");
}

TEST_F(ChristmasReward, NothingWonShowsTheNoPrizeNoticeAndBoostersAloneArePaid) {
  EditionOver(5000, 450);
  const int coins = PrefsHelper::Instance().GetCoins();
  ASSERT_NE(OpenReward(), nullptr);
  ASSERT_TRUE(TapIn("ChristmasRewardDialog", "Panel/Collect"));
  Idle(root);
  // With nothing won, RankingFirstDialog takes the place of the pack; the same dialog serves as
  // the first-place notice. The reward still counts as collected, so the flag is cleared.
  ASSERT_EQ(Current(root), "RankingFirstDialog");
  EXPECT_EQ(PrefsHelper::Instance().GetCoins(), coins);
  EXPECT_FALSE(Prefs::Instance().GetBool(PrefsKeyDef::CHRISTMAS_REWARD_FLAG, true));
  ASSERT_TRUE(TapIn("RankingFirstDialog", "Panel/btn_ok"));
  Idle(root);
  Seconds(ChristmasRewardDialog::kCloseDelaySeconds + 0.1);
  Idle(root);
  EXPECT_EQ(Current(root), "Map");

  // A rank reward of a bomb and no coins is a reward: the bomb is paid and shown.
  RankRewardData::Instance().Clear();
  // Rank is the upper end of a row, so 9000 covers the player at 5000. 100 snow adds no base
  // reward, which leaves the single bomb.
  RankRewardData::Instance().LoadFromText(R"({"excel":[{"id":1,"Rank":9000,"Coins":0,"Bomb":1,"Beam":0}]})");
  EditionOver(5000, 100);
  const int bombs = Stock(PrefsKeyDef::BOMB_COUNT);
  ASSERT_NE(OpenReward(), nullptr);
  ASSERT_TRUE(TapIn("ChristmasRewardDialog", "Panel/Collect"));
  Idle(root);
  EXPECT_EQ(Stock(PrefsKeyDef::BOMB_COUNT), bombs + 1);
  EXPECT_EQ(Current(root), "PackGetDialog");
}

TEST_F(ChristmasReward, FirstPlaceAddsItsNoticeAndTheNewLauncher) {
  EditionOver(1, 300);
  ASSERT_NE(OpenReward(), nullptr);
  ASSERT_TRUE(TapIn("ChristmasRewardDialog", "Panel/Collect"));
  Idle(root);
  ASSERT_EQ(Current(root), "PackGetDialog");
  // Already stored while the pack is still open; the notice follows once the pack is closed.
  EXPECT_TRUE(Prefs::Instance().GetBool(PrefsKeyDef::CHRISTMAS_RANKING_FIRST, false));
  ASSERT_TRUE(TapIn("PackGetDialog", "Panel/btn_ok"));
  Idle(root);
  EXPECT_EQ(Current(root), "RankingFirstDialog");
}

TEST_F(ChristmasReward, TheScreenShowsTheListTheSnowAndTheTimeLeft) {
  Prefs::Instance().SetBool(PrefsKeyDef::CHRISTMAS_UNLOCK, true);
  ChristmasActivity& christmas = ChristmasActivity::Instance();
  christmas.startTime = {2024, 3, 1};
  // Removes a start stored earlier, so InitActivity works from the date set above.
  Prefs::Instance().RemoveKey(PrefsKeyDef::CHRISTMAS_START_TIME);
  PrefsHelper::SetMaxUnlockedLevelId(12);
  ASSERT_GT(christmas.InitActivity(), 0);
  // Set after InitActivity, because the first refresh of an edition puts the snow back to 0.
  christmas.SetSnowTotalCount(321);
  ASSERT_NE(ChristmasDialog::Show(), nullptr);
  Idle(root);
  ASSERT_EQ(Current(root), "ChristmasDialog");
  EXPECT_EQ(TextAt("/Canvas/ChristmasDialog/Panel/Total"), "321");
  EXPECT_EQ(TextAt("/Canvas/ChristmasDialog/Panel/TitleBar/Title"), "Snow Ranking");
  // 2024-03-10 12:00 is 9.5 days into the edition.
  EXPECT_EQ(TextAt("/Canvas/ChristmasDialog/Panel/Time"), "Ends in <color=#fe7918>108:00:00</color> ");
  EXPECT_EQ(TextAt("/Canvas/ChristmasDialog/Panel/UserRank"),
            std::to_string(ChristmasRankListController::Instance().UserRank()));
  EXPECT_TRUE(Active("/Canvas/ChristmasDialog/Panel/RankList/Content/Me"));
  ASSERT_TRUE(TapIn("ChristmasDialog", "Panel/Ranking"));
  Idle(root);
  EXPECT_EQ(Current(root), "RankingRewardDialog");
  // The start date was changed on the shared singleton, so the settings are loaded again.
  christmas.LoadSettings();
}

}  // namespace
}  // namespace bubble::test
