#include "board/LevelFlowHooks.h"

#include "board/GameView.h"
#include "engine/Log.h"

namespace bubble {
namespace {
// The live-event ranges of level orders.
constexpr int kChallengeStart = 10000;
constexpr int kChallengeLevels = 15;
constexpr int kChristmasStart = 20000;
constexpr int kChristmasLevels = 30;
}  // namespace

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
  showSkillIntroduction = [] {};

  isChallengeLevel = [](int order) { return order >= kChallengeStart && order < kChallengeStart + kChallengeLevels; };
  isChristmasLevel = [](int order) { return order >= kChristmasStart && order < kChristmasStart + kChristmasLevels; };
  christmasSnowCount = [] { return 0; };
  christmasNeedsFailTip = [] { return false; };
  setUpChristmasScene = [](GameView& /*view*/) {
    engine::Log::Warning("The Christmas scene cannot be set up yet; the level plays without its reindeer");
  };
  startReindeerRun = [](GameView& view) { view.SetChristmasViewFlag(false); };
  hasWinningBuff = [] { return false; };
  winningLevelUp = [](int /*order*/) {};
  clearWinningStreak = [] {};
  updateHammerCount = [](int /*order*/) {};
  isBossLevel = [] { return false; };
  starRankStars = []() -> std::optional<int> { return std::nullopt; };
  itemCollectRoundEnd = [](const std::vector<Bubble*>& /*visible*/, bool /*needRemoveOne*/) {};
  itemCollectNeedsFailTip = [] { return false; };
  itemCollectOpen = [] { return false; };
  itemCollectInitActivity = [] {};
  calculateRankList = [] {};
  destroyBossBubble = [] {};
  collectItem = [](Bubble* /*bubble*/) {};
  itemCollectCount = [] { return 0; };
  initActivities = [] {};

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
