/*
 * Runs the game's formulas and key look-ups against tables of inputs and expected answers. Values
 * just inside and outside each limit are listed, so a moved limit shows up as a named row.
 * Functions that draw random numbers get their draws from a script, and those that read saved
 * values get a store held in maps. Log lines are captured for the whole of each test.
 */
#include "core/common/MathHelper.h"

#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "engine/Device.h"
#include "engine/Random.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/fixtures/TempAssets.h"

namespace bubble {
namespace {

using engine::LogLevel;

// Stands behind the functions that read and write saved values. The maps are public so that tests
// can preset keys and look at what was written; texts can only be set directly.
class MapStore : public MathHelperStore {
 public:
  int GetInt(std::string_view key, int fallback) const override {
    // The fallback is for absent keys only, so a stored 0 comes back as 0. The view is copied into
    // a string because this map's find needs its own key type.
    auto it = ints.find(std::string(key));
    return it == ints.end() ? fallback : it->second;
  }
  void SetInt(std::string_view key, int value) override { ints[std::string(key)] = value; }
  std::string GetString(std::string_view key, std::string_view fallback) const override {
    auto it = texts.find(std::string(key));
    return it == texts.end() ? std::string(fallback) : it->second;
  }
  std::map<std::string, int> ints;
  std::map<std::string, std::string> texts;
};

class MathHelperTest : public ::testing::Test {
 protected:
  // The generator is shared by the process, so it is put back to one fixed seed after each test.
  void TearDown() override { engine::Random::Shared().Seed(5489u); }
  // Queues the results of the coming integer draws, in order, so that a test can pick the outcome
  // of a chance.
  static void Script(std::deque<int> draws) { engine::Random::Shared().ScriptInts(std::move(draws)); }
  test::LogCapture log;
};

TEST_F(MathHelperTest, ScoreFormulas) {
  // Three hits give 30, and each further one adds 10 more than the one before it: 20, 30, 40 and
  // so on. Ten hits give 30 + 350 = 380.
  const std::pair<int, int> hits[] = {{3, 30}, {4, 50}, {5, 80}, {6, 120}, {10, 380}};
  for (auto [count, score] : hits) EXPECT_EQ(MathHelper::GetScoreByHit(count), score) << count;
  EXPECT_EQ(MathHelper::GetScoreByDrop(7), 700);
  EXPECT_EQ(MathHelper::GetScoreByRemain(4), 1200);
  // Sums that would leave the int range saturate rather than wrap.
  EXPECT_EQ(MathHelper::GetScoreByHit(1'000'000), std::numeric_limits<int>::max());
  // Each remaining bubble is worth 300, as 4 give 1200, so the largest int would overflow unless
  // the result is held at the limit.
  EXPECT_EQ(MathHelper::GetScoreByRemain(std::numeric_limits<int>::max()), std::numeric_limits<int>::max());
  EXPECT_EQ(MathHelper::GetEndGrade(45), 0);
  EXPECT_EQ(MathHelper::GetEndGrade(92), 2);
}

TEST_F(MathHelperTest, StarsCountTheFirstThreeThresholdsReached) {
  test::TempAssets assets;
  // The thresholds are unsorted and one too many on purpose. A score of 250 reaches 100 and 200
  // and gets two stars, and 99 gets none although it passes the fourth value, 50.
  assets.Write("Configs/Levels/12.json", R"({"stars": [100, 300, 200, 50]})");
  assets.Write("Configs/Levels/13.json", R"({"stars": []})");
  assets.Write("Configs/Levels/14.json", R"({"stars": [500]})");
  GameData hub;
  // The function takes an order counted from 0 while these keys count from 1, so order 0 finds
  // level 12 and order 3 finds level 99, which has no file.
  hub.levelOrder = {{1, 12}, {2, 13}, {3, 14}, {4, 99}};
  const struct {
    int order;
    int score;
    int stars;
  } cases[] = {{0, 99, 0},  {0, 100, 1}, {0, 250, 2}, {0, 300, 3}, {0, 100000, 3},  // fourth threshold ignored
               {1, 5000, 0},                                                      // no thresholds
               {2, 499, 0}, {2, 500, 1},                                          // a single threshold
               {3, 5000, 0}};                                                     // no asset
  for (const auto& c : cases) EXPECT_EQ(MathHelper::GetLevelStarsNum(c.order, c.score, hub), c.stars) << c.order << " " << c.score;
  // Adding one to this order would overflow, so it must be answered with no stars instead.
  EXPECT_EQ(MathHelper::GetLevelStarsNum(std::numeric_limits<int>::max(), 0, hub), 0);
}

TEST_F(MathHelperTest, DropTipChecksTheRecordOfTheCurrentLevelFirst) {
  MapStore store;
  // The record is kept per level: the current level's id, 7, becomes the end of the key
  // "level_record_7".
  store.ints["current_level_id"] = 7;
  store.ints["level_record_7"] = 12;
  // Equalling the record is not beating it, so 12 is graded like any other drop and the record
  // stays. With 13 the answer is 0, for a new record, and the store is updated.
  EXPECT_EQ(MathHelper::GetDropTip(12, store), 2);
  EXPECT_EQ(store.ints["level_record_7"], 12);
  EXPECT_EQ(MathHelper::GetDropTip(13, store), 0);
  EXPECT_EQ(store.ints["level_record_7"], 13);

  // A record of 20 is above all the drops below, so the plain grades show: 15 and up is 1, 10 and
  // up is 2, 5 and up is 3, and less is -1.
  store.ints["level_record_7"] = 20;
  const std::pair<int, int> grades[] = {{15, 1}, {14, 2}, {10, 2}, {9, 3}, {5, 3}, {4, -1}, {0, -1}};
  for (auto [drop, grade] : grades) EXPECT_EQ(MathHelper::GetDropTip(drop, store), grade) << drop;
  EXPECT_EQ(store.ints["level_record_7"], 20);

  MapStore fresh;  // no record, current level 0
  // A missing record and a missing level both count as 0, so a drop of 1 is already a record,
  // written under level 0. Checking 1 again then finds no new one.
  EXPECT_EQ(MathHelper::GetDropTip(1, fresh), 0);
  EXPECT_EQ(fresh.ints["level_record_0"], 1);
  EXPECT_FALSE(MathHelper::CheckRecord(1, fresh));
}

TEST_F(MathHelperTest, SkillChanceFollowsTheGradeAndNeverReadsOutsideTheTable) {
  const struct {
    int type;
    int grade;
    int draw;
    bool success;
  } cases[] = {{0, 3, 8, true},  {0, 3, 9, false}, {1, 1, 6, true},  {1, 1, 7, false}, {2, 2, 4, true},
               {0, 0, 0, false}, {3, 1, 0, false}, {-1, 1, 0, false}, {0, 4, 0, false}, {0, -1, 0, false}};
  // A draw wins when it is below the chance: type 0 at grade 3 wins with 8 and loses with 9. The
  // rows that must fail for their type or grade use a draw of 0, the best there is, so bad luck
  // cannot explain the failure.
  for (const auto& c : cases) {
    Script({c.draw});
    EXPECT_EQ(MathHelper::CheckSkillLevel(c.type, c.grade), c.success) << c.type << "/" << c.grade;
  }
}

TEST_F(MathHelperTest, SkillPriceByGradeAndNoPriceOutsideIt) {
  EXPECT_EQ(MathHelper::GetSkillPrice(0, 1), 100);
  EXPECT_EQ(MathHelper::GetSkillPrice(1, 2), 200);
  EXPECT_EQ(MathHelper::GetSkillPrice(2, 2), 250);
  // A price of 0 at grade 0 is a proper answer and logs nothing; only the four pairs outside the
  // table below are logged as errors.
  EXPECT_EQ(MathHelper::GetSkillPrice(2, 0), 0);
  for (auto [type, grade] : {std::pair{0, 3}, std::pair{0, -1}, std::pair{3, 0}, std::pair{-1, 1}}) {
    EXPECT_EQ(MathHelper::GetSkillPrice(type, grade), MathHelper::kNoPrice) << type << "/" << grade;
  }
  EXPECT_EQ(log.Count(LogLevel::Error), 4);
}

TEST_F(MathHelperTest, SkillTexts) {
  struct Row {
    int type;
    SuperPower power;
    const char* name;
    const char* description;
    const char* upgrade;
    const char* unlock;
    const char* reward;
    const char* teach;
    const char* level;
  };
  // Types count from 0 but the numbered keys from 1, so type 1 reads "SkillBubble_Name2". Type 0
  // is a real skill although it maps to no power. The blank before each level number is part of
  // the expected text.
  const Row rows[] = {
      {0, SuperPower::None, "SkillBubble_Name1", "SkillBubble_Description1", "SkillBubble_upgrade1",
       "SkillBubble_levelunlock1", "Reward_Bicolor", "", " 5"},
      {1, SuperPower::Lightning, "SkillBubble_Name2", "SkillBubble_Description2", "SkillBubble_upgrade2",
       "SkillBubble_levelunlock2", "Reward_Lightning", "Teach_Lightning", " 30"},
      {2, SuperPower::BlackHole, "SkillBubble_Name3", "SkillBubble_Description3", "SkillBubble_upgrade3",
       "SkillBubble_levelunlock3", "Reward_Black_Hole", "Teach_Black_Hole", " 50"},
      {3, SuperPower::None, "", "", "", "", "", "", ""},
      {-1, SuperPower::None, "", "", "", "", "", "", ""},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(MathHelper::SkillTypeToPower(r.type), r.power) << r.type;
    EXPECT_EQ(MathHelper::SkillTypeToString(r.type), r.name) << r.type;
    EXPECT_EQ(MathHelper::SkillTypeToDescriptionString(r.type), r.description) << r.type;
    EXPECT_EQ(MathHelper::SkillTypeToUpgradeString(r.type), r.upgrade) << r.type;
    EXPECT_EQ(MathHelper::SkillTypeToUnlockKey(r.type), r.unlock) << r.type;
    EXPECT_EQ(MathHelper::SkillTypeToRewardKey(r.type), r.reward) << r.type;
    EXPECT_EQ(MathHelper::SkillTypeToTeachKey(r.type), r.teach) << r.type;
    EXPECT_EQ(MathHelper::SkillTypeToLevel(r.type), r.level) << r.type;
  }
}

TEST_F(MathHelperTest, OfferAndRewardKeys) {
  const struct {
    int type;
    const char* title;
    const char* description;
  } offers[] = {
      {0, "BubbleBuy_DescriptionTitle_Bomb", "BubbleBuy_Description_Bomb"},
      {1, "BubbleBuy_DescriptionTitle_Beam", "BubbleBuy_Description_Beam"},
      {2, "BubbleBuy_DescriptionTitle_ExtendedMag", "BubbleBuy_Description_ExtendedMag"},
      {3, "BubbleBuy_DescriptionTitle_ExtendedMag", "BubbleBuy_Description_ExtendedMag_Recovery"},
      {4, "BubbleBuy_DescriptionTitle_Pinwheel", "BubbleBuy_Description_Pinwheel"},
      {5, "BubbleBuy_DescriptionTitle_Brush", "BubbleBuy_Description_Brush"},
      {7, "Dialog", ""},
      {-1, "Dialog", ""},
  };
  // Types 2 and 3 share a title and differ only in their description, so neither text alone
  // identifies the offer. Types outside the table fall back to the title "Dialog".
  for (const auto& o : offers) {
    EXPECT_EQ(MathHelper::BubbleBuyTypeToString(o.type), o.title) << o.type;
    EXPECT_EQ(MathHelper::DescriptionTypeToString(o.type), o.description) << o.type;
  }
  const std::pair<int, const char*> rewards[] = {{0, ""},
                                                 {1, "Reward_Developing"},
                                                 {2, "Normal_adsnotready"},
                                                 {3, "Reward_Get_newreward"},
                                                 {4, "Wagmoor_loading"},
                                                 {5, ""}};
  for (auto [type, key] : rewards) EXPECT_EQ(MathHelper::RewardTypeToString(type), key) << type;
}

TEST_F(MathHelperTest, StoreAmountsAndCodes) {
  const struct {
    const char* name;
    int coins;
    const char* code;
  } items[] = {{"1", 15, "1"},         {"2", 50, "2"},          {"3", 160, "3"},
               {"4", 400, "4"},        {"5", 1200, "5"},        {"6", 2500, "6"},
               {"Pack1", 0, "7"},      {"NoAds", 0, "8"},       {"PackChristmas", 0, "9"},
               {"PackChristmasDaily", 0, "10"}, {"7", 0, "0"},  {"", 0, "0"}};
  // The names "1" to "6" give coins and are their own codes. The packs and the advert removal give
  // no coins but have codes 7 to 10, while an unknown name such as "7" gets code "0", so a code of
  // "7" means "Pack1" and not the name "7".
  for (const auto& i : items) {
    EXPECT_EQ(MathHelper::GetBuyCoin(i.name), i.coins) << i.name;
    EXPECT_EQ(MathHelper::BuyIDToStatistics(i.name), i.code) << i.name;
  }
}

TEST_F(MathHelperTest, ProductPrices) {
  const std::pair<const char*, float> prices[] = {
      {"glenmarrow.iap1", 0.99f},          {"glenmarrow.iap6", 94.99f},       {"glenmarrow.pack1", 9.99f},
      {"glenmarrow.bank2", 6.99f},         {"glenmarrow.noads", 1.99f},       {"glenmarrow.xmas1", 9.99f},
      {"glenmarrow.xmas2", 2.99f},         {"brindlemoss.iap4", 17.99f},      {"corvellan.pack1", 9.99f},
      {"brindlemoss.pack3", 2.99f},        {"brindlemoss.socks2", 17.99f},    {"brindlemoss.bank3.sp", 9.99f},
      {"brindlemoss.christmas.pack2", 2.99f}, {"glenmarrow.iap7", 0.f},       {"", 0.f},
  };
  // A product the table does not list costs 0, as "glenmarrow.iap7" shows, so 0 has to be read as
  // unknown and not as free.
  for (auto [product, price] : prices) EXPECT_FLOAT_EQ(MathHelper::GetBuyPrice(product), price) << product;

  // Every recommended offer is priced in the reporting table at its offer price.
  for (int i = 0; i < 5; ++i) {
    const auto product = MathHelper::GetRecommendItemID(i);
    // The id is optional, so the test must stop here before it is dereferenced if an offer has
    // none.
    ASSERT_TRUE(product) << i;
    EXPECT_FLOAT_EQ(MathHelper::GetBuyPrice(*product), MathHelper::GetRecommendItemPrice(i)) << *product;
  }
  EXPECT_EQ(MathHelper::GetRecommendItemID(0), "glenmarrow.noads");
  EXPECT_EQ(MathHelper::GetRecommendItemID(4), "glenmarrow.xmas1");
  // Indexes on either side of 0 to 4 give no id, and the price for an index past the end is 0.
  EXPECT_FALSE(MathHelper::GetRecommendItemID(5));
  EXPECT_FALSE(MathHelper::GetRecommendItemID(-1));
  EXPECT_FLOAT_EQ(MathHelper::GetRecommendItemPrice(5), 0.f);
}

TEST_F(MathHelperTest, PiggyBankCapacity) {
  const struct {
    int level;
    int normal;
    int raised;
  } cases[] = {{-1, 30, 30}, {1, 30, 30}, {2, 110, 110}, {3, 200, 400}, {4, 300, 600}, {9, 300, 600}};
  // The raised capacity is double the normal one, but only from level 3 on: 200 becomes 400, while
  // level 2 stays at 110. Levels below 1 count as 1 and levels above 4 as 4.
  for (const auto& c : cases) {
    EXPECT_EQ(MathHelper::GetBankTotalGems(c.level), c.normal) << c.level;
    EXPECT_EQ(MathHelper::GetBankTotalGems(c.level, true), c.raised) << c.level;
  }
}

TEST_F(MathHelperTest, AdvertCoinMultiplier) {
  // The rows sit on both sides of each limit: draws up to 59 give one, 60 to 89 two, and 90 and
  // above three times the coins.
  const std::pair<int, int> cases[] = {{0, 1}, {59, 1}, {60, 2}, {89, 2}, {90, 3}, {99, 3}};
  for (auto [draw, multiplier] : cases) {
    Script({draw});
    EXPECT_EQ(MathHelper::GetRnadomADCoins(), multiplier) << draw;
  }
}

TEST_F(MathHelperTest, DailyRewardDay) {
  MapStore store;
  // With nothing saved, the first day is 1, whatever the date.
  EXPECT_EQ(MathHelper::GetDailyRewardDay(store, "3/9/2024"), 1);
  store.ints["daily_reward_count"] = 4;
  store.texts["daily_reward"] = "3/9/2024";
  // The saved date equals today's, so the day stays at the saved count of 4. With another date, as
  // in the next line, it moves on to 5.
  EXPECT_EQ(MathHelper::GetDailyRewardDay(store, "3/9/2024"), 4);
  EXPECT_EQ(MathHelper::GetDailyRewardDay(store, "3/10/2024"), 5);
  store.ints["daily_reward_count"] = std::numeric_limits<int>::max();
  // One more than the largest int would wrap to a negative day, so the count stays where it is.
  EXPECT_EQ(MathHelper::GetDailyRewardDay(store, "3/10/2024"), std::numeric_limits<int>::max());

  EXPECT_EQ(MathHelper::DayToKey(1), "DailyReward_day1");
  EXPECT_EQ(MathHelper::DayToKey(7), "DailyReward_day7");
  // Keys exist for days 1 to 7 only. The day count above has no such limit, so a caller has to
  // bring it into that range first.
  EXPECT_EQ(MathHelper::DayToKey(0), "");
  EXPECT_EQ(MathHelper::DayToKey(8), "");
}

TEST_F(MathHelperTest, EventFormulas) {
  const std::pair<int, int> buff[] = {{0, 0}, {1, 2}, {2, 3}, {3, 5}, {4, 0}};
  for (auto [level, count] : buff) EXPECT_EQ(MathHelper::GetBuffBubbleCount(level), count) << level;
  // The argument is how many purchases are left, and the price rises as they run out: 5 coins from
  // 4 left upwards, 10 for 3 or 2, and 15 for the last.
  const std::pair<int, int> boss[] = {{0, 15}, {1, 15}, {2, 10}, {3, 10}, {4, 5}, {9, 5}};
  for (auto [left, coins] : boss) EXPECT_EQ(MathHelper::GetBuyBossPrice(left), coins) << left;
  // This reads the newest log line, which comes from the last row of the table above, so that row
  // has to stay 9 or this text must change with it.
  EXPECT_EQ(log.Texts(LogLevel::Info).back(), "can buy count: 9");

  // The apostrophe in the first key is the typographic one, not the ASCII sign, and must match
  // byte for byte. Groups outside 1 to 4 get the same key as group 5.
  const std::pair<int, const char*> groups[] = {{1, "Tournament_King’s"}, {2, "Tournament_Heroes"},
                                                {3, "Tournament_Wizards"}, {4, "Tournament_Knights"},
                                                {5, "Tournament_Squires"}, {0, "Tournament_Squires"}};
  for (auto [group, key] : groups) EXPECT_EQ(MathHelper::GetStarGroupKey(group), key) << group;
  const struct {
    int state;
    const char* title;
    const char* tip;
    const char* code;
  } changes[] = {{1, "Tournament_League_Promotion", "Tournament_Promotion", "1"},
                 {-1, "Tournament_League_Demotion", "Tournament_Demotion", "2"},
                 {0, "Tournament_League_Unchange", "Tournament_Unchange", "3"},
                 {2, "Tournament_League_Unchange", "Tournament_Unchange", "3"}};
  // Only 1 and -1 mean a change; other states, such as 2, are treated as unchanged. All three
  // functions must agree on this, so they are checked together.
  for (const auto& c : changes) {
    EXPECT_EQ(MathHelper::GetUpdateGroupKey(c.state), c.title) << c.state;
    EXPECT_EQ(MathHelper::GetUpdateGroupTipKey(c.state), c.tip) << c.state;
    EXPECT_EQ(MathHelper::GetStatisticsGroupIndex(c.state), c.code) << c.state;
  }
  const std::pair<int, const char*> tips[] = {{1, "LuckyBall_Tips_5th"}, {2, "LuckyBall_Tips_4th"},
                                              {3, "LuckyBall_Tips_3rd"}, {4, "LuckyBall_Tips_2nd"},
                                              {5, "LuckyBall_Tips_1st"}, {0, "LuckyBall_Tips_6th"},
                                              {6, "LuckyBall_Tips_6th"}};
  // The place in the key runs against the index: index 1 is the 5th and index 5 the 1st. Anything
  // outside 1 to 5 is the 6th.
  for (auto [index, key] : tips) EXPECT_EQ(MathHelper::GetPowerBallMatchKey(index), key) << index;
}

TEST_F(MathHelperTest, CashPrizesFromACashRow) {
  // The functions accept this local type, so they are templates that need only these member names,
  // and renaming a member here would break the build.
  struct CashRow {
    float one = 100, two = 50, three = 20, four = 10, five = 5, six = 1;
    float luckball1 = 1000, luckball2 = 200, luckball3 = 30, luckball4 = 4;
  } row;
  const std::pair<int, float> ranks[] = {{1, 100}, {2, 50}, {3, 20}, {4, 10}, {5, 5}, {6, 1}, {0, 0}, {7, 0}};
  for (auto [rank, cash] : ranks) EXPECT_FLOAT_EQ(MathHelper::GetCashValue(rank, row), cash) << rank;
  // The members count down as the matches go up: 3 matches read luckball4 and 6 read luckball1.
  // Counts outside 3 to 6 win nothing.
  const std::pair<int, float> matches[] = {{3, 4}, {4, 30}, {5, 200}, {6, 1000}, {2, 0}, {7, 0}};
  for (auto [count, cash] : matches) EXPECT_FLOAT_EQ(MathHelper::GetPowerBallCashValue(count, row), cash) << count;
}

TEST_F(MathHelperTest, SomeDayMovesByWholeDays) {
  // Noon UTC leaves half a day on either side. One day back is 29 February, as 2024 is a leap
  // year, and 305 days on is the last day of the year.
  const std::int64_t noonMarch1st2024 = 1709294400;
  EXPECT_EQ(MathHelper::GetSomeDay(noonMarch1st2024, 0), "3/1/2024");
  EXPECT_EQ(MathHelper::GetSomeDay(noonMarch1st2024, -1), "2/29/2024");
  EXPECT_EQ(MathHelper::GetSomeDay(noonMarch1st2024, 305), "12/31/2024");
  EXPECT_EQ(MathHelper::GetSomeDay(0, -1), "12/31/1969");
  // One second before the epoch belongs to the day before it. Division that rounds towards zero
  // would wrongly give 1 January 1970, so the day has to be rounded down.
  EXPECT_EQ(MathHelper::GetSomeDay(-1, 0), "12/31/1969");
}

TEST_F(MathHelperTest, WeightedDraw) {
  for (int draw : {0, 2, 4}) {
    Script({draw});
    EXPECT_EQ(MathHelper::GetRandomIndex(std::vector<int>{0, 0, 5}), 2) << draw;
  }
  // The weights 3, 0, 1 add up to 4. Draws 0 to 2 fall to index 0 and draw 3 to index 2; index 1
  // has no share and is passed over.
  const std::pair<int, int> cases[] = {{0, 0}, {2, 0}, {3, 2}};
  for (auto [draw, index] : cases) {
    Script({draw});
    EXPECT_EQ(MathHelper::GetRandomIndex(std::vector<int>{3, 0, 1}), index) << draw;
  }
  // An empty list also gives 0, which is no valid index there, so callers must check for emptiness
  // before using the result.
  EXPECT_EQ(MathHelper::GetRandomIndex(std::vector<int>{}), 0);
  EXPECT_EQ(MathHelper::GetRandomIndex(std::vector<int>{0, 0}), 0);
  Script({0});
  // The -5 counts as 0 and does not reduce the total, so both possible draws belong to index 1.
  EXPECT_EQ(MathHelper::GetRandomIndex(std::vector<int>{-5, 2}), 1);  // a negative weight never wins
  // Weights whose sum leaves the int range still draw inside the list.
  const int big = std::numeric_limits<int>::max();
  // The true sum is twice the largest int. The draw lies just below the first weight, so index 0
  // must win even though the sum does not fit.
  Script({big - 1});
  EXPECT_EQ(MathHelper::GetRandomIndex(std::vector<int>{big, big}), 0);
}

TEST_F(MathHelperTest, PercentChance) {
  // Two draws for two calls: at 30 percent, 29 is the last draw that wins and 30 the first that
  // loses.
  Script({29, 30});
  EXPECT_TRUE(MathHelper::GetProbability(30));
  EXPECT_FALSE(MathHelper::GetProbability(30));
}

TEST_F(MathHelperTest, Collections) {
  // Each occurrence of a listed value goes, the rest keep their order, and a listed value that
  // does not occur, like 5, is ignored.
  EXPECT_EQ(MathHelper::RemoveAll(std::vector<int>{1, 2, 3, 2, 4}, std::vector<int>{2, 5}), (std::vector<int>{1, 3, 4}));
  EXPECT_EQ(MathHelper::RemoveAll(std::vector<int>{}, std::vector<int>{1}), std::vector<int>{});

  std::map<int, int> src = {{1, 10}, {2, 20}};
  // Keys already in the target win: 2 keeps its 20 and the 99 is dropped, while the new key 3 is
  // added.
  MathHelper::MergeDic(src, std::map<int, int>{{2, 99}, {3, 30}});
  EXPECT_EQ(src, (std::map<int, int>{{1, 10}, {2, 20}, {3, 30}}));
}

TEST_F(MathHelperTest, RemoteVersionIsNotNewer) {
  const struct {
    const char* remote;
    const char* local;
    bool notNewer;
  } cases[] = {
      {"1.2.10", "1.2.9", false},
      {"1.2", "1.2.9", true},
      {"1.3", "1.10", true},       // parts compare as numbers
      {"1.2.9", "1.2.9", true},
      {"2.0", "1.9.9", false},
      {"1.2.1", "1.2", false},     // a missing local part counts as 0
      {"1.2.0", "1.2", true},
      {"01.02", "1.2", true},      // leading zeros do not matter
      {"99999999999999999999.0", "1.0", false},  // beyond any int, still a number
      {" 1.3 ", "1.2", false},     // blanks around the text are ignored
      {"", "1.2", true},           // not dotted numbers: no update
      {"abc", "1.2", true},
      {"1..2", "1.0", true},
      {"1.2.", "1.0", true},
      {"-1.2", "1.0", true},
      {"1.3", "", true},
      {"1.3", "v1.2", true},
  };
  // True means there is nothing newer to offer. "1.2.10" beats "1.2.9" because 10 and 9 are
  // compared as numbers. If either text is not a dotted number the answer is true as well, so a
  // malformed version cannot trigger an update.
  for (const auto& c : cases) EXPECT_EQ(MathHelper::CheckNumStr(c.remote, c.local), c.notNewer) << c.remote << " vs " << c.local;
}

TEST_F(MathHelperTest, DeviceFactsAndLanguageCodes) {
  engine::Device::Shared().SetModel("Pixel 7");
  EXPECT_EQ(MathHelper::GetDeviceModel(), "Pixel 7");
  EXPECT_FALSE(MathHelper::NeedAdjustForIPX());
  EXPECT_EQ(log.Count(LogLevel::Info), 1);
  EXPECT_FALSE(MathHelper::IsIpad());
  engine::Device::Install(nullptr);

  const std::pair<int, const char*> codes[] = {{0, "1"}, {1, "4"}, {2, "3"}, {3, "2"}, {4, "1"}, {5, "1"}, {-1, "1"}};
  // The codes run against the languages for 1 to 3, giving 4, 3 and 2. All other values tested
  // share the code "1", so that code does not tell them apart.
  for (auto [language, code] : codes) EXPECT_EQ(MathHelper::GetStatisticsIndex(language), code) << language;
}

}  // namespace
}  // namespace bubble
