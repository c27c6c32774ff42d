// The power-ball lottery's model on an injected clock and a seeded generator: the issue clock
// from the first midnight, the picks earned by first clears, the map state, the draw built
// around the player's numbers, the weighted match count by row, and the stored state read back
// (or dropped when it does not read).

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/common/GameConfig.h"
#include "core/prefs/PrefsHelper.h"
#include "core/tables/LuckyBallData.h"
#include "engine/Random.h"
#include "events/power_ball/PowerBallActivity.h"
#include "events/power_ball/PowerBallController.h"
#include "services/sdk/CompanySDKInterfaces.h"
#include "tests/events/EventClockFixture.h"

namespace bubble::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Rows 1-5 stand for no match (85 %), then one, two and three matches.
constexpr const char* kTable = R"({"excel":[
{"id": 1, "SameBall": 0, "Rate": 17}, {"id": 2, "SameBall": 0, "Rate": 17}, {"id": 3, "SameBall": 0, "Rate": 17},
{"id": 4, "SameBall": 0, "Rate": 17}, {"id": 5, "SameBall": 0, "Rate": 17}, {"id": 6, "SameBall": 1, "Rate": 12},
{"id": 7, "SameBall": 2, "Rate": 2}, {"id": 8, "SameBall": 3, "Rate": 1}]})";

// Drives the lottery's model without any screen, in two halves: PowerBallActivity turns the clock
// into days and issues, and PowerBallController holds the player's numbers, the draw and the
// stored prize. Both are singletons over the shared prefs, so a restart is imitated by
// ResetForTest, which empties the memory, followed by LoadData, which reads the store back. A draw
// needs a waiting issue: GetWinningNum fills its numbers and leaves a pending prize, and ResetData
// then clears the player's round.
class PowerBallLottery : public EventClockFixture {
 protected:
  PowerBallLottery() {
    LoadTable(kTable);
    lottery.ResetForTest();
    ShowCashFeature(true);
    engine::Random::Shared().Seed(7);
  }
  // The table, the debug switch and the controller are global, so they are put back for whichever
  // test runs next.
  ~PowerBallLottery() override {
    lottery.ResetForTest();
    GameConfig::debug_version = false;
    LuckyBallData::Instance().Clear();
  }

  static void LoadTable(const char* text) {
    // Cleared first, so that rows of the previous table with other ids do not stay in the weighted
    // pick.
    LuckyBallData::Instance().Clear();
    LuckyBallData::Instance().LoadFromText(text);
  }
  static void ShowCashFeature(bool shown) {
    // The feature's visibility is asked over the Java bridge; the scripted answer "1" shows it and
    // "-1" hides it.
    JavaBridge::SetAnswer(CompanySDKInterfaces::BuySDK::kClass, "getUserType", shown ? "1" : "-1");
  }
  /// The lottery unlocked and refreshed at `now`, as the map does.
  std::int64_t OpenAt(std::int64_t now) {
    // Returns the seconds left in the running issue, or -1 when the lottery is closed.
    SetNow(now);
    activity.Unlock();
    return activity.InitActivity();
  }
  /// Six numbers held and a draw waiting for the running issue.
  void HoldSix(const std::vector<int>& numbers) {
    // Fewer than six numbers are accepted too. Issue 0 gets an empty ball string, which means not
    // drawn yet, so calling this again in a loop allows a new draw each time.
    lottery.userChooseBall = numbers;
    lottery.issuePowerBalls[0] = PowerBallData{"", "3/10/2024"};
    lottery.lastAndCurrentIssue = {0, 1};
  }
  int Day() const { return prefs.GetInt(PrefsKeyDef::POWER_BALL_DAY_COUNT, 0); }
  bool Waiting() const { return prefs.GetBool(PrefsKeyDef::POWER_BALL_NEED_REWARD, false); }

  PowerBallActivity& activity = PowerBallActivity::Instance();
  PowerBallController& lottery = PowerBallController::Instance();
  const std::int64_t today = DaySeconds(2024, 3, 10);
};

// Either missing condition gives -1, and the first refusal must not store a start time. Opened at
// 10:00, the issue has 14 hours left until midnight.
TEST_F(PowerBallLottery, ItOpensOnlyUnlockedWithTheCashFeatureShown) {
  SetNow(today + 10 * kHour);
  EXPECT_EQ(activity.InitActivity(), -1) << "never unlocked";
  EXPECT_FALSE(engine::SettingsStore::Shared().HasKey(PrefsKeyDef::POWER_BALL_START_TIME));
  activity.Unlock();
  ShowCashFeature(false);
  EXPECT_EQ(activity.InitActivity(), -1) << "the cash feature is hidden";
  EXPECT_FALSE(activity.HasOpen());
  ShowCashFeature(true);
  EXPECT_EQ(activity.InitActivity(), 14 * kHour);
  EXPECT_TRUE(activity.HasOpen());
}

TEST_F(PowerBallLottery, IssuesRunFromTheFirstMidnightAndAdvanceOnceADay) {
  // Unlocked at 23:59: the first issue lasts a minute.
  EXPECT_EQ(OpenAt(today + kDay - 60), 60);
  // The stored start is the midnight before the unlock, not the unlock itself; that is why an
  // unlock at 23:59 gets a single minute.
  EXPECT_EQ(prefs.GetString(PrefsKeyDef::POWER_BALL_START_TIME), std::to_string(today));
  ASSERT_EQ(lottery.issuePowerBalls.size(), 2u);
  EXPECT_EQ(PowerBallController::BallStrToList(lottery.issuePowerBalls.at(-1).balls).size(), 6u) << "issue -1 is drawn";
  EXPECT_EQ(lottery.issuePowerBalls.at(-1).drawDate, "3/9/2024");
  EXPECT_EQ(lottery.issuePowerBalls.at(0), (PowerBallData{"", "3/10/2024"}));
  EXPECT_EQ(lottery.lastAndCurrentIssue, (std::array<int, 2>{-1, 0}));
  EXPECT_FALSE(Waiting());

  // At midnight issue 0 waits and issue 1 runs; every later caller of the day changes nothing.
  Pass(60);
  EXPECT_EQ(activity.CheckRemainTime(), kDay);
  // The day's change must be counted once however often it is asked for, so the day count stays 1
  // after three more calls.
  for (int caller = 0; caller < 3; ++caller) activity.InitActivity();
  EXPECT_EQ(Day(), 1);
  EXPECT_TRUE(Waiting());
  EXPECT_EQ(lottery.lastAndCurrentIssue, (std::array<int, 2>{0, 1}));
  EXPECT_EQ(lottery.issuePowerBalls.at(1).drawDate, "3/11/2024");

  // Three more days without a draw: the draw still settles issue 0; the days between never run.
  Pass(3 * kDay + 5);
  // Five seconds past the fourth midnight. The current issue jumps from 1 to 4, but the last one
  // stays 0 because its draw is still open.
  EXPECT_EQ(activity.CheckRemainTime(), kDay - 5);
  EXPECT_EQ(Day(), 4);
  EXPECT_EQ(lottery.lastAndCurrentIssue, (std::array<int, 2>{0, 4}));
  EXPECT_FALSE(lottery.issuePowerBalls.contains(2)) << "only the days asked about become issues";

  // The clock set back before the start: closed, nothing moves; forward again restarts nothing.
  SetNow(today - 10);
  EXPECT_EQ(activity.CheckRemainTime(), -1);
  EXPECT_FALSE(activity.HasOpen());
  // Day 2 lies before the day 4 already reached, so the count must not go back.
  SetNow(today + 2 * kDay);
  activity.CheckRemainTime();
  EXPECT_EQ(Day(), 4);
  EXPECT_EQ(lottery.lastAndCurrentIssue, (std::array<int, 2>{0, 4}));

  // Reloaded, the issues read back as saved.
  const auto issues = lottery.issuePowerBalls;
  // Empties the memory without touching the store, so the comparison below is made with what was
  // really saved.
  lottery.ResetForTest();
  lottery.LoadData();
  EXPECT_EQ(lottery.issuePowerBalls, issues);
  EXPECT_EQ(lottery.lastAndCurrentIssue, (std::array<int, 2>{0, 4}));
}

// The counterpart to the skipped draws above: once issue 0 is drawn and ResetData has dropped the
// waiting flag, the next midnight moves the pair on from {0, 1} to {1, 2}.
TEST_F(PowerBallLottery, AfterADrawTheRunningIssueIsTheNextToDraw) {
  OpenAt(today + kHour);
  Pass(kDay);
  activity.CheckRemainTime();
  lottery.GetWinningNum();
  lottery.ResetData();
  EXPECT_FALSE(Waiting());
  Pass(kDay);
  activity.CheckRemainTime();
  EXPECT_EQ(lottery.lastAndCurrentIssue, (std::array<int, 2>{1, 2}));
  EXPECT_TRUE(Waiting());
}

TEST_F(PowerBallLottery, FirstClearsEarnPicksThatCostOneOneOneTwoTwoAndFive) {
  PrefsHelper::SetMaxUnlockedLevelId(30);
  // The state query itself uses up the first look, so two calls in a row give different answers.
  EXPECT_EQ(lottery.GetStateIndex(), PowerBallController::kFirstLook);
  EXPECT_EQ(lottery.GetStateIndex(), PowerBallController::kWaitLevels) << "the first look shows once";
  std::vector<int> clearsPerPick;
  for (int pick = 0; pick < 6; ++pick) {
    int clears = 0;
    // Clears levels until a pick is earned. The highest unlocked level stays 30 throughout, so the
    // next ball's level is 30 plus the clears still needed.
    while (lottery.UserChooseCount() == 0) {
      EXPECT_EQ(lottery.GetNextBallLevel(), 30 + lottery.UserNeedLevelCount());
      lottery.UpdateChooseCount();
      ++clears;
    }
    clearsPerPick.push_back(clears);
    EXPECT_EQ(lottery.GetStateIndex(), PowerBallController::kPickAvailable);
    // A first clear while a pick waits counts for nothing.
    lottery.UpdateChooseCount();
    // The pick count stays at 1 and the need at 0: picks do not pile up, and the next cost starts
    // counting after AddNewBall.
    EXPECT_EQ(lottery.UserChooseCount(), 1);
    EXPECT_EQ(lottery.UserNeedLevelCount(), 0);
    // Picks 0, 7, 14 and so on up to 35, which also shows that 0 is a valid number.
    ASSERT_TRUE(lottery.AddNewBall(pick * 7));
  }
  EXPECT_THAT(clearsPerPick, ElementsAre(1, 1, 1, 2, 2, 5));
  EXPECT_EQ(lottery.GetStateIndex(), PowerBallController::kAllPicked);
  EXPECT_EQ(Statistics("bubble_luckyball_collect").size(), 6u);
  EXPECT_THAT(Statistics("bubble_luckyball_pick").back(), HasSubstr("|6|"));
  // Six held: first clears count nothing and a pick is refused.
  lottery.UpdateChooseCount();
  EXPECT_EQ(lottery.UserChooseCount(), 0);
  // A pick is forced in to show that holding six is what refuses the number. The refusal does not
  // use the pick up, so the reload below still finds it.
  lottery.SetUserChooseCount(1);
  EXPECT_FALSE(lottery.AddNewBall(3));
  EXPECT_EQ(lottery.userChooseBall.size(), 6u);

  // What was picked is stored.
  lottery.ResetForTest();
  lottery.LoadData();
  EXPECT_THAT(lottery.userChooseBall, ElementsAre(0, 7, 14, 21, 28, 35));
  EXPECT_EQ(lottery.UserNeedLevelCount(), 5);
  EXPECT_EQ(lottery.UserChooseCount(), 1);

  // A draw waiting is the state until the draw, which clears numbers and picks.
  prefs.SetBool(PrefsKeyDef::POWER_BALL_NEED_REWARD, true);
  EXPECT_EQ(lottery.GetStateIndex(), PowerBallController::kDrawWaiting);
  lottery.ResetData();
  EXPECT_TRUE(lottery.userChooseBall.empty());
  EXPECT_EQ(lottery.UserChooseCount(), 0);
  // The cost starts again at one clear, where it stood at 5 after the sixth pick.
  EXPECT_EQ(lottery.UserNeedLevelCount(), 1);
  EXPECT_EQ(lottery.GetStateIndex(), PowerBallController::kWaitLevels);
}

// The first call fails for lack of a pick, the second for its number: 49 is just past the highest
// valid one, 48.
TEST_F(PowerBallLottery, APickNeedsAPickAvailable) {
  EXPECT_FALSE(lottery.AddNewBall(5));
  lottery.SetUserChooseCount(1);
  EXPECT_FALSE(lottery.AddNewBall(49)) << "no number of the lottery";
  EXPECT_TRUE(lottery.userChooseBall.empty());
  EXPECT_EQ(prefs.GetString(PrefsKeyDef::POWER_BALL_USER_DATA, "{}"), "{}") << "nothing stored";
}

/// Checks one draw against the player's numbers.
void ExpectDrawAround(const std::vector<int>& player, const std::vector<int>& winning,
                      const PowerBallController::PendingPrize& prize) {
  // A fatal failure leaves just this helper, not the calling test; it guards the indexing of
  // winning[5] below.
  ASSERT_EQ(winning.size(), 6u);
  const bool six = player.size() == 6;
  // The first five numbers are the mains and the sixth is the special. With fewer than six held,
  // all of them are mains.
  const std::vector<int> mains(player.begin(), player.begin() + std::min<std::size_t>(player.size(), 5));
  // The set drops repeats, so a size of 5 proves that the main numbers differ.
  const std::set<int> winningMains(winning.begin(), winning.begin() + 5);
  EXPECT_EQ(winningMains.size(), 5u) << "five distinct main numbers";
  int matched = 0;
  for (int n : mains) matched += winningMains.contains(n) ? 1 : 0;
  EXPECT_EQ(matched, static_cast<int>(prize.sameBalls.size()));
  for (int n : prize.sameBalls) EXPECT_TRUE(winningMains.contains(n));
  if (!six) {
    for (int n : player) EXPECT_FALSE(winningMains.contains(n)) << "nothing the player holds wins with fewer than six";
    EXPECT_FALSE(prize.specialMatched);
  } else {
    EXPECT_EQ(winning[5] == player[5], prize.specialMatched);
  }
}

// Forces each match count from 1 to 5 for 400 draws. At 16 % about 64 specials are expected, and
// the limits of 40 and 88 lie more than three standard deviations away; the fixed seed keeps the
// result repeatable.
TEST_F(PowerBallLottery, TheDrawMatchesExactlyTheDrawnCountAndTheSpecialInSixteenPercent) {
  GameConfig::debug_version = true;
  const std::vector<int> player{3, 11, 19, 27, 35, 11};  // the special may repeat a main number
  struct Tally {
    int draws = 0, special = 0;
  };
  // Six entries let the counts 1 to 5 serve as indices directly.
  std::vector<Tally> byCount(6);
  for (int count = 1; count <= 5; ++count) {
    // The forced count works because debug_version is on; without it the table would decide.
    lottery.testBallNum = count;
    for (int i = 0; i < 400; ++i) {
      HoldSix(player);
      const PowerBallData drawn = lottery.GetWinningNum();
      const auto prize = lottery.GetPendingPrize();
      ASSERT_TRUE(prize);
      ExpectDrawAround(player, PowerBallController::BallStrToList(drawn.balls), *prize);
      EXPECT_EQ(prize->MatchCount(), count);
      ++byCount[count].draws;
      byCount[count].special += prize->specialMatched ? 1 : 0;
    }
  }
  for (int count = 1; count <= 5; ++count) {
    SCOPED_TRACE(count);
    EXPECT_GT(byCount[count].special, 400 * 10 / 100);
    EXPECT_LT(byCount[count].special, 400 * 22 / 100);
  }
}

TEST_F(PowerBallLottery, FewerThanSixNumbersWinNothing) {
  for (std::size_t held : {0u, 3u, 5u}) {
    SCOPED_TRACE(held);
    std::vector<int> player{4, 8, 15, 16, 23};
    // Cuts the list to its first numbers: 3 leaves 4, 8, 15.
    player.resize(held);
    // The table gives at least one match in 15 % of picks, so 50 draws would show about seven
    // winners if the rule for fewer than six were not applied.
    for (int i = 0; i < 50; ++i) {
      HoldSix(player);
      const PowerBallData drawn = lottery.GetWinningNum();
      const auto prize = lottery.GetPendingPrize();
      ASSERT_TRUE(prize);
      EXPECT_EQ(prize->MatchCount(), 0);
      ExpectDrawAround(player, PowerBallController::BallStrToList(drawn.balls), *prize);
    }
  }
}

TEST_F(PowerBallLottery, ADrawnIssueKeepsItsNumbersAndItsPrizeUntilHandedOver) {
  HoldSix({1, 2, 3, 4, 5, 6});
  const PowerBallData first = lottery.GetWinningNum();
  EXPECT_EQ(lottery.issuePowerBalls.at(0), first);
  EXPECT_EQ(lottery.GetWinningNum(), first) << "a drawn issue is returned unchanged";
  // ResetData clears the numbers and the waiting flag, so after the reload the stored prize is all
  // that can still lead to the draw.
  lottery.ResetData();
  lottery.ResetForTest();
  lottery.LoadData();
  const auto prize = lottery.GetPendingPrize();
  ASSERT_TRUE(prize) << "the prize outlives a restart";
  EXPECT_EQ(prize->issue, 0);
  EXPECT_THAT(prize->userBalls, ElementsAre(1, 2, 3, 4, 5, 6));
  EXPECT_EQ(lottery.GetStateIndex(), PowerBallController::kFirstLook);
  EXPECT_EQ(lottery.GetStateIndex(), PowerBallController::kDrawWaiting) << "an owed prize leads to the draw";
  // Handing the prize over is a separate step; until it is cleared, GetPendingPrize keeps
  // returning it.
  lottery.ClearPendingPrize();
  EXPECT_FALSE(lottery.GetPendingPrize());
}

// The rates add up to 60 and each row covers ten draws: 0-9 is row 1, 10-19 row 2, and so on. A
// draw of 15 lands on row 2 and gives 2; 45 lands on row 5 and gives 0.
TEST_F(PowerBallLottery, TheMatchCountIsTheRowTheWeightedPickLandsOn) {
  // Every row stands for a different count, so a pick landing on rows 1 to 4 shows which row decides.
  LoadTable(R"({"excel":[{"id": 1, "SameBall": 1, "Rate": 10}, {"id": 2, "SameBall": 2, "Rate": 10},
    {"id": 3, "SameBall": 3, "Rate": 10}, {"id": 4, "SameBall": 4, "Rate": 10}, {"id": 5, "SameBall": 0, "Rate": 10},
    {"id": 6, "SameBall": 5, "Rate": 10}]})");
  lottery.userChooseBall = {1, 2, 3, 4, 5, 6};
  struct Case {
    int draw;  // the weighted pick's draw in [0, 60)
    int same;
  };
  for (const Case& c : {Case{0, 1}, Case{15, 2}, Case{39, 4}, Case{45, 0}, Case{59, 5}}) {
    SCOPED_TRACE(c.draw);
    // Scripts the next random integer, so the row is chosen by the case and not by the seed.
    engine::Random::Shared().ScriptInts({c.draw});
    EXPECT_EQ(lottery.GetSameBall(), c.same);
  }
  lottery.userChooseBall.pop_back();
  EXPECT_EQ(lottery.GetSameBall(), 0) << "fewer than six numbers";
  // The debug panel's count, only in a debug build.
  lottery.userChooseBall.push_back(6);
  lottery.testBallNum = 3;
  // 45 would give 0 from the table, which shows that the test count of 3 is ignored while
  // debug_version is off.
  engine::Random::Shared().ScriptInts({45});
  EXPECT_EQ(lottery.GetSameBall(), 0);
  GameConfig::debug_version = true;
  EXPECT_EQ(lottery.GetSameBall(), 3);
}

// The refused row stays in the table with a rate of 0. With its 90 kept it would take nine picks
// in ten; now all twenty must land on row 2.
TEST_F(PowerBallLottery, ARowAskingSixOrMoreMatchesIsRefusedWhenTheTableLoads) {
  LoadTable(R"({"excel":[{"id": 1, "SameBall": 6, "Rate": 90}, {"id": 2, "SameBall": 2, "Rate": 10}]})");
  EXPECT_THAT(log.Texts(engine::LogLevel::Error).back(), HasSubstr("row 1 asks for 6 matching numbers"));
  EXPECT_EQ(LuckyBallData::Instance().Get(1).Rate, 0);
  lottery.userChooseBall = {1, 2, 3, 4, 5, 6};
  for (int i = 0; i < 20; ++i) EXPECT_EQ(lottery.GetSameBall(), 2);
}

TEST_F(PowerBallLottery, StoredStateThatDoesNotReadIsDroppedWithAnError) {
  // Read in order: 5 is kept, the second 5 repeats a main, 60 is out of range, and 7 to 10
  // complete the five mains. The next 5 becomes the special, which may repeat a main, and 12 comes
  // too late.
  prefs.SetString(PrefsKeyDef::POWER_BALL_USER_DATA, R"({"excel":[5, 5, 60, 7, 8, 9, 10, 5, 12]})");
  prefs.SetString(PrefsKeyDef::POWER_BALL_ISSUE_DATA, "not json");
  // One number where a pair is needed, so the starting pair {-1, 0} is used.
  prefs.SetString(PrefsKeyDef::POWER_BALL_LAST_CURRENT_ISSUE_DATA, R"({"excel":[3]})");
  // No more picks can wait than there are numbers to hold, so 40 comes back as 6.
  prefs.SetInt(PrefsKeyDef::POWER_BALL_USER_CHOOSE_COUNT, 40);
  prefs.SetString(PrefsKeyDef::POWER_BALL_PENDING_PRIZE, "{");
  lottery.LoadData();
  EXPECT_THAT(lottery.userChooseBall, ElementsAre(5, 7, 8, 9, 10, 5)) << "a repeated main and 60 dropped";
  EXPECT_TRUE(lottery.issuePowerBalls.empty());
  EXPECT_EQ(lottery.lastAndCurrentIssue, (std::array<int, 2>{-1, 0}));
  EXPECT_EQ(lottery.UserChooseCount(), 6);
  EXPECT_FALSE(lottery.GetPendingPrize());
  EXPECT_GE(log.Count(engine::LogLevel::Error), 4);
  // Bad pieces are skipped one by one: x is no number, 49 is out of range and the trailing comma
  // adds nothing.
  EXPECT_THAT(PowerBallController::BallStrToList("3,x,48,49,"), ElementsAre(3, 48));
  EXPECT_EQ(PowerBallController::BallListToStr({3, 17, 40}), "3,17,40");
}

// The argument is the number of picks left over, as the second call shows: 0 replaces the six
// numbers with five and leaves one pick open.
TEST_F(PowerBallLottery, TheDebugPanelsTestBallFillsTheNumbers) {
  lottery.TestBall(2);
  EXPECT_EQ(lottery.userChooseBall.size(), 6u);
  EXPECT_EQ(std::set<int>(lottery.userChooseBall.begin(), lottery.userChooseBall.end()).size(), 6u);
  lottery.TestBall(0);
  EXPECT_EQ(lottery.userChooseBall.size(), 5u);
  EXPECT_EQ(lottery.UserChooseCount(), 1);
}

}  // namespace
}  // namespace bubble::test
