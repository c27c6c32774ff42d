#include "engine/Random.h"

#include <algorithm>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#endif

namespace engine {

[[gnu::hot]] Random& Random::Shared() {
  static Random shared;
  return shared;
}

void Random::Seed(std::uint32_t seed) {
  state_ = static_cast<std::uint64_t>(seed) * 0x9E3779B97F4A7C15ull + 0x2545F4914F6CDD1Dull;
  scriptedInts_.clear();
  scriptedFloats_.clear();
}

namespace {

constexpr std::uint64_t kGolden = 0x9E3779B97F4A7C15ull;
constexpr std::uint64_t kMix1 = 0xBF58476D1CE4E5B9ull;
constexpr std::uint64_t kMix2 = 0x94D049BB133111EBull;

// A draw in [0, 1] as Range makes it, from the generator's state after the draw's step.
float Unit(std::uint64_t z) {
  z = (z ^ (z >> 30)) * kMix1;
  z = (z ^ (z >> 27)) * kMix2;
  return static_cast<float>(static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32)) / 4294967295.0f;
}

// The ranges of a pass over a cycle of draws that both whole rounds of the ranges and whole steps
// of four fill: the i-th draw of the pass comes from a[i % length] + width[i % length] * unit, as
// Range makes it (the product and the sum each round once). Longer cycles are not kept.
struct Cycle {
  static constexpr std::size_t kMaxLength = 32;
  alignas(16) float a[kMaxLength];
  alignas(16) float width[kMaxLength];
  std::size_t length = 0;

  /// False (and nothing kept) when the cycle would be longer than kMaxLength.
  bool Fill(std::span<const Random::FloatRange> ranges) {
    const std::size_t n = ranges.size();
    length = n % 4 == 0 ? n : n % 2 == 0 ? 2 * n : 4 * n;
    if (length > kMaxLength) return false;
    for (std::size_t i = 0; i < length; ++i) {
      const Random::FloatRange& r = ranges[i % n];
      a[i] = r.a;
      width[i] = r.b - r.a;
    }
    return true;
  }
  /// The units themselves: 0 + 1 * unit, exactly.
  static Cycle Units() {
    Cycle c{};
    c.length = 4;
    std::fill_n(c.a, 4, 0.f);
    std::fill_n(c.width, 4, 1.f);
    return c;
  }
};

// Each draw depends only on how many came before it, so the draws of a pass are independent:
// the draws after the state `base`, into `out`, scaled by `cycle`. Where the processor allows,
// four at a time; the results are the same bit for bit (integer steps, and a conversion and a
// scaling by a power of two that both round once, as the one-by-one path does).
[[gnu::hot]] void ScalarDraws(std::uint64_t base, float* out, std::size_t first, std::size_t end, const Cycle& cycle) {
  for (std::size_t i = first; i < end; ++i)
    out[i] = cycle.a[i % cycle.length] + cycle.width[i % cycle.length] * Unit(base + (i + 1) * kGolden);
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define BUBBLE_RANDOM_WIDE 1

// The low 64 bits of each lane's product with a constant given as its 32-bit halves.
__attribute__((target("avx2"))) inline __m256i MulLow64(__m256i a, __m256i bLow, __m256i bHigh) {
  const __m256i low = _mm256_mul_epu32(a, bLow);
  const __m256i cross = _mm256_add_epi64(_mm256_mul_epu32(_mm256_srli_epi64(a, 32), bLow), _mm256_mul_epu32(a, bHigh));
  return _mm256_add_epi64(low, _mm256_slli_epi64(cross, 32));
}

[[gnu::hot]] __attribute__((target("avx2"))) void WideDraws(std::uint64_t base, float* out, std::size_t n,
                                                            const Cycle& cycle) {
  const __m256i mix1Low = _mm256_set1_epi64x(static_cast<long long>(kMix1 & 0xFFFFFFFFu));
  const __m256i mix1High = _mm256_set1_epi64x(static_cast<long long>(kMix1 >> 32));
  const __m256i mix2Low = _mm256_set1_epi64x(static_cast<long long>(kMix2 & 0xFFFFFFFFu));
  const __m256i mix2High = _mm256_set1_epi64x(static_cast<long long>(kMix2 >> 32));
  const __m256i step = _mm256_set1_epi64x(static_cast<long long>(4 * kGolden));
  const __m256i highHalves = _mm256_setr_epi32(1, 3, 5, 7, 1, 3, 5, 7);
  const __m128i low16 = _mm_set1_epi32(0xFFFF);
  const __m128 k65536 = _mm_set1_ps(65536.f);
  const __m128 scale = _mm_set1_ps(1.f / 4294967296.f);  // what dividing by 4294967295.0f (2^32 as a float) does
  __m256i z = _mm256_setr_epi64x(static_cast<long long>(base + kGolden), static_cast<long long>(base + 2 * kGolden),
                                 static_cast<long long>(base + 3 * kGolden), static_cast<long long>(base + 4 * kGolden));
  std::size_t i = 0;
  for (std::size_t at = 0; i + 4 <= n; i += 4) {
    __m256i x = _mm256_xor_si256(z, _mm256_srli_epi64(z, 30));
    x = MulLow64(x, mix1Low, mix1High);
    x = _mm256_xor_si256(x, _mm256_srli_epi64(x, 27));
    x = MulLow64(x, mix2Low, mix2High);
    x = _mm256_xor_si256(x, _mm256_srli_epi64(x, 31));
    // The high halves of the four lanes, in order, as unsigned 32-bit values made floats: the
    // upper and lower 16 bits convert exactly, and their sum rounds once.
    const __m128i u = _mm256_castsi256_si128(_mm256_permutevar8x32_epi32(x, highHalves));
    const __m128 upper = _mm_mul_ps(_mm_cvtepi32_ps(_mm_srli_epi32(u, 16)), k65536);
    const __m128 lower = _mm_cvtepi32_ps(_mm_and_si128(u, low16));
    const __m128 unit = _mm_mul_ps(_mm_add_ps(upper, lower), scale);
    _mm_storeu_ps(out + i, _mm_add_ps(_mm_load_ps(cycle.a + at), _mm_mul_ps(_mm_load_ps(cycle.width + at), unit)));
    z = _mm256_add_epi64(z, step);
    if ((at += 4) == cycle.length) at = 0;
  }
  ScalarDraws(base, out, i, n, cycle);
}
#endif

[[gnu::hot]] void Draws(std::uint64_t base, float* out, std::size_t n, const Cycle& cycle) {
#ifdef BUBBLE_RANDOM_WIDE
  static const bool wide = __builtin_cpu_supports("avx2");
  if (wide) return WideDraws(base, out, n, cycle);
#endif
  ScalarDraws(base, out, 0, n, cycle);
}

}  // namespace

[[gnu::hot]] void Random::Ranges(std::span<float> out, std::span<const FloatRange> ranges) {
  if (ranges.empty()) return;
  if (!scriptedFloats_.empty()) {
    std::size_t k = 0;
    for (float& v : out) {
      v = Range(ranges[k].a, ranges[k].b);
      if (++k == ranges.size()) k = 0;
    }
    return;
  }
  const std::uint64_t base = state_;
  Cycle cycle;
  if (cycle.Fill(ranges)) {
    Draws(base, out.data(), out.size(), cycle);
  } else {
    // Each range scales its own draws, every ranges.size()-th from its place on.
    Draws(base, out.data(), out.size(), Cycle::Units());
    for (std::size_t k = 0; k < ranges.size(); ++k) {
      const float a = ranges[k].a, width = ranges[k].b - ranges[k].a;
      for (std::size_t i = k; i < out.size(); i += ranges.size()) out[i] = a + width * out[i];
    }
  }
  state_ = base + out.size() * kGolden;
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
