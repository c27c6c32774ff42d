#pragma once
// The game's clocks: the device's own wall clock, the local offset from UTC, and a trusted clock
// that only real elapsed time moves, so that timers cannot be skipped by setting the device clock.
//
// Shared() is the clock everyone reads; it owns the installed instance. Readings are taken at the
// moment of the call. Tests install a ManualClock and move it by hand.

#include <cstdint>
#include <memory>

namespace engine {

/// A calendar reading of a count of seconds since 1970-01-01 00:00 (of whatever clock gave it).
struct CalendarTime {
  int year = 1970;
  int month = 1;   // 1..12
  int day = 1;     // 1..31
  int hour = 0;    // 0..23
  int minute = 0;  // 0..59
  int second = 0;  // 0..59
  int weekday = 4;  // 0 Sunday .. 6 Saturday (1970-01-01 was a Thursday)
};

class Clock {
 public:
  /// The clock the game reads: a SystemClock made on first use unless one was installed.
  static Clock& Shared();
  /// Replaces the shared clock now (the old one is destroyed); null brings back a SystemClock on
  /// the next use.
  static void Install(std::unique_ptr<Clock> clock);

  virtual ~Clock() = default;

  /// Milliseconds since 1970-01-01 00:00 UTC by the device clock, which the player may set.
  virtual std::int64_t DeviceUtcMillis() const = 0;
  /// Milliseconds since 1970-01-01 00:00 UTC moved only by real elapsed time.
  virtual std::int64_t TrustedUtcMillis() const = 0;
  /// Seconds that local time is ahead of UTC (negative west of Greenwich) at a UTC instant.
  virtual std::int32_t UtcOffsetAt(std::int64_t utcSeconds) const = 0;

  /// Whole seconds of the device clock, truncated toward zero.
  std::int64_t DeviceUtcSeconds() const { return DeviceUtcMillis() / 1000; }
  /// Whole seconds of the trusted clock, truncated toward zero.
  std::int64_t TrustedUtcSeconds() const { return TrustedUtcMillis() / 1000; }
  /// The device's current offset of local time from UTC, in seconds.
  std::int32_t UtcOffsetSeconds() const { return UtcOffsetAt(DeviceUtcSeconds()); }
  /// The local wall-clock reading of the device clock, as seconds since 1970-01-01 00:00 local.
  std::int64_t DeviceLocalSeconds() const;
  /// The local wall-clock reading of the trusted clock, as seconds since 1970-01-01 00:00 local.
  std::int64_t TrustedLocalSeconds() const;

  /// The calendar date and time of a second count; counts beyond years 1..9999 are clamped there.
  static CalendarTime ToCalendar(std::int64_t seconds);
  /// The second count of a calendar time (weekday ignored). Fields out of range carry over, as in
  /// mktime: month 13 is January of the next year, day 0 the last day of the month before.
  static std::int64_t FromCalendar(const CalendarTime& time);
};

}  // namespace engine
