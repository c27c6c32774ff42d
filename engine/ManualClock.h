#pragma once
// A clock that moves only when told: tests install it to set the time, let time pass and play a
// player changing the device clock or the time zone.

#include <cmath>

#include "engine/Clock.h"

namespace engine {

class ManualClock final : public Clock {
 public:
  /// Both clocks read utcMillis; local time is utcOffsetSeconds ahead of UTC.
  explicit ManualClock(std::int64_t utcMillis = 0, std::int32_t utcOffsetSeconds = 0)
      : deviceMillis_(utcMillis), trustedMillis_(utcMillis), offsetSeconds_(utcOffsetSeconds) {}

  std::int64_t DeviceUtcMillis() const override { return deviceMillis_; }
  std::int64_t TrustedUtcMillis() const override { return trustedMillis_; }
  std::int32_t UtcOffsetAt(std::int64_t) const override { return offsetSeconds_; }

  /// Real time passes: both clocks move on by millis.
  void Advance(std::int64_t millis) {
    deviceMillis_ += millis;
    trustedMillis_ += millis;
  }
  /// Real time passes by seconds (rounded to the millisecond).
  void AdvanceSeconds(double seconds) { Advance(static_cast<std::int64_t>(std::llround(seconds * 1000.0))); }
  /// The player sets the device clock: only the device reading changes.
  void SetDeviceUtcMillis(std::int64_t millis) { deviceMillis_ = millis; }
  /// Sets both readings, as at a fresh start.
  void SetUtcMillis(std::int64_t millis) { deviceMillis_ = trustedMillis_ = millis; }
  /// The player moves to another time zone.
  void SetUtcOffsetSeconds(std::int32_t seconds) { offsetSeconds_ = seconds; }

 private:
  std::int64_t deviceMillis_;
  std::int64_t trustedMillis_;
  std::int32_t offsetSeconds_;
};

}  // namespace engine
