#pragma once
// The golden egg: a one-time, 24-hour event for new players, with its own clock; while it is
// open the rotation of the live events pauses.
// interim: it never opens yet; its decision, clock, eggs and hammers come with the golden egg's
// work (which keeps its start under a key of its own, so its start never moves the rotation's).

#include <cstdint>

#include "events/ActivityMapSlots.h"

namespace bubble {

class GoldenEggActivity : public ActivityMapSlots {
 public:
  static constexpr std::int64_t kLocked = -1;

  static GoldenEggActivity& Instance();

  /// The event runs now (the cash-reward feature shown and the event unlocked).
  bool HasOpen() const { return false; }
  /// The event has ever been unlocked.
  bool HasUnlocked() const { return false; }
  /// Hammers the player holds.
  int HammerCount() const { return 0; }

  std::int64_t InitActivity() override { return kLocked; }
  std::int64_t CheckRemainTime() const override { return kLocked; }
  std::string TitleKey() const override { return "GodenEggs_btn"; }

 private:
  GoldenEggActivity() = default;
};

}  // namespace bubble
