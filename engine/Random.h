#pragma once
// The one shared pseudo-random generator of the game. Deterministic for a given seed; tests
// seed it or script the values of its next draws.

#include <cstdint>
#include <deque>

namespace engine {

class Random {
 public:
  /// The shared generator every caller draws from.
  static Random& Shared();

  explicit Random(std::uint32_t seed = 5489u) { Seed(seed); }

  /// Restarts the sequence from a seed; clears any scripted draws.
  void Seed(std::uint32_t seed);

  /// An integer in [a, b): b is excluded. Returns a when b <= a.
  int Range(int a, int b);
  /// A float in [a, b]: either end may come out.
  float Range(float a, float b);
  /// A float in [0, 1].
  float Value() { return Range(0.f, 1.f); }

  /// The next integer draws return these values, in order, before the generator resumes.
  /// A scripted value outside the asked range is clamped into it.
  void ScriptInts(std::deque<int> values) { scriptedInts_ = std::move(values); }
  /// The next float draws return these values (clamped to the asked range), in order.
  void ScriptFloats(std::deque<float> values) { scriptedFloats_ = std::move(values); }

 private:
  std::uint32_t Next();

  std::uint64_t state_ = 0;
  std::deque<int> scriptedInts_;
  std::deque<float> scriptedFloats_;
};

}  // namespace engine
