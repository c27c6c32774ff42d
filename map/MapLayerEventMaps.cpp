// The map layer's two event maps: the challenge map (15 levels) and the Christmas map (30
// levels), each a scroll view of one fixed section that replaces the world map while it is
// shown. The kind shown is the data hub's pair of flags (challengeLevel, christmasLevel), so it
// survives a level; one event map shown clears the other's flag, so two are never active.

#include <algorithm>

#include "core/common/GameConfig.h"
#include "core/common/GameData.h"
#include "core/common/TimeHelper.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/resources/AudioManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "events/ActivityMapSlots.h"
#include "events/christmas/ChristmasActivity.h"
#include "events/christmas/SnowflakesController.h"
#include "map/MapChallengePart.h"
#include "map/MapChristmasPart.h"
#include "map/MapLayer.h"
#include "map/MapScrollRectController.h"
#include "services/sdk/CompanySDKHelper.h"
#include "services/sdk/CompanySDKID.h"

namespace bubble {
namespace {

// The newest event level sits this high above the view's bottom when an event map shows.
constexpr float kCentreHeight = 415.f;

void SetViews(MapLayer& map, bool world, bool challenge, bool christmas) {
  if (MapScrollRectController* view = map.m_MapScrollRectController.get()) view->gameObject()->SetActive(world);
  if (engine::GameObject* view = map.m_ChallengeMapObj.get()) view->SetActive(challenge);
  if (engine::GameObject* view = map.m_ChristmasMapObj.get()) view->SetActive(christmas);
}

void PlayMapMusic() {
  AudioManager::PlayBgm(std::string(GameConfig::christamas_version ? AudioManager::kBgmChristmas : AudioManager::kBgm));
}

void CentreContent(engine::RectTransform* content, float nodeHeight) {
  if (!content) return;
  content->SetAnchoredPosition({content->anchoredPosition().x, kCentreHeight - nodeHeight});
}

}  // namespace

int MapLayer::MapKindShown() {
  const GameData& data = GameData::Instance();
  return data.challengeLevel ? ChallengeMap : data.christmasLevel ? ChristmasMap : NormalMap;
}

bool MapLayer::GetShowStateOnMap(int mapType) const { return (mapType & MapKindShown()) != 0; }

void MapLayer::ShowMapKind() {
  const int kind = MapKindShown();
  SetViews(*this, kind == NormalMap, kind == ChallengeMap, kind == ChristmasMap);
}

void MapLayer::ShowChallengeMap(bool state, int enterType) {
  if (state)
    CompanySDKHelper::StatisticsFor103(CompanySDKID::IDForProtocol103, "bubble_challenge_enter", "",
                                       std::to_string(enterType), "");
  PlayMapMusic();
  GameData& data = GameData::Instance();
  data.challengeLevel = state;
  if (state) data.christmasLevel = false;
  InitActivityPreview();
  InitActivities(true);
  UpdateMapButtons();
  SetViews(*this, !state, state, false);
}

void MapLayer::ShowChristmasMap(bool state, int enterType) {
  GameData& data = GameData::Instance();
  data.christmasLevel = state;
  if (state) data.challengeLevel = false;
  InitActivityPreview();
  InitActivities(true);
  UpdateMapButtons();
  SetViews(*this, !state, false, state);
  if (!state) return;
  const std::string today = TimeHelper::GetDateNow();
  if (Prefs::Instance().GetString(PrefsKeyDef::CHRISTMAS_SHOW_HELP) == today) return;
  Action help = [this, today] {
    Prefs::Instance().SetString(PrefsKeyDef::CHRISTMAS_SHOW_HELP, today);
    ChristmasActivity::Instance().ShowScreen(ActivityMapSlots::Screen::Help, this);
  };
  // From the announcement the help follows it; from the map's button it opens at once.
  if (enterType == 1) AddNextDialog(std::move(help));
  else help();
}

void MapLayer::OnMapShow() {
  Prefs& prefs = Prefs::Instance();
  if (GetShowStateOnMap(ChallengeMap)) {
    const int newest = prefs.GetInt(PrefsKeyDef::MAX_CHALLENGE_UNLOCKED_LEVEL_ID, LevelOrders::kChallengeStart);
    CenterChallengeMapToLevel(newest - LevelOrders::kChallengeStart);
  } else if (GetShowStateOnMap(ChristmasMap)) {
    const int newest = prefs.GetInt(PrefsKeyDef::MAX_CHRISTMAS_UNLOCKED_LEVEL_ID, LevelOrders::kChristmasStart);
    CenterChristmasMapToLevel(newest - LevelOrders::kChristmasStart);
  }
}

void MapLayer::CenterChallengeMapToLevel(int index) {
  const int last = static_cast<int>(MapChallengePart::LEVEL_POSITION.size()) - 1;
  CentreContent(ChallengeContent.get(), MapChallengePart::LEVEL_POSITION[static_cast<std::size_t>(std::clamp(index, 0, last))]);
}

void MapLayer::CenterChristmasMapToLevel(int index) {
  const int last = static_cast<int>(MapChristmasPart::LEVEL_POSITION.size()) - 1;
  CentreContent(ChristmasContent.get(), MapChristmasPart::LEVEL_POSITION[static_cast<std::size_t>(std::clamp(index, 0, last))]);
}

void MapLayer::SetSnowflakesBarShow(bool create) {
  // The scene's one snow counter (SnowflakesController::Instance), made here in the Christmas
  // build, where nothing else of the event is reachable.
  SnowflakesController* bar = SnowflakesController::Instance();
  if (create && !bar && GameConfig::christamas_version) bar = SnowflakesController::AddSnowflakesComponent(gameObject());
  if (!bar) return;
  const bool shown = GameConfig::christamas_version && GetShowStateOnMap(ChristmasMap);
  bar->gameObject()->SetActive(shown);
  if (shown) bar->SetParent(gameObject());
}

}  // namespace bubble
