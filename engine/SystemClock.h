#pragma once
// The device's clocks. The trusted reading is the device wall clock as it stood when this object
// was made, moved on by the time elapsed since then on a clock that the player cannot set and that
// keeps counting while the device sleeps (CLOCK_BOOTTIME). Changing the device clock while the game
// runs therefore moves DeviceUtcMillis but not TrustedUtcMillis.
//
// Limit: a new run anchors again on the device clock, so a clock set forward before a start is
// believed. Callers that must not go back in time can compare against the times they stored.
//
// The local offset follows the device's time zone (TZ or /etc/localtime), looked up at each call.

#include <functional>

#include "engine/Clock.h"

namespace engine {

class SystemClock final : public Clock {
 public:
  /// Where readings come from; tests pass their own to play a device clock change.
  struct Sources {
    std::function<std::int64_t()> wallMillis;     // the settable wall clock, UTC milliseconds
    std::function<std::int64_t()> elapsedMillis;  // a count that only real time moves
  };

  /// Anchors the trusted clock now, on the real device clocks.
  SystemClock();
  /// Anchors the trusted clock now, on the given sources (both must be set).
  explicit SystemClock(Sources sources);

  std::int64_t DeviceUtcMillis() const override;
  std::int64_t TrustedUtcMillis() const override;
  std::int32_t UtcOffsetAt(std::int64_t utcSeconds) const override;

  /// The real wall clock, UTC milliseconds since 1970.
  static std::int64_t RealWallMillis();
  /// Milliseconds since boot, including time asleep.
  static std::int64_t RealElapsedMillis();

 private:
  Sources sources_;
  std::int64_t anchorWallMillis_ = 0;
  std::int64_t anchorElapsedMillis_ = 0;
};

}  // namespace engine
