#include "engine/Random.h"

#include <algorithm>

namespace engine {

Random& Random::Shared() {
  static Random shared;
  return shared;
}

void Random::Seed(std::uint32_t seed) {
  state_ = static_cast<std::uint64_t>(seed) * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull;
  scriptedInts_.clear();
  scriptedFloats_.clear();
}

// SplitMix64: small, fast and identical on every platform.
std::uint32_t Random::Next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
}

int Random::Range(int a, int b) {
  if (b <= a) return a;
  if (!scriptedInts_.empty()) {
    int v = scriptedInts_.front();
    scriptedInts_.pop_front();
    return std::clamp(v, a, b - 1);
  }
  auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
  return static_cast<int>(a + static_cast<std::int64_t>((static_cast<std::uint64_t>(Next()) * span) >> 32));
}

float Random::Range(float a, float b) {
  if (!scriptedFloats_.empty()) {
    float v = scriptedFloats_.front();
    scriptedFloats_.pop_front();
    return std::clamp(v, std::min(a, b), std::max(a, b));
  }
  float t = static_cast<float>(Next()) / 4294967295.0f;
  return a + (b - a) * t;
}

}  // namespace engine
