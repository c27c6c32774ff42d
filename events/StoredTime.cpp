/*
 * Reads game-clock seconds from two text forms, a plain decimal count and a comma-separated date.
 * Text that fails its checks is logged and comes back as nullopt.
 */
#include "events/StoredTime.h"

#include <charconv>
#include <stdexcept>
#include <vector>

#include "core/common/TimeHelper.h"
#include "engine/Log.h"

namespace bubble {
namespace {

constexpr int kMonths = 12;
constexpr int kDaysInLongestMonth = 31;

}  // namespace

std::optional<std::int64_t> StoredTime::Parse(std::string_view text, std::string_view key) {
  std::int64_t seconds = 0;
  const char* end = text.data() + text.size();
  // from_chars skips no spaces and takes no plus sign, and ptr must reach the end, so "120 " fails
  // while "-5" passes. Overflow sets ec.
  auto [ptr, ec] = std::from_chars(text.data(), end, seconds);
  if (text.empty() || ec != std::errc() || ptr != end) {
    engine::Log::Error("Stored \"", key, "\" is not a time in seconds: \"", text, "\"; read as absent");
    return std::nullopt;
  }
  return seconds;
}

std::optional<std::int64_t> StoredTime::FromDateText(const std::string& date, std::string_view what) {
  std::vector<int> parts;
  try {
    parts = TimeHelper::GetDateFromString(date);
  } catch (const std::invalid_argument&) {
    parts.clear();
  }
  // The size test comes first so the indexing stays in range; text that threw left parts empty and
  // fails here too.
  if (parts.size() != 3 || parts[1] < 1 || parts[1] > kMonths || parts[2] < 1 || parts[2] > kDaysInLongestMonth) {
    engine::Log::Error(what, ": \"", date, "\" is not a date of year, month and day");
    return std::nullopt;
  }
  engine::CalendarTime day;
  day.year = parts[0];
  day.month = parts[1];
  day.day = parts[2];
  return TimeHelper::GetTimeFromDate(day);
}

}  // namespace bubble
