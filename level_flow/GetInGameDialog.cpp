/*
 * Fills the pre-level dialog from stored progress and starts the chosen level. Each OnShow reads
 * the current order from the preferences again and rebuilds the texts, stars and booster slots, so
 * nothing is carried over from the level shown before. InitContent picks one description row and
 * one place for the start button out of fixed sets, indexed by enum values. A press on "Start"
 * hands over to the PlayGame routine, which closes the dialog before it pushes the game layer.
 */
#include "level_flow/GetInGameDialog.h"

#include <exception>
#include <string>

#include "board/LevelFlowHooks.h"
#include "core/levels/LevelOrders.h"
#include "core/tables/ChristmasLevelData.h"
#include "core/common/GameData.h"
#include "core/texts/LanguageKey.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "events/boss/BossChallengeActivity.h"
#include "events/item_collect/WinningStreakActivity.h"
#include "level_flow/HardLevelTag.h"
#include "core/common/GameConfig.h"
#include "services/sdk/WagmoorHelper.h"
#include "services/ads/GameAdsController.h"
#include "ui/layers/LayerDef.h"
#include "ui/widgets/TextLocalizer.h"
#include "ui/layers/UiSound.h"

namespace bubble {
namespace {

constexpr int kEventOrderStart = LevelOrders::kChallengeStart;  // challenge and Christmas orders lie above

// Indexed by the value of Description, so both must keep the same order: Bonus is 2 and takes
// GETINGAME_BONUS.
constexpr std::array<std::string_view, 5> kDescriptionKeys = {
    LanguageKey::GETINGAME_DESCRIPTION, LanguageKey::GETINGAME_CASH, LanguageKey::GETINGAME_BONUS,
    LanguageKey::CHRISTMAS_LEVEL_SANTATARGET, LanguageKey::GAME_ANIMAL_TARGET};

// Follows the order of Booster; swapping two keys would show one booster's stock in another's
// slot.
constexpr std::array<const char*, GetInGameDialog::kBoosters> kBoosterKeys = {
    PrefsKeyDef::BOMB_COUNT, PrefsKeyDef::BEAM_COUNT, PrefsKeyDef::PINWHEEL_COUNT, PrefsKeyDef::BRUSH_COUNT};

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.get()) o->SetActive(active);
}

engine::Text* TextOf(engine::GameObject* o) { return o ? o->GetComponent<engine::Text>() : nullptr; }

// A Christmas level with no entry in the table counts as not special.
bool SpecialChristmasLevel(int order) {
  if (!LevelFlowHooks::Shared().isChristmasLevel(order)) return false;
  const bool* special = ChristmasLevelData::Instance().specialLevel.find(order);
  return special && *special;
}

}  // namespace

GetInGameDialog* GetInGameDialog::Show() {
  LayerManager* stack = LayerManager::Instance();
  if (!stack) {
    engine::Log::Error("No layer stack to show ", PATH);
    return nullptr;
  }
  try {
    // The cast gives null both when the push returns null and when the layer is of another type.
    return dynamic_cast<GetInGameDialog*>(stack->PushLayer(LayerDef::LAYER_GETINGAMEDIALOG));
  } catch (const std::exception& e) {
    engine::Log::Error("The pre-level dialog cannot open: ", e.what());
    return nullptr;
  }
}

void GetInGameDialog::Awake() {
  Dialog::Awake();
  if (engine::Text* text = christmasText.get()) christmasParent = text->gameObject()->parent();
}

void GetInGameDialog::OnShow() {
  Dialog::OnShow();
  // The flag stays set after a start, so a dialog object that is shown again would ignore "Start"
  // without this reset.
  mStarting = false;
  InitContent();
  SetStars();
  ShowBoosters();
}

void GetInGameDialog::InitContent() {
  const GameData& hub = GameData::Instance();
  const int order = PrefsHelper::Instance().GetCurrentLevelId();

  // Orders count from 0 and event levels restart their numbering: kEventOrderStart + 4 shows as 5,
  // as map order 4 does.
  const std::string number = std::to_string(order % kEventOrderStart + 1);
  TextLocalizer::Apply(levelText.get(), hub.challengeLevel ? LanguageKey::CHALLENGE_TITLE : LanguageKey::GETINGAME_LEVEL,
                       {}, {}, number, true);
  SetActive(challengeImage, hub.challengeLevel);

  const bool buff = WinningStreakActivity::Instance().HasWinningBuff();
  SetActive(winningBuff, buff);

  ShowItem(DescriptionFor(order));

  engine::Text* hard = hardText.get();
  HardLevelTag::Show(order, hard ? hard->gameObject() : nullptr, passRateText.get(), hard);

  const bool christmas = GameConfig::christamas_version && hub.christmasLevel;
  SetActive(christmasParent, christmas);
  if (christmas) TextLocalizer::Apply(christmasText.get(), LanguageKey::CHRISTMAS_LEVEL_REWARD);

  const int score = PrefsHelper::Instance().GetLevelScore(order);
  engine::GameObject* record = recordTag.get();
  if (record) record->SetActive(score > 0);
  if (score > 0) {
    // Both children are read below, so a tag with fewer than two is left with its template texts.
    if (record && record->childCount() > 1) {
      TextLocalizer::Apply(TextOf(record->GetChild(0)), LanguageKey::GETINGAME_RECORD);
      if (engine::Text* digits = TextOf(record->GetChild(1))) digits->SetText(std::to_string(score));
    }
    // Score and streak mark together choose among four places: a score of 1200 without the mark
    // gives kRecordOnly, no score with the mark gives kBuffOnly.
    PlaceStartButton(buff ? kRecordAndBuff : kRecordOnly);
  } else {
    PlaceStartButton(buff ? kBuffOnly : kNeither);
  }
}

GetInGameDialog::Description GetInGameDialog::DescriptionFor(int order) {
  Prefs& prefs = Prefs::Instance();
  if (order < kEventOrderStart) {
    const GameData& hub = GameData::Instance();
    // A level with a valid Wagmoor reward never reaches the coin test. Once that reward is taken,
    // the line falls through to the animal or plain text, even if the level also has gold.
    if (WagmoorHelper::DidThisLevelWagmoorLevelRewardValid(order)) {
      if (!prefs.GetBool(PrefsKeyDef::WAGMOOR_REWARD_GET_STATUS_PRE + std::to_string(order + 1))) return Description::Cash;
    } else if (order < hub.total_levels_count) {
      // The gold table is keyed by the 1-based level, but the taken flag by the 0-based order:
      // order 9 looks up gold 10 and the flag ending in "9".
      const auto gold = hub.levelGold.find(order + 1);
      if (gold != hub.levelGold.end() && gold->second > 0 &&
          !prefs.GetBool(PrefsKeyDef::LEVEL_REWARDGET_PREFIX + std::to_string(order)))
        return Description::Bonus;
    }
  } else if (SpecialChristmasLevel(order)) {
    return Description::SantaTarget;
  }
  return PrefsHelper::Instance().IsAnimalLevel(order) ? Description::Animals : Description::Plain;
}

void GetInGameDialog::ShowItem(Description code) {
  const std::size_t shown = static_cast<std::size_t>(code);
  // Walks all rows rather than only the chosen one, since a row left active by an earlier show has
  // to be switched off. A code beyond the list hides every row.
  for (std::size_t i = 0; i < descItems.size(); ++i) {
    const bool active = i == shown;
    if (active && i < kDescriptionKeys.size()) TextLocalizer::Apply(descItems[i].descText.get(), kDescriptionKeys[i]);
    descItems[i].SetActive(active);
  }
}

void GetInGameDialog::PlaceStartButton(StartAnchor anchor) {
  engine::GameObject* button = startBtn.get();
  engine::GameObject* place = startBtnPos[static_cast<std::size_t>(anchor)].get();
  if (!button || !place) return;
  // Parent first, then position: the zero offset is meant relative to the new place. If the button
  // or the place is missing, the button stays where it was.
  button->SetParent(place);
  if (auto* rect = button->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0.f, 0.f});
  else button->SetLocalPosition({0.f, 0.f});
}

void GetInGameDialog::SetStars() {
  engine::GameObject* slots = stars.get();
  if (!slots) return;
  const int lit = PrefsHelper::Instance().GetLevelStarsNum(PrefsHelper::Instance().GetCurrentLevelId());
  // Bounded by the real child count as well, so a template with fewer slots works. With 2 stars
  // earned, slots 0 and 1 are lit and slot 2 is switched off.
  for (int i = 0; i < kStars && i < slots->childCount(); ++i) {
    engine::GameObject* slot = slots->GetChild(i);
    if (slot->childCount() > 0) slot->GetChild(0)->SetActive(i < lit);
  }
}

std::array<int, GetInGameDialog::kBoosters> GetInGameDialog::BoosterStock() {
  std::array<int, kBoosters> stock{};
  // A booster that has never been stored reads as 0 and so gets the "+" badge.
  for (std::size_t i = 0; i < stock.size(); ++i) stock[i] = Prefs::Instance().GetInt(kBoosterKeys[i], 0);
  return stock;
}

void GetInGameDialog::ShowBoosters() {
  const std::array<int, kBoosters> stock = BoosterStock();
  for (std::size_t i = 0; i < stock.size(); ++i) {
    engine::GameObject* slot = boosterSlots[i].get();
    if (!slot) continue;
    // As on the launcher's buttons: the count while there is stock, the "+" badge without.
    engine::GameObject* count = slot->Find("Count");
    if (count) count->SetActive(stock[i] > 0);
    if (engine::Text* text = TextOf(count ? count->Find("Number") : nullptr)) text->SetText(std::to_string(stock[i]));
    if (engine::GameObject* plus = slot->Find("Plus")) plus->SetActive(stock[i] <= 0);
  }
}

void GetInGameDialog::OnClick(engine::GameObject* go) {
  if (!go || !CanClick()) return;
  const std::string& name = go->name();
  if (name == "Start") {
    // Lives never stop a level here (no play spends one), so the start always goes on.
    if (mStarting) return;
    // Set before the routine starts, because the dialog can stay clickable while the routine
    // waits, and a second tap would start a second one.
    mStarting = true;
    StartRoutine(PlayGame());
  } else if (name == "Exit") {
    Dialog::OnClick(go);
    Dismiss();
  }
}

// Runs the start as a sequence over several frames. The wait also ends when the dialog is no
// longer visible, since CanClick might then never turn true and the level would not open.
engine::Routine GetInGameDialog::PlayGame() {
  co_await engine::WaitForSeconds(0);
  UiSound::Play("start");
  // The stack refuses the close while a layer animates; the level waits for it.
  if (!CanClick()) co_await engine::WaitUntil([this] { return !IsVisible() || CanClick(); });
  Dismiss();
  // A level started here is a level of the map, never a boss run (a run left for the map keeps
  // its flag until a level is chosen).
  BossChallengeActivity::Instance().SetIsBossLevel(false);
  PushLayer(LayerDef::LAYER_GAME);
  if (GameAdsController* ads = GameAdsController::Instance()) ads->ShowBanner();
}

}  // namespace bubble
