/*
 * Holds the shared clock and converts between second counts and calendar fields. The local
 * readings add the UTC offset to a UTC count, and the conversions know no time zone, so a local
 * count gives local fields.
 */
#include "engine/Clock.h"

#include <algorithm>
#include <chrono>

#include "engine/SystemClock.h"

namespace engine {
namespace {

// Built on the first call, so the slot is ready even for callers that run during static
// initialisation.
std::unique_ptr<Clock>& SharedSlot() {
  static std::unique_ptr<Clock> clock;
  return clock;
}

// 0001-01-01 00:00 and 9999-12-31 23:59:59: the calendar's range, well inside std::chrono's.
constexpr std::int64_t kFirstSecond = -62135596800;
constexpr std::int64_t kLastSecond = 253402300799;
// std::chrono::year holds -32767..32767.
constexpr std::int64_t kYearLimit = 32767;

// Plain division truncates toward zero; this takes one off when there is a remainder and the signs
// differ, so -1 by 12 gives -1, not 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

Clock& Clock::Shared() {
  auto& slot = SharedSlot();
  if (!slot) slot = std::make_unique<SystemClock>();
  return *slot;
}

// References from earlier Shared() calls dangle after this and must not be kept across it.
void Clock::Install(std::unique_ptr<Clock> clock) { SharedSlot() = std::move(clock); }

std::int64_t Clock::DeviceLocalSeconds() const {
  // One reading serves both terms, so the offset is the one in force at that very instant.
  std::int64_t utc = DeviceUtcSeconds();
  return utc + UtcOffsetAt(utc);
}

std::int64_t Clock::TrustedLocalSeconds() const {
  std::int64_t utc = TrustedUtcSeconds();
  return utc + UtcOffsetAt(utc);
}

CalendarTime Clock::ToCalendar(std::int64_t seconds) {
  using namespace std::chrono;
  sys_seconds instant{std::chrono::seconds{std::clamp(seconds, kFirstSecond, kLastSecond)}};
  // Rounds down, so the time of day is not negative before 1970: -1 gives 1969-12-31 and 23:59:59.
  sys_days day = floor<days>(instant);
  year_month_day date{day};
  hh_mm_ss<std::chrono::seconds> time{instant - day};
  CalendarTime result;
  result.year = static_cast<int>(date.year());
  result.month = static_cast<int>(static_cast<unsigned>(date.month()));
  result.day = static_cast<int>(static_cast<unsigned>(date.day()));
  result.hour = static_cast<int>(time.hours().count());
  result.minute = static_cast<int>(time.minutes().count());
  result.second = static_cast<int>(time.seconds().count());
  result.weekday = static_cast<int>(weekday{day}.c_encoding());
  return result;
}

std::int64_t Clock::FromCalendar(const CalendarTime& time) {
  using namespace std::chrono;
  // Months first, so that the rest is plain arithmetic on the first of a valid month.
  std::int64_t monthIndex = static_cast<std::int64_t>(time.month) - 1;
  // Month 0 of 2024 has index -1, which FloorDiv turns into year 2023; the next line then makes it
  // month -1 + 12 + 1 = 12.
  std::int64_t yearNumber = std::clamp<std::int64_t>(time.year + FloorDiv(monthIndex, 12), -kYearLimit, kYearLimit);
  auto monthNumber = static_cast<unsigned>(monthIndex - FloorDiv(monthIndex, 12) * 12 + 1);
  sys_days first{year{static_cast<int>(yearNumber)} / month{monthNumber} / 1};
  std::int64_t dayCount = first.time_since_epoch().count() + static_cast<std::int64_t>(time.day) - 1;
  return dayCount * 86400 + static_cast<std::int64_t>(time.hour) * 3600 + static_cast<std::int64_t>(time.minute) * 60 +
         time.second;
}

}  // namespace engine
