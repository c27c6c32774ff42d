#pragma once
// The game clock: whole seconds since 1970-01-01 00:00 of the local wall clock, read from the
// clock that resists device clock changes (the device clock in debug builds), the date texts the
// game stores and compares, the rewarded-video cool-down, and a component keeping three play-time
// counters with a 2-second tick.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Component.h"

namespace bubble {

class TimeHelper : public engine::Component {
 public:
  static constexpr int kTickSeconds = 2;
  static constexpr std::int64_t kVideoCoolDownSeconds = 600;

  // Play-time counters, in seconds.
  static inline int gameTime = 0;        ///< since start or the last resume
  static inline int levelTime = 0;       ///< since the first shot of the current level
  static inline int adIntervalTime = 0;  ///< countdown to the next coin-for-advert offer; goes negative

  static std::int64_t GetTimeNow();
  static std::int64_t GetTimeFromDate(const engine::CalendarTime& dateTime);
  /// `timeSecond` minus the device's current offset from UTC.
  static std::int64_t ToUtcTimeSecond(std::int64_t timeSecond);
  static engine::CalendarTime GetDateTimeNow();
  /// Month/day/year, the game's day: "12/25/2026".
  static std::string GetDateNow();
  /// "Friday, December 25, 2026", for analytics (always the resistant clock).
  static std::string GetDateNowStatistics();
  /// GetDateNow() + "-" + "23:05:07".
  static std::string GetTimeNowStatistics();
  /// "2019,1,1" -> {2019, 1, 1}. Throws std::invalid_argument for a part that is not an int.
  static std::vector<int> GetDateFromString(const std::string& text);
  /// "12/25/2026" -> {12, 25, 2026}. Throws std::invalid_argument for a part that is not an int.
  static std::vector<int> GetDateFromShortDateString(const std::string& text);
  /// Seconds left of the rewarded-video cool-down, 0..600.
  static int CountDownTime();
  /// The short date text of a clock reading.
  static std::string ShortDate(const engine::CalendarTime& t);
  /// "yyyy-MM-dd" of a clock reading: the stored first-start date ("PlayerFirstEnterDate").
  static std::string IsoDate(const engine::CalendarTime& t);

  void Awake() override;
  /// The app was paused (true) or resumed (false).
  void OnApplicationPause(bool paused);
  void TimeUpdate();
};

}  // namespace bubble
