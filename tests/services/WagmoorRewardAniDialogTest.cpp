// The treasure dialog of a cash-reward answer: what it shows when, that its timed close closes
// this dialog and nothing above it, and that it refuses what it cannot show.

#include "services/sdk/WagmoorRewardAniDialog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "core/tables/GameTables.h"
#include "core/texts/LanguageHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "engine/SettingsStore.h"
#include "engine/Text.h"
#include "services/sdk/SdkComponents.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/fixtures/LayerFixture.h"

namespace bubble {
namespace {

using ::testing::ElementsAre;

class WagmoorRewardAniDialogTest : public test::LayerFixture {
 protected:
  // The in-memory store goes in first, because the cash and the symbol set below would otherwise
  // land in the store it replaces. The language is fixed since the tests compare whole English
  // texts.
  WagmoorRewardAniDialogTest() {
    engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory());
    SdkComponents::Register();
    GameTables::LoadLanguageTable();
    LanguageHelper::SetCurrentLanguage(Language::English);
    Cash("10");
    engine::SettingsStore::Shared().SetString(PrefsKeyDef::WAGMOORSDK_LOCALWAGMOORCURRENCYFLAG, "$");
  }
  // Leaves an empty store behind, so the cached cash and symbol do not carry over into later
  // tests.
  ~WagmoorRewardAniDialogTest() override { engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory()); }

  static void Cash(const char* value) {
    engine::SettingsStore::Shared().SetString(PrefsKeyDef::WAGMOORSDK_LOCALWAGMOORCASH, value);
  }
  void Seconds(double s) { StepFrames(static_cast<int>(s / test::kFrame + 0.5)); }
  static std::string TextOf(const engine::Handle<engine::Text>& t) { return t ? t->text() : "<none>"; }
  // Looks only at the object's own switch, so a text under a hidden parent can still count as
  // shown.
  static bool Shown(const engine::Handle<engine::Text>& t) { return t && t->gameObject()->activeSelf(); }
  // Compares addresses without reading through the pointer, so it may also be asked about a dialog
  // that is already destroyed.
  bool OnStack(const LayerMain* layer) const {
    for (LayerMain* l : manager->LayerStack())
      if (l == layer) return true;
    return false;
  }
};

TEST_F(WagmoorRewardAniDialogTest, ACashTreasureShowsTheBalanceBeforeThenAfterAndClosesAfterFourSeconds) {
  WagmoorRewardAniDialog* d = WagmoorRewardAniDialog::Show(1, "1.50");
  ASSERT_NE(d, nullptr);
  // The raw pointer cannot tell when the dialog is destroyed; the handle can, and the last checks
  // depend on it.
  engine::Handle<WagmoorRewardAniDialog> dialog(d);
  StepFrames(1);
  // The cached 10 already includes the reward, so the dialog first shows 10 minus 1.50.
  EXPECT_EQ(TextOf(d->MoneyTextInMoneyIcon), "$8.50") << "the balance before the reward";
  EXPECT_EQ(TextOf(d->MoneyTextInTreasure), "$1.50");
  EXPECT_FALSE(Shown(d->Des));
  EXPECT_FALSE(Shown(d->DollarText));
  EXPECT_TRUE(d->MoneyIcon->activeSelf());

  Seconds(1.55);
  EXPECT_TRUE(Shown(d->Des));
  EXPECT_EQ(TextOf(d->Des), "Congratulations!\n \nYou won cash");
  EXPECT_EQ(TextOf(d->DollarText), "\n$1.50");
  EXPECT_EQ(TextOf(d->MoneyTextInMoneyIcon), "$8.50");

  Cash("11.5");  // the refresh after the reward came in meanwhile
  Seconds(1.5);
  // At about 3.05 s the badge shows the cache as it is now. Adding the reward back to the 8.50
  // would give $10.00 instead.
  EXPECT_EQ(TextOf(d->MoneyTextInMoneyIcon), "$11.50") << "the cached cash at 3 s";
  // The steps add up to 3.9 s here and to 4.1 s after the next one, on either side of the close.
  Seconds(0.85);
  EXPECT_TRUE(OnStack(d)) << "still open just before 4 s";
  Seconds(0.2);
  // The closing transition has to finish, and one more frame lets the destruction take place. From
  // here on d must not be used.
  ASSERT_TRUE(RunUntilIdle());
  StepFrames(1);
  EXPECT_FALSE(dialog) << "closed and destroyed";
  EXPECT_TRUE(Names().empty());
}

TEST_F(WagmoorRewardAniDialogTest, ACoinTreasureHidesTheBadgeAndClosesAfterThreeSeconds) {
  WagmoorRewardAniDialog* d = WagmoorRewardAniDialog::Show(2, "300");
  ASSERT_NE(d, nullptr);
  StepFrames(1);
  EXPECT_FALSE(d->MoneyIcon->activeSelf());
  EXPECT_TRUE(Shown(d->CoinTextInTreasure));
  EXPECT_FALSE(Shown(d->MoneyTextInTreasure));
  EXPECT_EQ(TextOf(d->CoinTextInTreasure), "300");
  // Open at 2.9 s and closing by 3.1 s: a coin treasure's time is a second shorter than a cash
  // one's.
  Seconds(2.9);
  EXPECT_TRUE(OnStack(d));
  Seconds(0.2);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_TRUE(Names().empty());
}

TEST_F(WagmoorRewardAniDialogTest, TheTimedCloseLeavesADialogOpenedAboveIt) {
  test::RecDialog* top = MakeLayer<test::RecDialog>("Top");
  WagmoorRewardAniDialog* d = WagmoorRewardAniDialog::Show(2, "5");
  ASSERT_TRUE(RunUntilIdle());
  Seconds(1);
  manager->PushLayer("Top");
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_THAT(Names(), ElementsAre("WagmoorRewardAniDialog", "Top"));
  // With the second before the push this makes at least 3.2 s, so the treasure's time runs out
  // while it lies under the other dialog.
  Seconds(2.2);
  ASSERT_TRUE(RunUntilIdle());
  StepFrames(1);
  EXPECT_THAT(Names(), ElementsAre("Top")) << "the treasure closed itself, not the dialog on top";
  EXPECT_EQ(manager->GetCurrentLayer(), top);
  (void)d;
}

TEST_F(WagmoorRewardAniDialogTest, ATreasureQueuedBehindATransitionStartsItsTimeWhenItShows) {
  MakeLayer<test::RecLayer>("Base");
  MakeLayer<test::RecDialog>("First");
  manager->PushLayer("Base");
  ASSERT_TRUE(RunUntilIdle());
  manager->PushLayer("First");
  // The push of First is still running, so Show returns a dialog that exists but is not on the
  // stack yet.
  WagmoorRewardAniDialog* d = WagmoorRewardAniDialog::Show(2, "7");
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(OnStack(d)) << "its push waits for the running one";
  ASSERT_TRUE(RunUntilIdle());
  StepFrames(2);
  EXPECT_EQ(TextOf(d->CoinTextInTreasure), "7");
  // The wait behind First does not count: the dialog is still open here and gone after another
  // half second.
  Seconds(2.7);
  EXPECT_TRUE(OnStack(d)) << "three seconds from its own show";
  Seconds(0.5);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_THAT(Names(), ElementsAre("Base", "First"));
}

TEST_F(WagmoorRewardAniDialogTest, WhatCannotBeShownIsRefusedOrShownWithoutAnAmount) {
  test::LogCapture log;
  // An unknown type is refused before anything is pushed: null comes back, the stack stays empty
  // and one error is logged.
  EXPECT_EQ(WagmoorRewardAniDialog::Show(3, "1.00"), nullptr) << "a type with no timeline would never close";
  EXPECT_TRUE(Names().empty());
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);

  // An amount that is not a plain number is not passed on to the text, where its tags could act as
  // formatting. The dialog still opens with the symbol alone, and the balance is 10 minus 0. This
  // adds the second error.
  WagmoorRewardAniDialog* d = WagmoorRewardAniDialog::Show(1, "<color=#ff0000>9</color>");
  ASSERT_NE(d, nullptr);
  StepFrames(1);
  EXPECT_EQ(TextOf(d->MoneyTextInTreasure), "$");
  EXPECT_EQ(TextOf(d->MoneyTextInMoneyIcon), "$10.00") << "an unreadable reward counts as 0";
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

}  // namespace
}  // namespace bubble
