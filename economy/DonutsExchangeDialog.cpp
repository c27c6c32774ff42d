/*
 * Lets the player pick a number of coins and trades them for donuts. Init picks a starting number,
 * each "Add" or "Minus" changes it and calls Refresh, and Refresh brings both counts back within
 * their limits. Exchange pays with the counts that the last Refresh left.
 */
#include "economy/DonutsExchangeDialog.h"

#include <algorithm>
#include <string>

#include "core/common/KV.h"
#include "core/texts/LanguageKey.h"
#include "core/prefs/PrefsHelper.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "services/sdk/CompanySDKHelper.h"
#include "services/analytics/GameSensorsDataHelper.h"
#include "services/analytics/GameSensorsModel.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {

DonutsExchangeDialog* DonutsExchangeDialog::Show() {
  DonutsExchangeDialog* dialog = ShowDialog<DonutsExchangeDialog>();
  if (dialog) dialog->Init();
  return dialog;
}

void DonutsExchangeDialog::Init() {
  TextLocalizer::Apply(desc.get(), LanguageKey::DONUTS_EXCHANGE);
  TextLocalizer::Apply(okBtn.get(), LanguageKey::RATING_BTN_OK);
  const PrefsHelper& balances = PrefsHelper::Instance();
  coinsCount = balances.GetCoins() > 0 ? 1 : 0;
  if (balances.GetDonuts() >= PrefsHelper::MaxDonuts) coinsCount = 0;
  mPaying = false;
  Refresh();
}

void DonutsExchangeDialog::Refresh() {
  const PrefsHelper& balances = PrefsHelper::Instance();
  const int coinBalance = balances.GetCoins();
  // This also catches a "Minus" at 0: the count drops to -1 and comes back as 0.
  coinsCount = std::clamp(coinsCount, 0, std::min(coinBalance, kMaxCoins));
  bool canAdd = coinsCount < coinBalance && coinsCount < kMaxCoins;
  donutsCount = coinsCount * rate;
  const int room = std::max(PrefsHelper::MaxDonuts - balances.GetDonuts(), 0);
  // No room for more donuts than these: no more coins to add (also at the cap with none chosen).
  if (donutsCount >= room) {
    // The coins are not reduced with the donuts. With room for 250, 2 coins give 200 and a third
    // may be added; 3 coins would give 300, are cut to 250, and adding stops.
    donutsCount = room;
    canAdd = false;
  }
  if (coinsMinus) coinsMinus->SetInteractable(coinsCount > 0);
  if (coinsAdd) coinsAdd->SetInteractable(canAdd);
  if (coins) coins->SetText(std::to_string(coinsCount));
  if (donuts) donuts->SetText(std::to_string(donutsCount));
}

void DonutsExchangeDialog::OnClick(engine::GameObject* go) {
  // Once "OK" is pressed mPaying stays set until the next Init, so a second click before the
  // dialog is gone cannot pay twice.
  if (!go || !CanClick() || mPaying) return;
  Dialog::OnClick(go);
  const std::string& name = go->name();
  if (name == "Add") {
    // Uses the state Refresh gave the button, which covers the balance, kMaxCoins and the room for
    // donuts.
    if (coinsAdd && !coinsAdd->interactable()) return;
    ++coinsCount;
    Refresh();
  } else if (name == "Minus") {
    --coinsCount;
    Refresh();
  } else if (name == "Close") {
    Dismiss();
  } else if (name == "OK") {
    mPaying = true;
    Exchange();
    Dismiss();
  }
}

void DonutsExchangeDialog::Exchange() {
  // Nothing to trade: no spend and no report of a zero exchange.
  if (coinsCount <= 0 || donutsCount <= 0) {
    engine::Log::Info("Donut exchange: nothing chosen; nothing paid");
    return;
  }
  PrefsHelper& balances = PrefsHelper::Instance();
  // The coins are taken first, and donuts are added only when that succeeded, so a refused payment
  // changes no donut balance and sends no report.
  if (!balances.MinusCoins(coinsCount, PrefsHelper::CoinMinusType::Donuts)) {
    engine::Log::Warning("Donut exchange: ", coinsCount, " coins could not be paid; no donuts added");
    return;
  }
  balances.AddDonuts(donutsCount);
  CompanySDKHelper::StatisticsFor103(0, "bubble_donuts_receive", std::to_string(donutsCount), "2",
                                     std::to_string(coinsCount));
  GameSensorsDataHelper::Track("bubble_donuts_receive",
                               {KV::New("donuts_get", donutsCount), KV::New("donuts_way", "金币兑换"),
                                KV::New("donuts_level", GameSensorsModel::Instance().begin_level),
                                KV::New("donuts_coin", coinsCount)});
}

}  // namespace bubble
