/*
 * Pays one reward per calendar day and moves a stored position through a seven-day cycle. Two
 * stored values drive it: the date text of the last collection and the 0-based index of the next
 * day. OnShow reads both to fill the cells and enable the button, and GetReward reads both again
 * before it pays, since they or the date may have changed while the dialog was open. After paying,
 * GetReward stores the new date and position, which is what makes CanCollect refuse for the rest
 * of that day.
 */
#include "economy/DailyRewardDialog.h"

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "core/common/GameData.h"
#include "core/common/KV.h"
#include "core/common/TimeHelper.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/texts/LanguageHelper.h"
#include "core/texts/LanguageKey.h"
#include "economy/DayRewardControl.h"
#include "economy/RewardDialog.h"
#include "economy/SpecialBubbleHelper.h"
#include "engine/Animator.h"
#include "engine/Button.h"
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

constexpr const char* kCoinGetWay = "签到获得";
// Sent as get_id, since a daily reward has no id to report.
constexpr const char* kNoId = "空";
constexpr const char* kCoinGetEntrance = "2";

// "12/25/2026" as 20261225, comparable in date order; none for a text that is no date.
std::optional<std::int64_t> DateKey(const std::string& text) {
  try {
    const std::vector<int> parts = TimeHelper::GetDateFromShortDateString(text);
    if (parts.size() != 3) return std::nullopt;
    const int month = parts[0], day = parts[1], year = parts[2];
    // A coarse range check is enough here: with the month at most 12 and the day at most 31, the
    // three parts cannot run into each other in the combined number.
    if (month < 1 || month > 12 || day < 1 || day > 31 || year < 1) return std::nullopt;
    return static_cast<std::int64_t>(year) * 10000 + month * 100 + day;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

void Statistic(const std::string& operation, const std::string& object, const std::string& entrance,
               const std::string& tab) {
  CompanySDKHelper::StatisticsFor103(CompanySDKID::IDForProtocol103, operation, object, entrance, tab);
}

}  // namespace

// Dates are compared as numbers because their texts do not sort by time: "12/31/2026" becomes
// 20261231 and "1/1/2027" becomes 20270101, so the later day wins although its text sorts first.
bool DailyRewardDialog::CanCollect(const std::string& lastCollected, const std::string& today) {
  if (lastCollected.empty()) return true;
  const std::optional<std::int64_t> last = DateKey(lastCollected);
  if (!last) {
    engine::Log::Warning("Daily reward: the stored date \"", lastCollected.substr(0, 32), "\" is no date");
    // An unreadable stored date must not lock the player out for good; the next successful
    // collection replaces it with today's text.
    return true;
  }
  const std::optional<std::int64_t> now = DateKey(today);
  // Without a readable date for today there is no order to test, so a different text counts as a
  // new day.
  if (!now) return lastCollected != today;
  return *now > *last;
}

bool DailyRewardDialog::CanCollectToday() {
  return CanCollect(Prefs::Instance().GetString(PrefsKeyDef::DAILY_REWARD), TimeHelper::GetDateNow());
}

// Keeps the position within 0 to 6, which the image array and the day arithmetic rely on. A stored
// 7 or -1 restarts the cycle at 0.
int DailyRewardDialog::StoredCount() {
  const int stored = Prefs::Instance().GetInt(PrefsKeyDef::DAILY_REWARD_COUNT, 0);
  if (stored >= 0 && stored < kDays) return stored;
  engine::Log::Warning("Daily reward: the stored day ", stored, " is out of the cycle; day 1 is next");
  return 0;
}

// Neither index is checked: callers pass cell 0 or 1 and a day from 0 to 6.
void DailyRewardDialog::ShowCell(int cell, int day) {
  if (DayRewardControl* control = days[static_cast<std::size_t>(cell)].get())
    control->Show(day, images[static_cast<std::size_t>(day)]);
}

void DailyRewardDialog::OnShow() {
  Dialog::OnShow();
  TextLocalizer::Apply(titleText.get(), LanguageKey::DAILYREWARD_TITLE);
  TextLocalizer::Apply(day7Text.get(), LanguageKey::DAILYREWARD_DAY7TEXT);
  if (engine::Text* title = day7Title.get()) {
    TextLocalizer(*title).SetFont(LanguageHelper::CurrentFont());
    TextLocalizer::ApplyFormat(title, LanguageKey::DAILYREWARD_DAY, {std::to_string(kDays)});
  }
  for (const auto& text : btnText) TextLocalizer::Apply(text.get(), LanguageKey::DAILYREWARD_BTN_COLLECT);

  const std::string last = Prefs::Instance().GetString(PrefsKeyDef::DAILY_REWARD);
  now = TimeHelper::GetDateNow();
  collectedCount = StoredCount();
  const bool waiting = CanCollect(last, now);
  if (DayRewardControl* today = days[0].get()) today->gameObject()->SetActive(waiting);
  if (engine::GameObject* shadow = firstDayShadow.get()) shadow->SetActive(waiting);
  if (engine::Button* collect = collectButton.get()) collect->SetInteractable(waiting);
  if (!waiting) {
    // The position was already advanced by the last collection, so it names the next day directly.
    ShowCell(1, collectedCount);
    return;
  }
  // The dialog is kept between showings, so the animator may still be in the collect state of an
  // earlier one.
  if (engine::Animator* animator = rewardAnimator.get()) animator->Play(kNormalState);
  ShowCell(0, collectedCount);
  // The cycle wraps: at position 6, cell 0 shows day 7 and cell 1 shows day 1.
  ShowCell(1, (collectedCount + 1) % kDays);
}

void DailyRewardDialog::OnClick(engine::GameObject* go) {
  if (!go || !CanClick()) return;
  Dialog::OnClick(go);
  if (go->name() == "Collect") {
    // A button disabled by OnShow or by an earlier collection ends the click here, before
    // GetReward is reached.
    if (auto* button = go->GetComponent<engine::Button>(); button && !button->interactable()) return;
    GetReward();
    if (auto* button = go->GetComponent<engine::Button>()) button->SetInteractable(false);
  } else if (go->name() == "Exit") {
    Dismiss();
  }
}

void DailyRewardDialog::GetReward() {
  Prefs& prefs = Prefs::Instance();
  // The day of the collection, not of the showing: a dialog open over midnight counts the new day.
  const std::string today = TimeHelper::GetDateNow();
  if (!CanCollect(prefs.GetString(PrefsKeyDef::DAILY_REWARD), today)) {
    engine::Log::Warning("Daily reward: today's reward was already collected");
    return;
  }
  collectedCount = StoredCount();
  const auto& rewards = GameData::Instance().dailyReward;
  // The table is keyed from 1, so position 0 looks up day 1. A missing day returns before anything
  // is paid or stored, so neither the date nor the position moves.
  const auto it = rewards.find(collectedCount + 1);
  if (it == rewards.end()) {
    engine::Log::Error("Daily reward: the table has no day ", collectedCount + 1, "; nothing is collected");
    return;
  }
  const DailyRewardType& reward = it->second;
  if (engine::Animator* animator = rewardAnimator.get()) animator->Play(kCollectState);
  if (collectedCount == kDays - 1) {
    // On day 7 num1 counts bombs and num2 beams; on the other days num1 is the coin amount. A
    // booster with a count of 0 is skipped.
    if (reward.num1 > 0) SpecialBubbleHelper::AddBombCount(reward.num1);
    if (reward.num2 > 0) SpecialBubbleHelper::AddBeamCount(reward.num2);
    RewardDialog::Show(0, kNewRewardNotice, false);
  } else {
    PrefsHelper& wallet = PrefsHelper::Instance();
    // Read before AddCoins, because coin_remain reports the balance without this reward; the total
    // reported after the payment includes it.
    const int before = wallet.GetCoins();
    Statistic(CompanySDKID::Protocol103OperationCode::BUBBLE_COIN_GET, std::to_string(reward.num1), kCoinGetEntrance, "");
    GameSensorsDataHelper::Track(GameSensorsEvent::BUBBLE_COIN_GET,
                                 {KV::New("coin_remain", before), KV::New("get_tpye", kCoinGetWay),
                                  KV::New("get_number", reward.num1), KV::New("get_cash", 0), KV::New("get_id", kNoId)});
    wallet.AddCoins(reward.num1, true);
    Statistic(CompanySDKID::Protocol103OperationCode::BUBBLE_COIN_TOTAL, std::to_string(wallet.GetCoins()), "", "");
  }
  now = today;
  prefs.SetString(PrefsKeyDef::DAILY_REWARD, now);
  // After day 3 the position goes from 2 to 3, which is also the number of the day just collected.
  // After day 7 it goes from 6 to 0: the 103 statistics then get "0", while the event below turns
  // 0 back into 7.
  collectedCount = (collectedCount + 1) % kDays;
  prefs.SetInt(PrefsKeyDef::DAILY_REWARD_COUNT, collectedCount);
  Statistic(CompanySDKID::Protocol103OperationCode::BUBBLE_DAILYREWARD_COLLECT, "", "", std::to_string(collectedCount));
  GameSensorsDataHelper::Track(GameSensorsEvent::BUBBLE_DAILYREWARD_COLLECT,
                               {KV::New("dailyreward_day", collectedCount == 0 ? kDays : collectedCount)});
}

}  // namespace bubble
