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

void Random::Ranges(std::span<float> out, std::span<const FloatRange> ranges) {
  if (ranges.empty()) return;
  std::size_t k = 0;
  if (!scriptedFloats_.empty()) {
    for (float& v : out) {
      v = Range(ranges[k].a, ranges[k].b);
      if (++k == ranges.size()) k = 0;
    }
    return;
  }
  // Each draw depends only on how many came before it, so the draws of the pass are independent.
  const std::uint64_t base = state_;
  for (std::size_t i = 0; i < out.size(); ++i) {
    std::uint64_t z = base + (i + 1) * 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    const float t = static_cast<float>(static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32)) / 4294967295.0f;
    out[i] = ranges[k].a + (ranges[k].b - ranges[k].a) * t;
    if (++k == ranges.size()) k = 0;
  }
  state_ = base + out.size() * 0x9E3779B97F4A7C15ull;
}

int Random::NextScripted(int a, int b) {
  const int v = scriptedInts_.front();
  scriptedInts_.pop_front();
  return std::clamp(v, a, b - 1);
}

float Random::NextScripted(float a, float b) {
  const float v = scriptedFloats_.front();
  scriptedFloats_.pop_front();
  return std::clamp(v, std::min(a, b), std::max(a, b));
}

}  // namespace engine
