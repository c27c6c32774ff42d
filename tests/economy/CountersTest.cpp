// The coin and donut counters: they follow every write of their balance, the coin counter moves
// between screens with its drawing order and store button, reports where a store visit comes
// from, and a missing counter is never touched.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "economy/CoinsController.h"
#include "economy/DonutsController.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/World.h"
#include "tests/economy/EconomyFixture.h"

namespace bubble {
namespace {

using test::EconomyFixture;
using EnterType = CoinsController::EnterType;

class CountersTest : public EconomyFixture {
 protected:
  // Reads the displayed text and not the stored balance, so a counter that missed a write is
  // noticed.
  std::string CoinsShown() const { return Text(counter->gameObject(), "Num"); }
};

TEST_F(CountersTest, CountersFollowEveryWriteOfTheirBalance) {
  ASSERT_NE(counter, nullptr);
  // The fixture supplies the coin counter, but the donut counter has to be added to a screen here.
  DonutsController* donuts = DonutsController::AddDonutsComponent(map->gameObject());
  ASSERT_NE(donuts, nullptr);
  PrefsHelper& balances = PrefsHelper::Instance();
  balances.AddCoins(40);
  balances.AddDonuts(7);
  StepFrames(1);  // the donut counter starts showing what is stored
  EXPECT_EQ(CoinsShown(), "40");
  EXPECT_EQ(Text(donuts->gameObject(), "Num"), "7");

  EXPECT_TRUE(balances.MinusCoins(15, PrefsHelper::CoinMinusType::Bomb));
  // No frame runs between the write and this check: 40 - 15 = 25 must be on display as soon as
  // MinusCoins returns, so the counter updates from within the write.
  EXPECT_EQ(CoinsShown(), "25");
  Prefs::Instance().SetInt(PrefsKeyDef::COINS_NUM, 3);  // a write from anywhere
  EXPECT_EQ(CoinsShown(), "3");
  EXPECT_TRUE(balances.SpendDonuts(5));
  EXPECT_EQ(Text(donuts->gameObject(), "Num"), "2");

  // Gone with its screen, a counter no longer listens, and the scene's counter reads null.
  engine::GameObject* screen = world.CreateObject("Screen", canvas->gameObject());
  // Both counters move to a throwaway screen, so destroying it takes both at once and leaves the
  // map alone.
  counter->SetParent(screen);
  donuts->gameObject()->SetParent(screen);
  world.DestroyImmediate(screen);
  EXPECT_EQ(Prefs::Instance().ListenerCount(PrefsKeyDef::COINS_NUM), 0u);
  EXPECT_EQ(Prefs::Instance().ListenerCount(PrefsKeyDef::DONUTS_COUNT), 0u);
  EXPECT_EQ(CoinsController::Instance(), nullptr);
  // With no counter left, this call and the write after it must simply do nothing. A listener left
  // behind would be called on a destroyed object.
  CoinsController::ShowOn(canvas->gameObject(), EnterType::Map, CoinsController::kNoLevel);
  balances.AddCoins(1);
}

TEST_F(CountersTest, TheCounterDrawsAboveItsScreenAndItsButtonIsOffOnTheStore) {
  StoreDialog* store = OpenStore();
  ASSERT_NE(store, nullptr);
  // Opening the store moves the one existing counter under it; no second counter is made.
  EXPECT_EQ(counter->gameObject()->parent(), store->gameObject());
  EXPECT_EQ(counter->canvas->sortingOrder(), store->sortingOrder + CoinsController::kSortingAboveParent);
  EXPECT_FALSE(counter->btn->interactable());

  // Moving back has to undo both effects: the drawing order now follows the map's, and the button
  // works again.
  CoinsController::ShowOn(map->gameObject(), EnterType::Map, CoinsController::kNoLevel);
  EXPECT_EQ(counter->canvas->sortingOrder(), map->sortingOrder + CoinsController::kSortingAboveParent);
  EXPECT_TRUE(counter->btn->interactable());
}

TEST_F(CountersTest, AStoreVisitFromTheMapReportsWhereItCameFrom) {
  TapIn(map, "Coins");
  // The store opens over several frames, so the checks wait until everything has settled.
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_TRUE(manager->IsCurrentLayer("StoreDialog"));
  // The statistics row carries the type's name, "Map", while the event and the payment helper
  // carry its display text.
  EXPECT_EQ(Statistics("bubble_shop_enter"), (std::vector<std::vector<std::string>>{{"", "Map", ""}}));
  const auto visits = Events("bubble_shop_enter");
  ASSERT_EQ(visits.size(), 1u);
  EXPECT_EQ(visits[0]["shop_entrance"], "大地图");
  EXPECT_EQ(PayCountHelper::GetShopEntrance(), "大地图");
}

TEST_F(CountersTest, EntryTypesHaveTheirAnalyticsTexts) {
  // Types 1 to 10 have texts of their own. 0 and values outside that range, such as 11 and -1,
  // share the text for an unknown type and do not raise.
  const std::vector<std::pair<int, std::string>> cases{
      {0, "未知类型(None)"}, {1, "大地图"},   {2, "炸弹购买"},     {3, "激光购买"},      {4, "泡泡补充购买"},
      {5, "失败弹框购买"},   {6, "升级技能"}, {7, "Boss挑战次数"}, {8, "收集转盘"},      {9, "风车购买"},
      {10, "大刷子购买"},    {11, "未知类型(None)"}, {-1, "未知类型(None)"}};
  for (const auto& [value, text] : cases)
    EXPECT_EQ(CoinsController::SwitchLogType(static_cast<EnterType>(value)), text) << value;

  // Revival is type 5, the failure dialog purchase in the table above, and the level number is
  // handed on as text.
  counter->SetStatisticsParam(EnterType::Revival, 58);
  EXPECT_EQ(counter->GetEnterType(), 5);
  EXPECT_EQ(counter->GetEnterLevel(), "58");
  EXPECT_EQ(counter->EnterTypeName(), "Revival");
  // kNoLevel becomes an empty string instead of its number, and the 58 from the call before does
  // not linger.
  counter->SetStatisticsParam(EnterType::Skill, CoinsController::kNoLevel);
  EXPECT_EQ(counter->GetEnterLevel(), "");
}

}  // namespace
}  // namespace bubble
