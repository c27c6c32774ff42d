// The events' one way of paying a reward: coins to the balance, boosters to the stored stock,
// nothing for an empty reward and nothing at all for one with a negative amount.

#include <gtest/gtest.h>

#include "core/prefs/PrefsHelper.h"
#include "events/ActivityReward.h"
#include "tests/events/EventClockFixture.h"

namespace bubble::test {
namespace {

class Rewards : public EventClockFixture {
 protected:
  Rewards() { prefs.SetInt(PrefsKeyDef::COINS_NUM, 50); }
  int Coins() const { return PrefsHelper::Instance().GetCoins(); }
  int Stock(const char* key) const { return prefs.GetInt(key, 0); }
};

TEST_F(Rewards, CoinsAndBoostersGoToTheirBalancesAndNothingElseMoves) {
  EXPECT_TRUE((ActivityReward{.coins = 100}).Pay(nullptr, false));
  EXPECT_EQ(Coins(), 150);
  EXPECT_EQ(Stock(PrefsKeyDef::BOMB_COUNT), 0);

  ActivityReward pack{.coins = 20, .bombs = 2};
  pack += ActivityReward{.beams = 1};
  EXPECT_TRUE(pack.Pay(nullptr, false));
  EXPECT_EQ(Coins(), 170);
  EXPECT_EQ(Stock(PrefsKeyDef::BOMB_COUNT), 2);
  EXPECT_EQ(Stock(PrefsKeyDef::BEAM_COUNT), 1);
}

TEST_F(Rewards, AnEmptyRewardPaysNothingAndANegativeOneIsRefusedWhole) {
  EXPECT_FALSE(ActivityReward{}.Pay(nullptr, false));
  EXPECT_FALSE((ActivityReward{.coins = 500, .bombs = -1}).Pay(nullptr, false));
  EXPECT_EQ(Coins(), 50);
  EXPECT_EQ(Stock(PrefsKeyDef::BOMB_COUNT), 0);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

}  // namespace
}  // namespace bubble::test
