/*
 * Checks how a level order is turned into a level id and when a level counts as hard. Each test
 * fills its own GameData, so no state passes between them. The maps give different ids for the
 * same or neighbouring orders, so the id in an answer shows which map it came from. Failed
 * look-ups are logged as errors, which the tests capture.
 */
#include "core/common/GameData.h"

#include <gtest/gtest.h>

#include "tests/fixtures/LogCapture.h"

namespace bubble {
namespace {

using engine::LogLevel;

// Order 10001 is in both the normal and the challenge map, and the Christmas keys lie one below
// the orders they serve.
void FillMaps(GameData& hub) {
  hub.levelOrder = {{1, 0}, {5, 40}, {10001, 77}, {20002, 88}};
  hub.challengeLevelOrder = {{10001, 501}, {3, 503}};
  hub.christmasLevelID = {{20000, 601}, {4, 604}, {10000, 699}};
}

struct OrderCase {
  const char* name;
  bool challenge;
  bool christmas;
  std::int32_t order;  // 1-based
  std::int32_t level;
};

TEST(GameDataTest, OrderToLevelLooksInTheMapsOfTheMode) {
  // Order 20001 reads Christmas key 20000 and gives 601; in Christmas mode order 5 reads key 4 and
  // gives 604. With both modes on, 10001 would find 699 under Christmas key 10000, but the
  // challenge map's 501 wins.
  const OrderCase cases[] = {
      {"normal order", false, false, 1, 0},
      {"challenge order above 10000 outside challenge mode", false, false, 10001, 501},
      {"challenge map lacks it: the normal order answers", false, false, 5, 40},
      {"challenge mode, order the challenge map lacks", true, false, 5, 40},
      {"challenge mode, order the challenge map has", true, false, 3, 503},
      {"challenge order not used outside challenge mode", false, false, 3, GameData::kNoLevelId},
      {"Christmas order above 20000 reads key order - 1", false, false, 20001, 601},
      {"Christmas mode reads key order - 1", false, true, 5, 604},
      {"Christmas ids lack it: the normal order answers", false, false, 20002, 88},
      {"both modes on: the challenge map comes first", true, true, 10001, 501},
  };
  for (const auto& c : cases) {
    GameData hub;
    FillMaps(hub);
    hub.challengeLevel = c.challenge;
    hub.christmasLevel = c.christmas;
    test::LogCapture log;
    EXPECT_EQ(hub.OrderToLevel(c.order), c.level) << c.name;
  }
}

TEST(GameDataTest, OrderNoMapKnowsIsLoggedAndNamesNoLevel) {
  GameData hub;
  FillMaps(hub);
  test::LogCapture log;
  EXPECT_EQ(hub.OrderToLevel(2), GameData::kNoLevelId);
  // This is the lowest 32-bit value, written as a subtraction because 2147483648 does not fit an
  // int literal.
  EXPECT_EQ(hub.OrderToLevel(-2147483647 - 1), GameData::kNoLevelId);
  ASSERT_EQ(log.Count(LogLevel::Error), 2);
  EXPECT_NE(log.Texts(LogLevel::Error)[0].find("order 2"), std::string::npos);
}

TEST(GameDataTest, LevelIsHardWhenItsDifficultyIsAboveZero) {
  GameData hub;
  hub.levelDifficulty = {{1, 0}, {2, 1}, {3, -1}, {4, 3}};
  test::LogCapture log;
  EXPECT_FALSE(hub.IsLevelHard(1));
  EXPECT_TRUE(hub.IsLevelHard(2));
  EXPECT_FALSE(hub.IsLevelHard(3));
  EXPECT_TRUE(hub.IsLevelHard(4));
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  // A level without a difficulty counts as not hard, but unlike the known levels above it logs an
  // error.
  EXPECT_FALSE(hub.IsLevelHard(9));
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace bubble
