/*
 * Supplies the game's time in local seconds, turns it into calendar values and texts, and reports
 * app start and pause to analytics. Readings start from engine::Clock: GetTimeNow picks the clock,
 * and the date texts are built from seconds passed through ToCalendar. The counters are static, so
 * other code can read and set them without holding the component; Awake zeroes them and starts the
 * repeating tick that moves them.
 */
#include "core/common/TimeHelper.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <stdexcept>

#include "core/common/PlayAnalytics.h"
#include "core/common/GameConfig.h"
#include "core/common/KV.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsKeyDef.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "core/common/GameConfig.h"

namespace bubble {
namespace {

constexpr const char* kWeekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

std::int64_t ResistantNow() { return engine::Clock::Shared().TrustedLocalSeconds(); }

// Cuts at each separator and keeps a part only if from_chars consumes all of it: "12/25/2026"
// gives 12, 25 and 2026, while a space, a plus sign, an overflow or an empty part, as after a
// trailing separator, throws. Empty text throws too, since it counts as one empty part.
std::vector<int> SplitInts(const std::string& text, char separator) {
  std::vector<int> out;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find(separator, start);
    std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    int value = 0;
    auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (ec != std::errc() || ptr != part.data() + part.size() || part.empty())
      throw std::invalid_argument("Not a number: \"" + part + "\" in \"" + text + "\"");
    out.push_back(value);
    if (end == std::string::npos) return out;
    start = end + 1;
  }
}

std::string LongTime(const engine::CalendarTime& t) {
  char out[16];
  std::snprintf(out, sizeof out, "%02d:%02d:%02d", t.hour, t.minute, t.second);
  return out;
}

}  // namespace

std::int64_t TimeHelper::GetTimeNow() {
  return GameConfig::debug_version ? engine::Clock::Shared().DeviceLocalSeconds() : ResistantNow();
}

std::int64_t TimeHelper::GetTimeFromDate(const engine::CalendarTime& dateTime) {
  return engine::Clock::FromCalendar(dateTime);
}

std::int64_t TimeHelper::ToUtcTimeSecond(std::int64_t timeSecond) {
  // With an offset of 7200 seconds, 10000 becomes 2800. The offset is the present one, even for a
  // time on the other side of a daylight saving change.
  return timeSecond - engine::Clock::Shared().UtcOffsetSeconds();
}

engine::CalendarTime TimeHelper::GetDateTimeNow() { return engine::Clock::ToCalendar(GetTimeNow()); }

std::string TimeHelper::ShortDate(const engine::CalendarTime& t) {
  return std::to_string(t.month) + "/" + std::to_string(t.day) + "/" + std::to_string(t.year);
}

std::string TimeHelper::IsoDate(const engine::CalendarTime& t) {
  char out[16];
  std::snprintf(out, sizeof out, "%04d-%02d-%02d", t.year, t.month, t.day);
  return out;
}

std::string TimeHelper::GetDateNow() { return ShortDate(GetDateTimeNow()); }

std::string TimeHelper::GetDateNowStatistics() {
  engine::CalendarTime t = engine::Clock::ToCalendar(ResistantNow());
  // Weekdays count from 0 and months from 1, hence the subtraction: month 12 reads kMonths[11].
  // The clamps keep both indexes inside their arrays.
  return std::string(kWeekdays[std::clamp(t.weekday, 0, 6)]) + ", " + kMonths[std::clamp(t.month, 1, 12) - 1] + " " +
         std::to_string(t.day) + ", " + std::to_string(t.year);
}

std::string TimeHelper::GetTimeNowStatistics() {
  return GetDateNow() + "-" + LongTime(engine::Clock::ToCalendar(ResistantNow()));
}

std::vector<int> TimeHelper::GetDateFromString(const std::string& text) { return SplitInts(text, ','); }
std::vector<int> TimeHelper::GetDateFromShortDateString(const std::string& text) { return SplitInts(text, '/'); }

int TimeHelper::CountDownTime() {
  std::string stored = Prefs::Instance().GetString(PrefsKeyDef::WATCHVIDEO_RECOVERTIME, "0");
  if (stored == "0") return 0;
  std::int64_t then = 0;
  auto [ptr, ec] = std::from_chars(stored.data(), stored.data() + stored.size(), then);
  if (ec != std::errc() || ptr != stored.data() + stored.size()) {
    // Only decimal texts are written here; anything else reads as the default rather than failing.
    engine::Log::Error("Stored time \"", PrefsKeyDef::WATCHVIDEO_RECOVERTIME, "\" is not a number: ", stored);
    return 0;
  }
  // The sum is worked out in 64 bits and clamped before the cast to int. With 1000 stored, a
  // reading of 1150 leaves 450 seconds and 1700 gives -100, so 0; a reading of 900, earlier than
  // the stored time, gives 700 and is held to 600.
  return static_cast<int>(std::clamp<std::int64_t>(then + kVideoCoolDownSeconds - GetTimeNow(), 0, kVideoCoolDownSeconds));
}

void TimeHelper::Awake() {
  PlayAnalytics::Shared().OpenAppStatistic();
  PlayAnalytics::Shared().Statistic("bubble_enters", "", "", "");
  float paid = engine::SettingsStore::Shared().GetFloat(PrefsKeyDef::TOTAL_PAY_COUNT, 0.f);
  char paidText[32];
  // %g drops trailing zeros, so 5 is sent as "5" and 4.99 as "4.99".
  std::snprintf(paidText, sizeof paidText, "%g", static_cast<double>(paid));
  PlayAnalytics::Shared().Statistic("bubble_pay_total", paidText, "", "");
  gameTime = levelTime = adIntervalTime = 0;
  InvokeRepeating("TimeUpdate", kTickSeconds, kTickSeconds, [this] { TimeUpdate(); });
}

void TimeHelper::TimeUpdate() {
  gameTime += kTickSeconds;
  levelTime += kTickSeconds;
  adIntervalTime -= kTickSeconds;
}

void TimeHelper::OnApplicationPause(bool paused) {
  if (!paused) {
    // Only gameTime restarts on resume; levelTime and adIntervalTime carry on from where they
    // stood.
    gameTime = 0;
    return;
  }
  int maxLevel = Prefs::Instance().GetInt(PrefsKeyDef::MAX_UNLOCKED_LEVEL_ID, 0);
  PlayAnalytics::Shared().Statistic("bubble_quit", std::to_string(gameTime), "", "");
  PlayAnalytics::Shared().Statistic("bubble_level", std::to_string(maxLevel), "", "");
  PlayAnalytics::Shared().Track("bubble_quit", {KV::New("stay_time", gameTime), KV::New("user_level", maxLevel)});
}

}  // namespace bubble
