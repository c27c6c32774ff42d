#pragma once
// The golden egg: a one-time, 24-hour event for new players, with its own clock; while it is
// open the rotation of the live events pauses.
// interim: it never opens yet; its decision, clock, eggs and hammers come with the golden egg's
// work (which keeps its start under a key of its own, so its start never moves the rotation's).

namespace bubble {

class GoldenEggActivity {
 public:
  static GoldenEggActivity& Instance();

  /// The event runs now (the cash-reward feature shown and the event unlocked).
  bool HasOpen() const { return false; }

 private:
  GoldenEggActivity() = default;
};

}  // namespace bubble
