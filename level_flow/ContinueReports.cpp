/*
 * Turns the outcomes of the continue offers into analytics records over two channels. Operation
 * statistics go through Statistic, which adds the protocol id and the level tab, while the events
 * go straight to GameSensorsDataHelper with the level context. Nothing is stored between calls, so
 * they may come in any order, and a caller that wants a relive in both channels calls both Relive
 * and ReliveEvent.
 */
#include "level_flow/ContinueReports.h"

#include "events/challenge/ChallengeLevelActivity.h"
#include "services/analytics/GameSensorsDataHelper.h"
#include "services/sdk/CompanySDKHelper.h"
#include "services/sdk/CompanySDKID.h"

namespace bubble {
namespace {
constexpr const char* kPaid = "成功";
constexpr const char* kShort = "失败";
}  // namespace

void ContinueReports::Statistic(const std::string& code, const std::string& object, const std::string& entrance,
                                int levelId) {
  // Level ids count from 0 and the tab from 1, so id 41 is sent as "42".
  CompanySDKHelper::StatisticsFor103(CompanySDKID::IDForProtocol103, code, object, entrance, std::to_string(levelId + 1));
}

// The order only decides which code is sent; the tab comes from the id. On a challenge level
// gameEntrance is dropped.
void ContinueReports::Relive(int levelOrder, int levelId, const std::string& object, const std::string& gameEntrance) {
  if (ChallengeLevelActivity::IsChallengeLevel(levelOrder)) Statistic("bubble_challenge_relive", object, "", levelId);
  else Statistic("bubble_game_relive", object, gameEntrance, levelId);
}

void ContinueReports::ReliveEvent(const char* way, int coins) {
  GameSensorsDataHelper::TrackWithLevelInfo("bubble_game_relive", {KV::New("relive_way", way), KV::New("relive_coin", coins)});
}

void ContinueReports::PropBuy(const char* label, bool paid, int coins) {
  GameSensorsDataHelper::TrackWithLevelInfo("bubble_propbuy_click", {KV::New("prop_type", label),
                                                                     KV::New("prop_buy_result", paid ? kPaid : kShort),
                                                                     KV::New("prop_buy_coin", coins)});
}

// The coins are sent as given, whether or not the buy was paid.
void ContinueReports::AddMoveClick(const char* type, int coins, bool paid) {
  GameSensorsDataHelper::TrackWithLevelInfo("bubble_addmove_click", {KV::New("addmove_type", type),
                                                                     KV::New("addmove_coin", coins),
                                                                     KV::New("addmove_result", paid ? kPaid : kShort)});
}

void ContinueReports::ShopEnter(const std::string& entranceLabel) {
  GameSensorsDataHelper::TrackWithLevelInfo("bubble_shop_enter", {KV::New("shop_entrance", entranceLabel)});
}

}  // namespace bubble
