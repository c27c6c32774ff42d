#include "board/LevelFlowHooks.h"

#include "board/GameView.h"
#include "core/levels/LevelOrders.h"
#include "engine/Log.h"

namespace bubble {
LevelFlowHooks& LevelFlowHooks::Shared() {
  static LevelFlowHooks hooks;
  return hooks;
}

void LevelFlowHooks::Reset() { Shared() = LevelFlowHooks{}; }

LevelFlowHooks::LevelFlowHooks() {
  pushLayer = [](const std::string& layerName, const Message& msg) {
    engine::Log::Info("Layer \"", layerName, "\" pushed (arg1 ", msg.arg1, ", arg2 ", msg.arg2, ")");
    Shared().pushedLayers.emplace_back(layerName, msg);
  };

  isInfoShowFinish = [] { return true; };

  isChristmasLevel = LevelOrders::IsChristmasOrder;
  christmasSnowCount = [] { return 0; };
  christmasNeedsFailTip = [] { return false; };
  setUpChristmasScene = [](GameView& /*view*/) {
    engine::Log::Warning("The Christmas scene cannot be set up yet; the level plays without its reindeer");
  };
  startReindeerRun = [](GameView& view) { view.SetChristmasViewFlag(false); };
  isBossLevel = [] { return false; };
  starRankStars = []() -> std::optional<int> { return std::nullopt; };
  itemCollectNeedsFailTip = [] { return false; };
  itemCollectOpen = [] { return false; };
  calculateRankList = [] {};
  destroyBossBubble = [] {};
  collectItem = [](Bubble* /*bubble*/) {};
  itemCollectCount = [] { return 0; };

  showObstacleGuide = [](int /*page*/) {};
  isObstacleGuideShowFinish = [] { return true; };
  showDropTip = [](int /*type*/, int /*count*/) {};
  currentRole = [] { return EmitterRole::Fox; };

  hideBanner = [] {};
  isBannerVisible = [] { return false; };
  setBannerVisible = [](bool /*visible*/) {};
  noAdsBought = [] { return false; };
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
