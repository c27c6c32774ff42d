/*
 * Drives the shared PrefsHelper through coins, donuts, level progress and listener shortcuts,
 * checking stored values together with the side effects of each call. Controls go in through
 * PrefsHelper::hooks, which stand in for level lookup, asset loading, map modes and dialogs.
 * Results come back through Prefs, its change listeners, the calls recorded by JavaBridge and
 * captured log lines. Many tests check the order of writes and reports, since listeners run inside
 * each write and can read half-finished state. All of this state is shared by the process, so the
 * fixture resets it around each test and table-driven tests reset parts of it per row.
 */
#include "core/prefs/PrefsHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsKeyDef.h"
#include "services/sdk/CompanySDKHelper.h"
#include "services/analytics/GameSensorsDataHelper.h"
#include "StoreFixture.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsKeyDef.h"
#include "services/sdk/CompanySDKHelper.h"
#include "services/analytics/GameSensorsDataHelper.h"
#include "services/JavaBridge.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/fixtures/StoreFixture.h"

namespace bubble {
namespace {

using Type = PrefsHelper::CoinMinusType;
using engine::LogLevel;

// Gives each test a fresh store, empty hooks and a loader backed by the assets map. Tests fill
// assets to decide what a level contains and read loads to see which ids were requested, repeats
// included.
class PrefsHelperTest : public testing::StoreFixture {
 protected:
  PrefsHelper& helper = PrefsHelper::Instance();
  Prefs& prefs = Prefs::Instance();
  std::map<int, PrefsHelper::LevelFacts> assets;  // level id -> asset
  std::vector<int> loads;                         // level ids the loader was asked for

  // The base fixture goes first because the later steps work on the store it prepares. The bridge
  // is cleared last, so anything handed over during the analytics start does not count towards a
  // test's expected calls.
  void SetUp() override {
    StoreFixture::SetUp();
    PrefsHelper::hooks = {};
    // The hook captures this but lives in static state that outlasts the fixture, which is why
    // TearDown must empty the hooks. An id missing from assets gives nullopt, the same answer as a
    // level without an asset.
    PrefsHelper::hooks.loadLevel = [this](int id) -> std::optional<PrefsHelper::LevelFacts> {
      loads.push_back(id);
      auto it = assets.find(id);
      if (it == assets.end()) return std::nullopt;
      return it->second;
    };
    helper.ClearAnimalLevelCache();
    prefs.ResetListeners();
    GameSensorsDataHelper::Reset();
    GameSensorsDataHelper::Init();
    JavaBridge::Clear();
  }
  // Hooks and listeners hold pointers into the fixture or into a test's locals, so they are
  // dropped here before the fixture object is destroyed. The base is torn down last, in reverse of
  // SetUp.
  void TearDown() override {
    PrefsHelper::hooks = {};
    helper.ClearAnimalLevelCache();
    prefs.ResetListeners();
    GameSensorsDataHelper::Reset();
    JavaBridge::Clear();
    StoreFixture::TearDown();
  }

  // What was handed to the native side, one text per call: method and arguments.
  static std::vector<std::string> NativeCalls() {
    // Joins each call with bars, so method, argument order and text can be compared in one string.
    // An empty last argument shows as a trailing bar.
    std::vector<std::string> out;
    for (const auto& call : JavaBridge::Calls()) {
      std::string line = call.method;
      for (const auto& arg : call.args) line += "|" + arg;
      out.push_back(line);
    }
    return out;
  }

  // Records "key=value" for each write of the keys, as listeners see it.
  void Watch(const std::vector<std::string>& keys) {
    // The listener keeps a plain pointer to watched, valid until the fixture ends. It reads the
    // value back from Prefs, so the entry shows what was already stored when listeners ran; -999
    // is the fallback passed for a key without a value.
    auto* log = &watched;
    for (const auto& key : keys) {
      prefs.AddOnValueChangeListener(key, [log](const std::string& k) {
        log->push_back(k + "=" + std::to_string(Prefs::Instance().GetInt(k, -999)));
      });
    }
  }
  // Entries from all watched keys share one list, which is what lets tests check the order of
  // writes across keys. Setup writes made after Watch are recorded too and have to be cleared.
  std::vector<std::string> watched;
};

// ---- Coins -------------------------------------------------------------------------------------

TEST_F(PrefsHelperTest, MinusCoinsSpendsOnlyWhatTheBalanceCoversAndRefusesNegatives) {
  // The last two fields separate the two kinds of refusal. Too small a balance is an ordinary
  // answer and logs nothing, while a negative amount logs one error.
  struct Case {
    int balance, num;
    bool spent;
    int after;
    int errors;
  };
  // The rows sit on the edges: 10 - 10 leaves 0, and 9 - 10 is refused. Spending 0 succeeds from
  // 10 but not from -5, since -5 does not cover 0. INT_MIN is there because its negation does not
  // fit an int.
  for (Case c : {Case{10, 10, true, 0, 0}, Case{10, 9, true, 1, 0}, Case{9, 10, false, 9, 0}, Case{10, 0, true, 10, 0},
                 Case{0, 1, false, 0, 0}, Case{10, -1, false, 10, 1}, Case{10, INT_MIN, false, 10, 1},
                 Case{-5, 0, false, -5, 0}}) {
    prefs.SetInt(PrefsKeyDef::COINS_NUM, c.balance);
    // Drops the listener of the previous row. Without this the second row would record its write
    // twice and the size check of 1 would fail.
    prefs.ResetListeners();
    Watch({PrefsKeyDef::COINS_NUM});
    watched.clear();
    JavaBridge::Clear();
    test::LogCapture log;

    EXPECT_EQ(helper.MinusCoins(c.num, Type::Bomb), c.spent) << c.balance << " - " << c.num;
    EXPECT_EQ(helper.GetCoins(), c.after) << c.balance << " - " << c.num;
    EXPECT_EQ(log.Count(LogLevel::Error), c.errors) << c.balance << " - " << c.num;
    if (c.spent) {
      // Spending 0 also counts as a spend: that row expects one write and the full three reports
      // although the balance stays at 10.
      EXPECT_EQ(watched.size(), 1u);
      EXPECT_EQ(JavaBridge::Calls().size(), 3u) << "two statistics records and one event";
    } else {
      EXPECT_TRUE(watched.empty()) << "a refused spend writes nothing";
      EXPECT_TRUE(JavaBridge::Calls().empty()) << "a refused spend reports nothing";
    }
  }
}

TEST_F(PrefsHelperTest, MinusCoinsStoresThenReportsStatisticsSpendAndEvent) {
  prefs.SetInt(PrefsKeyDef::COINS_NUM, 100);
  helper.SetCurrentLevelId(4);
  // The current order is zero-based and the hook expects a one-based one, so order 4 must arrive
  // as 5. Any other argument gives -7, which would show up in the statistics checked below.
  PrefsHelper::hooks.orderToLevel = [](int oneBased) { return oneBased == 5 ? 42 : -7; };
  std::vector<std::tuple<int, int, int>> spends;
  PrefsHelper::hooks.logSpend = [&](int order, int type, int value) { spends.emplace_back(order, type, value); };
  // Starts at a value the test cannot produce by counting calls, so reading 0 later proves that
  // the listener ran and ran before the reports.
  std::size_t callsSeenByListener = 99;
  helper.AddCoinsNumListener([&](const std::string&) { callsSeenByListener = JavaBridge::Calls().size(); });
  JavaBridge::Clear();

  ASSERT_TRUE(helper.MinusCoins(30, Type::Bomb));

  EXPECT_EQ(helper.GetCoins(), 70);
  EXPECT_EQ(callsSeenByListener, 0u) << "listeners run inside the write, before any report";
  const std::vector<std::string> calls = NativeCalls();
  ASSERT_EQ(calls.size(), 3u);
  const std::string id = std::to_string(CompanySDKID::IDForProtocol103);
  // The level field is the looked-up id plus one, 42 + 1 = 43, and the final 3 is the numeric
  // value of Type::Bomb. The total record below carries the balance after the spend and an empty
  // last field.
  EXPECT_EQ(calls[0], "upload103Statistics|" + id + "|bubble_coin_expend|30|43|3");
  EXPECT_EQ(calls[1], "upload103Statistics|" + id + "|bubble_coin_total|70|43|");
  // The event holds the balance on both sides of the spend: coin_remain is 100 before, and
  // coin_remained is 100 - 30 = 70 after. The expected text also fixes the member order.
  EXPECT_EQ(calls[2],
            "track|bubble_coin_expend|{\"begin_event\":\"-1\",\"begin_level\":0,\"begin_level_number\":0,"
            "\"coin_remain\":100,\"expend_type\":\"购买炸弹道具\",\"expend_coin\":30,\"coin_remained\":70}");
  ASSERT_EQ(spends.size(), 1u);
  // The spend hook receives the zero-based order 4 as it was set, not the looked-up id 42 or the
  // reported 43.
  EXPECT_EQ(spends[0], std::make_tuple(4, 3, 30));
}

TEST_F(PrefsHelperTest, MinusCoinsNeverLosesCoinsToAnError) {
  // The level look-up fails before anything is written: nothing spent, nothing reported.
  prefs.SetInt(PrefsKeyDef::COINS_NUM, 50);
  // The exception must not leave MinusCoins. It becomes a false result and one logged error, so a
  // caller that grants an item on true grants nothing here.
  PrefsHelper::hooks.orderToLevel = [](int) -> int { throw std::out_of_range("no such order"); };
  Watch({PrefsKeyDef::COINS_NUM});
  JavaBridge::Clear();
  {
    test::LogCapture log;
    EXPECT_FALSE(helper.MinusCoins(20, Type::Skill));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
  }
  EXPECT_EQ(helper.GetCoins(), 50);
  EXPECT_TRUE(watched.empty());
  EXPECT_TRUE(JavaBridge::Calls().empty());

  // A listener failing after the write does not undo a spend that has happened.
  PrefsHelper::hooks.orderToLevel = [](int oneBased) { return oneBased; };
  // At this point 50 - 20 = 30 is already stored. Returning false would make a caller withhold
  // something already paid for, so the expected result is true with the failure merely logged.
  helper.AddCoinsNumListener([](const std::string&) { throw std::runtime_error("counter broke"); });
  test::LogCapture log;
  EXPECT_TRUE(helper.MinusCoins(20, Type::Skill));
  EXPECT_EQ(helper.GetCoins(), 30);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_EQ(JavaBridge::Calls().size(), 3u) << "the spend is still reported";
}

TEST_F(PrefsHelperTest, AddCoinsSaturatesRefusesNegativesAndOpensTheRewardDialogWhenAsked) {
  struct Case {
    int balance, num;
    bool showDialog, needVideo;
    bool added;
    int after;
    int warnings, errors;
  };
  // INT_MAX - 1 plus 5 would overflow, so the balance stops at INT_MAX with one warning and the
  // call still counts as added. The row with -3 asks for a dialog but gets none, because the
  // amount is refused.
  for (Case c : {Case{0, 5, false, false, true, 5, 0, 0}, Case{7, 10, true, true, true, 17, 0, 0},
                 Case{7, 10, true, false, true, 17, 0, 0}, Case{INT_MAX - 1, 5, true, false, true, INT_MAX, 1, 0},
                 Case{INT_MAX, INT_MAX, false, false, true, INT_MAX, 1, 0}, Case{5, -3, true, false, false, 5, 0, 1}}) {
    prefs.SetInt(PrefsKeyDef::COINS_NUM, c.balance);
    std::vector<std::tuple<int, int, bool>> dialogs;
    PrefsHelper::hooks.showRewardDialog = [&](int coins, int kind, bool video) { dialogs.emplace_back(coins, kind, video); };
    test::LogCapture log;

    EXPECT_EQ(helper.AddCoins(c.num, c.showDialog, c.needVideo), c.added);
    EXPECT_EQ(helper.GetCoins(), c.after) << c.balance << " + " << c.num;
    EXPECT_EQ(log.Count(LogLevel::Warning), c.warnings) << c.balance << " + " << c.num;
    EXPECT_EQ(log.Count(LogLevel::Error), c.errors) << c.balance << " + " << c.num;
    if (c.showDialog && c.added) {
      ASSERT_EQ(dialogs.size(), 1u);
      // The dialog is given the requested amount, not the actual growth. In the row starting at
      // INT_MAX - 1 it shows 5 although the balance rose by 1.
      EXPECT_EQ(dialogs[0], std::make_tuple(c.num, 0, c.needVideo));
    } else {
      EXPECT_TRUE(dialogs.empty());
    }
  }
  EXPECT_TRUE(JavaBridge::Calls().empty()) << "earning coins reports nothing";
}

TEST_F(PrefsHelperTest, SpendReasonsReportTheirTexts) {
  const std::vector<std::pair<int, std::string>> cases{
      {0, "未定义(None)"},
      {1, "+10泡泡补充"},
      {2, "+5死局弹框"},
      {3, "购买炸弹道具"},
      {4, "购买激光道具"},
      {5, "技能升级消耗"},
      {6, "挑战模式能量（已废弃）"},
      {7, "购买BOSS挑战次数"},
      {8, "转动转盘"},
      {9, "购买风车（飞刀，手里剑）道具"},
      {10, "购买大刷子（消除颜色）道具"},
      {11, "兑换甜甜圈"},
      {12, "加速家园建造时间"},
      {13, "未定义(13)"},
      {-1, "未定义(-1)"},
  };
  // The casts for 13 and -1 make values beyond the listed reasons. Both must fall back to a text
  // carrying the number, so an unknown reason can still be told apart in reports.
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(PrefsHelper::SwitchMinusType(static_cast<Type>(value)), text) << value;
  }
}

// ---- Donuts ------------------------------------------------------------------------------------

TEST_F(PrefsHelperTest, AddDonutsNeverStoresMoreThanTheCap) {
  struct Case {
    int balance, num;
    bool added;
    int after;
  };
  // 99990 + 9 lands exactly on the cap of 99999, and one more is cut to it. INT_MAX on a full
  // balance checks that the sum does not wrap. Adding 0 to a stored 200000 still writes, pulling
  // the balance down to the cap.
  for (Case c : {Case{0, 5, true, 5}, Case{99990, 9, true, 99999}, Case{99990, 10, true, 99999},
                 Case{99999, INT_MAX, true, 99999}, Case{200000, 0, true, 99999}, Case{5, -1, false, 5}}) {
    prefs.SetInt(PrefsKeyDef::DONUTS_COUNT, c.balance);
    test::LogCapture log;
    EXPECT_EQ(helper.AddDonuts(c.num), c.added);
    EXPECT_EQ(helper.GetDonuts(), c.after) << c.balance << " + " << c.num;
    EXPECT_EQ(log.Count(LogLevel::Error), c.added ? 0 : 1);
  }
}

TEST_F(PrefsHelperTest, SpendDonutsCountsTheSpendBeforeLoweringTheBalance) {
  struct Case {
    int balance, spentBefore, num;
    bool spent;
    int after, spentAfter;
  };
  // The spend counter stops at INT_MAX instead of wrapping when 5 is added to INT_MAX - 1, while
  // the balance still falls from 10 to 5. The -2 row is refused even though DonutsEnough(-2)
  // holds, so SpendDonuts needs its own check for negatives.
  for (Case c : {Case{10, 0, 10, true, 0, 10}, Case{10, 4, 3, true, 7, 7}, Case{9, 0, 10, false, 9, 0},
                 Case{10, 0, -2, false, 10, 0}, Case{10, INT_MAX - 1, 5, true, 5, INT_MAX}}) {
    prefs.SetInt(PrefsKeyDef::DONUTS_COUNT, c.balance);
    prefs.SetInt(PrefsKeyDef::DONUTS_SPEND_COUNT, c.spentBefore);
    // Both balances are set before this point and Watch comes after the clear, so the list holds
    // just the writes made by SpendDonuts.
    prefs.ResetListeners();
    watched.clear();
    Watch({PrefsKeyDef::DONUTS_SPEND_COUNT, PrefsKeyDef::DONUTS_COUNT});

    EXPECT_EQ(helper.DonutsEnough(c.num), c.balance >= c.num);
    EXPECT_EQ(helper.SpendDonuts(c.num), c.spent);
    EXPECT_EQ(helper.GetDonuts(), c.after);
    EXPECT_EQ(prefs.GetInt(PrefsKeyDef::DONUTS_SPEND_COUNT, 0), c.spentAfter);
    if (c.spent) {
      // The counter comes first, so a listener on the balance already sees the updated spend
      // total. Swapping the two writes would keep the end values but fail here.
      EXPECT_EQ(watched, (std::vector<std::string>{"donuts_spend_count=" + std::to_string(c.spentAfter),
                                                   "donuts_count=" + std::to_string(c.after)}));
    } else {
      EXPECT_TRUE(watched.empty());
    }
  }
}

// ---- Levels ------------------------------------------------------------------------------------

struct Mode {
  // Both flags can be set at once. The maximum then comes from the challenge map, as the last row
  // of the next test shows.
  bool challenge, christmas;
};

TEST_F(PrefsHelperTest, EachMapHasItsOwnMaximumChallengeTestedFirst) {
  struct Case {
    Mode mode;
    const char* key;
    int fresh;
  };
  for (Case c : {Case{{false, false}, "max_unlocked_level_id", 0},
                 Case{{true, false}, "max_challenge_unlocked_level_id", 10000},
                 Case{{false, true}, "max_christmas_unlocked_level_id", 20000},
                 Case{{true, true}, "max_challenge_unlocked_level_id", 10000}}) {
    // Two rows share the challenge key. Without emptying the store, the 10007 written by the
    // earlier one would hide the default of 10000 that the later one expects.
    engine::SettingsStore::Shared().DeleteAll();
    // The row is captured by value because the hook is static and stays installed after this loop
    // variable is gone.
    PrefsHelper::hooks.challengeMode = [c] { return c.mode.challenge; };
    PrefsHelper::hooks.christmasMode = [c] { return c.mode.christmas; };
    EXPECT_EQ(helper.GetMaxUnlockedLevelId(), c.fresh) << c.key;
    // Writing under the literal key ties the method to that exact stored name, which matters for
    // progress already saved on a device.
    prefs.SetInt(c.key, c.fresh + 7);
    EXPECT_EQ(helper.GetMaxUnlockedLevelId(), c.fresh + 7) << c.key;
  }
}

TEST_F(PrefsHelperTest, UnlockLevelRaisesTheMaximumThenSetsTheFlagAndReportsThePlayerLevel) {
  int maxSeenByUnlockListener = -1;
  // The listener reads the maximum while the flag is being written. If the flag went first it
  // would still see 0 instead of 3.
  helper.AddUnlockLevelListener(3, [&](const std::string&) { maxSeenByUnlockListener = helper.GetMaxUnlockedLevelId(); });

  helper.UnlockLevel(3);
  EXPECT_EQ(helper.GetMaxUnlockedLevelId(), 3);
  EXPECT_TRUE(helper.isLevelUnlocked(3));
  EXPECT_EQ(maxSeenByUnlockListener, 3) << "the unlock listener runs inside the flag's write, after the maximum";
  // The reported player level is the zero-based order plus one, so order 3 is sent as 4: as text
  // in the profile and as a number in the super properties.
  EXPECT_EQ(NativeCalls(), (std::vector<std::string>{"profileSet|{\"level\":\"4\"}",
                                                     "registerSuperProperties|{\"role_level\":4}"}));

  // Orders not above the maximum change nothing.
  JavaBridge::Clear();
  Watch({"is_level_unlocked_2", "is_level_unlocked_3", PrefsKeyDef::MAX_UNLOCKED_LEVEL_ID});
  helper.UnlockLevel(3);
  helper.UnlockLevel(2);
  EXPECT_TRUE(watched.empty());
  // Order 2 was skipped when 3 was unlocked directly. Raising the maximum does not set the flags
  // of the orders below it, and asking for 2 afterwards does not fill the gap.
  EXPECT_FALSE(helper.isLevelUnlocked(2));
  EXPECT_TRUE(JavaBridge::Calls().empty());
}

TEST_F(PrefsHelperTest, UnlockLevelWritesOnlyTheKeysOfItsMap) {
  struct Case {
    Mode mode;
    int order;
    const char* maxKey;
    bool unlocks;
  };
  const std::vector<const char*> maxKeys{"max_unlocked_level_id", "max_challenge_unlocked_level_id",
                                         "max_christmas_unlocked_level_id"};
  // An order must be above its map's starting maximum to unlock anything, so 20000 and 10000 write
  // nothing while 10001 does. In the last two rows the order's range, not the mode, selects the
  // key: 10002 is a challenge order and 6 a normal one.
  for (Case c : {Case{{false, true}, 20003, "max_christmas_unlocked_level_id", true},
                 Case{{false, true}, 20000, "max_christmas_unlocked_level_id", false},
                 Case{{true, false}, 10001, "max_challenge_unlocked_level_id", true},
                 Case{{true, false}, 10000, "max_challenge_unlocked_level_id", false},
                 Case{{false, false}, 1, "max_unlocked_level_id", true},
                 // A stale mode flag: the order still raises only its own map's maximum.
                 Case{{false, false}, 10002, "max_challenge_unlocked_level_id", true},
                 Case{{true, false}, 6, "max_unlocked_level_id", true}}) {
    engine::SettingsStore::Shared().DeleteAll();
    PrefsHelper::hooks.challengeMode = [c] { return c.mode.challenge; };
    PrefsHelper::hooks.christmasMode = [c] { return c.mode.christmas; };

    helper.UnlockLevel(c.order);

    for (const char* key : maxKeys) {
      // Checks all three maximum keys for existence rather than value, so a stray write to another
      // map's key fails even if it stored the default.
      EXPECT_EQ(prefs.ContainsKey(key), c.unlocks && std::string(key) == c.maxKey) << c.order << " " << key;
    }
    EXPECT_EQ(prefs.ContainsKey("is_level_unlocked_" + std::to_string(c.order)), c.unlocks) << c.order;
    if (c.unlocks) {
      EXPECT_EQ(prefs.GetInt(c.maxKey, -1), c.order);
    }
  }
}

TEST_F(PrefsHelperTest, FirstLevelOfEachMapStartsUnlockedAndTheChristmasOneAlwaysIs) {
  for (auto [order, unlocked] : std::vector<std::pair<int, bool>>{
           {0, true}, {1, false}, {9999, false}, {10000, true}, {10001, false}, {20000, true}, {20001, false}}) {
    EXPECT_EQ(helper.isLevelUnlocked(order), unlocked) << order;
  }
  // A stored false overrides the default for order 10000 but not for 20000, which stays unlocked
  // whatever the store says.
  prefs.SetBool("is_level_unlocked_20000", false);
  prefs.SetBool("is_level_unlocked_10000", false);
  prefs.SetInt("is_level_unlocked_1", 2);
  EXPECT_TRUE(helper.isLevelUnlocked(20000));
  EXPECT_FALSE(helper.isLevelUnlocked(10000));
  EXPECT_FALSE(helper.isLevelUnlocked(1)) << "only a stored 1 reads as unlocked";
}

TEST_F(PrefsHelperTest, StarsOnlyRiseUnlessCoverable) {
  struct Case {
    int stored, stars;
    bool coverable;
    int expected;
    bool written;
  };
  // Without coverable, 3 stays over 1; with it, 1 replaces 3 and even 0 is accepted. An equal
  // count is not written in either case. Values outside 0 to 3 are refused with one error, and
  // coverable does not let -1 through.
  for (Case c : {Case{3, 1, false, 3, false}, Case{3, 1, true, 1, true}, Case{1, 3, false, 3, true},
                 Case{0, 1, true, 1, true}, Case{2, 2, true, 2, false}, Case{2, 2, false, 2, false},
                 Case{3, 0, true, 0, true}, Case{0, 4, false, 0, false}, Case{2, -1, true, 2, false}}) {
    // Must run before the SetInt below. The previous row's listener refers to a writes variable
    // whose scope has ended, and that write would call it.
    prefs.ResetListeners();
    prefs.SetInt("level_stars_7", c.stored);
    int writes = 0;
    helper.AddStarsNumListener(7, [&](const std::string&) { ++writes; });
    test::LogCapture log;

    helper.SetLevelStarsNum(7, c.stars, c.coverable);

    EXPECT_EQ(helper.GetLevelStarsNum(7), c.expected) << c.stored << " <- " << c.stars;
    EXPECT_EQ(writes, c.written ? 1 : 0) << c.stored << " <- " << c.stars;
    EXPECT_EQ(log.Count(LogLevel::Error), (c.stars < 0 || c.stars > 3) ? 1 : 0);
  }
}

TEST_F(PrefsHelperTest, BetterScoreRecountsStarsFromTheAssetAndUnlocksTheNextOrder) {
  PrefsHelper::hooks.orderToLevel = [](int oneBased) { return oneBased + 100; };
  // Order 4 is looked up as 5, which the hook turns into id 105. A score of 2500 passes the
  // thresholds 1000 and 2000 but not 3000, giving two stars.
  assets[105] = {{1000, 2000, 3000}, 0};
  Watch({"level_score_4", "level_stars_4", "max_unlocked_level_id", "is_level_unlocked_5"});

  helper.SetLevelScore(4, 2500);
  EXPECT_EQ(helper.GetLevelScore(4), 2500);
  EXPECT_EQ(helper.GetLevelStarsNum(4), 2);
  EXPECT_TRUE(helper.isLevelUnlocked(5));
  // The order is score, stars, maximum, then flag. A listener on the next level's flag therefore
  // finds the finished level's score and stars already stored.
  EXPECT_EQ(watched, (std::vector<std::string>{"level_score_4=2500", "level_stars_4=2", "max_unlocked_level_id=5",
                                               "is_level_unlocked_5=1"}));
  EXPECT_EQ(loads, std::vector<int>{105});

  watched.clear();
  helper.SetLevelScore(4, 3000);
  EXPECT_EQ(helper.GetLevelStarsNum(4), 3) << "reaching a threshold exactly counts";
  EXPECT_EQ(watched, (std::vector<std::string>{"level_score_4=3000", "level_stars_4=3"}))
      << "order 5 is already unlocked";

  // An equal or lower score changes nothing, unlocks nothing, loads nothing.
  watched.clear();
  loads.clear();
  // Lowers the maximum below order 5 so that a mistaken unlock would have something to write. Left
  // at 5, the check would pass even if the lower score tried to unlock. This write is itself
  // watched, hence the clear after it.
  prefs.SetInt("max_unlocked_level_id", 4);
  watched.clear();
  helper.SetLevelScore(4, 3000);
  helper.SetLevelScore(4, 10);
  EXPECT_TRUE(watched.empty());
  EXPECT_TRUE(loads.empty());
  EXPECT_EQ(helper.GetLevelScore(4), 3000);
}

TEST_F(PrefsHelperTest, StarsCountAtMostThreeThresholdsAndAMissingAssetStillUnlocks) {
  struct Case {
    const char* what;
    std::optional<std::vector<int>> thresholds;  // empty: no asset
    bool loaderThrows;
    int score;
    int stars;
  };
  // A score of 50 passes all four thresholds in the second row but earns 3 stars. The rows without
  // usable thresholds expect 1, which equals the star stored beforehand.
  for (const Case& c : {Case{"below every threshold", std::vector<int>{100, 200, 300}, false, 99, 0},
                        Case{"fourth threshold ignored", std::vector<int>{10, 20, 30, 40}, false, 50, 3},
                        Case{"two thresholds", std::vector<int>{10, 20}, false, 15, 1},
                        Case{"no thresholds", std::vector<int>{}, false, 500, 1},
                        Case{"no asset", std::nullopt, false, 500, 1},
                        Case{"broken asset", std::vector<int>{10}, true, 500, 1}}) {
    engine::SettingsStore::Shared().DeleteAll();
    assets.clear();
    if (c.thresholds) assets[9] = {*c.thresholds, 0};
    PrefsHelper::hooks.orderToLevel = [](int) { return 9; };
    // The throwing loader replaces the fixture's and is not put back, so a row added after this
    // one would get it as well. The exception must stay inside SetLevelScore, because the score
    // and unlock are still expected.
    if (c.loaderThrows) {
      PrefsHelper::hooks.loadLevel = [](int) -> std::optional<PrefsHelper::LevelFacts> {
        throw std::runtime_error("bad json");
      };
    }
    // One star is stored in advance to show that a recount does not lower it: a score of 99 earns
    // 0 stars but the stored 1 remains, which is the max in the check below.
    prefs.SetInt("level_stars_8", 1);

    helper.SetLevelScore(8, c.score);

    EXPECT_EQ(helper.GetLevelScore(8), c.score) << c.what;
    EXPECT_EQ(helper.GetLevelStarsNum(8), std::max(1, c.stars)) << c.what;
    EXPECT_EQ(helper.GetMaxUnlockedLevelId(), 9) << c.what;
    EXPECT_TRUE(helper.isLevelUnlocked(9)) << c.what;
  }
}

TEST_F(PrefsHelperTest, OrderWithoutLevelIdStillUnlocksWithoutLoading) {
  // A negative id means the order has no level. The loader must not be asked for it, yet the next
  // order still unlocks and the star count stays at 0.
  PrefsHelper::hooks.orderToLevel = [](int) { return -1; };
  helper.SetLevelScore(0, 10);
  EXPECT_TRUE(loads.empty());
  EXPECT_TRUE(helper.isLevelUnlocked(1));
  EXPECT_EQ(helper.GetLevelStarsNum(0), 0);
}

TEST_F(PrefsHelperTest, AnimalLevelsComeFromTheAssetWithinTheMapBeingPlayed) {
  PrefsHelper::hooks.totalLevelsCount = [] { return 10; };
  // Ids equal the one-based order here, so order 3 loads id 4. One-based 8 gives -1, leaving order
  // 7 without a level.
  PrefsHelper::hooks.orderToLevel = [](int oneBased) { return oneBased == 8 ? -1 : oneBased; };
  assets[4] = {{}, 2};       // order 3
  assets[5] = {{}, 0};       // order 4
  assets[10004] = {{}, 1};   // challenge order 10003
  assets[20002] = {{}, 3};   // Christmas order 20001
  struct Case {
    Mode mode;
    int order;
    bool animal;
  };
  // Order 6 has no asset, and 10 and -1 lie outside the ten normal orders. Order 10003 is true in
  // challenge mode and then false in Christmas mode, so an answer already cached must not bypass
  // the check of the map being played. The same holds for 20001.
  for (Case c : {Case{{false, false}, 3, true}, Case{{false, false}, 4, false}, Case{{false, false}, 6, false},
                 Case{{false, false}, 7, false}, Case{{false, false}, 10, false}, Case{{false, false}, -1, false},
                 Case{{false, false}, 10003, false}, Case{{true, false}, 10003, true},
                 Case{{false, true}, 10003, false}, Case{{false, true}, 20001, true},
                 Case{{true, false}, 20001, false}, Case{{true, false}, 10020, false}}) {
    PrefsHelper::hooks.challengeMode = [c] { return c.mode.challenge; };
    PrefsHelper::hooks.christmasMode = [c] { return c.mode.christmas; };
    EXPECT_EQ(helper.IsAnimalLevel(c.order), c.animal) << c.order << " " << c.mode.challenge << c.mode.christmas;
  }
  // The refused orders are absent from this list, so the range and mode checks have to come before
  // the loader. Id 7 appears although it has no asset, because that can be learned only by asking.
  EXPECT_EQ(loads, (std::vector<int>{4, 5, 7, 10004, 20002})) << "each level id loads once; order 7 has no level id";

  // The answer stays cached for the run, even when the asset changes.
  assets[4] = {{}, 0};
  EXPECT_TRUE(helper.IsAnimalLevel(3));
  helper.ClearAnimalLevelCache();
  EXPECT_FALSE(helper.IsAnimalLevel(3));
}

TEST_F(PrefsHelperTest, SetCurrentLevelIdLogsAndStores) {
  test::LogCapture log;
  helper.SetCurrentLevelId(12);
  EXPECT_EQ(helper.GetCurrentLevelId(), 12);
  EXPECT_EQ(log.Texts(LogLevel::Info), std::vector<std::string>{"set current level id: 12"});
}

// ---- Listener shortcuts ------------------------------------------------------------------------

struct Counter {
  // Keeps the keys in the order heard, so a duplicate or missing notification changes the
  // comparison as much as a wrong key does.
  std::vector<std::string> keys;
  void OnChange(const std::string& key) { keys.push_back(key); }
};

TEST_F(PrefsHelperTest, ShortcutsListenToTheirKeysUntilRemoved) {
  Counter member;
  std::vector<std::string> plain;
  auto record = [&](const std::string& key) { plain.push_back(key); };

  // Each shortcut exists in two forms: an object with a member function, removed by naming the
  // same pair again, and a callable, removed with the handle returned on adding. Both are
  // registered together to show that they do not displace each other.
  helper.AddCoinsNumListener(&member, &Counter::OnChange);
  helper.AddDonutsNumListener(&member, &Counter::OnChange);
  helper.AddUnlockLevelListener(5, &member, &Counter::OnChange);
  helper.AddStarsNumListener(5, &member, &Counter::OnChange);
  helper.AddWagmoorLevelRewardListener(6, &member, &Counter::OnChange);
  helper.AddSnowNumListener(&member, &Counter::OnChange);
  auto coins = helper.AddCoinsNumListener(record);
  auto donuts = helper.AddDonutsNumListener(record);
  auto unlock = helper.AddUnlockLevelListener(5, record);
  auto stars = helper.AddStarsNumListener(5, record);
  auto wagmoor = helper.AddWagmoorLevelRewardListener(6, record);
  auto snow = helper.AddSnowNumListener(record);

  // Six shortcuts match seven keys because the snow listener hears both the spend and the collect
  // count. Removing it must therefore detach it from both.
  const std::vector<std::string> writes{"coins_num",
                                        "donuts_count",
                                        "is_level_unlocked_5",
                                        "level_stars_5",
                                        "wagmoor_reward_get_status_6",
                                        "christmas_total_spend_count",
                                        "christmas_total_collect_count"};
  auto writeAll = [&] {
    for (const auto& key : writes) prefs.SetInt(key, 1);
    // This key differs from the watched one just in its order number. Hearing it would add an
    // eighth entry and break the comparison with writes.
    prefs.SetInt("is_level_unlocked_4", 1);  // a neighbouring order is not heard
  };
  writeAll();
  EXPECT_EQ(member.keys, writes);
  EXPECT_EQ(plain, writes);

  helper.RemoveCoinsNumListener(&member, &Counter::OnChange);
  helper.RemoveDonutsNumListener(&member, &Counter::OnChange);
  helper.RemoveUnlockLevelListener(5, &member, &Counter::OnChange);
  helper.RemoveStarsNumListener(5, &member, &Counter::OnChange);
  helper.RemoveWagmoorLevelRewardListener(6, &member, &Counter::OnChange);
  helper.RemoveSnowNumListener(&member, &Counter::OnChange);
  helper.RemoveCoinsNumListener(coins);
  helper.RemoveDonutsNumListener(donuts);
  helper.RemoveUnlockLevelListener(5, unlock);
  helper.RemoveStarsNumListener(5, stars);
  helper.RemoveWagmoorLevelRewardListener(6, wagmoor);
  helper.RemoveSnowNumListener(snow);
  member.keys.clear();
  plain.clear();
  // Repeats the same writes after removal. The first round proved that they reach the listeners,
  // so empty lists now mean the removals worked.
  writeAll();
  EXPECT_TRUE(member.keys.empty());
  EXPECT_TRUE(plain.empty());
}

TEST_F(PrefsHelperTest, BalanceListenersSeeTheNewBalanceInsideTheWrite) {
  std::vector<int> seen;
  helper.AddCoinsNumListener([&](const std::string&) { seen.push_back(helper.GetCoins()); });
  helper.AddDonutsNumListener([&](const std::string&) { seen.push_back(helper.GetDonuts()); });
  helper.AddCoins(40);
  // No level lookup hook is installed here, and the spend is still expected to succeed.
  ASSERT_TRUE(helper.MinusCoins(15, Type::Spin));
  helper.AddDonuts(8);
  ASSERT_TRUE(helper.SpendDonuts(3));
  // The values are the balances after each step: 40, then 40 - 15 = 25 for coins, and 8, then 8 -
  // 3 = 5 for donuts. A listener called before the store changed would have seen the older
  // numbers.
  EXPECT_EQ(seen, (std::vector<int>{40, 25, 8, 5}));
}

}  // namespace
}  // namespace bubble
