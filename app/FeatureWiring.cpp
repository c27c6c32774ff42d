#include "app/FeatureWiring.h"

#include <string>
#include <utility>
#include <vector>

#include "board/Bubble.h"
#include "board/LevelFlowHooks.h"
#include "core/common/AnalyticsHooks.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsKeyDef.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "events/ActivityManager.h"
#include "events/ItemCollectActivity.h"
#include "level_flow/ObstacleGuideDialog.h"
#include "map/HomelandManager.h"
#include "services/ABTestRemoteConfig.h"
#include "services/AdsManager.h"
#include "services/Analytics.h"
#include "services/CompanySDKHelper.h"
#include "services/GameAdsController.h"
#include "services/GameSensorsDataHelper.h"
#include "services/GameSensorsModel.h"
#include "services/HalvikUtil.h"
#include "services/WagmoorHelper.h"
#include "services/WagmoorSDK.h"
#include "ui/layers/DialogHooks.h"

namespace bubble {
namespace {

// The slot scene of the level's end, and the tab of the cash total record.
constexpr const char* kLevelEndSlotScene = "1";
constexpr const char* kCashTotalTab = "4";

void ConnectAnalytics() {
  AnalyticsHooks& a = AnalyticsHooks::Shared();
  a.statistics103 = [](const std::string& code, const std::string& object, const std::string& entrance,
                       const std::string& tab) {
    CompanySDKHelper::StatisticsFor103(CompanySDKID::IDForProtocol103, code, object, entrance, tab);
  };
  a.statisticsOpenApp = [] {
    CompanySDKHelper::StatisticsForOpenApp(CompanySDKID::IDForOpenApp, "open_app", "",
                                           std::to_string(CompanySDKID::IDForProtocol19), "");
  };
  a.attributionEvent = [](const std::string& eventName) { CompanySDKHelper::BuyForAFStaitistic("", "", eventName); };
  a.track = [](const std::string& eventName, const std::vector<KV>& args) { GameSensorsDataHelper::Track(eventName, args); };
  a.trackWithLevelInfo = [](const std::string& eventName, const std::vector<KV>& args) {
    GameSensorsDataHelper::TrackWithLevelInfo(eventName, args);
  };
  a.profileSet = [](const std::vector<KV>& args) { GameSensorsDataHelper::ProfileSet(args); };
  a.registerSuperProperties = [](const std::vector<KV>& args) { GameSensorsDataHelper::RegisterSuperProperties(args); };
  a.levelDataChanged = [] { GameSensorsModel::Instance().UpdateLevelData(); };
  a.setLevelMovesLeft = [](int remain) { GameSensorsModel::Instance().gameExhaust = remain; };
  a.logLevelStart = [](int levelOrder, int count) { Analytics::LogLevelStart(levelOrder, count); };
  a.cashDollarText = [] { return Analytics::Get103CashDollar(); };
}

void ConnectDialogs() {
  DialogHooks& d = DialogHooks::Shared();
  d.openPrivacyStatement = [] { FeatureWiring::OpenPrivacyStatement(); };
  d.sendFeedbackMail = [](const std::string& address, const std::string& subject, const std::vector<std::string>& lines,
                          const std::string& suggestionText, const std::string& infoText) {
    HalvikUtil::sendEmailWithCustomCommonInfo(address, subject, lines, suggestionText, infoText, false);
  };
}

void ConnectLevelFlow() {
  LevelFlowHooks& h = LevelFlowHooks::Shared();
  h.collectItem = [](Bubble* bubble) { ItemCollectActivity::Instance().Collect(bubble); };
  h.itemCollectCount = [] { return ItemCollectActivity::Instance().levelCollectCount; };
  h.initActivities = [] { ActivityManager::InitActivity(); };
  h.showObstacleGuide = [](int page) { ObstacleGuideDialog::Show(page); };
  h.isObstacleGuideShowFinish = [] { return ObstacleGuideDialog::IsGuideShowFinish(); };
  h.roleSkillShown = [] { return HomelandManager::Instance().GetCurrentRole() != EmitterRole::Fox; };

  h.stopBanner = [] {
    if (GameAdsController* ads = GameAdsController::Instance()) ads->StopBanner();
  };
  h.isBannerVisible = [] { return AdsManager::Instance().IsBannerVisiable; };
  h.setBannerVisible = [](bool visible) { AdsManager::Instance().setBannerVisiable(visible); };
  h.noAdsBought = [] {
    const GameAdsController* ads = GameAdsController::Instance();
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
  h.showCashSlot = [](std::function<void()> closed) { WagmoorHelper::ShowSlot(kLevelEndSlotScene, closed); };
  h.refreshCashBalance = [](std::function<void(bool success)> done) { WagmoorSDK::UpdateUserInfo(done); };
  h.reportCashTotal = [] {
    CompanySDKHelper::StatisticsFor103(
        CompanySDKID::IDForProtocol103, "bubble_dollar_total", std::to_string(WagmoorSDK::GetCash()),
        Prefs::Instance().GetString(PrefsKeyDef::WAGMOORSDK_LOCALWAGMOORCURRENCYFLAG, WagmoorSDK::kDefaultCurrencyFlag),
        kCashTotalTab);
  };
}

}  // namespace

void FeatureWiring::Connect() {
  ConnectAnalytics();
  ConnectDialogs();
  ConnectLevelFlow();
}

void FeatureWiring::OpenPrivacyStatement() {
  if (CompanySDKID::StatementHost.empty()) {
    engine::Log::Error("No statement host is set in ", CompanySDKID::kSettingsPath, "; the privacy page cannot open");
    return;
  }
  engine::Device::Shared().OpenUrl(CompanySDKID::StatementHost + kStatementPath);
}

}  // namespace bubble
