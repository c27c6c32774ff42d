/*
 * Checks calendar arithmetic and the two times a clock offers: the device time, which the player
 * can change, and a trusted time that such changes do not move. Manual clocks and replaceable time
 * sources let the tests jump by days without waiting. The installed clock and the TZ variable
 * belong to the whole process, so tests that change them restore them at the end.
 */
#include "engine/Clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/ManualClock.h"
#include "engine/SystemClock.h"

namespace engine {
namespace {

constexpr std::int64_t kDayMillis = 86400LL * 1000;
// 2024-03-01 12:00:00 UTC.
constexpr std::int64_t kMarchFirstNoon = 1709294400;

// Sets TZ for one test and puts the old value back.
class ZoneScope {
 public:
  explicit ZoneScope(const char* zone) {
    const char* old = std::getenv("TZ");
    hadOld_ = old != nullptr;
    // Copied, because the pointer from getenv may no longer be valid once setenv has run.
    if (hadOld_) old_ = old;
    setenv("TZ", zone, 1);
    // Makes the C library read the changed variable again; the destructor needs the same call.
    tzset();
  }
  ~ZoneScope() {
    // A variable that was not set is removed again, since an empty TZ is not the same as none.
    hadOld_ ? setenv("TZ", old_.c_str(), 1) : unsetenv("TZ");
    tzset();
  }

 private:
  bool hadOld_ = false;
  std::string old_;
};

TEST(Clock, InstalledManualClockIsTheSharedOne) {
  auto manual = std::make_unique<ManualClock>(kMarchFirstNoon * 1000, 7 * 3600);
  // Taken before the move, as Install becomes the owner. The pointer is good only until another
  // clock is installed.
  ManualClock* clock = manual.get();
  Clock::Install(std::move(manual));
  EXPECT_EQ(&Clock::Shared(), clock);
  EXPECT_EQ(Clock::Shared().TrustedUtcSeconds(), kMarchFirstNoon);
  EXPECT_EQ(Clock::Shared().UtcOffsetSeconds(), 7 * 3600);
  // The seven-hour offset goes into the local reading alone; the UTC reading above stays as it
  // was.
  EXPECT_EQ(Clock::Shared().TrustedLocalSeconds(), kMarchFirstNoon + 7 * 3600);
  clock->AdvanceSeconds(1.5);
  EXPECT_EQ(Clock::Shared().DeviceUtcMillis(), kMarchFirstNoon * 1000 + 1500);
  Clock::Install(nullptr);
  EXPECT_NE(&Clock::Shared(), nullptr);
}

TEST(Clock, SettingTheDeviceClockMovesOnlyTheDeviceReading) {
  ManualClock clock(kMarchFirstNoon * 1000);
  clock.SetDeviceUtcMillis(kMarchFirstNoon * 1000 + kDayMillis);
  // Advancing moves both readings by 2 seconds, so the device stays exactly one day ahead.
  clock.Advance(2000);
  EXPECT_EQ(clock.DeviceUtcSeconds(), kMarchFirstNoon + 86400 + 2);
  EXPECT_EQ(clock.TrustedUtcSeconds(), kMarchFirstNoon + 2);
}

TEST(Clock, SecondsAreTruncatedTowardZero) {
  ManualClock clock(1999);
  EXPECT_EQ(clock.TrustedUtcSeconds(), 1);
  clock.SetUtcMillis(-1500);
  // -1.5 seconds becomes -1; rounding down would give -2.
  EXPECT_EQ(clock.TrustedUtcSeconds(), -1);
}

TEST(Clock, SystemTrustedClockIgnoresDeviceClockChanges) {
  std::int64_t wall = kMarchFirstNoon * 1000;
  std::int64_t elapsed = 5000;
  // The sources capture the two variables by reference, so changing them below moves the clock.
  SystemClock clock(SystemClock::Sources{[&] { return wall; }, [&] { return elapsed; }});
  EXPECT_EQ(clock.TrustedUtcMillis(), wall);

  // A minute passes, then the player sets the device a day ahead.
  elapsed += 60000;
  wall += 60000;
  wall += kDayMillis;
  EXPECT_EQ(clock.DeviceUtcMillis(), kMarchFirstNoon * 1000 + 60000 + kDayMillis);
  // The trusted time is the wall time at the start plus the elapsed time since then, so the extra
  // day does not appear.
  EXPECT_EQ(clock.TrustedUtcMillis(), kMarchFirstNoon * 1000 + 60000);
  // ...and back two days: the trusted clock still only follows elapsed time.
  wall -= 2 * kDayMillis;
  elapsed += 1000;
  // 60000 plus 1000 milliseconds elapsed, although the wall clock now stands a day behind.
  EXPECT_EQ(clock.TrustedUtcMillis(), kMarchFirstNoon * 1000 + 61000);
}

TEST(Clock, SystemClockFollowsTheTimeZoneAndItsSummerTime) {
  SystemClock clock;
  {
    // In a TZ string the sign is reversed: -5:30 lies east of Greenwich, so the offset is +19800
    // seconds.
    ZoneScope zone("<+0530>-5:30");
    EXPECT_EQ(clock.UtcOffsetAt(kMarchFirstNoon), 19800);
  }
  {
    ZoneScope zone("CET-1CEST,M3.5.0,M10.5.0/3");
    EXPECT_EQ(clock.UtcOffsetAt(kMarchFirstNoon), 3600);
    // 120 days after the first of March is the 29th of June, inside summer time, which adds an
    // hour.
    EXPECT_EQ(clock.UtcOffsetAt(kMarchFirstNoon + 120 * 86400), 7200);
  }
  {
    ZoneScope zone("<-03>3");
    EXPECT_EQ(clock.UtcOffsetAt(0), -10800);
  }
}

TEST(Clock, RealClocksAreReadable) {
  // Only that the device clocks answer and the trusted reading starts on the wall clock.
  SystemClock clock;
  EXPECT_GT(clock.DeviceUtcSeconds(), kMarchFirstNoon);
  // A day's slack, since the two readings are taken one after the other from real clocks.
  EXPECT_GE(clock.TrustedUtcMillis(), clock.DeviceUtcMillis() - kDayMillis);
}

TEST(Clock, CalendarBreakdownAndBack) {
  struct Case {
    std::int64_t seconds;
    CalendarTime time;
  };
  // Weekdays count from Sunday as 0, so 1970 begins on a 4, a Thursday. The table covers a second
  // before the epoch, the leap day of 2000 and the first of March 2100, a year without one.
  const Case cases[] = {
      {0, {1970, 1, 1, 0, 0, 0, 4}},
      {-1, {1969, 12, 31, 23, 59, 59, 3}},
      {951782400, {2000, 2, 29, 0, 0, 0, 2}},
      {kMarchFirstNoon, {2024, 3, 1, 12, 0, 0, 5}},
      {1735689599, {2024, 12, 31, 23, 59, 59, 2}},
      {4107542400, {2100, 3, 1, 0, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    CalendarTime t = Clock::ToCalendar(c.seconds);
    EXPECT_EQ(t.year, c.time.year);
    EXPECT_EQ(t.month, c.time.month);
    EXPECT_EQ(t.day, c.time.day);
    EXPECT_EQ(t.hour, c.time.hour);
    EXPECT_EQ(t.minute, c.time.minute);
    EXPECT_EQ(t.second, c.time.second);
    EXPECT_EQ(t.weekday, c.time.weekday);
    // Each date must also lead back to the very second it came from.
    EXPECT_EQ(Clock::FromCalendar(c.time), c.seconds);
  }
}

TEST(Clock, OutOfRangeCalendarFieldsCarryOver) {
  EXPECT_EQ(Clock::FromCalendar({2023, 13, 1}), Clock::FromCalendar({2024, 1, 1}));
  EXPECT_EQ(Clock::FromCalendar({2024, 0, 1}), Clock::FromCalendar({2023, 12, 1}));
  // Day 0 is the last day of the month before, here a leap day. Likewise the 30th of February 2023
  // runs two days past the 28th, to the 2nd of March.
  EXPECT_EQ(Clock::FromCalendar({2024, 3, 0}), Clock::FromCalendar({2024, 2, 29}));
  EXPECT_EQ(Clock::FromCalendar({2023, 2, 30}), Clock::FromCalendar({2023, 3, 2}));
  EXPECT_EQ(Clock::FromCalendar({2024, 1, 1, 24, 0, 0}), Clock::FromCalendar({2024, 1, 2}));
  // Absurd counts are clamped into the calendar, not overflowed.
  EXPECT_EQ(Clock::ToCalendar(INT64_MAX).year, 9999);
  EXPECT_EQ(Clock::ToCalendar(INT64_MIN).year, 1);
}

}  // namespace
}  // namespace engine
