// The win screen's five-level strip (the group of the level won, the avatar on the newest order
// walking on, the next group sliding in after a group's last level, nothing of it at a map's end)
// and the cash reward of cash-reward levels, with the native stand-in playing the cash SDK: paid,
// paid in the SDK's coins at the cash cap, refused, not ready, answered late for a window that
// shows another win by then, and a cash level won again.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/common/GameData.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/tables/WagmoorRewardData.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/SettingsStore.h"
#include "engine/Text.h"
#include "level_flow/CompleteWindow.h"
#include "services/JavaBridge.h"
#include "services/sdk/NativeSdkStandIn.h"
#include "services/sdk/WagmoorHelper.h"
#include "services/sdk/WagmoorRewardAniDialog.h"
#include "tests/level_flow/WinScreenFixture.h"

namespace bubble {
namespace {

using CashSdk = NativeSdkStandIn::Script::CashSdk;

class WinStripTest : public test::WinScreenFixture {
 protected:
  /// The level numbers the points of a strip show, e.g. "11 12 13 14 15".
  static std::string Numbers(engine::GameObject* strip) {
    std::string out;
    for (int p = 1; p <= 5; ++p) {
      engine::GameObject* number = strip->GetChild(p)->Find("Number");
      out += (p > 1 ? " " : "") + number->GetComponent<engine::Text>()->text();
    }
    return out;
  }
  /// The point (1..5) of `strip` that holds the shown avatar; 0 when none does.
  static int AvatarPoint(const CompleteWindow& window, engine::GameObject* strip) {
    engine::GameObject* avatar = window.character.get();
    if (!avatar || !avatar->activeSelf()) return 0;
    for (int p = 1; p <= 5; ++p)
      if (avatar->IsChildOf(strip->GetChild(p))) return p;
    return 0;
  }
  static float Fill(const engine::Handle<engine::Image>& bar) { return bar->fillAmount(); }
  /// A win of `order` while `newest` was the highest unlocked order.
  CompleteWindow* Win(int order, int newest) {
    PrefsHelper& progress = PrefsHelper::Instance();
    for (int o = 0; o <= newest; ++o) progress.UnlockLevel(o);
    if (order < newest) progress.SetLevelScore(order, ScoreFor(order, 3));  // won before
    SetBank(1, 0, true);  // a bank far from full offers nothing
    EXPECT_TRUE(BackToMap()) << "past what the unlocks announced";
    return ShowWin(order, 1);
  }
};

TEST_F(WinStripTest, TheStripShowsTheGroupWithTheAvatarOnTheNewestOrderWhichWalksOn) {
  struct Case {
    int order, newest;
    const char* numbers;
    int avatarBefore;  ///< on strip 1
    float fillBefore;
    bool nextStrip;
    int avatarAfter;  ///< on the strip where it ends
    float fillAfter;
  };
  const Case cases[] = {
      {12, 12, "11 12 13 14 15", 3, 0.54f, false, 4, 0.77f},
      {24, 24, "21 22 23 24 25", 5, 1.f, true, 1, 0.08f},
      {3, 24, "1 2 3 4 5", 0, 1.f, false, 0, 1.f},  // an old level: no avatar, the strip full
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("order " + std::to_string(c.order));
    CompleteWindow* window = Win(c.order, c.newest);
    ASSERT_NE(window, nullptr);
    Animate();
    engine::GameObject* first = window->progress1.get();
    engine::GameObject* second = window->progress2.get();
    engine::GameObject* end = c.nextStrip ? second : first;
    EXPECT_EQ(window->endProgress.get(), end);
    EXPECT_EQ(AvatarPoint(*window, end), c.avatarAfter) << "the body animation walked the avatar";
    EXPECT_NEAR(Fill(window->endProgressBar), c.fillAfter, 1e-4);

    // The steps again, as the animation calls them: the layout first, then the walk.
    window->SetProgress();
    EXPECT_EQ(Numbers(first), c.numbers);
    EXPECT_EQ(AvatarPoint(*window, first), c.avatarBefore);
    EXPECT_NEAR(Fill(window->progressBar1), c.fillBefore, 1e-4);
    EXPECT_EQ(second->activeSelf(), c.nextStrip);
    if (c.nextStrip) {
      EXPECT_EQ(Numbers(second), "26 27 28 29 30");
      EXPECT_EQ(Fill(window->progressBar2), 0.f);
    }
    const engine::Vec2 home = first->position(), next = second->position();
    window->MoveCharacter();
    Seconds(0.25);
    if (c.avatarBefore && !c.nextStrip) {
      EXPECT_GT(Fill(window->progressBar1), c.fillBefore);
      EXPECT_LT(Fill(window->progressBar1), c.fillAfter) << "the fill grows over half a second";
    }
    Seconds(1);
    EXPECT_EQ(AvatarPoint(*window, end), c.avatarAfter);
    EXPECT_NEAR(Fill(window->endProgressBar), c.fillAfter, 1e-4);
    if (c.avatarAfter) {
      EXPECT_NEAR(window->character->localPosition().x, 0.f, 1e-3) << "it stands on its point";
    }
    const engine::Vec2 firstAt = first->position(), secondAt = second->position();
    if (c.nextStrip) {
      EXPECT_NEAR(secondAt.x, home.x, 1e-3) << "the next group takes the first strip's place";
      EXPECT_NEAR(firstAt.x, home.x - (next.x - home.x), 1e-3) << "and the first leaves to the other side";
    } else {
      EXPECT_NEAR(firstAt.x, home.x, 1e-3);
      EXPECT_NEAR(secondAt.x, next.x, 1e-3);
    }
    CloseOfferAndLeave(false);
  }
}

TEST_F(WinStripTest, AtTheEndOfAMapTheStripStaysAndTheAvatarKeepsTheLastPoint) {
  GameData& data = GameData::Instance();
  const int levels = data.total_levels_count;
  data.total_levels_count = 25;  // order 24 ends the map, the last of its group
  CompleteWindow* window = Win(24, 24);
  ASSERT_NE(window, nullptr);
  Animate();
  engine::GameObject* first = window->progress1.get();
  EXPECT_FALSE(window->progress2->activeSelf()) << "no next group";
  EXPECT_EQ(window->endProgress.get(), first);
  EXPECT_NEAR(first->localPosition().x, 0.f, 1e-3) << "the strip never slid away";
  EXPECT_EQ(AvatarPoint(*window, first), 5);
  EXPECT_NEAR(Fill(window->progressBar1), 1.f, 1e-4);
  data.total_levels_count = levels;
}

TEST_F(WinStripTest, PointsMarkTreasuresAndCashNotYetTaken) {
  NativeSdkStandIn::Script script;
  script.userType = 1;  // the cash feature is shown
  script.cashSdk = CashSdk::Off;
  NativeSdkStandIn::Install(world, script);
  // Orders 9 and 14 are cash levels of the shipped table; 9's cash was taken. Order 12 pays coins.
  ASSERT_TRUE(WagmoorHelper::DidThisLevelWagmoorLevelRewardValid(9));
  ASSERT_TRUE(WagmoorHelper::DidThisLevelWagmoorLevelRewardValid(14));
  Prefs::Instance().SetBool(PrefsKeyDef::WAGMOOR_REWARD_GET_STATUS_PRE + std::to_string(10), true);
  CompleteWindow* window = Win(12, 12);
  ASSERT_NE(window, nullptr);
  const auto marks = [&](int point) { return window->progress1->GetChild(point)->GetChild(0); };
  const auto shown = [&](int point, const char* mark) { return marks(point)->Find(mark)->activeSelf(); };
  EXPECT_TRUE(shown(5, "WagmoorMoney")) << "order 14's cash is not taken";
  EXPECT_FALSE(shown(5, "Treasure"));
  EXPECT_TRUE(shown(3, "Treasure")) << "order 12 pays coins";
  EXPECT_TRUE(shown(3, "Gold"));
  EXPECT_FALSE(shown(3, "Hard"));
  // Order 9 on the group before: a taken cash shows no mark at all.
  CloseOfferAndLeave(false);
  window = Win(9, 12);
  ASSERT_NE(window, nullptr);
  for (const char* mark : {"Hard", "Treasure", "Gold", "WagmoorMoney"}) EXPECT_FALSE(shown(5, mark)) << mark;
}

// ---- The cash reward --------------------------------------------------------------------------

class WinCashTest : public test::WinScreenFixture {
 protected:
  static constexpr int kCashOrder = 4;  // level 5: a cash level of the shipped table (event 10)

  /// The stand-in plays the cash SDK as `mode` says, for a player with `cash` dollars cached.
  void Install(CashSdk mode, const char* cash = "0") {
    if (!standIn) {
      NativeSdkStandIn::Script script;
      script.userType = 1;
      script.lateSeconds = 3;
      standIn = NativeSdkStandIn::Install(world, script);
    }
    standIn->script.cashSdk = mode;
    engine::SettingsStore::Shared().SetString(PrefsKeyDef::WAGMOORSDK_LOCALWAGMOORCASH, cash);
    // The win would unlock a skill's level, whose announcement would come over the win screen.
    PrefsHelper::Instance().UnlockLevel(kCashOrder + 1);
    EXPECT_TRUE(BackToMap()) << "past the skill the unlock announced";
  }
  /// The event numbers asked of the cash SDK, in order.
  static std::vector<std::string> Launched() {
    std::vector<std::string> out;
    for (const JavaBridge::Call& call : JavaBridge::Calls())
      if (call.method == "launchEvent") out.push_back(call.args.at(0));
    return out;
  }
  static bool Taken(int order) {
    return Prefs::Instance().GetBool(PrefsKeyDef::WAGMOOR_REWARD_GET_STATUS_PRE + std::to_string(order + 1), false);
  }
  static bool MapCountUp() { return Prefs::Instance().GetBool(PrefsKeyDef::NEED_PLAY_MAP_WAGMOOR_CASH_ANI, false); }
  WagmoorRewardAniDialog* Treasure() const { return dynamic_cast<WagmoorRewardAniDialog*>(root->GetCurrentLayer()); }

  NativeSdkStandIn* standIn = nullptr;
};

TEST_F(WinCashTest, TheFirstWinOfACashLevelShowsWhatTheSdkAnswered) {
  struct Case {
    const char* name;
    CashSdk mode;
    const char* cash;  ///< the player's balance: 8 dollars is the cap in the US
    std::vector<std::string> asked;
    int treasure;  ///< 0: the not-ready notice
    const char* amount;
    bool taken, countUp;
  };
  const Case cases[] = {
      {"paid", CashSdk::On, "0", {"10"}, WagmoorRewardAniDialog::kTypeCash, "0.50", true, true},
      {"capped", CashSdk::On, "8", {"1"}, WagmoorRewardAniDialog::kTypeCoin, "100", true, false},
      {"refused", CashSdk::Failing, "0", {"10", "26"}, 0, "", false, false},
      {"not ready", CashSdk::Off, "0", {}, 0, "", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Prefs::Instance().SetBool(PrefsKeyDef::WAGMOOR_REWARD_GET_STATUS_PRE + std::to_string(kCashOrder + 1), false);
    Prefs::Instance().SetBool(PrefsKeyDef::NEED_PLAY_MAP_WAGMOOR_CASH_ANI, false);
    Install(c.mode, c.cash);
    JavaBridge::Clear();
    const int coins = PrefsHelper::Instance().GetCoins();
    ASSERT_NE(ShowWin(kCashOrder, 1), nullptr);
    Animate();
    EXPECT_EQ(Launched(), c.asked);
    if (c.treasure) {
      ASSERT_TRUE(UntilOnTop("WagmoorRewardAniDialog", 2));
      EXPECT_EQ(Treasure()->RewardType, c.treasure);
      EXPECT_EQ(Treasure()->RewardText, c.amount);
    } else {
      ASSERT_TRUE(UntilOnTop("RewardDialog", 2)) << "the cash service is not ready";
    }
    EXPECT_EQ(Taken(kCashOrder), c.taken);
    EXPECT_EQ(MapCountUp(), c.countUp);
    EXPECT_EQ(PrefsHelper::Instance().GetCoins(), coins) << "a cash level pays no coins, the SDK's are its own";
    EXPECT_TRUE(rewardDialogs.empty());
    if (c.countUp) {
      EXPECT_EQ(Codes("bubble_dollar_value"), std::vector<std::string>{"0.50|$|5"});
      EXPECT_EQ(Codes("bubble_cash_receive").size(), 1u) << "sent after the balance was refreshed";
    }
    dynamic_cast<Dialog*>(root->GetCurrentLayer())->Dismiss();
    ASSERT_TRUE(UntilOnTop("CompleteWindow"));
    ASSERT_TRUE(Press("Home"));
    ASSERT_TRUE(BackToMap());
  }

  // Taken: the level won again asks nothing and shows nothing.
  Install(CashSdk::On);
  JavaBridge::Clear();
  Prefs::Instance().SetBool(PrefsKeyDef::WAGMOOR_REWARD_GET_STATUS_PRE + std::to_string(kCashOrder + 1), true);
  ASSERT_NE(ShowWin(kCashOrder, 1), nullptr);
  Animate();
  Seconds(1);
  EXPECT_TRUE(Launched().empty());
  EXPECT_EQ(Current(root), "CompleteWindow");
  EXPECT_TRUE(rewardDialogs.empty()) << "and still no coins";
}

TEST_F(WinCashTest, ALateAnswerCountsForTheLevelItWasAskedForEvenAfterTheNotice) {
  Install(CashSdk::Late);
  CompleteWindow* window = ShowWin(kCashOrder, 1);
  ASSERT_NE(window, nullptr);
  Animate();
  ASSERT_TRUE(UntilOnTop("RewardDialog", 2)) << "no answer yet when the step runs";
  EXPECT_FALSE(Taken(kCashOrder));
  dynamic_cast<Dialog*>(root->GetCurrentLayer())->Dismiss();
  ASSERT_TRUE(UntilOnTop("CompleteWindow"));
  ASSERT_TRUE(Press("Home"));
  ASSERT_TRUE(BackToMap());

  // Another level's win is on screen when the answer comes.
  constexpr int kOther = 12;
  PrefsHelper::Instance().UnlockLevel(kOther);
  window = ShowWin(kOther, 1);
  ASSERT_NE(window, nullptr);
  Seconds(3);
  EXPECT_TRUE(Taken(kCashOrder)) << "the cash of the level asked for is taken";
  EXPECT_FALSE(Taken(kOther));
  EXPECT_TRUE(MapCountUp()) << "the map plays its cash animation next time";
  EXPECT_EQ(window->WagmoorRewardRewardType, 0) << "the window showing order 12 is left alone";
  EXPECT_TRUE(window->ThisLevelWagmoorContent.empty());
}

}  // namespace
}  // namespace bubble
