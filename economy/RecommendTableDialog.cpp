/*
 * Runs the return wheel: slots are labelled from the ReturnSpin table, a press draws a row by
 * weight, and the wheel turns to it. Spin fixes index and coinNum before the wheel starts, and
 * OnRotateEnd, called back by the wheel, plays the slot's effect, reports the result and pays the
 * coins. Awake and OnDestroy pair that subscription, and canClickButton admits one click per
 * showing.
 */
#include "economy/RecommendTableDialog.h"

#include <cmath>
#include <string>

#include "core/common/GameData.h"
#include "core/common/KV.h"
#include "core/common/MathHelper.h"
#include "core/prefs/PrefsHelper.h"
#include "core/tables/ReturnSpin.h"
#include "core/texts/LanguageKey.h"
#include "economy/TableRewardItem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "services/analytics/GameSensorsDataHelper.h"
#include "services/analytics/GameSensorsEvent.h"
#include "services/sdk/CompanySDKHelper.h"
#include "services/sdk/CompanySDKID.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {
namespace {

constexpr double kSecondsPerDay = 24.0 * 3600.0;

}  // namespace

RecommendTableDialog* RecommendTableDialog::Show() { return ShowDialog<RecommendTableDialog>(); }

// Rounds the time between two timestamps in seconds to whole days: 36 hours are 1.5 and give 2, 60
// hours are 2.5 and also give 2. Without an earlier visit (zero or negative) the result is 0.
double RecommendTableDialog::DaysAway(std::int64_t lastEnter, std::int64_t enter) {
  if (lastEnter <= 0) return 0.0;
  const double days = static_cast<double>(enter - lastEnter) / kSecondsPerDay;
  const double down = std::floor(days);
  const double rest = days - down;
  if (rest > 0.5) return down + 1.0;
  if (rest < 0.5) return down;
  return std::fmod(down, 2.0) == 0.0 ? down : down + 1.0;  // a half goes to the even neighbour
}

void RecommendTableDialog::Awake() {
  Dialog::Awake();
  if (RotateController* wheel = rotateController.get()) {
    mRotateEnd = wheel->SubscribeRotateEnd([this] { OnRotateEnd(); });
    // Remembered apart from rotateController so that OnDestroy unsubscribes from the very wheel
    // that holds the callback; the lambda captures this and must not outlive the dialog.
    mSubscribedTo = wheel;
  }
}

void RecommendTableDialog::OnDestroy() {
  if (RotateController* wheel = mSubscribedTo.get()) wheel->UnsubscribeRotateEnd(mRotateEnd);
  mSubscribedTo = nullptr;
  Dialog::OnDestroy();
}

void RecommendTableDialog::OnShow() {
  Dialog::OnShow();
  TextLocalizer::Apply(spinText.get(), LanguageKey::SCORPIONS_BTN_SPIN);
  const auto& table = ReturnSpin::Instance().dataMap;
  for (std::size_t k = 0; k < rewards.size(); ++k) {
    TableRewardItem* item = rewards[k].get();
    if (!item) continue;
    // Table rows count from 1, reward slots from 0.
    if (const ReturnSpin* row = table.find(static_cast<std::int32_t>(k + 1))) item->InitItem(row->Coins);
    else engine::Log::Error("Return wheel: the table has no slot ", k + 1);
  }
  canClickButton = true;
}

void RecommendTableDialog::OnClick(engine::GameObject* go) {
  if (!go || !CanClick() || !canClickButton) return;
  // Cleared before the click is handled, so a second press during the spin can't draw again.
  canClickButton = false;
  Dialog::OnClick(go);
  if (go->name() == "btn_close") {
    Dismiss();
  } else if (go->name() == "Spin") {
    // A failed spin has to dismiss, since further clicks are ignored until the next OnShow.
    if (!Spin()) Dismiss();
  }
}

bool RecommendTableDialog::Spin() {
  // Each row's weight stays with its own coins and slot, in table order.
  std::vector<const ReturnSpin*> slots;
  std::vector<int> weights;
  for (const auto& [id, row] : ReturnSpin::Instance().dataMap) {
    if (id < 1 || static_cast<std::size_t>(id) > rewards.size()) {
      engine::Log::Error("Return wheel: row ", id, " names no slot of the wheel; it is left out");
      continue;
    }
    slots.push_back(&row);
    weights.push_back(row.Rate);
  }
  RotateController* wheel = rotateController.get();
  if (slots.empty() || !wheel) {
    engine::Log::Error("Return wheel: no slot to draw; nothing is spun");
    return false;
  }
  // The result is a position in the filtered lists, not a slot. If rows 1, 2 and 4 were kept and 2
  // is drawn, the row is 4, index becomes 3 and the wheel is told 4.
  const int drawn = MathHelper::GetRandomIndex(weights);
  index = slots[static_cast<std::size_t>(drawn)]->id - 1;
  coinNum = slots[static_cast<std::size_t>(drawn)]->Coins;
  wheel->StartSpin(index + 1);
  return true;
}

void RecommendTableDialog::OnRotateEnd() {
  if (index >= 0 && static_cast<std::size_t>(index) < rewards.size())
    if (TableRewardItem* item = rewards[static_cast<std::size_t>(index)].get()) item->PlayEffect();
  CompanySDKHelper::StatisticsFor103(CompanySDKID::IDForProtocol103, CompanySDKID::Protocol103OperationCode::BUBBLE_RETURN_SPIN,
                                     std::to_string(coinNum), "", "");
  const GameData& data = GameData::Instance();
  GameSensorsDataHelper::Track(GameSensorsEvent::BUBBLE_RETURN_SPIN,
                               {KV::New("return_time", DaysAway(data.lastEnterTimeStamp, data.enterTimeStamp)),
                                KV::New("return_reward", coinNum)});
  PrefsHelper::Instance().AddCoins(coinNum, true);
}

void RecommendTableDialog::OnTranslucentShow() {
  Dialog::OnTranslucentShow();
  // The delayed call holds a handle rather than this, so it does nothing if the dialog is
  // destroyed before the delay ends.
  engine::Handle<RecommendTableDialog> self(this);
  Invoke("close", kCloseDelaySeconds, [self] {
    if (RecommendTableDialog* dialog = self.get()) dialog->Dismiss();
  });
}

}  // namespace bubble
