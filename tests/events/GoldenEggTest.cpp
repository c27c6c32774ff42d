// The golden egg on an injected game clock: the one decision, its own 24 hours and the end that
// unlocks the league, a clock set back, the hammers of marked levels, the nine eggs by group, the
// guided first hit, the ninth egg's cash and the fall-backs when the cash does not come.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/prefs/PrefsHelper.h"
#include "core/tables/GoldenEggsRewardData.h"
#include "core/tables/LevelOrderData.h"
#include "engine/World.h"
#include "events/ActivityManager.h"
#include "events/golden_egg/GoldenEggActivity.h"
#include "services/sdk/CompanySDKInterfaces.h"
#include "services/sdk/NativeSdkStandIn.h"
#include "tests/events/EventClockFixture.h"

namespace bubble::test {
namespace {

using Egg = GoldenEggActivity::EggData;

// Group 1 always draws its first row (1 coin); its third row (4 coins) is the guided first hit's.
// Group 2 gives two hammers, group 3 a beam.
constexpr const char* kPrizes = R"({"excel":[
  {"id":1,"Group":1,"Reward_Type":1,"Reward_Value":1,"Rate":100},
  {"id":2,"Group":1,"Reward_Type":1,"Reward_Value":2,"Rate":0},
  {"id":3,"Group":1,"Reward_Type":1,"Reward_Value":4,"Rate":0},
  {"id":4,"Group":2,"Reward_Type":4,"Reward_Value":2,"Rate":10},
  {"id":5,"Group":3,"Reward_Type":3,"Reward_Value":1,"Rate":10}]})";
// Orders 7 and 8 (ids 8 and 9): 7 carries a hammer, 8 does not.
constexpr const char* kOrders = R"({"excel":[
  {"id":8,"Reward":0,"OrderA":7,"OrderB":7,"Hammer":1},
  {"id":9,"Reward":0,"OrderA":8,"OrderB":8,"Hammer":0}]})";

class GoldenEgg : public EventClockFixture {
 protected:
  GoldenEgg() {
    GoldenEggsRewardData& prizes = GoldenEggsRewardData::Instance();
    prizes.Clear();
    prizes.LoadFromText(kPrizes);
    prizes.InitList();
    LevelOrderData::Instance().Clear();
    LevelOrderData::Instance().LoadFromText(kOrders);
    CashShown(true);
  }
  ~GoldenEgg() override {
    GoldenEggsRewardData::Instance().Clear();
    GoldenEggsRewardData::Instance().InitList();
    LevelOrderData::Instance().Clear();
  }
  static void CashShown(bool shown) {
    JavaBridge::SetAnswer(CompanySDKInterfaces::BuySDK::kClass, "getUserType", shown ? "1" : "-1");
  }
  /// The map's show at a highest unlocked order.
  std::int64_t ShowMapAt(int order) {
    PrefsHelper::SetMaxUnlockedLevelId(order);
    return egg.InitActivity();
  }
  /// The event opened now with `hammers` hammers held.
  void OpenWithHammers(int hammers) {
    ASSERT_GT(ShowMapAt(8), 0);
    egg.TestHammer(hammers);
  }
  bool Break(int index, bool first = false) {
    return egg.GetBreakReward(index, [this] { ++rewardsShown; }, first);
  }
  /// The protocol-103 records of an operation, as "object|entrance|tab".
  static std::vector<std::string> Records(const std::string& code) {
    std::vector<std::string> out;
    for (const JavaBridge::Call& call : JavaBridge::Calls())
      if (call.method == "upload103Statistics" && call.args.size() == 5 && call.args[1] == code)
        out.push_back(call.args[2] + "|" + call.args[4] + "|" + call.args[3]);
    return out;
  }

  GoldenEggActivity& egg = GoldenEggActivity::Instance();
  int rewardsShown = 0;
};

// Seen first below order 7 nothing is decided; at 8 the event opens for 24 hours from then, on a
// clock of its own: the rotation's start stays, the rotation stands still while it runs, and the
// first refresh after the 24 hours closes it for good and unlocks the league.
TEST_F(GoldenEgg, OpensOnceInItsLevelRangeForTwentyFourHoursThenUnlocksTheLeague) {
  engine::SettingsStore::Shared().SetString(PrefsKeyDef::CURRENT_LIVE_ACTIVITY_START_TIME, "12345");
  prefs.SetBool(PrefsKeyDef::CHALLENGE_ACTIVITY_UNLOCK, true);
  EXPECT_EQ(ShowMapAt(6), GoldenEggActivity::kLocked);
  EXPECT_FALSE(egg.HasUnlocked());

  EXPECT_EQ(ShowMapAt(8), kDay);
  EXPECT_TRUE(egg.HasUnlocked());
  EXPECT_TRUE(egg.HasOpen());
  EXPECT_EQ(ActivityManager::GetStartTime(), "12345") << "the rotation's clock is left alone";
  EXPECT_TRUE(ActivityManager::ActivityLocked()) << "the rotation waits while the egg runs";
  ASSERT_TRUE(egg.eggDatas);
  EXPECT_EQ(*egg.eggDatas, GoldenEggActivity::InitEggData());
  EXPECT_EQ(egg.CheckRefreshTime(), 8 * kHour);

  Pass(kDay - 1);
  EXPECT_EQ(egg.InitActivity(), 1);
  Pass(1);
  EXPECT_FALSE(egg.HasOpen()) << "the 24 hours are over before any refresh";
  EXPECT_FALSE(ActivityManager::ActivityLocked());
  EXPECT_EQ(egg.InitActivity(), 0);
  EXPECT_FALSE(prefs.GetBool(PrefsKeyDef::GOLDEN_EGG_UNLOCK, true));
  EXPECT_TRUE(prefs.GetBool(PrefsKeyDef::STAR_RANK_UNLOCK, false));
  EXPECT_TRUE(egg.HasUnlocked()) << "decided, for good";
  EXPECT_EQ(ShowMapAt(9), GoldenEggActivity::kLocked) << "it never opens again";
}

TEST_F(GoldenEgg, APlayerFirstSeenPastOrderTenNeverGetsItAndAHiddenCashFeatureLocksIt) {
  EXPECT_EQ(ShowMapAt(11), GoldenEggActivity::kLocked);
  EXPECT_TRUE(egg.HasUnlocked());
  EXPECT_FALSE(prefs.GetBool(PrefsKeyDef::GOLDEN_EGG_UNLOCK, true));
  EXPECT_EQ(ShowMapAt(8), GoldenEggActivity::kLocked);
  EXPECT_FALSE(prefs.GetBool(PrefsKeyDef::STAR_RANK_UNLOCK, false)) << "no egg, no league";

  engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory());
  CashShown(false);
  EXPECT_EQ(ShowMapAt(8), GoldenEggActivity::kLocked) << "decided, but locked while the cash feature is hidden";
  EXPECT_TRUE(prefs.GetBool(PrefsKeyDef::GOLDEN_EGG_UNLOCK, false));
  EXPECT_FALSE(egg.HasOpen());
  Pass(kHour);
  CashShown(true);
  EXPECT_EQ(egg.InitActivity(), kDay - kHour) << "its clock ran from the decision";
}

// A clock set back before the start does not end the event: it waits, and resumes with the clock.
TEST_F(GoldenEgg, AClockSetBackLeavesTheEventWaitingNotEnded) {
  ASSERT_EQ(ShowMapAt(8), kDay);
  const std::int64_t start = Now();
  SetNow(start - kHour);
  EXPECT_EQ(egg.InitActivity(), GoldenEggActivity::kLocked);
  EXPECT_FALSE(egg.HasOpen());
  EXPECT_TRUE(prefs.GetBool(PrefsKeyDef::GOLDEN_EGG_UNLOCK, false));
  EXPECT_FALSE(prefs.GetBool(PrefsKeyDef::STAR_RANK_UNLOCK, false));
  SetNow(start + 10);
  EXPECT_EQ(egg.InitActivity(), kDay - 10);
}

// A marked level shows its hammer until it is granted; a popped hammer counts only with a win,
// and only once per level.
TEST_F(GoldenEgg, AMarkedLevelsHammerIsGrantedOnceOnAWin) {
  ASSERT_GT(ShowMapAt(8), 0);
  EXPECT_TRUE(egg.CanShowHammer(7));
  EXPECT_FALSE(egg.CanShowHammer(8)) << "not marked";
  EXPECT_FALSE(egg.CanShowHammer(10000)) << "a challenge level";
  EXPECT_FALSE(egg.CanShowHammer(20000)) << "a Christmas level";
  CashShown(false);
  EXPECT_FALSE(egg.CanShowHammer(7)) << "the event counts as closed while the cash feature is hidden";
  CashShown(true);

  egg.OnLevelStart(7);
  ++egg.hammerCountFlag;  // the board popped it
  egg.OnLose(7);
  egg.OnLevelStart(7);   // the retry starts clean
  egg.OnWin(7);
  EXPECT_EQ(egg.HammerCount(), 0) << "a lost attempt grants nothing";
  EXPECT_TRUE(egg.CanShowHammer(7));

  egg.OnLevelStart(7);
  ++egg.hammerCountFlag;
  egg.OnWin(7);
  EXPECT_EQ(egg.HammerCount(), 1);
  EXPECT_EQ(prefs.GetInt(PrefsKeyDef::HAMMER_COUNT, 0), 1);
  EXPECT_THAT(Records("bubble_goldenegg_hammer"), ::testing::ElementsAre("||8"));
  EXPECT_FALSE(egg.CanShowHammer(7)) << "granted: no hammer on the next play";
}

// Nine hammers break the set: eggs 1-4 from group 1, 5-8 from group 2 (two hammers each, added as
// shown), the ninth from group 3 while no cash can be asked. Each break pays, stores the egg and
// spends the hammer at once, so a restart finds all of it.
TEST_F(GoldenEgg, NineEggsBreakByGroupAndEachBreakIsStoredWithItsReward) {
  OpenWithHammers(9);
  const int coins = PrefsHelper::Instance().GetCoins();
  const int beams = prefs.GetInt(PrefsKeyDef::BEAM_COUNT, 0);
  for (int i = 0; i < GoldenEggActivity::kEggCount; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(Break(i));
    EXPECT_EQ(rewardsShown, i + 1) << "the dialog hears of each break";
  }
  struct Expect {
    int type;
    float value;
  };
  for (int i = 0; i < GoldenEggActivity::kEggCount; ++i) {
    const Expect e = i < 4 ? Expect{1, 1.f} : i < 8 ? Expect{4, 2.f} : Expect{3, 1.f};
    EXPECT_EQ((*egg.eggDatas)[static_cast<std::size_t>(i)], (Egg{true, i, e.type, e.value, ""})) << i;
  }
  EXPECT_EQ(PrefsHelper::Instance().GetCoins(), coins + 4);
  EXPECT_EQ(prefs.GetInt(PrefsKeyDef::BEAM_COUNT, 0), beams + 1);
  EXPECT_EQ(egg.HammerCount(), 9 - 9 + 4 * 2);
  EXPECT_EQ(egg.hitEggCount, 9);
  EXPECT_EQ(egg.TotalHitCount(), 9);
  EXPECT_THAT(Records("bubble_goldenegg_break"), ::testing::ElementsAre("1|1|1", "1|2|2", "1|3|3", "1|4|4", "8|5|5", "8|6|6",
                                                                       "8|7|7", "8|8|8", "7|9|9"));
  EXPECT_FALSE(Break(3)) << "broken already";
  EXPECT_FALSE(Break(9)) << "no such egg";

  ActivityManager::OnAppStart();  // a restart reads it all back
  egg.GetEggData();
  EXPECT_EQ(egg.hitEggCount, 9);
  EXPECT_EQ(egg.HammerCount(), 8);
  EXPECT_EQ(egg.TotalHitCount(), 9);

  egg.RefreshEggData();
  EXPECT_EQ(egg.hitEggCount, 0);
  EXPECT_TRUE(Break(0));
  EXPECT_EQ(egg.TotalHitCount(), 10) << "the total carries over to the next set";
}

TEST_F(GoldenEgg, TheGuidedFirstHitGivesGroupOnesThirdPrizeAndNoHammerBreaksNothing) {
  OpenWithHammers(1);
  ASSERT_TRUE(Break(4, true));
  EXPECT_EQ((*egg.eggDatas)[4], (Egg{true, 4, 1, 4.f, ""}));
  EXPECT_THAT(Records("bubble_goldenegg_break"), ::testing::ElementsAre("10|1|1"));

  EXPECT_FALSE(Break(5)) << "no hammer left";
  EXPECT_FALSE((*egg.eggDatas)[5].hitFlag);
  EXPECT_EQ(egg.TotalHitCount(), 1);
  EXPECT_EQ(rewardsShown, 1);
}

TEST_F(GoldenEgg, AStoredSetThatDoesNotReadIsReplacedNotTrusted) {
  ASSERT_GT(ShowMapAt(8), 0);
  for (const char* stored : {"not json", R"({"excel":[{"hitFlag":true}]})"}) {
    prefs.SetString(PrefsKeyDef::GOLDEN_EGG_DATA, stored);
    ActivityManager::OnAppStart();
    egg.GetEggData();
    ASSERT_TRUE(egg.eggDatas) << stored;
    EXPECT_EQ(*egg.eggDatas, GoldenEggActivity::InitEggData()) << stored;
    EXPECT_EQ(egg.hitEggCount, 0);
  }
}

// The ninth egg asks the cash SDK (in a running world, played by the stand-in): paid, the egg
// holds the cash; capped, it asks event 1; a failed or malformed answer, or none in time, gives a
// table prize, and the cash stays due for a later set. The hammer is spent only with the answer.
class GoldenEggCash : public GoldenEgg {
 protected:
  GoldenEggCash() { world.MakeCurrent(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(1.0 / 60.0);
  }
  /// Eight eggs broken; `hammers` left for the ninth.
  void EightBroken() {
    OpenWithHammers(8);
    for (int i = 0; i < 8; ++i) ASSERT_TRUE(Break(i));
    egg.TestHammer(1);
  }
  static std::vector<std::string> Launched() {
    std::vector<std::string> out;
    for (const JavaBridge::Call& call : JavaBridge::Calls())
      if (call.method == "launchEvent" && !call.args.empty()) out.push_back(call.args[0]);
    return out;
  }
  engine::World world;
};

TEST_F(GoldenEggCash, TheNinthEggPaysCashOnceByTheSdksAnswer) {
  struct Case {
    const char* what;
    NativeSdkStandIn::Script::CashSdk sdk;
    double cash;  // the player's balance before
    const char* event;
    Egg ninth;
    int paid;
  };
  using Sdk = NativeSdkStandIn::Script::CashSdk;
  const Case cases[] = {
      {"paid", Sdk::On, 3, "22", {true, 8, 5, 0.5f, "$"}, 1},
      {"capped: the SDK's coins", Sdk::On, 8, "1", {true, 8, 5, 100.f, ""}, 1},
      {"failing", Sdk::Failing, 3, "22", {true, 8, 3, 1.f, ""}, 0},
      {"malformed", Sdk::Malformed, 3, "22", {true, 8, 3, 1.f, ""}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory());
    ActivityManager::OnAppStart();
    NativeSdkStandIn::Script script;
    script.userType = 1;
    script.cashSdk = c.sdk;
    script.cash = c.cash;
    NativeSdkStandIn* standIn = NativeSdkStandIn::Install(world, script);
    engine::SettingsStore& cache = engine::SettingsStore::Shared();
    cache.SetString(PrefsKeyDef::WAGMOORSDK_LOCALWAGMOORCOUNTRY, "US");
    cache.SetString(PrefsKeyDef::WAGMOORSDK_LOCALWAGMOORCURRENCYFLAG, "$");
    cache.SetString(PrefsKeyDef::WAGMOORSDK_LOCALWAGMOORCASH, std::to_string(c.cash));
    EightBroken();
    JavaBridge::Clear();
    CashShown(true);
    ASSERT_TRUE(Break(8));
    EXPECT_THAT(Launched(), ::testing::ElementsAre(c.event));
    EXPECT_EQ(egg.HammerCount(), 1) << "nothing is spent before the answer";
    EXPECT_FALSE(Break(7)) << "one break at a time";
    Frames(10);
    EXPECT_EQ((*egg.eggDatas)[8], c.ninth);
    EXPECT_EQ(egg.HammerCount(), 0);
    EXPECT_FALSE(egg.WaitingForCash());
    EXPECT_EQ(prefs.GetInt(PrefsKeyDef::GET_MONEY_COUNT, 0), c.paid);
    EXPECT_EQ(prefs.GetBool(PrefsKeyDef::NEED_PLAY_MAP_WAGMOOR_CASH_ANI, false), c.paid == 1);
    world.Destroy(standIn->gameObject());
    Frames(1);
  }
}

TEST_F(GoldenEggCash, ACashAnswerGivenUpOnGivesATablePrizeAndALatePaymentStillCounts) {
  NativeSdkStandIn::Script script;
  script.userType = 1;
  script.cashSdk = NativeSdkStandIn::Script::CashSdk::Late;
  script.lateSeconds = 3;
  NativeSdkStandIn::Install(world, script);
  EightBroken();
  CashShown(true);
  ASSERT_TRUE(Break(8));
  EXPECT_TRUE(egg.WaitingForCash());
  egg.GiveUpCashAnswer();
  EXPECT_EQ((*egg.eggDatas)[8], (Egg{true, 8, 3, 1.f, ""}));
  EXPECT_EQ(rewardsShown, 9);
  Frames(60 * 4);  // the late answer
  EXPECT_EQ((*egg.eggDatas)[8], (Egg{true, 8, 3, 1.f, ""})) << "the egg keeps what it showed";
  EXPECT_EQ(prefs.GetInt(PrefsKeyDef::GET_MONEY_COUNT, 0), 1) << "paid: no later set asks again";

  egg.RefreshEggData();
  egg.TestHammer(9);
  JavaBridge::Clear();
  CashShown(true);
  for (int i = 0; i < 9; ++i) ASSERT_TRUE(Break(i));
  EXPECT_TRUE(Launched().empty());
  EXPECT_EQ((*egg.eggDatas)[8].rewardType, 3) << "the ninth egg of a later set: a table prize";
}

}  // namespace
}  // namespace bubble::test
