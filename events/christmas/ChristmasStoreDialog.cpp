/*
 * Turns rows of the shop table into visible slots, and a press on a slot into a checked and
 * recorded purchase. Opening fills the slots and reports the visit; later a slot is redrawn when a
 * purchase in it goes through or finds it sold out. The number bought is kept in the preferences
 * and read afresh for drawing, for the limit check and for the write, so there is no second copy
 * to keep in step. A press runs through OnClick, SlotOf and BuyItem, with the click guard held
 * across the purchase.
 */
#include "events/christmas/ChristmasStoreDialog.h"

#include <iterator>
#include <optional>

#include "core/common/KV.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/tables/ChristmasStoreData.h"
#include "core/texts/LanguageKey.h"
#include "economy/CoinsController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "events/ActivityReward.h"
#include "events/christmas/ChristmasActivity.h"
#include "events/christmas/ChristmasStoreItem.h"
#include "events/christmas/SnowflakesController.h"
#include "level_flow/NormalTipDialog.h"
#include "services/analytics/GameSensorsDataHelper.h"
#include "services/sdk/CompanySDKHelper.h"
#include "services/sdk/CompanySDKID.h"

namespace bubble {
namespace {

// By slot: the analytics labels of the shipped shop (half-price bomb, beam and coin, then the
// full-price ones).
constexpr const char* kSlotLabels[] = {"一个五折炸弹", "一个五折激光", "1个五折金币", "一个炸弹", "一个激光", "1个金币"};
constexpr int kSlotLabelCount = static_cast<int>(std::size(kSlotLabels));

// Null when the table lacks the row: ShowSlot then hides the slot and BuyItem refuses it.
const ChristmasStoreItemData* RowOf(int slot) { return ChristmasStoreData::Instance().storeItems.find(slot + 1); }

// The count belongs to the position, not to the goods: if the table's rows are reordered, a slot
// keeps the purchases already stored for it.
std::string SlotKey(int slot) { return PrefsHelper::NumberedKey(PrefsKeyDef::CHRISTMAS_STORE_ITEM_PREFIX, slot); }

/// What one purchase of `item` pays; none for an item the shop does not know.
std::optional<ActivityReward> RewardOf(int item) {
  switch (item) {
    case ChristmasStoreDialog::Coin: return ActivityReward{.coins = 1};
    case ChristmasStoreDialog::Bomb: return ActivityReward{.bombs = 1};
    case ChristmasStoreDialog::Beam: return ActivityReward{.beams = 1};
    // The empty answer lets BuyItem stop before snow is spent, so an unknown item cannot take
    // payment and give nothing.
    default: return std::nullopt;
  }
}

}  // namespace

ChristmasStoreDialog* ChristmasStoreDialog::Show() { return ShowDialog<ChristmasStoreDialog>(); }

std::string ChristmasStoreDialog::SwitchSnowType(int slot) {
  // Slots 0 to 5 have a label; slot 6 of a longer shop is reported as "6".
  if (slot >= 0 && slot < kSlotLabelCount) return kSlotLabels[slot];
  return std::to_string(slot);
}

int ChristmasStoreDialog::BuyCount(int slot) { return Prefs::Instance().GetInt(SlotKey(slot), 0); }

void ChristmasStoreDialog::OnShow() {
  Dialog::OnShow();
  InitParam();
  RaiseCounters();
  ReleaseControl();
}

void ChristmasStoreDialog::OnTranslucentShow() {
  Dialog::OnTranslucentShow();
  RaiseCounters();
  ReleaseControl();
}

void ChristmasStoreDialog::InitParam() {
  // The template's slot list sets how many rows are shown; a row past its end stays unseen.
  for (int slot = 0; slot < static_cast<int>(children.size()); ++slot) ShowSlot(slot);
  const int snow = ChristmasActivity::Instance().SnowCurrentCount();
  CompanySDKHelper::StatisticsFor103(CompanySDKID::IDForProtocol103, "bubble_xmas_shop", std::to_string(snow), "", "");
  GameSensorsDataHelper::Track("bubble_xmas_shop", {KV::New("snow_remain", snow)});
}

void ChristmasStoreDialog::ShowSlot(int slot) {
  ChristmasStoreItem* widget = children[static_cast<std::size_t>(slot)].get();
  if (!widget) return;
  const ChristmasStoreItemData* row = RowOf(slot);
  if (!row) {
    engine::Log::Error("Christmas shop: no row ", slot + 1, " of ", ChristmasStoreData::kFileName,
                       " for slot ", slot, "; the slot is hidden");
    widget->gameObject()->SetActive(false);
    return;
  }
  // An item without a picture passes an empty name, which the widget takes as "keep the template's
  // picture".
  const bool known = row->item >= 0 && row->item < static_cast<int>(sprites.size());
  widget->gameObject()->SetActive(true);
  widget->SetItemData(known ? sprites[static_cast<std::size_t>(row->item)] : std::string(), BuyCount(slot),
                      row->quantity, row->snow, row->sale);
}

bool ChristmasStoreDialog::BuyItem(int slot) {
  const ChristmasStoreItemData* row = RowOf(slot);
  if (!row) {
    engine::Log::Error("Christmas shop: slot ", slot, " has no row; nothing bought");
    return false;
  }
  const std::optional<ActivityReward> reward = RewardOf(row->item);
  if (!reward) {
    engine::Log::Error("Christmas shop: slot ", slot, " sells item ", row->item, ", which the shop does not know; nothing bought");
    return false;
  }
  // The button of a sold-out slot is hidden, but a press already on its way must not buy more.
  if (ChristmasStoreItem::PurchasesLeft(BuyCount(slot), row->quantity) == 0) {
    engine::Log::Warning("Christmas shop: slot ", slot, " is sold out; nothing bought");
    ShowSlot(slot);
    return false;
  }
  ChristmasActivity& christmas = ChristmasActivity::Instance();
  // The last check and the payment are one call. Once it succeeds the snow is gone, so whatever
  // can refuse a purchase has to stand above it.
  if (!christmas.TrySpendSnow(row->snow)) {
    NormalTipDialog::Show(LanguageKey::CHRISTMAS_SNOW_NOTENOUGH);
    return false;
  }
  // Stored before the redraw, which reads it back: with a limit of 3 and 2 already bought, this
  // writes 3 and the slot turns to sold out.
  Prefs::Instance().SetInt(SlotKey(slot), BuyCount(slot) + 1);
  if (slot < static_cast<int>(children.size())) ShowSlot(slot);
  reward->Pay();
  // Read after the spending, so both reports carry the snow that remains.
  const int snow = christmas.SnowCurrentCount();
  CompanySDKHelper::StatisticsFor103(CompanySDKID::IDForProtocol103, "bubble_xmas_exchange", std::to_string(snow),
                                     std::to_string(row->snow), std::to_string(slot + 1));
  GameSensorsDataHelper::Track("bubble_xmas_exchange", {KV::New("snow_remain", snow), KV::New("snow_spend", row->snow),
                                                        KV::New("snow_type", SwitchSnowType(slot))});
  return true;
}

void ChristmasStoreDialog::RaiseCounters() {
  // There is one counter of each kind, moved between screens rather than copied. Another screen
  // may have taken them while it was on top, so they are claimed on opening and again on each
  // return. A missing counter is skipped.
  if (CoinsController* coins = CoinsController::Instance()) coins->SetParent(gameObject());
  if (SnowflakesController* snow = SnowflakesController::Instance()) snow->SetParent(gameObject());
}

int ChristmasStoreDialog::SlotOf(const engine::GameObject* go) const {
  // The pressed object is a button inside a slot, so the search climbs from it through its parents
  // until one is a slot's own object; -1 when the top is reached.
  for (const engine::GameObject* at = go; at; at = at->parent()) {
    for (std::size_t i = 0; i < children.size(); ++i)
      if (children[i] && children[i]->gameObject() == at) return static_cast<int>(i);
  }
  return -1;
}

void ChristmasStoreDialog::OnClick(engine::GameObject* go) {
  if (!go || !CanClick() || !CanClickButton()) return;
  Dialog::OnClick(go);
  const std::string& name = go->name();
  if (name == "Close") {
    Dismiss();
  } else if (name == "Button") {
    const int slot = SlotOf(go);
    if (slot < 0) return;
    // A dialog the purchase opens frees the guard when it closes (OnTranslucentShow).
    GetControl();
    BuyItem(slot);
    const LayerManager* stack = LayerManager::Instance();
    // Still being the current layer means no dialog opened, so no OnTranslucentShow will follow to
    // free the guard; kept, it would block the next press.
    if (!stack || stack->GetCurrentLayer() == this) ReleaseControl();
  }
}

}  // namespace bubble
