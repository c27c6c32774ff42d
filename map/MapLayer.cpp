#include "map/MapLayer.h"

#include <algorithm>
#include <exception>
#include <string>

#include "core/common/EventDef.h"
#include "core/common/EventDispatcher.h"
#include "core/common/GameData.h"
#include "core/levels/LevelUtils.h"
#include "core/prefs/PrefsHelper.h"
#include "core/texts/LanguageHelper.h"
#include "core/texts/LanguageKey.h"
#include "economy/CoinsController.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "level_flow/GetInGameDialog.h"
#include "level_flow/ObstacleTipDialog.h"
#include "map/homeland/HomelandGuide.h"
#include "map/homeland/HomelandManager.h"
#include "map/homeland/HomelandTipsDialog.h"
#include "services/ads/GameAdsController.h"
#include "services/analytics/GameSensorsModel.h"
#include "ui/layers/LayerDef.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {
namespace {

constexpr engine::Color kUnlockedColor{0.98f, 0.78f, 0.25f, 1.f};
constexpr engine::Color kCurrentColor{0.35f, 0.85f, 0.40f, 1.f};
constexpr engine::Color kLockedColor{0.45f, 0.47f, 0.55f, 1.f};
constexpr engine::Color kHomelandColor{0.85f, 0.55f, 0.25f, 1.f};
constexpr const char* kHomelandButtonKey = "Homeland_btn_Enter";
constexpr const char* kPageTextKey = "Map_Page";

int PageCount() { return (MapLayer::LevelCount() + MapLayer::kLevelsPerPage - 1) / MapLayer::kLevelsPerPage; }

}  // namespace

int MapLayer::LevelCount() {
  int count = GameData::Instance().total_levels_count;
  if (count <= 0) {
    // The game scene entered before the tables were read (a start panel without loading view).
    try {
      count = LevelUtils::GetTotalLevelsCount();
    } catch (const std::exception& e) {
      engine::Log::Error("Map: no level count: ", e.what());
    }
  }
  return std::max(count, 1);
}

int MapLayer::OrderOfSlot(int slot) const {
  const int order = mPage * kLevelsPerPage + slot;
  return slot >= 0 && slot < kLevelsPerPage && order < LevelCount() ? order : -1;
}

void MapLayer::Start() {
  if (!CoinsController::Instance()) CoinsController::AddCoinsComponent(gameObject());
  TakeCoinsCounter();
}

void MapLayer::OnShow() {
  LayerMain::OnShow();
  GameSensorsModel::Instance().ClearLevelData();
  if (GameAdsController* ads = GameAdsController::Instance()) ads->HideBanner();
  const int current = std::clamp(PrefsHelper::Instance().GetCurrentLevelId(), 0, LevelCount() - 1);
  ShowPage(current / kLevelsPerPage);
  RefreshHomeland();
  TakeCoinsCounter();
  // interim: the pointer to the newly opened homeland, until the map's pop-up queue takes it.
  if (GameData& data = GameData::Instance(); data.showHomelandGuide) {
    data.showHomelandGuide = false;
    HomelandGuide::Show();
  }
  EventDispatcher::TriggerEvent(EventDef::EVENT_ON_MAP_SHOW);
}

void MapLayer::OnTranslucentShow() {
  LayerMain::OnTranslucentShow();
  ShowPage(mPage);
  RefreshHomeland();
  TakeCoinsCounter();
}

void MapLayer::OnEnterAnimationEnd() { TakeCoinsCounter(); }

void MapLayer::TakeCoinsCounter() {
  CoinsController::ShowOn(gameObject(), CoinsController::EnterType::Map, CoinsController::kNoLevel);
}

void MapLayer::ShowPage(int page) {
  mPage = std::clamp(page, 0, PageCount() - 1);
  RefreshEntries();
  for (int slot = 0; slot < static_cast<int>(levelNodes.size()); ++slot) RefreshNode(slot);
  if (pageText) {
    const int first = mPage * kLevelsPerPage + 1;
    const int last = std::min(first + kLevelsPerPage - 1, LevelCount());
    TextLocalizer::ApplyFormat(pageText.get(), kPageTextKey, {std::to_string(first), std::to_string(last)});
  }
  if (prevPage) prevPage->SetActive(mPage > 0);
  if (nextPage) nextPage->SetActive(mPage + 1 < PageCount());
}

void MapLayer::RefreshEntries() {
  mShownEntries.clear();
  for (const EntrySlot& slot : entries) {
    engine::GameObject* button = slot.button.get();
    const bool shown = slot.entry && slot.entry->Visible();
    if (shown) mShownEntries.push_back(slot.entry.get());
    if (!button) continue;
    button->SetActive(shown);
    if (!shown) continue;
    if (engine::GameObject* label = button->Find("Label")) {
      if (auto* text = label->GetComponent<engine::Text>()) {
        TextLocalizer localized(*text);
        localized.SetFont(LanguageHelper::CurrentFont());
        localized.SetText(slot.entry->Caption());
      }
    }
  }
}

void MapLayer::ShowNotice(const std::string& text, double seconds) {
  engine::GameObject* panel = noticePanel.get();
  if (!panel) return;
  if (engine::Text* shown = notice.get()) shown->SetText(text);
  panel->SetActive(true);
  engine::Handle<engine::GameObject> target = noticePanel;
  CancelInvoke("HideNotice");
  Invoke("HideNotice", seconds, [target] {
    if (engine::GameObject* p = target.get()) p->SetActive(false);
  });
}

void MapLayer::RefreshHomeland() {
  engine::GameObject* button = homelandButton.get();
  if (!button) return;
  HomelandManager& homeland = HomelandManager::Instance();
  const bool locked = homeland.IsLocked();
  if (auto* image = button->GetComponent<engine::Image>()) image->SetColor(locked ? kLockedColor : kHomelandColor);
  if (engine::GameObject* label = button->Find("Label"))
    if (auto* text = label->GetComponent<engine::Text>()) {
      std::string name = LanguageHelper::TryGetLanguageText(kHomelandButtonKey).value_or("Home");
      if (!locked && homeland.GetHomelandTips()) name += " !";
      text->SetText(name);
      text->SetFont(LanguageHelper::CurrentFont());
    }
}

void MapLayer::RefreshNode(int slot) {
  engine::GameObject* node = levelNodes[static_cast<std::size_t>(slot)].get();
  if (!node) return;
  const int order = OrderOfSlot(slot);
  node->SetActive(order >= 0);
  if (order < 0) return;
  PrefsHelper& progress = PrefsHelper::Instance();
  const bool unlocked = progress.isLevelUnlocked(order);
  const bool current = order == progress.GetCurrentLevelId();
  if (auto* image = node->GetComponent<engine::Image>())
    image->SetColor(!unlocked ? kLockedColor : current ? kCurrentColor : kUnlockedColor);
  if (auto* button = node->GetComponent<engine::Button>()) button->SetInteractable(unlocked);
  if (engine::GameObject* label = node->Find("Label"))
    if (auto* text = label->GetComponent<engine::Text>()) text->SetText(std::to_string(order + 1));
  if (engine::GameObject* markObject = node->Find("Mark")) {
    std::string mark;
    for (const MapEntry* entry : mShownEntries)
      if (mark.empty()) mark = entry->LevelMark(order);
    markObject->SetActive(!mark.empty());
    if (auto* text = markObject->GetComponent<engine::Text>()) text->SetText(mark);
  }
  engine::GameObject* stars = node->Find("Stars");
  if (!stars) return;
  stars->SetActive(unlocked);
  const int lit = std::clamp(progress.GetLevelStarsNum(order), 0, kStarsPerLevel);
  for (int k = 0; k < stars->childCount() && k < kStarsPerLevel; ++k)
    if (engine::GameObject* on = stars->GetChild(k)->Find("On")) on->SetActive(k < lit);
}

void MapLayer::OnClick(engine::GameObject* go) {
  LayerMain::OnClick(go);
  if (!go || !CanClick()) return;
  const std::string& name = go->name();
  for (const EntrySlot& slot : entries) {
    if (slot.entry && name == slot.entry->Name()) {
      if (slot.entry->Visible()) slot.entry->OnTap(*this);
      return;
    }
  }
  if (name == "Settings") {
    PushLayer(LayerDef::LAYER_SETTINGDIALOG);
  } else if (name == "Tip") {
    ObstacleTipDialog::Show();
  } else if (name == "PrevPage") {
    ShowPage(mPage - 1);
  } else if (name == "NextPage") {
    ShowPage(mPage + 1);
  } else if (name == "HomelandButton") {
    if (!HomelandManager::Instance().IsLocked()) PushLayer(LayerDef::LAYER_HOMELAND);
    else HomelandTipsDialog::Show(LanguageKey::HOMELAND_LOCKED_TIPS, false);
  } else if (name.starts_with(kLevelNodePrefix)) {
    int slot = -1;
    try {
      slot = std::stoi(name.substr(std::string(kLevelNodePrefix).size()));
    } catch (const std::exception&) {
    }
    const int order = OrderOfSlot(slot);
    if (order >= 0) StartLevel(order);
  }
}

void MapLayer::StartLevel(int order) {
  if (!PrefsHelper::Instance().isLevelUnlocked(order)) return;
  PrefsHelper::Instance().SetCurrentLevelId(order);
  GetInGameDialog::Show();
}

}  // namespace bubble
