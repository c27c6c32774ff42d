/*
 * Plugs the features into the hook tables that the dialogs, the skill shop and the level flow
 * call, and registers the live events for the board's level notices. The hooks set here are small
 * lambdas that look up their feature when they run, not when they are connected, so a controller
 * that is created later or destroyed in between is still handled. Where a controller may be
 * absent, the lambda tests the pointer and either does nothing, gives a neutral answer or takes a
 * simpler path. Connect runs the private helpers, and their lambdas wait in the shared tables
 * until a caller needs them.
 */
#include "app/FeatureWiring.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/Bubble.h"
#include "board/GameView.h"
#include "board/LevelEvents.h"
#include "board/LevelFlowHooks.h"
#include "core/common/PlayAnalytics.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "economy/ADCoinDialog.h"
#include "economy/ADCoinHelper.h"
#include "economy/CoinsController.h"
#include "economy/PayCountHelper.h"
#include "events/ActivityManager.h"
#include "events/StarRankListController.h"
#include "events/boss/BossChallengeActivity.h"
#include "events/christmas/ChristmasActivity.h"
#include "events/golden_egg/GoldenEggActivity.h"
#include "events/item_collect/ItemCollectActivity.h"
#include "events/item_collect/WinningStreakActivity.h"
#include "events/star_rank/StarRankActivity.h"
#include "events/timed_offers/ActivityHelper.h"
#include "launcher/SkillShopHooks.h"
#include "level_flow/BrushTipsDialog.h"
#include "level_flow/DropTipDialog.h"
#include "level_flow/ObstacleGuideDialog.h"
#include "map/MaxLevelEffect.h"
#include "map/homeland/HomelandManager.h"
#include "services/ads/AdsManager.h"
#include "services/ads/GameAdsController.h"
#include "services/analytics/PlayAnalyticsService.h"
#include "services/sdk/ABTestRemoteConfig.h"
#include "services/sdk/CompanySDKID.h"
#include "services/sdk/HalvikUtil.h"
#include "services/sdk/WagmoorHelper.h"
#include "services/sdk/WagmoorSDK.h"
#include "ui/layers/DialogHooks.h"

namespace bubble {
namespace {

// The tab of the cash total record at a level's start.
constexpr const char* kCashTotalTab = "4";

// The privacy entry goes through OpenPrivacyStatement, so a dialog gets the same check for a
// missing host as a direct caller does.
void ConnectDialogs() {
  DialogHooks& d = DialogHooks::Shared();
  d.openPrivacyStatement = [] { FeatureWiring::OpenPrivacyStatement(); };
  d.setMapUserIcon = [] {
    // Without a live avatar there is no icon to change, and the call quietly does nothing.
    if (MaxLevelEffect* avatar = MaxLevelEffect::Instance()) avatar->SetUserIcon();
  };
  d.sendFeedbackMail = [](const std::string& address, const std::string& subject, const std::vector<std::string>& lines,
                          const std::string& suggestionText, const std::string& infoText) {
    HalvikUtil::sendEmailWithCustomCommonInfo(address, subject, lines, suggestionText, infoText, false);
  };
}

void ConnectSkillShop() {
  SkillShopHooks& h = SkillShopHooks::Shared();
  h.showCoinCounter = [](engine::GameObject* screen, bool enterSkill) {
    // The counter is looked up on each call; with none alive, the screen opens without a coin
    // display.
    CoinsController* counter = CoinsController::Instance();
    if (!counter) return;
    counter->SetParent(screen);
    // The statistics origin is set when the skill screen is being entered. Otherwise the counter
    // moves to the new parent and keeps the origin it had.
    if (enterSkill) counter->SetStatisticsParam(CoinsController::EnterType::Skill, CoinsController::kNoLevel);
  };
  h.setShopEntrance = [](const std::string& label) { PayCountHelper::SetShopEntrance(label); };
  h.remainTime = [](int activityId) { return ActivityHelper::CheckRemainTime(activityId); };
}

// Fills the level flow's shared table. Most entries forward one question or command to a
// singleton, so the play code needs no include of any feature. A caller gets the state at the
// moment of its call, because nothing is cached here.
void ConnectLevelFlow() {
  LevelFlowHooks& h = LevelFlowHooks::Shared();
  h.isBossLevel = [] { return BossChallengeActivity::Instance().IsBossLevel(); };
  h.bossLevelIndex = [] { return BossChallengeActivity::Instance().BossLevelIndex(); };
  h.setBossLevelIndex = [](int index) { BossChallengeActivity::Instance().SetBossLevelIndex(index); };
  h.bossStageLevel = [](bool first) { return BossChallengeActivity::Instance().GetBossLevel(first); };
  h.bossStageCount = [] { return BossChallengeActivity::StageCount(); };
  // The item collection event writes its own entries into the same table, so its share of the
  // hooks is found in that class and not in this list.
  ItemCollectActivity::ConnectLevelFlow(h);
  h.christmasSnowCount = [] { return ChristmasActivity::Instance().SnowCurrentCount(); };
  h.christmasNeedsFailTip = [] { return ChristmasActivity::Instance().NeedShowFailTip(); };
  h.showObstacleGuide = [](int page) { ObstacleGuideDialog::Show(page); };
  h.isObstacleGuideShowFinish = [] { return ObstacleGuideDialog::IsGuideShowFinish(); };
  h.showDropTip = [](int type, int count) {
    // With no toast object alive the tip is dropped; the level goes on without it.
    if (DropTipDialog* toast = DropTipDialog::Instance()) toast->Show(type, count);
  };
  h.showBrushTip = [](std::string_view key) { BrushTipsDialog::Show(key); };
  h.currentRole = [] { return HomelandManager::Instance().GetCurrentRole(); };
  h.starRankStars = []() -> std::optional<int> {
    // A locked event answers with no value, which the caller can tell apart from an open event
    // with a count of 0 stars.
    if (StarRankActivity::Instance().ActivityLocked()) return std::nullopt;
    return StarRankListController::Instance().rankUserData.starCount;
  };
  h.canShowHammer = [](int levelOrder) { return GoldenEggActivity::Instance().CanShowHammer(levelOrder); };
  h.hammerPopped = [] { ++GoldenEggActivity::Instance().hammerCountFlag; };
  h.canShowCoinBubble = [] { return ADCoinHelper::CanShowADCoinDialog(ADCoinHelper::kOfferCoinBubble); };
  h.coinBubbleRefusal = [] { return ADCoinHelper::CoinBubbleRefusal(); };
  h.coinBubbleOffersLeft = [] { return ADCoinHelper::AdCoinBubbleCount(); };
  h.showCoinBubbleOffer = [](int coins, GameView* view) {
    // The entrance is static state of the dialog, so it is set before Show and is already right
    // while the dialog opens.
    ADCoinDialog::entranceString = ADCoinDialog::kCoinBubbleEntrance;
    // Without the offer the round must not wait for it to hide.
    if (!ADCoinDialog::Show(coins, view) && view) view->CoinBubbleEnd();
  };

  h.hideBanner = [] {
    // The adverts controller goes first when it exists; otherwise the banner is switched off
    // directly at the adverts manager, so the banner is hidden on both paths.
    if (GameAdsController* ads = GameAdsController::Instance()) ads->HideBanner();
    else AdsManager::Instance().setBannerVisiable(false);
  };
  h.isBannerVisible = [] { return AdsManager::Instance().IsBannerVisiable(); };
  h.setBannerVisible = [](bool visible) { AdsManager::Instance().setBannerVisiable(visible); };
  h.noAdsBought = [] {
    const GameAdsController* ads = GameAdsController::Instance();
    // No controller counts as "not bought", so the answer is false and not an error.
    return ads && ads->IsNoAdsValid();
  };
  h.offerAdvertAfterWin = [](std::function<void()> show) {
    // Without the advert controller (a board played on its own) there is no advert to wait for.
    if (GameAdsController* ads = GameAdsController::Instance()) ads->OnGameFinish(show);
    else show();
  };

  h.cashFeatureShown = [] { return WagmoorHelper::CanShowWagmoor(); };
  h.cashSdkReady = [] { return WagmoorHelper::IsSDKReady(); };
  h.cashLevelRewardOn = [] { return ABTestRemoteConfig::DidWagmoorLevelRewardValid(); };
  h.showCashSlot = [](std::function<void()> closed) { WagmoorHelper::ShowSlot(WagmoorHelper::kSlotSceneWin, closed); };
  h.refreshCashBalance = [](std::function<void(bool success)> done) { WagmoorSDK::UpdateUserInfo(done); };
  h.reportCashTotal = [] {
    PlayAnalytics::Shared().Statistic("bubble_dollar_total", WagmoorSDK::GetCashText(),
                                      WagmoorSDK::GetCurrencyFlag(), kCashTotalTab);
  };
}


void ConnectEvents() {
  // The live events the board tells at a level's start, round ends, win, loss and the events'
  // unlock, in this order.
  ActivityManager::RegisterForLevels();
  ItemCollectActivity::Instance().RegisterForLevels();
  WinningStreakActivity::Instance().RegisterForLevels();
  // This event is handed to LevelEvents directly, while the ones above register through their own
  // methods. Moving this line changes the order in which the events are told.
  LevelEvents::Register(&GoldenEggActivity::Instance());
}

}  // namespace

// May run before the SDK settings are loaded, as it does in the hub's Awake, because the lambdas
// read the settings when they are called and not here.
void FeatureWiring::Connect() {
  ConnectEvents();
  PlayAnalytics::Install(&PlayAnalyticsService::Shared());
  ConnectDialogs();
  ConnectSkillShop();
  ConnectLevelFlow();
}

void FeatureWiring::OpenPrivacyStatement() {
  // An empty host would leave a bare path that no browser can open, so the call stops with a log
  // entry that names the settings file.
  if (CompanySDKID::StatementHost.empty()) {
    engine::Log::Error("No statement host is set in ", CompanySDKID::kSettingsPath, "; the privacy page cannot open");
    return;
  }
  // The path begins with a slash and is joined as it stands, so the host is expected without one
  // at its end.
  engine::Device::Shared().OpenUrl(CompanySDKID::StatementHost + kStatementPath);
}

}  // namespace bubble
