#include "engine/SinCos.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/SinCosFour.h"

namespace engine {
namespace {

void LibrarySinCos(const float* angles, float* sines, float* cosines, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    sines[i] = std::sin(angles[i]);
    cosines[i] = std::cos(angles[i]);
  }
}

#ifdef BUBBLE_SINCOS_WIDE
// Four angles from `in` into four sines and cosines; false (and nothing written) when one of them
// lies outside what is evaluated here.
__attribute__((target("avx2,fma"), always_inline)) inline bool WideFour(const float* in, const sincos_four::Terms& terms,
                                                                          float* sines, float* cosines) {
  __m128 s, c;
  if (!sincos_four::Four(_mm_loadu_ps(in), terms, s, c)) return false;
  _mm_storeu_ps(sines, s);
  _mm_storeu_ps(cosines, c);
  return true;
}

[[gnu::hot]] __attribute__((target("avx2,fma"))) void WideSinCos(const float* angles, float* sines, float* cosines,
                                                                 std::size_t n) {
  const sincos_four::Terms& terms = sincos_four::TermsInMemory();
  std::size_t i = 0;
  for (; i + 4 <= n; i += 4)
    if (!WideFour(angles + i, terms, sines + i, cosines + i)) LibrarySinCos(angles + i, sines + i, cosines + i, 4);
  if (i == n) return;
  // The last few, padded with an angle evaluated here.
  float in[4] = {1.f, 1.f, 1.f, 1.f}, s[4], c[4];
  std::copy(angles + i, angles + n, in);
  if (!WideFour(in, terms, s, c)) return LibrarySinCos(angles + i, sines + i, cosines + i, n - i);
  std::copy(s, s + (n - i), sines + i);
  std::copy(c, c + (n - i), cosines + i);
}

// Angles at the edges of each path and of each quadrant, and a spread over all that is evaluated
// here: a C library that computes otherwise differs on some of them.
bool WideMatchesLibrary() {
  std::vector<float> angles;
  for (float edge : {0x1p-12f, 0.75f, 0x1.921FB6p-1f, 1.5707964f, 2.3561945f, 3.1415927f, 4.712389f, 100.f, 120.f})
    for (float a : {std::nextafter(edge, 0.f), edge, std::nextafter(edge, 200.f)}) {
      angles.push_back(a);
      angles.push_back(-a);
    }
  for (int k = 0; k < 400; ++k) angles.push_back(static_cast<float>(k) * 0.00197f);     // [0, 0.79)
  for (int k = 0; k < 400; ++k) angles.push_back(-119.9f + static_cast<float>(k) * 0.5997f);
  std::vector<float> sines(angles.size()), cosines(angles.size());
  WideSinCos(angles.data(), sines.data(), cosines.data(), angles.size());
  for (std::size_t i = 0; i < angles.size(); ++i)
    if (std::bit_cast<std::uint32_t>(sines[i]) != std::bit_cast<std::uint32_t>(std::sin(angles[i])) ||
        std::bit_cast<std::uint32_t>(cosines[i]) != std::bit_cast<std::uint32_t>(std::cos(angles[i])))
      return false;
  return true;
}
#endif

}  // namespace

bool SinCosEvaluatesItself() {
#ifdef BUBBLE_SINCOS_WIDE
  static const bool wide =
      __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma") && WideMatchesLibrary();
  return wide;
#else
  return false;
#endif
}

[[gnu::hot]] void SinCos(std::span<const float> angles, std::span<float> sines, std::span<float> cosines) {
  const std::size_t n = std::min({angles.size(), sines.size(), cosines.size()});
#ifdef BUBBLE_SINCOS_WIDE
  if (SinCosEvaluatesItself()) return WideSinCos(angles.data(), sines.data(), cosines.data(), n);
#endif
  LibrarySinCos(angles.data(), sines.data(), cosines.data(), n);
}

}  // namespace engine
