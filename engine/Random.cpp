#include "engine/Random.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "engine/SinCos.h"
#include "engine/SinCosFour.h"

// The products and sums of the throws below round once each, as Range's do, built for whichever
// processor: no fused multiply-adds.
#ifdef __clang__
#pragma clang fp contract(off)
#else
#pragma GCC optimize("fp-contract=off")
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

#ifdef BUBBLE_SINCOS_WIDE
// Each draw depends only on how many came before it (the d-th after the state `base` is made from
// base + (d + 1) * kGolden), so the draws of many throws are independent of one another. The wide
// path works out four throws at a time, their three draws each in lanes of their own.
//
// The lanes are the compiler's vectors of 128 bits (longer ones run far slower for a while after
// the processor has done without them, which is the case in most frames). Built for AVX2 the
// 64-bit products and the unsigned conversion take a few steps each, where AVX-512 is there one
// instruction each; the values are the same bit for bit (integer steps, a conversion that rounds
// once, a scaling by a power of two), and each product and sum rounds once, as Range's do.
using Pair64 = std::uint64_t __attribute__((vector_size(16)));
using Lanes32 = std::uint32_t __attribute__((vector_size(16)));
using Floats = float __attribute__((vector_size(16)));

// Values made by the instructions themselves rather than read from the compiler's pool of
// constants: a pass that runs once a frame seldom finds the pool in cache.
template <class Bits>
inline Bits FromCode(Bits bits) {
  asm("" : "+r"(bits));
  return bits;
}
__attribute__((target("avx2"), always_inline)) inline Floats Splat(float v) {
  return _mm_castsi128_ps(_mm_set1_epi32(FromCode(std::bit_cast<std::int32_t>(v))));
}

// What SplitMix64 makes of two states; a draw takes the upper half.
__attribute__((target("avx2,fma"), always_inline)) inline Pair64 Mix(Pair64 z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// The draws in [0, 1] from the states after four steps, in two pairs, as Range makes them.
__attribute__((target("avx2,fma"), always_inline)) inline Floats Units(Pair64 low, Pair64 high, Floats scale) {
  const Lanes32 value =
      __builtin_shufflevector(reinterpret_cast<Lanes32>(Mix(low)), reinterpret_cast<Lanes32>(Mix(high)), 1, 3, 5, 7);
  return __builtin_convertvector(value, Floats) * scale;
}

// Four throws whose turns are left to the library's sine and cosine, `count` of them kept.
[[gnu::cold, gnu::noinline]] void LibraryFour(const float* turns, const float* speeds, const float* signedSpeeds,
                                              Vec2* out, std::size_t count) {
  for (std::size_t k = 0; k < count; ++k)
    out[k] = {std::sin(turns[k]) * signedSpeeds[k], std::cos(turns[k]) * speeds[k]};
}

// The throws after the state `base` into out[0, n).
__attribute__((target("avx2,fma"), always_inline)) inline void FourAtATime(std::uint64_t base, Vec2* out, std::size_t n,
                                                                             float maxTurn, Random::FloatRange speeds) {
  const Floats turnFrom = _mm_setzero_ps(), turnWidth = _mm_set1_ps(maxTurn - 0.f), speedFrom = _mm_set1_ps(speeds.a),
               speedWidth = _mm_set1_ps(speeds.b - speeds.a);
  const Floats unitScale = Splat(0x1p-32f);  // what dividing by 4294967295.0f (2^32 as a float) does
  const Floats degToRad = Splat(kDegToRad), half = Splat(0.5f);
  const sincos_four::Terms& terms = sincos_four::TermsInMemory();
  // The states of four throws' turns, in two pairs; their speeds follow a step later, their sides two.
  Pair64 low = {FromCode(base + kGolden), FromCode(base + 4 * kGolden)},
         high = {FromCode(base + 7 * kGolden), FromCode(base + 10 * kGolden)};
  // The draws of a stretch of throws come first and their sines and cosines after: each is a long
  // chain of steps, and many of one kind side by side keep the processor busy where the two in
  // turn would wait on each other. The last four may run past the end: what is drawn there is
  // not kept (and the generator's state is moved on by the caller).
  constexpr std::size_t kStretch = 16;
  alignas(16) float turns[kStretch], lengths[kStretch], signedLengths[kStretch];
  for (std::size_t i = 0; i < n;) {
    const std::size_t stretch = std::min(kStretch, (n - i + 3) & ~std::size_t{3});
    for (std::size_t k = 0; k < stretch; k += 4, low += 12 * kGolden, high += 12 * kGolden) {
      const Floats speed = speedFrom + speedWidth * Units(low + kGolden, high + kGolden, unitScale);
      const Floats side = Units(low + 2 * kGolden, high + 2 * kGolden, unitScale);
      _mm_store_ps(turns + k, (turnFrom + turnWidth * Units(low, high, unitScale)) * degToRad);
      _mm_store_ps(lengths + k, speed);
      _mm_store_ps(signedLengths + k, side < half ? speed : _mm_xor_ps(speed, _mm_set1_ps(terms.sign)));
    }
    for (std::size_t k = 0; k < stretch; k += 4, i += 4) {
      const std::size_t kept = std::min<std::size_t>(4, n - i);
      const __m128 speed = _mm_load_ps(lengths + k), signedSpeed = _mm_load_ps(signedLengths + k);
      __m128 sines, cosines;
      if (!sincos_four::Four(_mm_load_ps(turns + k), terms, sines, cosines)) {
        LibraryFour(turns + k, lengths + k, signedLengths + k, out + i, kept);
        continue;
      }
      const __m128 x = sines * signedSpeed, y = cosines * speed;
      float last[8];
      float* to = kept == 4 ? &out[i].x : last;
      _mm_storeu_ps(to, _mm_unpacklo_ps(x, y));
      _mm_storeu_ps(to + 4, _mm_unpackhi_ps(x, y));
      if (kept < 4) std::memcpy(out + i, last, kept * sizeof(Vec2));
    }
  }
}

// The same, built for processors with AVX2 and FMA, and for those with AVX-512 as well.
__attribute__((target("avx2,fma"))) void Wide(std::uint64_t base, Vec2* out, std::size_t n, float maxTurn,
                                              Random::FloatRange speeds) {
  FourAtATime(base, out, n, maxTurn, speeds);
}

[[gnu::hot]] __attribute__((target("avx2,fma,avx512f,avx512dq,avx512vl"))) void Wide512(
    std::uint64_t base, Vec2* out, std::size_t n, float maxTurn, Random::FloatRange speeds) {
  FourAtATime(base, out, n, maxTurn, speeds);
}

// Whether the throws are worked out four at a time here, and with AVX-512.
struct WidePaths {
  bool wide = SinCosEvaluatesItself();
  bool with512 = wide && __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq") &&
                 __builtin_cpu_supports("avx512vl");
};
#endif

}  // namespace

[[gnu::hot]] void Random::Throws(std::span<Vec2> out, float maxTurn, FloatRange speeds) {
#ifdef BUBBLE_SINCOS_WIDE
  static const WidePaths paths;
  if (paths.wide && scriptedFloats_.empty()) {
    (paths.with512 ? Wide512 : Wide)(state_, out.data(), out.size(), maxTurn, speeds);
    state_ += 3 * out.size() * kGolden;
    return;
  }
#endif
  for (Vec2& v : out) {
    const float turn = Range(0.f, maxTurn) * kDegToRad;
    const float speed = Range(speeds.a, speeds.b);
    const float side = Range(0.f, 1.f);
    v = {std::sin(turn) * (side < 0.5f ? speed : -speed), std::cos(turn) * speed};
  }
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
