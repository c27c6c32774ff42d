// The end of a level: the continue offer of a loss; the win tally of unused moves, the records a
// win keeps, its statistics and the way to the result window.

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "board/GameScoreManager.h"
#include "board/GameView.h"
#include "board/LevelDifficultyHelper.h"
#include "board/LevelEvents.h"
#include "board/LevelFlowHooks.h"
#include "core/common/PlayAnalytics.h"
#include "core/common/GameConfig.h"
#include "core/common/GameData.h"
#include "core/common/MathHelper.h"
#include "core/common/TimeHelper.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/resources/AudioManager.h"
#include "core/resources/PlaySoundDelay.h"
#include "core/common/PlayAnalytics.h"
#include "core/resources/AudioManager.h"
#include "core/common/GameData.h"
#include "core/common/MathHelper.h"
#include "core/resources/PlaySoundDelay.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/common/TimeHelper.h"
#include "core/levels/LevelOrders.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TemplateLoader.h"
#include "engine/World.h"
#include "launcher/Emitter.h"
#include "core/common/GameConfig.h"
#include "core/common/GameConfig.h"

namespace bubble {
namespace {

// Layer names handed to pushLayer: the first two belong to a loss, the other three are the
// possible last windows of a win.
constexpr const char* kLayerBubbleBuy = "BubbleBuyDialog";
constexpr const char* kLayerWinningStop = "WinningStopDialog";
constexpr const char* kLayerComplete = "CompleteWindow";
constexpr const char* kLayerTurnTable = "TurnTableDialog";
constexpr const char* kLayerBossEnd = "BossEndWindow";
constexpr const char* kTallyContainerName = "BubbleEffect";
constexpr const char* kTallyEffectName = "RemainBubbleEffect";

// Orders from which a win unlocks the live events: with the cash feature shown, and without.
constexpr int kActivityUnlockOrderWithCash = 29;
constexpr int kActivityUnlockOrder = 4;
// Wins at orders above this unlock the coins-for-adverts offer.
constexpr int kAdCoinUnlockAbove = 28;
// Every third level shows the cash-reward slot instead of the advert chance.
constexpr int kSlotEveryLevels = 3;
// Compared with the order plus one, so 20 here stands for order 19.
constexpr std::array<int, 12> kMilestoneLevels{20, 30, 40, 50, 60, 80, 100, 120, 140, 150, 160, 200};

std::string Num(int n) { return std::to_string(n); }

void Stat(const std::string& code, const std::string& object, const std::string& entrance, const std::string& tab) {
  PlayAnalytics::Shared().Statistic(code, object, entrance, tab);
}


// Orders count from 0. Callers add 1 before OrderToLevel and before comparing with the milestones.
int CurrentOrder() { return PrefsHelper::Instance().GetCurrentLevelId(); }

// A milestone event goes out once per key: the stored flag (true until sent) is cleared with it.
void SendOnce(const std::string& key, const std::string& eventName) {
  Prefs& prefs = Prefs::Instance();
  // A key that was never written reads as true, so the first call sends and every later one
  // returns here.
  if (!prefs.GetBool(key, true)) return;
  PlayAnalytics::Shared().AttributionEvent(eventName);
  prefs.SetBool(key, false);
}

void HideBanner() {
  LevelFlowHooks::Shared().hideBanner();
}

void AddScore(int points) {
  if (GameScoreManager* score = GameScoreManager::Instance()) score->ShowCurrentScore(points);
}

// Without a score manager this gives 0, and Win then works out the stars from 0 points.
int CurrentScore() {
  const GameScoreManager* score = GameScoreManager::Instance();
  return score ? score->CurrentScore() : 0;
}

}  // namespace

// Picks one of two dialogs for a lost level: a warning about what the player stands to lose, or
// the plain offer of more moves. Both get the same msg.
void GameView::Lose() {
  const int order = CurrentOrder();
  LevelEvents::Lose(order);
  const int id = GameData::Instance().OrderToLevel(order + 1);
  if (Emitter* e = emitter()) e->SetMsg(static_cast<int>(BubbleBuyType::Continue));
  Stat("bubble_addmove_show", "2", "", Num(id + 1));
  PlayAnalytics::Shared().TrackWithLevelInfo(
      "bubble_addmove_show", {KV::New("addmove_type", "失败页面+5步弹窗"), KV::New("addmove_coin", msg.arg2)});

  LevelFlowHooks& hooks = LevelFlowHooks::Shared();
  // The events that warn themselves (the winning streak, the item collect) come first, the most
  // urgent of them.
  int reason = LevelEvents::LossWarning(order);
  // Zero means no event has a warning of its own. Only then are the Christmas level and, after it,
  // the animals already counted on this board considered, so at most one reason is shown.
  if (reason == 0) {
    if (hooks.christmasNeedsFailTip()) reason = static_cast<int>(LoseStopReason::ChristmasLevel);
    else if (animal.currentAnimalCount > 0) reason = static_cast<int>(LoseStopReason::Animals);
  }

  if (reason != 0) {
    // arg1 is overwritten only for the warning dialog; the plain offer gets msg with arg1
    // untouched.
    msg.arg1 = reason;
    hooks.pushLayer(kLayerWinningStop, msg);
  } else {
    hooks.pushLayer(kLayerBubbleBuy, msg);
  }
}

// Tells the listeners true at the start of the tally; ShowCompleteWindow tells them false when the
// result is due. The tally itself is awaited here, so this routine ends only after the last unused
// move has been counted.
engine::Routine GameView::CalculateRemainBubble() {
  for (const auto& listener : onWin)
    if (listener) listener(true);
  AudioManager::Play("win");
  // The container is made once and used again by later tallies for as long as its handle still
  // resolves.
  if (!remainBubbleEffectContainer) {
    engine::GameObject* container = world().CreateObject(kTallyContainerName);
    container->SetParent(gameObject());
    remainBubbleEffectContainer = container;
  }
  co_await CalculateScore();
}

// Turns the unused moves into points one at a time, lowering the launcher's count with each. With
// 3 moves left the loop runs three times, adds GetScoreByRemain(1) each time, and leaves the count
// at 0.
engine::Routine GameView::CalculateScore() {
  co_await engine::WaitForSeconds(kTallyStartDelay);
  Emitter* e = emitter();
  // Taken before the loop, which counts the launcher down to 0; the analytics call at the end
  // still needs the original number.
  const int remain = e ? e->bubbleCount() : 0;
  // The launcher is fetched again on each pass because the routine is suspended inside the loop
  // and the launcher may be gone when it resumes.
  while ((e = emitter()) && e->bubbleCount() > 0) {
    engine::GameObject* container = remainBubbleEffectContainer.get();
    engine::GameObject* effect = nullptr;
    if (!remainBubbleEffect.empty() && engine::TemplateLoader::Exists(remainBubbleEffect)) {
      effect = engine::TemplateLoader::Instantiate(world(), remainBubbleEffect, container);
    } else {
      // With no usable template an empty object takes its place, so the step still has something
      // to carry the PlaySoundDelay component.
      effect = world().CreateObject(kTallyEffectName);
      if (container) effect->SetParent(container);
    }
    if (effect) {
      effect->SetPosition(e->gameObject()->position());
      effect->AddComponent<PlaySoundDelay>();
    }
    e->SetBubbleCount(e->bubbleCount() - 1);
    AudioManager::Play("shoot");
    co_await engine::WaitForSeconds(kTallyStepDelay);
    AddScore(MathHelper::GetScoreByRemain(1));
  }
  PlayAnalytics::Shared().SetMovesLeft(remain);
  co_await engine::WaitForSeconds(kTallyEndDelay);
}

// Records a win and then leads to the result window, either through the advert offer or through
// the cash slot. Both are given a callback, and the window opens only once that callback runs.
void GameView::Win() {
  const int order = CurrentOrder();
  GameData& hub = GameData::Instance();
  const int id = hub.OrderToLevel(order + 1);
  LevelFlowHooks& hooks = LevelFlowHooks::Shared();
  Prefs& prefs = Prefs::Instance();

  SpecialAFStaitistic(order);
  // These flags are written again on every win past the threshold, not only on the first, and
  // EventsUnlocked is called each time. Challenge orders are left out.
  if (CheckActivityUnlock(order) && order < GameData::kChallengeOrderStart) {
    // "christmas_unlock" is not among them: the Christmas event keeps it by its own rule.
    for (const char* key : {PrefsKeyDef::CHALLENGE_ACTIVITY_UNLOCK, PrefsKeyDef::WINNING_STREAK_UNLOCK,
                            PrefsKeyDef::BOSS_CHALLENGE_UNLOCK, PrefsKeyDef::ITEM_COLLECT_UNLOCK})
      prefs.SetBool(key, true);
    LevelEvents::EventsUnlocked();
  }
  if (order > kAdCoinUnlockAbove && order < GameData::kChallengeOrderStart)
    prefs.SetBool(PrefsKeyDef::AD_COIN_UNLOCK, true);
  // The winning count moves only while the stored score of this order is 0, so saving the new
  // score ahead of the check below would stop a first win from counting.
  LevelEvents::Win(order);
  if (order < GameData::kChallengeOrderStart && PrefsHelper::Instance().GetLevelScore(order) == 0)
    LevelDifficultyHelper::UpdateWinningCount();

  const int stars = MathHelper::GetLevelStarsNum(order, CurrentScore(), hub);
  const std::string levelTime = Num(TimeHelper::levelTime);
  // Each win is reported under exactly one kind, with challenge tested first. Christmas levels are
  // reported by order and the others by level id, and only the others report the time taken.
  if (LevelOrders::IsChallengeOrder(order)) {
    Stat("bubble_challenge_win", Num(stars), "", Num(id + 1));
    Stat("bubble_challenge_time", Num(stars), levelTime, Num(id + 1));
  } else if (hooks.isChristmasLevel(order)) {
    Stat("bubble_xmas_levelwin", Num(hooks.christmasSnowCount()), Num(order + 1), Num(stars));
  } else {
    Stat("bubble_game_win", Num(stars), "", Num(id + 1));
    Stat("bubble_game_time", Num(stars), levelTime, Num(id + 1));
  }

  const std::string completeKey = PrefsHelper::NumberedKey(PrefsKeyDef::LEVEL_COMPLETE_PREFIX, id);
  // Booster use is reported for the first win of a level id only; replays find the flag set. The
  // number sent is the position in the array plus one, so reordering the array would change what
  // the reports mean.
  if (!prefs.GetBool(completeKey, false)) {
    prefs.SetBool(completeKey, true);
    if (Emitter* e = emitter()) {
      const std::array<int, 6> uses{e->bombUseCount,  e->beamUseCount,   e->pinwheelUseCount,
                                    e->brushUseCount, e->pierceUseCount, e->kiteUseCount};
      for (std::size_t i = 0; i < uses.size(); ++i)
        Stat("bubble_prop_apply", Num(static_cast<int>(i) + 1), Num(uses[i]), Num(id + 1));
    }
  }

  // The callbacks may run after the view is gone, so they hold a handle and check it instead of
  // capturing this.
  engine::Handle<GameView> self(this);
  // Orders 2, 5 and 8 pass the first test, since order + 1 divides by 3. Even then the slot needs
  // the cash SDK ready, the feature shown and no advert removal bought; otherwise the win takes
  // the advert path.
  if ((order + 1) % kSlotEveryLevels != 0 || !hooks.cashSdkReady() || !hooks.cashFeatureShown() || hooks.noAdsBought()) {
    hooks.offerAdvertAfterWin([self] {
      if (GameView* view = self.get()) view->ShowCompleteWindow();
    });
    return;
  }
  Stat("bubble_wagmoor_show", "", "2", "");
  PlayAnalytics::Shared().TrackWithLevelInfo("bubble_wagmoor_show", {KV::New("show_type", "结算时弹出")});
  if (hooks.isBannerVisible()) {
    // Remembers that the banner was up, so ShowSlotCallback brings back only a banner that was
    // hidden here.
    NeedShowBannerAfterShowSlot = true;
    hooks.setBannerVisible(false);
  }
  hooks.showCashSlot([self] {
    if (GameView* view = self.get()) view->ShowSlotCallback();
  });
}

void GameView::ShowSlotCallback() {
  if (NeedShowBannerAfterShowSlot) {
    NeedShowBannerAfterShowSlot = false;
    LevelFlowHooks::Shared().setBannerVisible(true);
  }
  // No callback is passed, so the result window does not wait for the refreshed balance.
  LevelFlowHooks::Shared().refreshCashBalance({});
  ShowCompleteWindow();
}

void GameView::ShowCompleteWindow() {
  for (const auto& listener : onWin)
    if (listener) listener(false);
  LevelFlowHooks& hooks = LevelFlowHooks::Shared();
  // The order of the tests is the priority: a collect event with items gathered wins over a boss
  // level, and the plain window comes last. The banner is hidden for the first two only.
  if (hooks.itemCollectOpen() && hooks.itemCollectCount() > 0) {
    hooks.calculateRankList();
    hooks.pushLayer(kLayerTurnTable, Message{});
    HideBanner();
  } else if (hooks.isBossLevel()) {
    HideBanner();
    hooks.pushLayer(kLayerBossEnd, Message{});
  } else {
    hooks.pushLayer(kLayerComplete, Message{});
  }
}

bool GameView::CheckActivityUnlock(int levelOrder) {
  return levelOrder >= (LevelFlowHooks::Shared().cashFeatureShown() ? kActivityUnlockOrderWithCash : kActivityUnlockOrder);
}

// Sends a milestone event once per level number, and a second one if the level is won on the
// player's first day. Order 19 gives "bubble_level_20" and, on that day, also
// "bubble_level_20_firstday", each with its own stored flag.
void GameView::SpecialAFStaitistic(int levelOrder) {
  const int n = levelOrder + 1;
  if (std::find(kMilestoneLevels.begin(), kMilestoneLevels.end(), n) == kMilestoneLevels.end()) return;
  const std::string key = PrefsHelper::NumberedKey(PrefsKeyDef::NEED_STATISTICS_BUBBLE_LEVEL_PREFIX, n);
  const std::string eventName = "bubble_level_" + Num(n);
  SendOnce(key, eventName);
  const std::string firstDay = Prefs::Instance().GetString(PrefsKeyDef::PLAYER_FIRST_ENTER_DATE, "");
  if (!firstDay.empty() && firstDay == TimeHelper::IsoDate(TimeHelper::GetDateTimeNow())) SendOnce(key + "_firstday", eventName + "_firstday");
}

void GameView::TestWin(bool threeStars) {
  // A debug-panel entry: it must not end a level in a release build.
  if (!GameConfig::debug_version) {
    engine::Log::Warning("TestWin is a debug entry; ignored in this build");
    return;
  }
  // Stops the view's running routines first, so that a play flow or tally in progress does not
  // carry on beside the forced win.
  StopAllRoutines();
  const Emitter* e = emitter();
  // The tally is skipped here, so the remaining moves are scored in one call and the launcher's
  // count stays as it is.
  AddScore(threeStars ? kTestWinScore : MathHelper::GetScoreByRemain(e ? e->bubbleCount() : 0));
  Win();
}

void GameView::TestFail() {
  if (!GameConfig::debug_version) {
    engine::Log::Warning("TestFail is a debug entry; ignored in this build");
    return;
  }
  StopAllRoutines();
  Lose();
}

}  // namespace bubble
