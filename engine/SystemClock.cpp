/*
 * Reads the device clocks in whole milliseconds and derives a second time from them: the wall
 * reading taken at construction plus the elapsed count since then. The default constructor
 * delegates to the one that takes sources, so the anchors are set in one place.
 */
#include "engine/SystemClock.h"

#include <time.h>

namespace engine {
namespace {

std::int64_t ReadMillis(clockid_t id) {
  timespec now{};
  clock_gettime(id, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

}  // namespace

SystemClock::SystemClock() : SystemClock(Sources{&RealWallMillis, &RealElapsedMillis}) {}

// sources_ is declared ahead of the anchors and so is initialised first; moving it below them
// would call empty functions.
SystemClock::SystemClock(Sources sources)
    : sources_(std::move(sources)),
      anchorWallMillis_(sources_.wallMillis()),
      anchorElapsedMillis_(sources_.elapsedMillis()) {}

std::int64_t SystemClock::DeviceUtcMillis() const { return sources_.wallMillis(); }

std::int64_t SystemClock::TrustedUtcMillis() const {
  // With anchors 1000000 (wall) and 5000 (elapsed), an elapsed reading of 8000 gives 1003000,
  // whatever the wall clock says by then.
  return anchorWallMillis_ + (sources_.elapsedMillis() - anchorElapsedMillis_);
}

std::int32_t SystemClock::UtcOffsetAt(std::int64_t utcSeconds) const {
  // Read the zone again each time: the player may change it while the game runs.
  tzset();
  time_t instant = static_cast<time_t>(utcSeconds);
  tm local{};
  if (localtime_r(&instant, &local) == nullptr) return 0;
  return static_cast<std::int32_t>(local.tm_gmtoff);
}

std::int64_t SystemClock::RealWallMillis() { return ReadMillis(CLOCK_REALTIME); }

std::int64_t SystemClock::RealElapsedMillis() {
#ifdef CLOCK_BOOTTIME
  return ReadMillis(CLOCK_BOOTTIME);
#else
  return ReadMillis(CLOCK_MONOTONIC);
#endif
}

}  // namespace engine
