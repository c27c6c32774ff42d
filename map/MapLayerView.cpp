// The map layer's view positioning: where the world map's view stands when the layer shows, the
// limit of the grade and its end picture, and the side buttons that slide away while it scrolls.

#include <algorithm>

#include "core/common/GameData.h"
#include "core/common/MathHelper.h"
#include "core/levels/LevelOrders.h"
#include "core/prefs/PrefsHelper.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "map/MapButton.h"
#include "map/MapLayer.h"
#include "map/MapPartLevel.h"
#include "map/MapScrollRectController.h"

namespace bubble {

// Asks for activity in the whole hierarchy, so a view that is switched on under a hidden layer
// doesn't count as shown.
bool MapLayer::WorldMapShown() const {
  const MapScrollRectController* view = m_MapScrollRectController.get();
  return view && view->gameObject()->activeInHierarchy();
}

void MapLayer::InitEndImage() {
  MapScrollRectController* view = m_MapScrollRectController.get();
  if (!view || !view->gameObject()->activeSelf()) return;
  // Started before the limit's routine below; both run on the view.
  view->StartRoutine(view->InitContentHeight());
  totalGrade = LevelCount() / MapScrollRectController::kGradeLevels;
  const int grade = MathHelper::GetEndGrade(PrefsHelper::Instance().GetMaxUnlockedLevelId());
  // The limit is the end of the grade after the reached one, with the grade capped at totalGrade:
  // grade 2 of 5 gives three times kGradeLevels.
  const int end = std::min(grade, totalGrade) * MapScrollRectController::kGradeLevels + MapScrollRectController::kGradeLevels;
  view->StartRoutine(view->InitLimitValueDelay(end));
}

void MapLayer::FixViewPos(bool state) {
  MapScrollRectController* view = m_MapScrollRectController.get();
  if (!view || !view->gameObject()->activeSelf()) return;
  PrefsHelper& progress = PrefsHelper::Instance();
  const int current = progress.GetCurrentLevelId();
  // Event levels have their nodes on maps of their own, so after one of them the world map turns
  // to the newest unlocked level instead.
  const bool eventLevel = LevelOrders::IsChallengeOrder(current) || LevelOrders::IsChristmasOrder(current);
  view->GoToLevel(eventLevel ? progress.GetMaxUnlockedLevelId() : current, state);
}

void MapLayer::FixViewNewPos(bool state) {
  MapScrollRectController* view = m_MapScrollRectController.get();
  if (!view || !view->gameObject()->activeSelf()) return;
  view->GoToLevel(PrefsHelper::Instance().GetMaxUnlockedLevelId(), state);
}

// The cover stays for one more frame; then it goes and the view jumps without a wait in between,
// so the jump itself isn't seen.
engine::Routine MapLayer::FixViewPosDelay() {
  co_await engine::NextFrame();
  if (engine::GameObject* cover = mask.get()) cover->SetActive(false);
  FixViewNewPos(false);
}

void MapLayer::InitScrollRect() {
  if (MapScrollRectController* view = m_MapScrollRectController.get())
    if (engine::RectTransform* content = view->m_Content.get()) content->SetAnchoredPosition({});
}

void MapLayer::ShowMapButton() {
  engine::Log::Info("ShowMapButton");
  for (auto& button : mMapButtonList)
    if (button) button->Show();
}

void MapLayer::HideMapButton() {
  engine::Log::Info("HideMapButton");
  for (auto& button : mMapButtonList)
    if (button) button->Hide();
}

void MapLayer::UpdateMapButtons() {
  // The list is rebuilt from nothing; without the clearing, a second call would enter each button
  // twice.
  mMapButtonList.clear();
  for (MapButton* button : gameObject()->GetComponentsInChildren<MapButton>(true)) mMapButtonList.emplace_back(button);
}

}  // namespace bubble
