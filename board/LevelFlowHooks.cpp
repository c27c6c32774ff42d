/*
 * Fills each hook with a default, so board code can call an entry without testing it for empty.
 * Questions get fixed answers or answers from the level tables, actions mostly do nothing, and
 * entries that take a callback run it at once so the level's flow goes on. The boss defaults work
 * together through one stage index, kept with the drawn column in statics outside the hooks
 * object.
 */
#include "board/LevelFlowHooks.h"

#include <array>

#include "board/GameScoreManager.h"
#include "board/GameView.h"
#include "core/tables/BossLevelOrderData.h"
#include "engine/Random.h"
#include "core/levels/LevelOrders.h"
#include "engine/Log.h"

namespace bubble {
namespace {

// The stage index of a boss run while no boss event answers for it.
int defaultBossLevelIndex = 0;

// The stage table read as the boss event reads it: the first stage of a run draws one of the six
// columns, which the run's later stages keep.
int BossStageLevelFromTable(bool first) {
  // The column outlives the call, so later stages stay in the one drawn at the first. The test for
  // below 1 covers a run resumed without a first call: nothing is drawn yet, so it draws then.
  // With column 3, stage index 2 gives the third id of row 2.
  static int column = 0;
  if (first || column < 1) column = engine::Random::Shared().Range(1, 7);
  const BossLevelOrderData* row = BossLevelOrderData::Instance().dataMap.find(defaultBossLevelIndex);
  if (!row) return -1;
  const std::array<int, 6> ids{row->one, row->two, row->three, row->four, row->five, row->six};
  return ids[static_cast<std::size_t>(column - 1)];
}

}  // namespace

LevelFlowHooks& LevelFlowHooks::Shared() {
  static LevelFlowHooks hooks;
  return hooks;
}

// Assigning a fresh object also empties pushedLayers; references obtained from Shared() stay
// valid.
void LevelFlowHooks::Reset() { Shared() = LevelFlowHooks{}; }

LevelFlowHooks::LevelFlowHooks() {
  // Goes through Shared() instead of capturing this: Reset moves these functions out of a
  // temporary, whose address would then dangle.
  pushLayer = [](const std::string& layerName, const Message& msg) {
    engine::Log::Info("Layer \"", layerName, "\" pushed (arg1 ", msg.arg1, ", arg2 ", msg.arg2, ")");
    Shared().pushedLayers.emplace_back(layerName, msg);
  };

  isInfoShowFinish = [] { return true; };

  isChristmasLevel = LevelOrders::IsChristmasOrder;
  christmasSnowCount = [] { return 0; };
  christmasNeedsFailTip = [] { return false; };
  isBossLevel = [] { return false; };
  bossLevelIndex = [] { return defaultBossLevelIndex; };
  setBossLevelIndex = [](int index) { defaultBossLevelIndex = index; };
  bossStageLevel = BossStageLevelFromTable;
  bossStageCount = [] { return static_cast<int>(BossLevelOrderData::Instance().dataMap.size()); };
  // No value means a locked league, which differs from an open one with 0 stars.
  starRankStars = []() -> std::optional<int> { return std::nullopt; };
  canShowHammer = [](int /*levelOrder*/) { return false; };
  hammerPopped = [] {};
  itemCollectOpen = [] { return false; };
  calculateRankList = [] {};
  collectItem = [](Bubble* /*bubble*/) {};
  itemCollectCount = [] { return 0; };
  canCollectItems = [](int /*order*/) { return false; };
  startCollectLevel = [] {};
  placeCollectItems = [](const std::vector<Bubble*>& /*bubbles*/, int /*count*/, bool /*show*/) {};

  canShowCoinBubble = [] { return false; };
  coinBubbleRefusal = [] { return GameView::kCoinFailLocked; };
  coinBubbleOffersLeft = [] { return 0; };
  // The board waits for CoinBubbleEnd, so it must run even though no dialog opens.
  showCoinBubbleOffer = [](int /*coins*/, GameView* view) {
    if (view) view->CoinBubbleEnd();
  };

  showObstacleGuide = [](int /*page*/) {};
  isObstacleGuideShowFinish = [] { return true; };
  showDropTip = [](int /*type*/, int /*count*/) {};
  showBrushTip = [](std::string_view /*key*/) {};
  currentRole = [] { return EmitterRole::Fox; };

  hideBanner = [] {};
  isBannerVisible = [] { return false; };
  setBannerVisible = [](bool /*visible*/) {};
  noAdsBought = [] { return false; };
  // Called without a test, so the caller must pass a callable function; refreshCashBalance below
  // accepts an empty one.
  offerAdvertAfterWin = [](std::function<void()> show) { show(); };

  cashFeatureShown = [] { return false; };
  cashSdkReady = [] { return false; };
  cashLevelRewardOn = [] { return false; };
  showCashSlot = [](std::function<void()> closed) { closed(); };
  refreshCashBalance = [](std::function<void(bool success)> done) {
    if (done) done(false);
  };
  reportCashTotal = [] {};
}

}  // namespace bubble
