#pragma once
// The seam between the play and the features: what a level's set-up, rounds and result ask of
// the layer stack, the level dialogs, the live events, the level guides, the homeland, the
// adverts and the cash reward, which the board may not include. Each question is one replaceable
// function with one default that keeps a level playable as a game without that feature would:
// dialogs report finished, events report closed, adverts are absent, pushed layers are only
// recorded. The composition root fills the entries when it builds the game (app/FeatureWiring,
// and GameMain for the layer stack). The live events hear a level's start, round ends, win and
// loss through their own base instead (LevelEvents).
//
// Ownership: one shared instance, replaced field by field by tests and tools; Reset restores
// the defaults. Calls take effect at once, on the main thread.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/Message.h"
#include "launcher/EmitterRole.h"

namespace bubble {

class Bubble;
class GameView;

struct LevelFlowHooks {
  /// The shared hooks.
  static LevelFlowHooks& Shared();
  /// Back to the defaults, with no layer recorded.
  static void Reset();

  // --- layer stack ---
  /// Pushes a layer by name with its message.
  std::function<void(const std::string& layerName, const Message& msg)> pushLayer;

  // --- level dialogs ---
  /// GameInfoDialog.IsInfoShowFinish: the level's info banner is not showing.
  std::function<bool()> isInfoShowFinish;

  // --- level modes and live events ---
  std::function<bool(int order)> isChristmasLevel;
  /// ChristmasActivity.SnowCurrentCount.
  std::function<int()> christmasSnowCount;
  /// ChristmasActivity.NeedShowFailTip.
  std::function<bool()> christmasNeedsFailTip;
  /// BossChallengeActivity.IsBossLevel.
  std::function<bool()> isBossLevel;
  /// BossChallengeActivity.BossLevelIndex: the 1-based stage of the boss run being played, and
  /// its setter (the board counts the stages won). The default keeps it here.
  std::function<int()> bossLevelIndex;
  std::function<void(int index)> setBossLevelIndex;
  /// BossChallengeActivity.GetBossLevel: the level id of the boss run's current stage (the row
  /// bossLevelIndex() of "Data_BossLevelOrder"); `first` draws the run's column. The default
  /// reads the table; -1 when it has no such row.
  std::function<int(bool first)> bossStageLevel;
  /// The stages of a boss run: the rows of "Data_BossLevelOrder" (the default reads the table).
  std::function<int()> bossStageCount;
  /// The player's stars in the star-rank league; none while the league is locked.
  std::function<std::optional<int>()> starRankStars;
  /// GoldenEggActivity.CanShowHammer: the level at this order hides the golden egg's hammer.
  std::function<bool(int levelOrder)> canShowHammer;
  /// GoldenEggActivity.hammerCountFlag += 1: the bubble with the hammer popped (granted on the win).
  std::function<void()> hammerPopped;
  /// ItemCollectActivity: whether it is open and the ranking update after a collecting win.
  /// What an event does at a level's start, round end, win, loss and the events' unlock, the loss
  /// warnings the events give (the winning streak, the item collect) and the fire bubbles of a
  /// level's start are no entries here: the board asks the registered events (LevelEvents).
  std::function<bool()> itemCollectOpen;
  std::function<void()> calculateRankList;
  /// ItemCollectActivity.Collect: the critter on a hit or dropped bubble is collected.
  std::function<void(Bubble* bubble)> collectItem;
  /// ItemCollectActivity.levelCollectCount: critters collected in this level.
  std::function<int()> itemCollectCount;
  /// ItemCollectActivity.CanCollectScorpion: the level at this order carries critters (and shows
  /// their counter).
  std::function<bool(int order)> canCollectItems;
  /// ItemCollectActivity.OnNewLevelStart: a level is laid out; its critter counters reset.
  std::function<void()> startCollectLevel;
  /// ItemCollectActivity.GenerateScorpions: places `count` critters on these bubbles, shown or not.
  std::function<void(const std::vector<Bubble*>& bubbles, int count, bool show)> placeCollectItems;

  // --- the coin bubble's free-coin offer ---
  /// ADCoinHelper.CanShowADCoinDialog(1): a coin bubble may be placed now; a yes starts the
  /// interval to the next one.
  std::function<bool()> canShowCoinBubble;
  /// ADCoinHelper.CoinBubbleRefusal: why no coin bubble may be placed (GameView::kCoinFail*:
  /// locked, paid, no video, else waiting).
  std::function<int()> coinBubbleRefusal;
  /// ADCoinHelper.AdCoinBubbleCount: coin-bubble offers that may still pay out today.
  std::function<int()> coinBubbleOffersLeft;
  /// ADCoinDialog.Show for a freed coin bubble of `coins` coins; the board's CoinBubbleEnd must
  /// run when it hides (at once when it cannot open). The default opens nothing and goes on.
  std::function<void(int coins, GameView* view)> showCoinBubbleOffer;

  // --- level guides and the homeland ---
  /// ObstacleGuideDialog.Show(page) and IsGuideShowFinish.
  std::function<void(int page)> showObstacleGuide;
  std::function<bool()> isObstacleGuideShowFinish;
  /// DropTipDialog.Show(type, count): the toast of a big drop (types 0..3) or of 10 moves left (4).
  std::function<void(int type, int count)> showDropTip;
  /// BrushTipsDialog.Show(key): why the brush cannot paint now.
  std::function<void(std::string_view key)> showBrushTip;
  /// HomelandManager.GetCurrentRole: the homeland character that sits on the launcher.
  std::function<EmitterRole()> currentRole;

  // --- adverts ---
  /// GameAdsController.HideBanner: the banner goes for the rest of the level's end.
  std::function<void()> hideBanner;
  /// AdsManager.IsBannerVisiable and setBannerVisiable.
  std::function<bool()> isBannerVisible;
  std::function<void(bool visible)> setBannerVisible;
  /// GameAdsController.IsNoAdsValid: the player bought the removal of adverts.
  std::function<bool()> noAdsBought;
  /// GameAdsController.OnGameFinish: the advert chance after a win, then `show`.
  std::function<void(std::function<void()> show)> offerAdvertAfterWin;

  // --- the cash reward ---
  /// WagmoorHelper.CanShowWagmoor: the cash feature is shown to this player.
  std::function<bool()> cashFeatureShown;
  /// WagmoorHelper.IsSDKReady.
  std::function<bool()> cashSdkReady;
  /// ABTestRemoteConfig.DidWagmoorLevelRewardValid: levels pay cash in this test group.
  std::function<bool()> cashLevelRewardOn;
  /// WagmoorHelper.ShowSlot at the level's end; `closed` runs when the slot is gone.
  std::function<void(std::function<void()> closed)> showCashSlot;
  /// WagmoorSDK.UpdateUserInfo: refreshes the cash balance, then `done(success)` when given.
  std::function<void(std::function<void(bool success)> done)> refreshCashBalance;
  /// The statistics record of the refreshed cash balance ("bubble_dollar_total").
  std::function<void()> reportCashTotal;

  // --- what the defaults keep ---
  /// Every layer pushed through the default pushLayer, in order, with its message.
  std::vector<std::pair<std::string, Message>> pushedLayers;

  LevelFlowHooks();
};

}  // namespace bubble
