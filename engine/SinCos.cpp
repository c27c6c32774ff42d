#include "engine/SinCos.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#endif

namespace engine {
namespace {

void LibrarySinCos(const float* angles, float* sines, float* cosines, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) {
    sines[i] = std::sin(angles[i]);
    cosines[i] = std::cos(angles[i]);
  }
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define BUBBLE_SINCOS_WIDE 1

// The C library's float sine and cosine as it computes them on processors with FMA and AVX2:
// the angle widened to double less its nearest multiple of pi/2 (one fused step; 2/pi comes
// scaled by 2^24 so that the quadrant is the integer part plus a half, shifted down); in the
// quadrant's frame two polynomials in x^2, each step fused, each result rounded once to float.
// The quadrant flips the sine's sign (1 and 2), the cosine polynomial's sign (2 and 3) and swaps
// the two (odd). Angles below 2^-12 or from 120 on take other paths there, and the library here.
constexpr double kQuadrantScale = 0x1.45F306DC9C883p+23;  // 2 / pi * 2^24
constexpr double kHalfPi = 0x1.921FB54442D18p0;
constexpr double kCos[] = {0x1p0, -0x1.ffffffd0c621cp-2, 0x1.55553e1068f19p-5, -0x1.6c087e89a359dp-10,
                           0x1.99343027bf8c3p-16};
constexpr double kSin[] = {-0x1.555545995a603p-3, 0x1.1107605230bc4p-7, -0x1.994eb3774cf24p-13};
// The angles evaluated here, by the top 12 bits of a float with its sign cleared: from 2^-12 up to
// (not including) 120.
constexpr int kFirstTop = 0x398;
constexpr int kEndTop = 0x42F;

struct Polynomials {
  __m256d sin, cos;
};

// The two polynomials at x (reduced) whose sine's sign is in xs, with the cosine's terms as given.
__attribute__((target("avx2,fma"), always_inline)) inline Polynomials Evaluate(__m256d x, __m256d xs,
                                                                                 const __m256d (&cos)[5]) {
  const __m256d x2 = _mm256_mul_pd(x, x);
  const __m256d x3 = _mm256_mul_pd(x2, xs);
  const __m256d x4 = _mm256_mul_pd(x2, x2);
  const __m256d x5 = _mm256_mul_pd(x2, x3);
  const __m256d x6 = _mm256_mul_pd(x2, x4);
  const __m256d s1 = _mm256_fmadd_pd(x2, _mm256_set1_pd(kSin[2]), _mm256_set1_pd(kSin[1]));
  const __m256d c2 = _mm256_fmadd_pd(x2, cos[4], cos[3]);
  const __m256d c1 = _mm256_fmadd_pd(x2, cos[1], cos[0]);
  const __m256d s = _mm256_fmadd_pd(x3, _mm256_set1_pd(kSin[0]), xs);
  const __m256d c = _mm256_fmadd_pd(x4, cos[2], c1);
  return {_mm256_fmadd_pd(s1, x5, s), _mm256_fmadd_pd(c2, x6, c)};
}

// Four angles from `in` into four sines and cosines; false (and nothing written) when one of them
// lies outside what is evaluated here.
__attribute__((target("avx2,fma"), always_inline)) inline bool WideFour(const float* in, float* sines, float* cosines) {
  const __m128 y = _mm_loadu_ps(in);
  const __m128i top = _mm_and_si128(_mm_srli_epi32(_mm_castps_si128(y), 20), _mm_set1_epi32(0x7FF));
  const __m128i inside = _mm_and_si128(_mm_cmpgt_epi32(top, _mm_set1_epi32(kFirstTop - 1)),
                                       _mm_cmplt_epi32(top, _mm_set1_epi32(kEndTop)));
  if (_mm_movemask_ps(_mm_castsi128_ps(inside)) != 0xF) return false;

  __m256d x = _mm256_cvtps_pd(y);
  __m128i q = _mm256_cvttpd_epi32(_mm256_mul_pd(x, _mm256_set1_pd(kQuadrantScale)));
  q = _mm_srai_epi32(_mm_add_epi32(q, _mm_set1_epi32(0x800000)), 24);
  x = _mm256_fnmadd_pd(_mm256_cvtepi32_pd(q), _mm256_set1_pd(kHalfPi), x);

  __m256d cos[5];
  if (_mm_testz_si128(q, q)) {  // all in the first quadrant: no sign to flip, nothing to swap
    for (int k = 0; k < 5; ++k) cos[k] = _mm256_set1_pd(kCos[k]);
    const Polynomials p = Evaluate(x, x, cos);
    _mm_storeu_ps(sines, _mm256_cvtpd_ps(p.sin));
    _mm_storeu_ps(cosines, _mm256_cvtpd_ps(p.cos));
    return true;
  }
  const __m256i quadrant = _mm256_cvtepi32_epi64(q);
  const __m256d sinSign =
      _mm256_castsi256_pd(_mm256_slli_epi64(_mm256_xor_si256(quadrant, _mm256_srli_epi64(quadrant, 1)), 63));
  const __m256d cosSign = _mm256_castsi256_pd(_mm256_slli_epi64(_mm256_srli_epi64(quadrant, 1), 63));
  const __m256i one = _mm256_set1_epi64x(1);
  const __m256d swap = _mm256_castsi256_pd(_mm256_cmpeq_epi64(_mm256_and_si256(quadrant, one), one));
  for (int k = 0; k < 5; ++k) cos[k] = _mm256_xor_pd(_mm256_set1_pd(kCos[k]), cosSign);
  const Polynomials p = Evaluate(x, _mm256_xor_pd(x, sinSign), cos);
  _mm_storeu_ps(sines, _mm256_cvtpd_ps(_mm256_blendv_pd(p.sin, p.cos, swap)));
  _mm_storeu_ps(cosines, _mm256_cvtpd_ps(_mm256_blendv_pd(p.cos, p.sin, swap)));
  return true;
}

[[gnu::hot]] __attribute__((target("avx2,fma"))) void WideSinCos(const float* angles, float* sines, float* cosines,
                                                                 std::size_t n) {
  std::size_t i = 0;
  for (; i + 4 <= n; i += 4)
    if (!WideFour(angles + i, sines + i, cosines + i)) LibrarySinCos(angles + i, sines + i, cosines + i, 4);
  if (i == n) return;
  // The last few, padded with an angle evaluated here.
  float in[4] = {1.f, 1.f, 1.f, 1.f}, s[4], c[4];
  std::copy(angles + i, angles + n, in);
  if (!WideFour(in, s, c)) return LibrarySinCos(angles + i, sines + i, cosines + i, n - i);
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
