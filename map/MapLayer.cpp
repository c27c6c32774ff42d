/*
 * Runs the map screen's life cycle, its queue of pop-ups, its row of feature entries and its
 * button taps. OnShow empties the queue, rebuilds the hub, lets the features queue what is due and
 * adds the "map shown" event last, then ShowDialog starts the queue. ShowDialog stops as soon as
 * something lies above the map, and OnTranslucentShow resumes it when that closes. The queue
 * belongs to the layer, but nextDialog is static and shared, so it has to be cleared when the
 * layer goes.
 */
#include "map/MapLayer.h"

#include <algorithm>
#include <exception>
#include <string>

#include "core/common/EventDef.h"
#include "core/common/EventDispatcher.h"
#include "core/common/GameConfig.h"
#include "core/common/GameData.h"
#include "core/levels/LevelUtils.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/texts/LanguageHelper.h"
#include "core/texts/LanguageKey.h"
#include "economy/CoinsController.h"
#include "economy/RecommendTableDialog.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/TemplateLoader.h"
#include "engine/Text.h"
#include "events/ActivityManager.h"
#include "level_flow/ObstacleTipDialog.h"
#include "map/MapPartLevel.h"
#include "map/homeland/HomelandManager.h"
#include "map/homeland/HomelandTipsDialog.h"
#include "services/ads/GameAdsController.h"
#include "services/analytics/GameSensorsModel.h"
#include "ui/dialogs/RatingDialog.h"
#include "ui/layers/Dialog.h"
#include "ui/layers/LayerDef.h"
#include "ui/layers/LayerManager.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {
namespace {

// Pop-ups that open nothing run one after the other; a queue that keeps feeding itself stops.
constexpr int kMaxEntriesAtOnce = 64;
// Between two entries of the map's row.
constexpr float kEntryGap = 20.f;

}  // namespace

// A count of zero or less means the data is not ready, so the level tables are asked instead. If
// that throws, the count stays at zero or below and the final max turns it into 1, so callers can
// rely on at least one level.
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

void MapLayer::Awake() {
  LayerMain::Awake();
  CheckRemoteResources(true);
  InitScrollRect();
  EventDispatcher::AddEventListener(EventDef::EVENT_ON_MAP_SHOW, this, &MapLayer::OnMapShow);
}

void MapLayer::Start() {
  AdjustUI();
  UpdateMapButtons();
}

// Undoes the listener registration from Awake, and repeats the cleanup of OnHide for a layer
// destroyed while still shown.
void MapLayer::OnDestroy() {
  EventDispatcher::RemoveEventListener(EventDef::EVENT_ON_MAP_SHOW, this, &MapLayer::OnMapShow);
  StopCountdowns();
  RemoveHomelandListeners();
  // The queued pop-ups may hold objects of this scene.
  ClearShowDialogs();
}

void MapLayer::AdjustUI() {
  // A controller that already exists is kept; one is added to this object only when there is none,
  // before TakeCoinsCounter needs it.
  if (!CoinsController::Instance()) CoinsController::AddCoinsComponent(gameObject());
  TakeCoinsCounter();
  SetSnowflakesBarShow(true);
}

void MapLayer::TakeCoinsCounter() {
  CoinsController::ShowOn(gameObject(), CoinsController::EnterType::Map, CoinsController::kNoLevel);
}

void MapLayer::OnShow() {
  LayerMain::OnShow();
  // Reset before anything is queued, so MapShowPosted() answers false while this show's pop-ups
  // are still running.
  mMapShowPosted = false;
  // Must come before the Init calls below, which may queue pop-ups. It drops what an earlier show
  // left waiting, and also a nextDialog set before this show.
  ClearShowDialogs();
  ActivityManager::InitActivity();
  RefreshEntries();
  InitUnderBtnImage();
  ShowMapKind();
  InitEndImage();
  if (firstShow) {
    // With level 4 as the highest unlocked, the view stays where it is; from level 5 on, the cover
    // goes up and the routine moves the view.
    if (PrefsHelper::Instance().GetMaxUnlockedLevelId() > kFirstShowMoveAbove) {
      if (engine::GameObject* cover = mask.get()) cover->SetActive(true);
      StartRoutine(FixViewPosDelay());
    }
  } else {
    FixViewPos(false);
  }
  firstShow = false;
  TakeCoinsCounter();
  SetSnowflakesBarShow(false);
  InitRecommendDialog();
  CheckVersion();
  SetDailyRewardImage();
  ShowDiscountDialog();
  InitActivityPreview();
  InitActivities(false);
  if (GameAdsController* ads = GameAdsController::Instance()) ads->HideBanner();
  UpdateMapButtons();
  QueueDialog([this] {
    // Set before the event goes out, so listeners that ask MapShowPosted() already get true.
    mMapShowPosted = true;
    EventDispatcher::TriggerEvent(EventDef::EVENT_ON_MAP_SHOW);
  });
  ShowDialog();
  GameSensorsModel::Instance().ClearLevelData();
}

void MapLayer::OnTranslucentShow() {
  LayerMain::OnTranslucentShow();
  TakeCoinsCounter();
  SetSnowflakesBarShow(false);
  RefreshDailyRewardImage();
  RefreshEntries();
  // Comes before the queue is looked at, because it may queue the event's end reward, which
  // ShowDialog can then run in this same call.
  SetChristmasButtonShow(std::nullopt, false);
  InitHomeland();
  // A closing dialog may have named the next pop-up (nextDialog) even when nothing else waits.
  if (!showDialogs.empty() || nextDialog) ShowDialog();
  // Tested again because ShowDialog may just have taken the last entry.
  if (showDialogs.empty()) {
    if (Prefs::Instance().GetBool(PrefsKeyDef::NEED_PLAY_MAP_WAGMOOR_CASH_ANI)) InitTipTextForWagmoor();
    if (!PowerBallLocked()) RefreshPowerBallPanel(false);
  }
  ShowStarRankButton(0);
  GameSensorsModel::Instance().ClearLevelData();
}

void MapLayer::OnEnterAnimationEnd() {
  LayerMain::OnEnterAnimationEnd();
  // The map's drawing order changes at the end of its enter animation.
  TakeCoinsCounter();
}

void MapLayer::OnHide() {
  LayerMain::OnHide();
  StopCountdowns();
  RemoveHomelandListeners();
}

// Counts a push that is still waiting as well as a layer already on top, since a pop-up may not be
// the current layer yet when its entry returns. Without a LayerManager the answer is false.
bool MapLayer::SomethingAboveMap() const {
  const LayerManager* stack = LayerManager::Instance();
  return stack && (stack->GetCurrentLayer() != this || stack->HasPendingPushes());
}

void MapLayer::QueueDialog(Action action) { showDialogs.push_back(std::move(action)); }

// Runs entries until one puts something above the map. If the first of three opens nothing and the
// second opens a dialog, both run in this call and the third waits for OnTranslucentShow.
void MapLayer::ShowDialog() {
  for (int run = 0; run < kMaxEntriesAtOnce; ++run) {
    Action entry;
    if (nextDialog) {
      // Emptied before the action runs, so an action that calls AddNextDialog sets a fresh one,
      // which goes ahead of the queue.
      entry = std::exchange(nextDialog, {});
    } else if (!showDialogs.empty()) {
      // Moved out and popped before the call, so the entry may add to or clear the queue while it
      // runs.
      entry = std::move(showDialogs.front());
      showDialogs.pop_front();
    } else {
      return;
    }
    // An entry that throws is logged and then treated like any other: if nothing is above the map,
    // the loop goes on to the next one.
    try {
      entry();
    } catch (const std::exception& e) {
      engine::Log::Error("Map: a pop-up failed: ", e.what());
    }
    // The next entry waits for the dialog this one opened; one that opened nothing (or whose
    // dialog chose not to open) must not hold up the rest until some other dialog closes.
    if (SomethingAboveMap()) return;
  }
  engine::Log::Error("Map: more than ", kMaxEntriesAtOnce, " pop-ups opened nothing in a row; the rest wait");
}

void MapLayer::AddNextDialog(Action action) { nextDialog = std::move(action); }

void MapLayer::ClearShowDialogs() {
  showDialogs.clear();
  nextDialog = {};
}

bool MapLayer::ShowDialogTemplate(std::string_view dialog) {
  const std::string path = std::string(Dialog::kDialogPrefabDir) + std::string(dialog);
  LayerManager* stack = LayerManager::Instance();
  if (!stack || !engine::TemplateLoader::Exists(path)) {
    engine::Log::Warning("Map: the dialog ", dialog, " is not in this game yet");
    return false;
  }
  return stack->AddLayer(path, true) != nullptr;
}

bool MapLayer::HasLayer(std::string_view layer) {
  const LayerManager* stack = LayerManager::Instance();
  if (stack && stack->IsLayerAttached(layer)) return true;
  engine::Log::Warning("Map: the layer ", layer, " is not in this game yet");
  return false;
}

bool MapLayer::PushKnownLayer(std::string_view layer) {
  if (!HasLayer(layer)) return false;
  // HasLayer returns true only when a LayerManager exists, so the pointer is not checked again.
  LayerManager::Instance()->PushLayer(layer);
  return true;
}

void MapLayer::RefreshEntries() {
  for (const EntrySlot& slot : entries) {
    // A slot without an entry counts as hidden, so its button is switched off.
    const bool shown = slot.entry && slot.entry->Visible();
    engine::GameObject* button = slot.button.get();
    if (!button) continue;
    button->SetActive(shown);
    if (!shown) continue;
    if (engine::GameObject* label = button->Find("Label"))
      if (auto* text = label->GetComponent<engine::Text>()) {
        TextLocalizer localized(*text);
        localized.SetFont(LanguageHelper::CurrentFont());
        localized.SetText(slot.entry->Caption());
      }
  }
  // The shown entries stand in one row, centred, each a button's width and a gap apart.
  std::vector<engine::RectTransform*> row;
  // A second pass, because the place of each button depends on how many are shown. It reads the
  // active flags set above and keeps the order of registration.
  for (const EntrySlot& slot : entries)
    if (engine::GameObject* button = slot.button.get(); button && button->activeSelf())
      if (auto* rect = button->GetComponent<engine::RectTransform>()) row.push_back(rect);
  for (std::size_t i = 0; i < row.size(); ++i) {
    // Three buttons 100 wide give a step of 120 and x of -120, 0 and 120; two give -60 and 60. The
    // step uses each button's own width, so even spacing relies on equal widths.
    const float step = row[i]->sizeDelta().x + kEntryGap;
    const float x = (static_cast<float>(i) - static_cast<float>(row.size() - 1) * 0.5f) * step;
    row[i]->SetAnchoredPosition({x, row[i]->anchoredPosition().y});
  }
}

void MapLayer::ShowNotice(const std::string& text, double seconds) {
  engine::GameObject* panel = noticePanel.get();
  if (!panel) return;
  if (engine::Text* shown = notice.get()) shown->SetText(text);
  panel->SetActive(true);
  // The delayed call holds a handle rather than the layer or a raw pointer, and checks it again
  // when the time is up.
  engine::Handle<engine::GameObject> target = noticePanel;
  // Without this, the timer of an earlier notice would hide the new one too soon: with two
  // 3-second notices, the second shown at second 2, the panel would close at 3 instead of 5.
  CancelInvoke("HideNotice");
  Invoke("HideNotice", seconds, [target] {
    if (engine::GameObject* p = target.get()) p->SetActive(false);
  });
}

void MapLayer::OnClick(engine::GameObject* go) {
  LayerMain::OnClick(go);
  if (!go || !CanClick()) return;
  const std::string& name = go->name();
  // Entries are matched before the hub names, so an entry named like a hub button takes its taps.
  // A tap on an entry that is no longer visible is used up without effect.
  for (const EntrySlot& slot : entries)
    if (slot.entry && name == slot.entry->Name()) {
      if (slot.entry->Visible()) slot.entry->OnTap(*this);
      return;
    }
  if (name == "Top") {
    FixViewNewPos(true);
  } else if (name == "Setting") {
    PushLayer(LayerDef::LAYER_SETTINGDIALOG);
  } else if (name == "Evaluate") {
    RatingDialog::Show();
  } else if (name == "Daily" || name == "Under") {
    OpenDailyReward(name == "Daily");
  } else if (name == "Skill") {
    MainClick("技能按钮");
    PushKnownLayer(LayerDef::LAYER_SKILLBUBBLEDIALOG);
  } else if (name == "Tip") {
    MainClick("教程按钮");
    Statistic("bubble_catalogue_click", "", "");
    ObstacleTipDialog::Show();
  } else if (name == "Test") {
    // Only a debug build has the button; a stray tap elsewhere opens nothing.
    if (GameConfig::debug_version) RecommendTableDialog::Show();
  } else if (name == "Homeland") {
    if (HomelandManager::Instance().IsLocked()) HomelandTipsDialog::Show(LanguageKey::HOMELAND_LOCKED_TIPS, false);
    else PushLayer(LayerDef::LAYER_HOMELAND);
  } else {
    // The result is ignored, so a name that is no event entry either ends here.
    OnEventEntryClick(name);
  }
}

}  // namespace bubble
