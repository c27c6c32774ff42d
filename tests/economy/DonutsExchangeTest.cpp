// The donut exchange: the first choice and its limits by balance and cap, choosing with the
// buttons, paying with its reports, and the refusals (nothing chosen, coins gone meanwhile).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/prefs/PrefsHelper.h"
#include "economy/DonutsExchangeDialog.h"
#include "engine/Button.h"
#include "tests/economy/EconomyFixture.h"

namespace bubble {
namespace {

using test::EconomyFixture;

// Drives the exchange dialog with balances that OpenWith puts in the settings store before the
// dialog appears. A test then changes the choice through the buttons, confirms or closes, and
// reads the outcome from the balances and the recorded native calls. The expected numbers rest on
// 100 donuts a coin, at most 100 coins an exchange and a donut balance that ends at 99999.
class DonutsExchangeTest : public EconomyFixture {
 protected:
  DonutsExchangeDialog* OpenWith(int coins, int donuts) {
    PrefsHelper::Instance().AddCoins(coins);
    PrefsHelper::Instance().AddDonuts(donuts);
    DonutsExchangeDialog* dialog = DonutsExchangeDialog::Show();
    EXPECT_TRUE(RunUntilIdle());
    return dialog;
  }
  // Hands the object straight to OnClick instead of tapping the screen, so a press is delivered
  // even when the button is not interactable.
  void Press(DonutsExchangeDialog* dialog, const char* name) { dialog->OnClick(Named(dialog, "Panel/" + std::string(name))); }
  bool Closed() { return RunUntilIdle() && manager->IsCurrentLayer("Map"); }
};

TEST_F(DonutsExchangeTest, TheFirstChoiceFollowsTheBalancesAndTheCap) {
  struct Case {
    int coins, donuts;
    int coinsCount, donutsCount;
    bool minus, add;
  };
  const std::vector<Case> cases{
      {0, 0, 0, 0, false, false},        // nothing to pay with: add needs coins below the balance
      {250, 0, 1, 100, true, true},
      {5, 99950, 1, 49, true, false},    // only 49 donuts fit under the cap
      {10, 99999, 0, 0, false, false},   // at the cap
      {1, 0, 1, 100, true, false},       // one coin: nothing more to add
  };
  for (const Case& c : cases) {
    // OpenWith adds to whatever balance is there, so each case needs an empty store; without it
    // the second case's 250 coins would still count in the third.
    engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory());
    DonutsExchangeDialog* dialog = OpenWith(c.coins, c.donuts);
    ASSERT_NE(dialog, nullptr);
    const std::string at = std::to_string(c.coins) + " coins, " + std::to_string(c.donuts) + " donuts";
    EXPECT_EQ(dialog->coinsCount, c.coinsCount) << at;
    EXPECT_EQ(dialog->donutsCount, c.donutsCount) << at;
    // Minus is live once a single coin is chosen, so the choice can go back down to zero.
    EXPECT_EQ(dialog->coinsMinus->interactable(), c.minus) << at;
    EXPECT_EQ(dialog->coinsAdd->interactable(), c.add) << at;
    EXPECT_EQ(Text(dialog->gameObject(), "Panel/DonutsGot/Count"), std::to_string(c.donutsCount)) << at;
    Press(dialog, "Close");
    EXPECT_TRUE(Closed()) << at;
  }
}

TEST_F(DonutsExchangeTest, ChoosingUpToAHundredCoinsAndPaying) {
  DonutsExchangeDialog* dialog = OpenWith(250, 0);
  ASSERT_NE(dialog, nullptr);
  TapIn(dialog, "Panel/Add");
  EXPECT_EQ(dialog->coinsCount, 2);
  // From 2 coins, 98 presses reach the limit and the other 22 must change nothing, although they
  // bypass the disabled button.
  for (int i = 0; i < 120; ++i) Press(dialog, "Add");
  EXPECT_EQ(dialog->coinsCount, 100);
  EXPECT_EQ(dialog->donutsCount, 10000);
  EXPECT_FALSE(dialog->coinsAdd->interactable());
  Press(dialog, "Minus");
  EXPECT_EQ(dialog->donutsCount, 9900);

  Press(dialog, "OK");
  EXPECT_TRUE(Closed());
  // 99 coins are left chosen after the minus: 250 - 99 = 151 coins, and 99 * 100 = 9900 donuts.
  EXPECT_EQ(PrefsHelper::Instance().GetCoins(), 151);
  EXPECT_EQ(PrefsHelper::Instance().GetDonuts(), 9900);
  EXPECT_EQ(Statistics("bubble_donuts_receive"), (std::vector<std::vector<std::string>>{{"9900", "2", "99"}}));
  const auto received = Events("bubble_donuts_receive");
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0]["donuts_get"], 9900);
  EXPECT_EQ(received[0]["donuts_way"], "金币兑换");
  EXPECT_EQ(received[0]["donuts_coin"], 99);
}

TEST_F(DonutsExchangeTest, NothingIsPaidOrReportedForNoCoinsOrCoinsGoneMeanwhile) {
  DonutsExchangeDialog* dialog = OpenWith(0, 0);
  Press(dialog, "OK");
  EXPECT_TRUE(Closed());

  dialog = OpenWith(30, 0);
  // The dialog opens with 1 coin chosen, so nine presses make 10.
  for (int i = 0; i < 9; ++i) Press(dialog, "Add");
  ASSERT_EQ(dialog->coinsCount, 10);
  ASSERT_TRUE(PrefsHelper::Instance().MinusCoins(25, PrefsHelper::CoinMinusType::Skill));  // spent elsewhere
  Press(dialog, "OK");
  EXPECT_TRUE(Closed());
  // With 30 - 25 = 5 coins left the chosen 10 can't be paid. The whole exchange is refused; the 5
  // coins are not swapped for a smaller amount.
  EXPECT_EQ(PrefsHelper::Instance().GetCoins(), 5);
  EXPECT_EQ(PrefsHelper::Instance().GetDonuts(), 0);
  EXPECT_TRUE(Statistics("bubble_donuts_receive").empty());
  EXPECT_TRUE(Events("bubble_donuts_receive").empty());
}

}  // namespace
}  // namespace bubble
