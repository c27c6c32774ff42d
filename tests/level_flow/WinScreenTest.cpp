// The win screen in the game scene: a first and a repeat win (result, stars, unlock, once-only
// reward, donuts, event feeds), the follow-up queue's order, the piggy bank filling with its
// offer rule and breaking, the challenge and Christmas rewards, and every button.
//
// One level is played first so the scene has its board and top bar; later wins are shown by
// setting the current level and the top bar's score and pushing the window, as the board does.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/GameScoreManager.h"
#include "board/GameView.h"
#include "core/common/GameConfig.h"
#include "core/common/GameData.h"
#include "core/levels/LevelUtils.h"
#include "core/tables/BankData.h"
#include "core/tables/ChristmasLevelData.h"
#include "core/texts/LanguageHelper.h"
#include "core/common/TimeHelper.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "economy/PayCountHelper.h"
#include "economy/PiggyBankDialog.h"
#include "economy/PiggyBankHelper.h"
#include "economy/SpecialBubbleHelper.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Text.h"
#include "events/StarRankListController.h"
#include "events/christmas/ChristmasActivity.h"
#include "events/power_ball/PowerBallActivity.h"
#include "events/power_ball/PowerBallController.h"
#include "events/star_rank/StarRankActivity.h"
#include "launcher/Emitter.h"
#include "level_flow/CompleteWindow.h"
#include "level_flow/CompleteWindowAnimationEvent.h"
#include "services/JavaBridge.h"
#include "services/sdk/CompanySDKInterfaces.h"
#include "services/analytics/GameSensorsModel.h"
#include "tests/core/GameSceneFixture.h"
#include "tests/level_flow/WinScreenFixture.h"

namespace bubble {
namespace {

using test::kClickFrames;

using WinScreenTest = test::WinScreenFixture;

// Pushing the window already records the score, stars, unlock, donuts and event shares. The coins
// wait for the body animation, and the dialogs then open one after another, so the checks come in
// that order.
TEST_F(WinScreenTest, AFirstWinRecordsPaysOnceFeedsTheEventsAndOpensItsFollowUpsInTurn) {
  // Order 12 pays 20 coins once; its 50 donuts make 600, which announces the homeland.
  constexpr int kOrder = 12;
  // Order 12 becomes the newest open level, so the win has order 13 left to unlock.
  PrefsHelper::Instance().UnlockLevel(kOrder);
  // Adding the difference sets the balance to exactly 560 whatever the fixture's own win paid. The
  // 50 donuts of this win then give 610 and cross 600.
  PrefsHelper::Instance().AddDonuts(560 - PrefsHelper::Instance().GetDonuts());
  JavaBridge::SetAnswer(CompanySDKInterfaces::BuySDK::kClass, "getUserType", "1");  // the cash feature shows
  // Both events must be unlocked before the window is pushed, since they take their share of the
  // win at that moment.
  Prefs::Instance().SetBool(StarRankActivity::Instance().unlockKey, true);
  Prefs::Instance().SetBool(PowerBallActivity::Instance().unlockKey, true);
  // The fixture has already won a level, so the league's stars and the coins are compared with
  // their values before this win, not with zero.
  const int leagueStars = StarRankListController::Instance().rankUserData.starCount;
  const int coins = PrefsHelper::Instance().GetCoins();

  CompleteWindow* window = ShowWin(kOrder, 2);
  ASSERT_NE(window, nullptr);
  PrefsHelper& progress = PrefsHelper::Instance();
  // ScoreFor returns the level's own threshold for two stars, so the test does not depend on a
  // fixed score.
  EXPECT_EQ(progress.GetLevelScore(kOrder), ScoreFor(kOrder, 2));
  EXPECT_EQ(progress.GetLevelStarsNum(kOrder), 2);
  EXPECT_TRUE(progress.isLevelUnlocked(kOrder + 1));
  EXPECT_TRUE(Part("Body/NewRecord")->activeSelf());
  EXPECT_EQ(StarRankListController::Instance().rankUserData.starCount, leagueStars + 2) << "the league gets the new stars";
  EXPECT_EQ(PowerBallController::Instance().UserChooseCount(), 1) << "the first clear earns the lottery's first pick";
  // This is the win's stars minus those stored before, 2 - 0 here. The repeat win below gives 1 -
  // 3 = -2.
  EXPECT_EQ(GameSensorsModel::Instance().gameStars, 2);
  EXPECT_EQ(progress.GetDonuts(), 610);
  EXPECT_TRUE(Part("Body/Donuts")->activeSelf()) << "the donut mark shows above order 10";
  EXPECT_TRUE(Prefs::Instance().GetBool(PrefsKeyDef::PIGGY_BANK_SWITCH));
  EXPECT_EQ(PiggyBankHelper::GetCurrentBankLevel(), 1);
  EXPECT_EQ(PiggyBankHelper::GetCurrentBankGems(), 5) << "stars 1 and 2 of the bank table";
  EXPECT_FALSE(Prefs::Instance().GetBool(PrefsKeyDef::LEVEL_REWARDGET_PREFIX + std::to_string(kOrder)))
      << "marked taken only when it is paid";
  EXPECT_TRUE(world.Find("/Canvas/CompleteWindow/DialogMask")->activeSelf()) << "the buttons wait for the follow-ups";

  // The coin moment opens the coin reward; the piggy bank's first showing and the homeland follow.
  Animate();
  // The fixture emptied the list after its own win, so the one entry belongs to this win.
  ASSERT_EQ(rewardDialogs.size(), 1u);
  EXPECT_EQ(rewardDialogs[0].coins, 20);
  EXPECT_FALSE(rewardDialogs[0].video);
  EXPECT_EQ(progress.GetCoins(), coins + 20);
  EXPECT_TRUE(Prefs::Instance().GetBool(PrefsKeyDef::LEVEL_REWARDGET_PREFIX + std::to_string(kOrder)));
  // The unlock notice comes before the homeland dialog, which opens after the notice has been
  // closed.
  ASSERT_TRUE(UntilOnTop("PiggyBankDialog"));
  EXPECT_EQ(PiggyBankHelper::showBankType, PiggyBankHelper::kShowUnlockNotice);
  EXPECT_TRUE(world.Find("/Canvas/PiggyBankDialog/Panel/UnlockContent")->activeSelf());
  // The win screen stays in the stack under the dialog, so its pointer can still be read here.
  EXPECT_EQ(window->bankJewelText->text(), "5/30") << "the coins have flown in";
  EXPECT_TRUE(PiggyBankHelper::IsUnlock());
  // Press builds the path from the layer on top, so this is the piggy bank's button and not one of
  // the win screen's.
  ASSERT_TRUE(Press("Buy")) << "the notice's OK";
  ASSERT_TRUE(UntilOnTop("HomelandUnlockDialog"));
  // Codes joins the arguments in the order 2, 4, 3: the amount of 50 first, and last the level
  // number, which is the order plus one.
  EXPECT_EQ(Codes("bubble_donuts_receive"), std::vector<std::string>{"50|1|13"});
}

TEST_F(WinScreenTest, ARepeatWinBelowTheBestStoresAndPaysNothing) {
  constexpr int kOrder = 12;
  PrefsHelper& progress = PrefsHelper::Instance();
  progress.UnlockLevel(kOrder);
  const int best = ScoreFor(kOrder, 3);
  // The three-star score is stored before the win, so a one-star win has no score and no star to
  // add.
  progress.SetLevelScore(kOrder, best);
  // The reward is marked as taken beforehand, so a reward dialog after the animation would mean a
  // second payment.
  Prefs::Instance().SetBool(PrefsKeyDef::LEVEL_REWARDGET_PREFIX + std::to_string(kOrder), true);
  // The one-time donut gift to earlier players covered the levels below order 20.
  Prefs::Instance().SetInt(PrefsKeyDef::HOMELAND_OLD_USERS_MAX_UNLOCKED, 20);
  // An unlocked bank has no first notice to show, and a starting amount of 10 makes an unwanted
  // deposit visible.
  SetBank(1, 10, true);
  const int donuts = progress.GetDonuts();

  CompleteWindow* window = ShowWin(kOrder, 1);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(progress.GetLevelScore(kOrder), best);
  EXPECT_EQ(progress.GetLevelStarsNum(kOrder), 3);
  EXPECT_EQ(GameSensorsModel::Instance().gameStars, -2);
  EXPECT_FALSE(Part("Body/NewRecord")->activeSelf());
  EXPECT_TRUE(Part("Body/Victory")->activeSelf()) << "no new star: no piggy bank";
  EXPECT_EQ(progress.GetDonuts(), donuts);
  EXPECT_FALSE(Part("Body/Donuts")->activeSelf());
  EXPECT_EQ(PiggyBankHelper::GetCurrentBankGems(), 10);
  Animate();
  EXPECT_TRUE(rewardDialogs.empty());
  EXPECT_EQ(Current(root), "CompleteWindow");
  // With no follow-up to wait for, the mask over the buttons is lifted once the animation has
  // ended.
  EXPECT_FALSE(world.Find("/Canvas/CompleteWindow/DialogMask")->activeSelf());
  // The stars drawn are those of this win and not the stored best: one star lights Star0 and
  // leaves the other two off, although three are stored.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Part("Body/Stars/Star" + std::to_string(i))->activeSelf(), i < 1);
}

// A win fills the bank with its new stars, and the fill before and after decides whether an offer
// is due and under which entry type. Each row sets its own bank and stars, but the count of wins
// since the last offer runs on from row to row.
TEST_F(WinScreenTest, ThePiggyBankIsOfferedAtHalfAtEightyFullAndEveryThirdWinWhileFull) {
  constexpr int kOrder = 20;
  PrefsHelper::Instance().UnlockLevel(kOrder);
  struct Case {
    const char* name;
    int gems;    // before the win, in a bank of 30
    int stored;  // stars stored before the win
    int stars;   // the win's stars
    bool due;
    int typeOfEnter;
    int after;
  };
  // The bank table gives this level 3, 4 and 7 coins for stars 1, 2 and 3.
  const BankData& row = BankData::Instance().Get(kOrder + 1);
  // The amounts in the cases rest on these values, so a changed table fails here and not as a
  // puzzling mismatch further down.
  ASSERT_EQ((std::array<int, 3>{row.star1, row.star2, row.star3}), (std::array<int, 3>{3, 4, 7}));
  // Only stars beyond the stored ones pay. With 12 coins and one stored star, a two-star win adds
  // 4, giving 16 of 30, or 53%. From 14, three new stars add 3 + 4 + 7 to reach 28, which passes
  // both marks yet counts as half. From 26, the third star's 7 would make 33 and is cut to 30.
  const std::vector<Case> cases{
      {"17% stays quiet", 2, 0, 1, false, PiggyBankDialog::kEnterUnset, 5},
      {"40% to 53%", 12, 1, 2, true, PiggyBankDialog::kEnterHalf, 16},
      {"47% to 93% counts as half", 14, 0, 3, true, PiggyBankDialog::kEnterHalf, 28},
      {"73% to 83%", 22, 0, 1, true, PiggyBankDialog::kEnterEighty, 25},
      {"full", 26, 2, 3, true, PiggyBankDialog::kEnterFull, 30},
      {"full, second win", 30, 2, 3, false, PiggyBankDialog::kEnterFull, 30},
      {"full, third win", 30, 2, 3, false, PiggyBankDialog::kEnterFull, 30},
      {"full, fourth win", 30, 2, 3, true, PiggyBankDialog::kEnterRepeat, 30},
  };
  // The order of the full rows matters: the first is offered, the next two are counted in silence,
  // and the one after them is offered again as a repeat.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetBank(1, c.gems, true);
    // The type is static and survives from row to row. Rows that start full are given kEnterFull,
    // so a quiet win must leave it alone and the repeat must change it.
    PiggyBankDialog::typeOfEnter = c.gems >= 30 ? PiggyBankDialog::kEnterFull : PiggyBankDialog::kEnterUnset;
    // The win before raised the stored stars, so they are put back to this row's number; otherwise
    // the win would have fewer new stars to pay for.
    PrefsHelper::Instance().SetLevelStarsNum(kOrder, c.stored, true);
    // The score is cleared along with the stars, since the three-star score of one row would
    // otherwise stand as the best against a one-star win in the next.
    Prefs::Instance().SetInt(PrefsKeyDef::LEVEL_SCORE_PREFIX + std::to_string(kOrder), 0);
    CompleteWindow* window = ShowWin(kOrder, c.stars);
    ASSERT_NE(window, nullptr);
    // The offer is decided when the window is pushed, so it can be read before the animation has
    // run.
    EXPECT_EQ(window->needShowPiggyBankDialog, c.due);
    EXPECT_EQ(PiggyBankDialog::typeOfEnter, c.typeOfEnter);
    EXPECT_EQ(PiggyBankHelper::GetCurrentBankGems(), c.after);
    const auto star = static_cast<std::size_t>(c.stars - 1);
    // It is the fill before the win that picks the particles. The row going from 26 to 30 still
    // uses the first set, and the second is for a bank that was already full.
    const bool bounced = c.gems >= 30;
    EXPECT_EQ(window->currentCoinParticles[star].get(),
              (bounced ? window->coinParticles2 : window->coinParticles1)[star].get());
    EXPECT_LE(window->currentCoinParticles[star]->burstCount(), CompleteWindow::kMaxCoinsPerStar);
    Animate();
    // The row ends back on the map so the next window starts fresh. When no offer is due, a dialog
    // that opened anyway would keep the win screen from being on top and fail here.
    CloseOfferAndLeave(c.due);
  }
  // The event is sent once, by the row that reaches 30; the rows that began at 30 add nothing. The
  // fields are bank level 1 and level number 21, for order 20.
  EXPECT_EQ(Codes("bubble_piggybank_full"), std::vector<std::string>{"1||21"});
}

TEST_F(WinScreenTest, ABreakFromTheAutomaticOfferStoresTheCoinsAndShowsThemOnceTheDialogHasClosed) {
  constexpr int kOrder = 20;
  PrefsHelper::Instance().UnlockLevel(kOrder);
  // The bank is full before the win, so an offer is certain and the win itself can add nothing to
  // the 30.
  SetBank(1, 30, true);
  const int coins = PrefsHelper::Instance().GetCoins();
  CompleteWindow* window = ShowWin(kOrder, 1);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->bankJewelText->text(), "30/30");
  Animate();
  ASSERT_TRUE(UntilOnTop("PiggyBankDialog"));
  auto* bank = dynamic_cast<PiggyBankDialog*>(root->GetCurrentLayer());
  ASSERT_NE(bank, nullptr);
  // The flag separates an offer from the win screen's queue from a dialog the player opened.
  EXPECT_TRUE(bank->openByComplete);
  EXPECT_TRUE(world.Find("/Canvas/PiggyBankDialog/Panel/FullContent")->activeSelf());
  // A level 1 bank has no price, so the button breaks it without a purchase.
  EXPECT_EQ(bank->buyBtnText->text(), "Break");
  ASSERT_TRUE(Press("Buy"));
  EXPECT_EQ(PrefsHelper::Instance().GetCoins(), coins + 30) << "stored at the break, before its effect";
  // Half a second into the effect the bank has already moved to level 2 and the offer count is
  // back at 0, so neither waits for the dialog to close.
  Frames(30);
  EXPECT_EQ(PiggyBankHelper::GetCurrentBankLevel(), 2);
  EXPECT_EQ(CompleteWindow::showBankInterval, 0);
  ASSERT_TRUE(UntilOnTop("CompleteWindow", 4));
  EXPECT_EQ(PrefsHelper::Instance().GetCoins(), coins + 30) << "stored before the dialog closed";
  ASSERT_EQ(rewardDialogs.size(), 1u) << "shown once the win screen is on top again";
  EXPECT_EQ(rewardDialogs[0].coins, 30);
  // The next bank is empty and holds 110, and the win screen's text follows without being opened
  // anew.
  EXPECT_EQ(window->bankJewelText->text(), "0/110");
}

TEST_F(WinScreenTest, ThePiggyDialogPricesItsBreaksAndOffersHalfPriceForTwoHoursOnce) {
  // From bank level 4 on the price stays the same, which level 7 checks.
  for (const auto& [level, price] : std::vector<std::pair<int, std::string>>{{1, "Break"}, {2, "3.99"}, {3, "6.99"},
                                                                              {4, "9.99"}, {7, "9.99"}})
    EXPECT_EQ(PiggyBankDialog::GetPrice(level), price) << level;

  // Past order 40 at bank level 2 the first check opens the window.
  PrefsHelper::Instance().UnlockLevel(41);
  // 110 coins fill a level 2 bank, whose regular price is 3.99.
  SetBank(2, 110, true);
  EXPECT_TRUE(PiggyBankDialog::CheckDiscount());
  // The event marks the start of the offer. The same count at the end of the test shows that it
  // did not start twice.
  EXPECT_EQ(Codes("bubble_piggybank_discount").size(), 1u);
  // Half an hour of the two is gone before the dialog opens, so the timer must begin at 01H 30M
  // 00S.
  clock->AdvanceSeconds(1800);
  // The dialog is pushed by hand here, so the reason for showing it has to be set by hand as well.
  PiggyBankHelper::showBankType = PiggyBankHelper::kShowFromMap;
  root->PushLayer("PiggyBankDialog");
  ASSERT_TRUE(UntilOnTop("PiggyBankDialog"));
  auto* bank = dynamic_cast<PiggyBankDialog*>(root->GetCurrentLayer());
  EXPECT_EQ(bank->buyBtnText->text(), "1.99");
  EXPECT_NE(bank->discountTimerText->text().find("01H 30M 00S"), std::string::npos) << bank->discountTimerText->text();
  // Sixty frames are one second, enough for the timer's text to drop from 01H 30M 00S to 01H 29M
  // 59S.
  Frames(60);
  EXPECT_NE(bank->discountTimerText->text().find("01H 29M 59S"), std::string::npos);
  // Setting the remaining time to zero saves stepping through an hour and a half. The extra frame
  // in 61 makes sure that the next one-second tick is reached.
  bank->remainTime = 0;
  Frames(61);
  EXPECT_EQ(bank->buyBtnText->text(), "3.99") << "the window is over";
  EXPECT_FALSE(bank->discountTimerText->gameObject()->parent()->activeSelf());
  ASSERT_TRUE(Press("Exit"));
  ASSERT_TRUE(UntilOnTop("Map"));

  // A clock earlier than the start gives no half price; the window never starts again.
  Prefs::Instance().SetString(PrefsKeyDef::PIGGY_BANK_DISCOUNT_START_TIME,
                              std::to_string(TimeHelper::GetTimeNow() + 100));
  // With a start 100 s in the future the plain difference would give more than two hours, so the
  // answer is -1 instead.
  EXPECT_EQ(PiggyBankDialog::CheckRemainTime(), -1);
  // A start time is already stored, and even an unusable one keeps the offer from beginning again.
  EXPECT_FALSE(PiggyBankDialog::CheckDiscount());
  EXPECT_EQ(Codes("bubble_piggybank_discount").size(), 1u);
}

TEST_F(WinScreenTest, APaidBreakIsBookedAndTheMapButtonShowsTheLockedNoticeUntilUnlocked) {
  // Locked: the notice says to win more levels up to order 5, to earn stars beyond.
  for (const auto& [order, key] : std::vector<std::pair<int, const char*>>{{5, "PiggyBank_btn_UnlockTips1"},
                                                                            {6, "PiggyBank_btn_UnlockTips2"}}) {
    // Orders 5 and 6 lie on either side of the change from one text to the other.
    PrefsHelper::Instance().UnlockLevel(order);
    // Unlocking can make the map show an announcement by itself. The frames let it appear so that
    // BackToMap can dismiss it before the tap.
    Frames(30);
    ASSERT_TRUE(BackToMap());
    ASSERT_TRUE(Tap("PiggyButton")) << "the map's piggy button";
    ASSERT_TRUE(UntilOnTop("PiggyLockedDialog")) << Current(root);
    EXPECT_EQ(world.Find("/Canvas/PiggyLockedDialog/Panel/UnlockText")->GetComponent<engine::Text>()->text(),
              LanguageHelper::GetLanguageText(key));
    ASSERT_TRUE(Press("btn_ok"));
    ASSERT_TRUE(BackToMap());
  }

  // Unlocked and at level 4, the bank now opens its own dialog where the locked notice came
  // before, and its break has a price.
  SetBank(4, 300, true);
  const int coins = PrefsHelper::Instance().GetCoins();
  PiggyBankDialog::ShowFromMap();
  ASSERT_TRUE(UntilOnTop("PiggyBankDialog"));
  EXPECT_EQ(PiggyBankDialog::typeOfEnter, PiggyBankDialog::kEnterMap);
  auto* bank = dynamic_cast<PiggyBankDialog*>(root->GetCurrentLayer());
  EXPECT_EQ(bank->buyBtnText->text(), "9.99");
  // A press on anything but the dialog's own buttons (a tip, the bank's text) leaves them usable.
  for (engine::GameObject* other : {world.CreateObject("Tip", world.Find("/Canvas/PiggyBankDialog/Panel")),
                                    world.Find("/Canvas/PiggyBankDialog/Panel/BankText")}) {
    // OnClick is called directly because these objects are not buttons that a tap would reach.
    bank->OnClick(other);
    EXPECT_TRUE(bank->CanClickButton()) << other->name();
  }
  ASSERT_TRUE(Press("Buy"));
  // The coins are stored with the break, so leaving the game during its effect loses none; the
  // reward dialog shows them once the effect is over.
  EXPECT_EQ(PrefsHelper::Instance().GetCoins(), coins + 300);
  // The balance has grown but no dialog has opened yet: storing the coins and showing them are
  // separate steps.
  EXPECT_TRUE(rewardDialogs.empty());
  ASSERT_TRUE(UntilOnTop("Map", 4));
  EXPECT_EQ(PrefsHelper::Instance().GetCoins(), coins + 300);
  ASSERT_EQ(rewardDialogs.size(), 1u);
  EXPECT_EQ(rewardDialogs[0].coins, 300);
  // The value stays null when no such event was sent, which the object check catches. With
  // several, the last one is kept.
  nlohmann::json gain;
  for (const JavaBridge::Call& call : JavaBridge::Calls())
    if (call.method == "track" && call.args.at(0) == "bubble_coin_get") gain = nlohmann::json::parse(call.args.at(1));
  ASSERT_TRUE(gain.is_object()) << "the coins' gain is reported";
  // The default of -1 cannot equal a balance, so a missing field fails as well.
  EXPECT_EQ(gain.value("coin_remain", -1), coins) << "the balance before the grant: " << gain.dump();
  EXPECT_TRUE(PayCountHelper::HasBuyID("glenmarrow.bank3"));
  // 9.99 has no exact binary form, so the total is compared with a float tolerance.
  EXPECT_FLOAT_EQ(PayCountHelper::GetPayCount(), 9.99f);
  EXPECT_EQ(PiggyBankHelper::GetCurrentBankLevel(), 5);
}

TEST_F(WinScreenTest, EventLevelsPayTheirOwnRewardsAndNeverFillTheBank) {
  // The bank is unlocked and empty, so a single coin put in by an event win would show in the
  // final check.
  SetBank(1, 0, true);
  // Challenge order 10009: coins and boosters through the pack dialog, no reward dialog or video.
  GameData::Instance().challengeLevel = true;
  const int bombs = Prefs::Instance().GetInt(PrefsKeyDef::BOMB_COUNT, 0);
  const int coins = PrefsHelper::Instance().GetCoins();
  const int donuts = PrefsHelper::Instance().GetDonuts();
  // The score is given outright, so ScoreFor is not called and no level has to be loaded for this
  // order.
  CompleteWindow* window = ShowWin(10009, 2, 1000000);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(Part("Body/Victory")->activeSelf());
  EXPECT_FALSE(Part("Body/Donuts")->activeSelf());
  EXPECT_EQ(PrefsHelper::Instance().GetDonuts(), donuts) << "event levels pay no donuts";
  Animate();
  ASSERT_TRUE(UntilOnTop("PackGetDialog"));
  EXPECT_TRUE(rewardDialogs.empty());
  EXPECT_EQ(PrefsHelper::Instance().GetCoins(), coins + 20);
  // One booster is added to the count read before the win, so earlier stock does not matter.
  EXPECT_EQ(Prefs::Instance().GetInt(PrefsKeyDef::BOMB_COUNT, 0), bombs + 1);
  ASSERT_TRUE(Press("btn_ok"));
  ASSERT_TRUE(UntilOnTop("CompleteWindow"));
  ASSERT_TRUE(Press("Home"));
  ASSERT_TRUE(UntilOnTop("Map"));
  // Challenge order 10001 pays nothing.
  ShowWin(10001, 1, 1000000);
  // Nothing opens after the animation, so the win screen is still on top and the coins stay at the
  // 20 from the win before.
  Animate();
  EXPECT_EQ(Current(root), "CompleteWindow");
  EXPECT_EQ(PrefsHelper::Instance().GetCoins(), coins + 20);
  ASSERT_TRUE(Press("Home"));
  ASSERT_TRUE(UntilOnTop("Map"));
  // The challenge flag is cleared before the Christmas one is set, so the next win is taken as one
  // kind of event level and not both.
  GameData::Instance().challengeLevel = false;

  // A Christmas win without a star pays only its first-win snow, once; the bank stays empty.
  GameData::Instance().christmasLevel = true;
  window = ShowWin(20000, 0, 1);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(Part("Body/Snow")->activeSelf());
  // The amount is read from the table and may be 0. In that case nothing is paid, and the taken
  // mark need not be set.
  const int firstSnow = ChristmasLevelData::Instance().levelFirstReward.at(20000);
  EXPECT_EQ(ChristmasActivity::Instance().snowLevelCount, firstSnow);
  EXPECT_TRUE(Prefs::Instance().GetBool(PrefsKeyDef::LEVEL_REWARDGET_PREFIX + std::string("20000")) || firstSnow == 0);
  EXPECT_EQ(PiggyBankHelper::GetCurrentBankGems(), 0);
  Animate();
  ASSERT_TRUE(Press("Home"));
  EXPECT_NE(JavaBridge::Calls().empty(), true);
  bool christmasResult = false;
  // The result is sent among other calls, so the whole list is searched for an event of this name.
  for (const JavaBridge::Call& call : JavaBridge::Calls())
    christmasResult |= call.method == "track" && call.args.at(0) == "bubble_xmas_levelresult";
  EXPECT_TRUE(christmasResult) << "Home after a Christmas level sends the Christmas result";
  ASSERT_TRUE(UntilOnTop("Map"));
}

TEST_F(WinScreenTest, TheButtonsLeaveOpenTheBankAndIgnoreOtherObjects) {
  constexpr int kOrder = 3;
  PrefsHelper::Instance().UnlockLevel(kOrder);
  CompleteWindow* window = ShowWin(kOrder, 3);
  ASSERT_NE(window, nullptr);
  // Before the body animation ends, the buttons wait.
  ASSERT_TRUE(PressWindow("Panel/Next"));
  // The tap does hit the button, as the assertion before shows, but it has no effect while the
  // animation is running.
  EXPECT_EQ(Current(root), "CompleteWindow");
  Animate();
  // A press on an object that is no button leaves the buttons alive.
  window->OnClick(Part("Body/Score"));
  EXPECT_TRUE(window->CanClickButton());

  // The piggy icon (the bank is switched on above order 4 only, so switch it on here).
  Prefs::Instance().SetBool(PrefsKeyDef::PIGGY_BANK_SWITCH, true);
  window->OnClick(Part("Body/PiggyPanel/PiggyBtn"));
  ASSERT_TRUE(UntilOnTop("PiggyBankDialog"));
  EXPECT_EQ(PiggyBankHelper::showBankType, PiggyBankHelper::kShowFromWinIcon);
  EXPECT_EQ(PiggyBankDialog::typeOfEnter, PiggyBankDialog::kEnterWinIcon);
  ASSERT_TRUE(Press("Exit"));
  ASSERT_TRUE(UntilOnTop("CompleteWindow"));

  // Next after the newest level walks the avatar on and makes the next level current.
  ShowWin(kOrder, 3);
  Animate();
  // The flag is cleared first, so finding it set below can only come from the press on Next.
  GameData::Instance().needMoveUser = false;
  ASSERT_TRUE(PressWindow("Panel/Next"));
  // This waits just until the map is on top and not until the stack is at rest, because the walk
  // clears the flag again when it ends.
  ASSERT_TRUE(FramesUntil([&] { return Current(root) == "Map"; }, 60 * 6));
  EXPECT_TRUE(GameData::Instance().needMoveUser);
  // The walk ends at the next level's pre-level dialog, which makes that level current.
  ASSERT_TRUE(UntilOnTop("GetInGameDialog"));
  EXPECT_EQ(PrefsHelper::Instance().GetCurrentLevelId(), kOrder + 1);
  // The finished walk has used up the flag, so a later return to the map does not move the avatar
  // again.
  EXPECT_FALSE(GameData::Instance().needMoveUser);
  ASSERT_TRUE(Press("Exit"));
  ASSERT_TRUE(UntilOnTop("Map"));

  // Home reports the quit from the win screen.
  ShowWin(kOrder, 3);
  Animate();
  ASSERT_TRUE(PressWindow("Panel/Home"));
  ASSERT_TRUE(UntilOnTop("Map"));
  // The fixture cleared the calls of its own exit, and leaving through Next earlier did not send
  // this code, so one entry remains.
  EXPECT_EQ(Codes("bubble_game_quit").size(), 1u);
}

// This level is really played and not just pushed as a window, because a restart needs a board
// that holds it.
TEST_F(WinScreenTest, RestartPlaysTheWonLevelAgainOnItsBoard) {
  constexpr int kOrder = 1;  // unlocked by the first level's win
  ASSERT_TRUE(StartLevel(("Level_" + std::to_string(kOrder)).c_str()));
  ASSERT_TRUE(FramesUntil([this] { return Board() && Board()->emitter()->HasControl() && !root->IsBusy(); }, 60 * 15));
  // The debug flag is raised just for the forced win and lowered at once, so the rest runs as in a
  // normal build.
  GameConfig::debug_version = true;
  Board()->TestWin(false);
  GameConfig::debug_version = false;
  ASSERT_TRUE(UntilOnTop("CompleteWindow", 10));
  Animate();
  ASSERT_TRUE(PressWindow("Panel/Restart"));
  // The restart goes straight to the level's banner, with no stop at the map or the pre-level
  // dialog.
  ASSERT_TRUE(UntilOnTop("GameInfoDialog", 3));
  EXPECT_EQ(PrefsHelper::Instance().GetCurrentLevelId(), kOrder);
  // Order 1 is reported as level number 2, in the first field and the last.
  EXPECT_EQ(Codes("bubble_game_replay"), std::vector<std::string>{"2||2"});
  // The text says that the restart came from the result popup. It is compared letter by letter, so
  // rewording it breaks this check.
  EXPECT_EQ(GameSensorsModel::Instance().gameReplayWay, "结算弹框重开");
  EXPECT_TRUE(FramesUntil([this] { return Board() && Board()->emitter()->HasControl() && !root->IsBusy(); }, 60 * 15))
      << "the level plays again";
}

TEST_F(WinScreenTest, TheRatingRequestComesOnceAtOrderTen) {
  PrefsHelper::Instance().UnlockLevel(10);
  // An unlocked bank has no first notice to show, so the rating request does not have to share the
  // queue with it.
  SetBank(1, 0, true);
  ShowWin(10, 1);
  Animate();
  ASSERT_TRUE(UntilOnTop("RatingDialog"));
  // The default passed in is true, so reading false proves that the mark was really written when
  // the dialog was shown.
  EXPECT_FALSE(Prefs::Instance().GetBool(PrefsKeyDef::SHOWRATING, true));
  // The dialog is dismissed without an answer; the request counts as used even so.
  dynamic_cast<Dialog*>(root->GetCurrentLayer())->Dismiss();
  CloseOfferAndLeave(false);
  ShowWin(10, 1);
  Animate();
  // The second win has the same order and stars, and the extra wait gives a late follow-up time to
  // appear.
  Seconds(1.5);
  EXPECT_EQ(Current(root), "CompleteWindow") << "never again";
}

}  // namespace
}  // namespace bubble
