/*
 * Trades coins for lives between two shared places: PrefsHelper is charged and the living
 * HPController widget is credited. The static enterType, set by the opener before the push,
 * decides whether a level is looked up and reported or left out. Showing the dialog settles the
 * level first, then the text and coin counter, and opens the click gate last. A click closes that
 * gate, so a path that keeps the dialog up has to lead back to ReleaseControl.
 */
#include "level_flow/HPBuyDialog.h"

#include "core/common/GameData.h"
#include "core/texts/LanguageKey.h"
#include "core/prefs/PrefsHelper.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "level_flow/HPController.h"
#include "level_flow/LevelEndLinks.h"
#include "services/analytics/GameSensorsDataHelper.h"
#include "services/sdk/CompanySDKHelper.h"
#include "services/sdk/CompanySDKID.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {
namespace {
constexpr const char* kShopLabel = "购买能量金币不足";
constexpr const char* kShopEntrance = "7";
constexpr int kNoLevel = -1;
constexpr int kStoreEntryNone = 0;
}  // namespace

void HPBuyDialog::OnShow() {
  Dialog::OnShow();
  InitLevel();
  InitParam();
  LevelEndLinks::ShowCoinCounter(*this);
  // Needs InitLevel to have run: from a replay button order 11 is reported as level 12, from the
  // widget as -1.
  LevelEndLinks::SetCoinCounterEntry(kStoreEntryNone, enterType > kFromWidget ? levelOrder + 1 : kNoLevel);
  ReleaseControl();
}

void HPBuyDialog::OnTranslucentShow() {
  // The level and description set by OnShow are still in place, so only the counter and the gate
  // are renewed.
  Dialog::OnTranslucentShow();
  LevelEndLinks::ShowCoinCounter(*this);
  ReleaseControl();
}

void HPBuyDialog::InitLevel() {
  // Opened from the widget, both level fields keep their old values, so readers must test
  // enterType first, as GetCurrentLevel does.
  if (enterType <= kFromWidget) return;
  levelOrder = PrefsHelper::Instance().GetCurrentLevelId();
  currentLevel = GameData::Instance().OrderToLevel(levelOrder + 1);
}

void HPBuyDialog::InitParam() {
  TextLocalizer::Apply(description.get(), LanguageKey::BUBBLEBUY_DESCRIPTION_ENERGY);
  if (engine::Text* text = description.get()) text->SetFont(GameData::Instance().font856);
}

std::string HPBuyDialog::GetCurrentLevel() const {
  return enterType > kFromWidget ? std::to_string(levelOrder + 1) : std::string();
}

void HPBuyDialog::OnClick(engine::GameObject* go) {
  if (!go || !CanClick() || !CanClickButton()) return;
  GetControl();
  Dialog::OnClick(go);
  const std::string& name = go->name();
  if (name == "Buy") Buy();
  else if (name == "Exit") Dismiss();
  else ReleaseControl();
}

void HPBuyDialog::Buy() {
  // The lives go to the widget: without one the purchase could not be granted, so nothing is taken.
  HPController* widget = HPController::Instance();
  if (!widget) {
    engine::Log::Error("HPBuyDialog: no lives widget to take the lives; no coins are taken");
    ReleaseControl();
    return;
  }
  // MinusCoins is both the test and the payment, so lives are added only on true. The sum is not
  // capped at kFullHP: 3 lives become 8.
  if (PrefsHelper::Instance().MinusCoins(kPrice, PrefsHelper::CoinMinusType::None)) {
    widget->SetChallengeHP(widget->ChallengeHP() + kLivesPerPurchase);
    Dismiss();
    return;
  }
  // The gate stays closed on this path: OpenStore opens it if the store cannot be pushed,
  // otherwise OnTranslucentShow does on the return.
  CompanySDKHelper::StatisticsFor103(CompanySDKID::IDForProtocol103, "bubble_shop_enter", "", kShopEntrance,
                                     GetCurrentLevel());
  GameSensorsDataHelper::Track("bubble_shop_enter", {KV::New("shop_entrance", kShopLabel)});
  LevelEndLinks::OpenStore(*this, kShopLabel);
}

}  // namespace bubble
