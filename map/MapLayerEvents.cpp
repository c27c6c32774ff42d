// The map layer's event maps and event entries.
// interim: the challenge and Christmas maps, the entries of the live events with their
// countdowns and automatic pop-ups, and the next-unlock preview come with the live-events work;
// until then every event reads as closed, so the world map is the only map kind and no entry
// shows or queues anything. The homeland's entry is built: it greys while the homeland is locked
// and shows its badge while the homeland has something to do.

#include <string>

#include "core/common/GameData.h"
#include "core/texts/LanguageHelper.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "map/MapLayer.h"
#include "map/homeland/HomelandGuide.h"
#include "map/homeland/HomelandManager.h"

namespace bubble {
namespace {

constexpr const char* kHomelandButtonKey = "Homeland_btn_Enter";
constexpr const char* kHomelandBadge = "Tips";

int MapKindShown() {
  const GameData& data = GameData::Instance();
  return data.challengeLevel ? MapLayer::ChallengeMap : data.christmasLevel ? MapLayer::ChristmasMap : MapLayer::NormalMap;
}

}  // namespace

bool MapLayer::GetShowStateOnMap(int mapType) const { return (mapType & MapKindShown()) != 0; }

void MapLayer::OnMapShow() {}

void MapLayer::SetSnowflakesBarShow(bool) {}

void MapLayer::InitActivityPreview() {}

void MapLayer::InitActivities(bool) { InitHomeland(); }

void MapLayer::InitHomeland() {
  // The pointer to the newly opened homeland, once, among the pop-ups; no avatar walk then.
  if (GameData& data = GameData::Instance(); data.showHomelandGuide) {
    data.showHomelandGuide = false;
    data.needMoveUser = false;
    QueueDialog([] { HomelandGuide::Show(); });
  }
  engine::GameObject* button = homelandButton.get();
  if (!button) return;
  HomelandManager& homeland = HomelandManager::Instance();
  const bool locked = homeland.IsLocked();
  for (engine::Image* image : button->GetComponentsInChildren<engine::Image>(true)) image->SetGray(locked);
  if (engine::GameObject* badge = button->Find(kHomelandBadge)) badge->SetActive(!locked && homeland.GetHomelandTips());
  if (engine::GameObject* label = button->Find("Label"))
    if (auto* text = label->GetComponent<engine::Text>()) {
      text->SetText(LanguageHelper::TryGetLanguageText(kHomelandButtonKey).value_or("Home"));
      text->SetFont(LanguageHelper::CurrentFont());
    }
}

void MapLayer::SetChristmasButtonShow(std::optional<long long>, bool) {}

void MapLayer::ShowStarRankButton(int) {}

void MapLayer::RefreshPowerBallPanel(bool) {}

bool MapLayer::PowerBallLocked() const { return true; }

void MapLayer::StopCountdowns() {}

void MapLayer::OnEventEntryClick(const std::string& name) {
  static constexpr const char* kEntries[] = {"Challenge", "Piggy",     "Winning",   "Collect",       "GoldenEgg",
                                             "StarRank",  "Boss",      "Christmas", "ChristmasRank", "ChristmasStore"};
  for (const char* entry : kEntries)
    if (name == entry) engine::Log::Warning("Map: the entry ", name, " has no event yet");
}

}  // namespace bubble
