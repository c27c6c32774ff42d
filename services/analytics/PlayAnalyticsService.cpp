/*
 * Passes each report straight on to the class that sends or keeps it and holds no state itself.
 * Operation records go to CompanySDKHelper, events and properties to GameSensorsDataHelper, level
 * starts to Analytics, and level values to GameSensorsModel. Values set in the model stay there
 * until an event reads them, so they must be set before that event is sent.
 */
#include "services/analytics/PlayAnalyticsService.h"

#include "services/analytics/Analytics.h"
#include "services/analytics/GameSensorsDataHelper.h"
#include "services/analytics/GameSensorsModel.h"
#include "services/sdk/CompanySDKHelper.h"

namespace bubble {

// The local static is built on the first call, once even if threads race for it, and lasts until
// the process exits.
PlayAnalyticsService& PlayAnalyticsService::Shared() {
  static PlayAnalyticsService service;
  return service;
}

void PlayAnalyticsService::Statistic(const std::string& operationCode, const std::string& statisticsObject,
                                     const std::string& entrance, const std::string& tabId) {
  CompanySDKHelper::StatisticsFor103(CompanySDKID::IDForProtocol103, operationCode, statisticsObject, entrance, tabId);
}

void PlayAnalyticsService::OpenAppStatistic() {
  CompanySDKHelper::StatisticsForOpenApp(CompanySDKID::IDForOpenApp, "open_app", "",
                                         std::to_string(CompanySDKID::IDForProtocol19), "");
}

void PlayAnalyticsService::Track(const std::string& eventName, const std::vector<KV>& args) {
  GameSensorsDataHelper::Track(eventName, args);
}

// The level members come from GameSensorsModel, so UpdateLevelContext must have run for the level
// in play.
void PlayAnalyticsService::TrackWithLevelInfo(const std::string& eventName, const std::vector<KV>& args) {
  GameSensorsDataHelper::TrackWithLevelInfo(eventName, args);
}

void PlayAnalyticsService::ProfileSet(const std::vector<KV>& args) { GameSensorsDataHelper::ProfileSet(args); }

void PlayAnalyticsService::RegisterSuperProperties(const std::vector<KV>& args) {
  GameSensorsDataHelper::RegisterSuperProperties(args);
}

void PlayAnalyticsService::AttributionEvent(const std::string& eventType) {
  CompanySDKHelper::BuyForAFStaitistic("", "", eventType);
}

void PlayAnalyticsService::LevelStart(int levelOrder, int count) { Analytics::Instance().LogLevelStart(levelOrder, count); }

std::string PlayAnalyticsService::CashText() { return Analytics::Instance().Get103CashDollar(); }

void PlayAnalyticsService::UpdateLevelContext() { GameSensorsModel::Instance().UpdateLevelData(); }

// Overwrites the stored value, so callers pass the current total, not a change.
void PlayAnalyticsService::SetMovesLeft(int moves) { GameSensorsModel::Instance().gameExhaust = moves; }

void PlayAnalyticsService::SetShots(int shots) { GameSensorsModel::Instance().gameStep = shots; }

void PlayAnalyticsService::SetPropType(const std::string& type) { GameSensorsModel::Instance().propType = type; }

void PlayAnalyticsService::SetPropNumber(int number) { GameSensorsModel::Instance().propNumber = number; }

}  // namespace bubble
