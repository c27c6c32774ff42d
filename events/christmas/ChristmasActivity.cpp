/*
 * Runs the Christmas edition on top of the self-scheduled event base: its dates, its unlock rule,
 * its snow account and the choice of its screens. InitParam sets the keys and dates that
 * InitStartTime then relies on, and OnActivityOpen clears the snow once per edition. Snow is kept
 * as two stored counters, collected and spent; level wins raise the first, shop payments the
 * second, and the balance is derived from both.
 */
#include "events/christmas/ChristmasActivity.h"

#include <exception>
#include <limits>
#include <stdexcept>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/common/GameData.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/tables/ChristmasLevelData.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SettingsStore.h"
#include "events/StoredTime.h"
#include "events/christmas/ChristmasDialog.h"
#include "events/christmas/ChristmasHelpDialog.h"
#include "events/christmas/ChristmasRankListController.h"
#include "events/christmas/ChristmasRewardDialog.h"
#include "events/christmas/ChristmasStoreDialog.h"
#include "events/christmas/ChristmasTipDialog.h"
#include "services/sdk/CompanySDKHelper.h"
#include "services/sdk/CompanySDKID.h"
#include "services/sdk/WagmoorHelper.h"

namespace bubble {
namespace {

// The setting's start date that the stored start was written from (memory of the edition's
// setting, so that a changed setting moves the start).
constexpr const char* kStartSettingKey = "christmas_start_setting";
constexpr int kMaxDurationDay = 366;

// Built from the parsed numbers, so a setting that merely changes its zero padding, such as
// "2019,12,05" to "2019,12,5", does not count as a new date.
std::string DateText(const std::array<int, 3>& date) {
  return std::to_string(date[0]) + "," + std::to_string(date[1]) + "," + std::to_string(date[2]);
}

}  // namespace

bool ChristmasActivity::IsChristmasLevel(int level) {
  return level >= ChristmasLevelStartID && level < ChristmasLevelStartID + kLevelCount;
}

int ChristmasActivity::SnowTotalCount() const {
  return Prefs::Instance().GetInt(PrefsKeyDef::CHRISTMAS_TOTAL_COLLECT_COUNT, 0);
}
void ChristmasActivity::SetSnowTotalCount(int count) {
  Prefs::Instance().SetInt(PrefsKeyDef::CHRISTMAS_TOTAL_COLLECT_COUNT, count);
}
int ChristmasActivity::SnowSpendCount() const {
  return Prefs::Instance().GetInt(PrefsKeyDef::CHRISTMAS_TOTAL_SPEND_COUNT, 0);
}
void ChristmasActivity::SetSnowSpendCount(int count) {
  Prefs::Instance().SetInt(PrefsKeyDef::CHRISTMAS_TOTAL_SPEND_COUNT, count);
}
// Spending never lowers the collected total, which therefore stays usable for ranking: 120
// collected and 45 spent leave 75, while the total remains 120.
int ChristmasActivity::SnowCurrentCount() const { return SnowTotalCount() - SnowSpendCount(); }

bool ChristmasActivity::NeedShowFailTip() const { return GameData::Instance().christmasLevel; }

// A price equal to the balance is accepted, and a price of 0 succeeds even with no snow. A refusal
// leaves both counters as they were.
bool ChristmasActivity::TrySpendSnow(int spend) {
  if (spend < 0) {
    engine::Log::Error("Christmas: a negative snow price (", spend, ") is not spent");
    return false;
  }
  if (SnowCurrentCount() < spend) return false;
  SetSnowSpendCount(SnowSpendCount() + spend);
  return true;
}

// Adds star snow and first-win snow. If a row held 10, 20 and 30 and the first-win snow were 5, a
// first win with two stars would give 25 and a repeat 20. Calling it twice for one win pays the
// star snow twice.
int ChristmasActivity::AddLevelSnow(int order, int stars) {
  if (!IsChristmasLevel(order)) return 0;
  const ChristmasLevelData& table = ChristmasLevelData::Instance();
  int snow = 0;
  const auto* row = table.levelReward.find(order);
  if (!row) engine::Log::Warning("Christmas: no row of ", ChristmasLevelData::kFileName, " for order ", order, "; no snow");
  // A win below the first star pays no star snow (the table holds one to three stars).
  else if (stars >= 1 && stars <= 3) snow = (*row)[static_cast<std::size_t>(stars - 1)];
  Prefs& prefs = Prefs::Instance();
  const std::string firstKey = PrefsHelper::NumberedKey(PrefsKeyDef::CHRISTMAS_FIRST_REWARD_PREFIX, order);
  // The flag is set even when the table has no first-win entry for the order, so an entry added
  // later pays nothing for a level already won.
  if (!prefs.GetBool(firstKey, false)) {
    prefs.SetBool(firstKey, true);
    if (const int* first = table.levelFirstReward.find(order)) snow += *first;
  }
  // Sent before the total changes, so the balance in the record is the one before this win; the
  // level number is the order plus one.
  CompanySDKHelper::StatisticsFor103(CompanySDKID::IDForProtocol103, "bubble_xmas_snow",
                                     std::to_string(SnowCurrentCount()), std::to_string(order + 1),
                                     std::to_string(snow));
  snowLevelCount = snow;
  SetSnowTotalCount(SnowTotalCount() + snow);
  // Comes last, when both the level's snow and the new total are in place for the ranking.
  ChristmasRankListController::Instance().CalculateRankList(true);
  return snow;
}

bool ChristmasActivity::ShowScreen(Screen screen, MapLayer* map) {
  switch (screen) {
    case Screen::Main:
    case Screen::Rank: return ChristmasDialog::Show() != nullptr;
    case Screen::Announcement: return ChristmasTipDialog::Show(map) != nullptr;
    case Screen::Help: return ChristmasHelpDialog::Show() != nullptr;
    case Screen::Store: return ChristmasStoreDialog::Show() != nullptr;
    case Screen::EndReward: return ChristmasRewardDialog::Show() != nullptr;
    default: return false;
  }
}

// Trusts the stored unlock flag as ActivityLocked last left it and writes nothing itself. Zero
// seconds left already counts as closed.
bool ChristmasActivity::HasOpen() const {
  if (!Prefs::Instance().GetBool(unlockKey, false)) return false;
  return CheckRemainTime() > 0;
}

void ChristmasActivity::LoadSettings() {
  // Defaults go in first, so a missing file or key simply leaves them standing.
  startTime = {2019, 12, 18};
  durationDay = kDefaultDurationDay;
  engine::Resources& resources = engine::Resources::Shared();
  if (!resources.TextExists(kSettingsPath)) return;
  try {
    const nlohmann::json& settings = resources.LoadJson(kSettingsPath);
    if (!settings.is_object()) throw std::runtime_error("not an object");
    if (settings.contains("startTime")) {
      // A value that is not a string throws here, which also skips durationDay, so both defaults
      // stay.
      const std::string text = settings.at("startTime").get<std::string>();
      // The date text is checked before its three parts are indexed below.
      if (StoredTime::FromDateText(text, std::string(kSettingsPath) + " startTime")) {
        const std::vector<int> date = TimeHelper::GetDateFromString(text);
        startTime = {date[0], date[1], date[2]};
      }
    }
    if (settings.contains("durationDay")) {
      const nlohmann::json& days = settings.at("durationDay");
      // The integer test comes first because get would throw on a string, and 14.0 is refused as
      // well. The range is compared in 64 bits, before the value is narrowed to int.
      if (days.is_number_integer() && days.get<std::int64_t>() >= 1 && days.get<std::int64_t>() <= kMaxDurationDay)
        durationDay = days.get<int>();
      else
        engine::Log::Error(kSettingsPath, ": durationDay must be a whole number of days from 1 to ", kMaxDurationDay,
                           "; ", kDefaultDurationDay, " used");
    }
  } catch (const std::exception& e) {
    engine::Log::Error("Christmas settings ", kSettingsPath, " not read: ", e.what(), "; the default edition holds");
  }
}

std::string ChristmasActivity::StartSettingText() const { return DateText(startTime); }

void ChristmasActivity::InitParam() {
  timeStrKey = PrefsKeyDef::CHRISTMAS_START_TIME;
  unlockKey = PrefsKeyDef::CHRISTMAS_UNLOCK;
  durationDay = kDefaultDurationDay;
  intervalDay = 0;
  LoadSettings();
}

// Needs InitParam to have run, since it uses the start key and compares the configured date.
void ChristmasActivity::InitStartTime() {
  Prefs& prefs = Prefs::Instance();
  if (!prefs.GetBool(PrefsKeyDef::VERSION_1_0_9_CHRISTMAS, false)) {
    prefs.SetBool(PrefsKeyDef::VERSION_1_0_9_CHRISTMAS, true);
    prefs.RemoveKey(timeStrKey);
  }
  // A start written from another date of the setting belongs to an edition date no longer set.
  const std::string written = prefs.GetString(kStartSettingKey, "");
  // With "2019,12,18" remembered and "2020,12,18" now set, the stored start is dropped. An empty
  // memory proves nothing about the date, so the start is kept.
  if (!written.empty() && written != StartSettingText()) prefs.RemoveKey(timeStrKey);
  NormalActivityBase::InitStartTime();
}

void ChristmasActivity::OnSetStartTime() {
  SetStartTime(std::vector<int>(startTime.begin(), startTime.end()));
  // Must be written together with the start; InitStartTime compares it to tell whether that start
  // still fits the setting.
  Prefs::Instance().SetString(kStartSettingKey, StartSettingText());
}

// Despite being const, it updates the stored flag, though only on a change. The event can lock
// again: with highest order 15 it is open at threshold 10, but closes once the cash feature shows
// and the threshold becomes 30.
bool ChristmasActivity::ActivityLocked() const {
  const int threshold = WagmoorHelper::CanShowWagmoor() ? kUnlockOrderWithCash : kUnlockOrder;
  const bool unlocked = PrefsHelper::Instance().GetMaxUnlockedLevelId() >= threshold;
  Prefs& prefs = Prefs::Instance();
  if (prefs.GetBool(unlockKey, false) != unlocked) prefs.SetBool(unlockKey, unlocked);
  return !unlocked;
}

void ChristmasActivity::OnActivityOpen() {
  Prefs& prefs = Prefs::Instance();
  // The flag also marks the edition as begun. While it is set, later refreshes keep the snow; once
  // it is cleared, the next open refresh zeroes both counters.
  if (prefs.GetBool(PrefsKeyDef::CHRISTMAS_REWARD_FLAG, false)) return;
  SetSnowTotalCount(0);
  SetSnowSpendCount(0);
  prefs.SetBool(PrefsKeyDef::CHRISTMAS_REWARD_FLAG, true);
}

std::int64_t ChristmasActivity::CheckRemainTime() const {
  // An unreadable start counts as 1970, as an absent one does.
  const std::int64_t start = StartSeconds().value_or(0);
  const std::int64_t elapsed = TimeHelper::GetTimeNow() - start;
  if (elapsed < 0) return kLocked;
  // For a duration of 1,209,600 seconds (14 days), 10 days in leaves 345,600, and 15 days in gives
  // -86,400.
  return GetDuration() - elapsed;
}

}  // namespace bubble
