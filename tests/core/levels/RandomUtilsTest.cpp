/*
 * Checks the bag helpers: a bag is a plain vector that loses one item per random draw and throws
 * when drawn from while empty. The fixture reseeds the shared random source before each test so
 * that draws repeat, and the first test scripts the drawn index to pin down how the gap is filled.
 */
#include "core/levels/RandomUtils.h"

#include <algorithm>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/Random.h"

namespace bubble {
namespace {

class RandomUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Random::Shared().Seed(11); }
};

TEST_F(RandomUtilsTest, DrawTakesTheItemAndMovesTheLastIntoItsPlace) {
  std::vector<char> bag = RandomUtils::CreateStack(std::vector<char>{'A', 'B', 'C', 'D'});
  // Scripted index 1 picks B; D, the last item, moves into slot 1, giving A, D, C. Removal
  // therefore does not keep the order.
  engine::Random::Shared().ScriptInts({1});
  EXPECT_EQ(RandomUtils::RandomDrawFromStack(bag), 'B');
  EXPECT_EQ(bag, (std::vector<char>{'A', 'D', 'C'}));
}

TEST_F(RandomUtilsTest, SingleItemBagEmptiesAndThenRefusesToDraw) {
  std::vector<int> bag = RandomUtils::CreateStack(std::vector<int>{7});
  EXPECT_EQ(RandomUtils::RandomDrawFromStack(bag), 7);
  EXPECT_TRUE(bag.empty());
  EXPECT_THROW(RandomUtils::RandomDrawFromStack(bag), std::out_of_range);
}

TEST_F(RandomUtilsTest, DrawingEverythingGivesEachItemOnce) {
  const std::vector<int> items = {3, 1, 4, 15, 9, 2, 6};
  std::vector<int> bag = RandomUtils::CreateStack(items);
  std::vector<int> drawn;
  while (!bag.empty()) drawn.push_back(RandomUtils::RandomDrawFromStack(bag));
  // The draw order is random, so both sides are sorted; a lost or repeated item would still show.
  std::vector<int> sortedItems = items;
  std::sort(sortedItems.begin(), sortedItems.end());
  std::sort(drawn.begin(), drawn.end());
  EXPECT_EQ(drawn, sortedItems);
}

TEST_F(RandomUtilsTest, RemoveOutsideTheBagThrowsAndKeepsIt) {
  std::vector<int> bag = {1, 2};
  EXPECT_THROW(RandomUtils::RemoveFromStack(2, bag), std::out_of_range);
  EXPECT_THROW(RandomUtils::RemoveFromStack(-1, bag), std::out_of_range);
  EXPECT_EQ(bag, (std::vector<int>{1, 2}));
  RandomUtils::RemoveFromStack(1, bag);
  EXPECT_EQ(bag, (std::vector<int>{1}));
}

TEST_F(RandomUtilsTest, SizedStackStartsEmpty) {
  std::vector<int> bag = RandomUtils::CreateStack<int>(8);
  EXPECT_TRUE(bag.empty());
  EXPECT_GE(bag.capacity(), 8u);
  // A negative size gives an empty bag, not an exception.
  EXPECT_TRUE(RandomUtils::CreateStack<int>(-3).empty());
}

}  // namespace
}  // namespace bubble
