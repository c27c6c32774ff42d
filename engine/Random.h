#pragma once
// The one shared pseudo-random generator of the game. Deterministic for a given seed; tests
// seed it or script the values of its next draws.

#include <cstdint>
#include <deque>
#include <span>

#include "engine/Math.h"

namespace engine {

class Random {
 public:
  /// The shared generator every caller draws from.
  static Random& Shared();

  explicit Random(std::uint32_t seed = 5489u) { Seed(seed); }

  /// Restarts the sequence from a seed; clears any scripted draws.
  void Seed(std::uint32_t seed);

  /// An integer in [a, b): b is excluded. Returns a when b <= a.
  int Range(int a, int b) {
    if (b <= a) return a;
    if (!scriptedInts_.empty()) return NextScripted(a, b);
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    return static_cast<int>(a + static_cast<std::int64_t>((static_cast<std::uint64_t>(Next()) * span) >> 32));
  }
  /// A float in [a, b]: either end may come out.
  float Range(float a, float b) {
    if (!scriptedFloats_.empty()) return NextScripted(a, b);
    const float t = static_cast<float>(Next()) / 4294967295.0f;
    return a + (b - a) * t;
  }
  /// A float in [0, 1].
  float Value() { return Range(0.f, 1.f); }

  struct FloatRange {
    float a, b;
  };
  /// Velocities thrown upward within `maxTurn` degrees either side of straight up (+y), one for
  /// each of `out`, in order, from three draws each as Range makes them: the turn in [0, maxTurn],
  /// the speed in [speeds.a, speeds.b] and the side in [0, 1]. out[i] is {sin(turn) * speed,
  /// cos(turn) * speed} (the turn in radians; the very floats std::sin and std::cos give), its x
  /// negated when the side comes out at 0.5 or more. The same values, and the same state
  /// afterwards, as those draws and calls one by one; worked out several at a time where the
  /// processor allows.
  void Throws(std::span<Vec2> out, float maxTurn, FloatRange speeds);

  /// The next integer draws return these values, in order, before the generator resumes.
  /// A scripted value outside the asked range is clamped into it.
  void ScriptInts(std::deque<int> values) { scriptedInts_ = std::move(values); }
  /// The next float draws return these values (clamped to the asked range), in order.
  void ScriptFloats(std::deque<float> values) { scriptedFloats_ = std::move(values); }

 private:
  // SplitMix64: small, fast and identical on every platform.
  std::uint32_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
  }
  int NextScripted(int a, int b);
  float NextScripted(float a, float b);

  std::uint64_t state_ = 0;
  std::deque<int> scriptedInts_;
  std::deque<float> scriptedFloats_;
};

}  // namespace engine
