#pragma once
// Four sines and cosines at a time, as the C library computes them on processors with FMA and
// AVX2: the evaluation that SinCos and Random::Throws share. Only for code built for those
// processors (a function with target("avx2,fma") or more) and only once SinCosEvaluatesItself()
// has said that the C library here computes the same way.

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define BUBBLE_SINCOS_WIDE 1
#include <immintrin.h>

namespace engine::sincos_four {

// The angle widened to double less its nearest multiple of pi/2 (one fused step; 2/pi comes scaled
// by 2^24 so that the quadrant is the integer part plus a half, shifted down); in the quadrant's
// frame two polynomials in x^2, each step fused, each result rounded once to float. The quadrant
// flips the sine's sign (1 and 2), the cosine polynomial's sign (2 and 3) and swaps the two (odd).
// Angles below 2^-12 or from 120 on take other paths there, and the library's calls here.
inline constexpr double kQuadrantScale = 0x1.45F306DC9C883p+23;  // 2 / pi * 2^24
inline constexpr double kHalfPi = 0x1.921FB54442D18p0;
inline constexpr double kCos[] = {0x1p0, -0x1.ffffffd0c621cp-2, 0x1.55553e1068f19p-5, -0x1.6c087e89a359dp-10,
                                  0x1.99343027bf8c3p-16};
inline constexpr double kSin[] = {-0x1.555545995a603p-3, 0x1.1107605230bc4p-7, -0x1.994eb3774cf24p-13};
// The angles evaluated here, by the top 12 bits of a float with its sign cleared: from 2^-12 up to
// (not including) 120.
inline constexpr int kFirstTop = 0x398;
inline constexpr int kEndTop = 0x42F;
// Angles from 2^-12 up to this one, either sign, lie in the first quadrant: the float below pi/4.
inline constexpr float kFirstQuadrantEnd = 0x1.921FB4p-1f;

// Each step works on two lanes of 128 bits: longer vectors run far slower for a while after the
// processor has done without them (it powers their upper halves down), which is the case in most
// frames.

/// The constants of the evaluation in the first quadrant, side by side: read from here (a line or
/// two, fetched at once) rather than from the compiler's pool of constants, where they lie apart.
struct alignas(64) Terms {
  double cos[5], sin[3];
  float sign, least, firstQuadrantEnd;
};
inline constexpr Terms kTerms = {{kCos[0], kCos[1], kCos[2], kCos[3], kCos[4]}, {kSin[0], kSin[1], kSin[2]}, -0.f,
                                 0x1p-12f, kFirstQuadrantEnd};

/// kTerms as the compiler does not see through, so that its reads stay reads of the table.
inline const Terms& TermsInMemory() {
  const Terms* terms = &kTerms;
  asm("" : "+r"(terms));
  return *terms;
}

// The two polynomials at x (reduced) whose sine's sign is in xs, with the cosine's terms as given.
__attribute__((target("avx2,fma"), always_inline)) inline void Evaluate(__m128d x, __m128d xs, const __m128d (&cos)[5],
                                                                          const __m128d (&sin)[3], __m128d& sines,
                                                                          __m128d& cosines) {
  const __m128d x2 = _mm_mul_pd(x, x);
  const __m128d x3 = _mm_mul_pd(x2, xs);
  const __m128d x4 = _mm_mul_pd(x2, x2);
  const __m128d x5 = _mm_mul_pd(x2, x3);
  const __m128d x6 = _mm_mul_pd(x2, x4);
  const __m128d s1 = _mm_fmadd_pd(x2, sin[2], sin[1]);
  const __m128d c2 = _mm_fmadd_pd(x2, cos[4], cos[3]);
  const __m128d c1 = _mm_fmadd_pd(x2, cos[1], cos[0]);
  const __m128d s = _mm_fmadd_pd(x3, sin[0], xs);
  const __m128d c = _mm_fmadd_pd(x4, cos[2], c1);
  sines = _mm_fmadd_pd(s1, x5, s);
  cosines = _mm_fmadd_pd(c2, x6, c);
}

// Two angles less their nearest multiples of pi/2 (x, in place), and the quadrants.
__attribute__((target("avx2,fma"), always_inline)) inline __m128i Reduce(__m128d& x) {
  __m128i q = _mm_cvttpd_epi32(_mm_mul_pd(x, _mm_set1_pd(kQuadrantScale)));
  q = _mm_srai_epi32(_mm_add_epi32(q, _mm_set1_epi32(0x800000)), 24);
  x = _mm_fnmadd_pd(_mm_cvtepi32_pd(q), _mm_set1_pd(kHalfPi), x);
  return q;
}

// The sines and cosines of two reduced angles in the quadrants q.
__attribute__((target("avx2,fma"), always_inline)) inline void InQuadrants(__m128d x, __m128i q, __m128d& sines,
                                                                             __m128d& cosines) {
  const __m128i quadrant = _mm_cvtepi32_epi64(q);
  const __m128d sinSign = _mm_castsi128_pd(_mm_slli_epi64(_mm_xor_si128(quadrant, _mm_srli_epi64(quadrant, 1)), 63));
  const __m128d cosSign = _mm_castsi128_pd(_mm_slli_epi64(_mm_srli_epi64(quadrant, 1), 63));
  const __m128i one = _mm_set1_epi64x(1);
  const __m128d swap = _mm_castsi128_pd(_mm_cmpeq_epi64(_mm_and_si128(quadrant, one), one));
  __m128d cos[5];
  for (int k = 0; k < 5; ++k) cos[k] = _mm_xor_pd(_mm_set1_pd(kCos[k]), cosSign);
  const __m128d sin[3] = {_mm_set1_pd(kSin[0]), _mm_set1_pd(kSin[1]), _mm_set1_pd(kSin[2])};
  __m128d s, c;
  Evaluate(x, _mm_xor_pd(x, sinSign), cos, sin, s, c);
  sines = _mm_blendv_pd(s, c, swap);
  cosines = _mm_blendv_pd(c, s, swap);
}

// Four angles not all in the first quadrant, seldom met: out of the line of the usual ones.
[[gnu::noinline, gnu::cold]] __attribute__((target("avx2,fma"))) inline bool AnyQuadrant(__m128 y, __m128& sines,
                                                                                       __m128& cosines) {
  const __m128i top = _mm_and_si128(_mm_srli_epi32(_mm_castps_si128(y), 20), _mm_set1_epi32(0x7FF));
  const __m128i inside = _mm_and_si128(_mm_cmpgt_epi32(top, _mm_set1_epi32(kFirstTop - 1)),
                                       _mm_cmplt_epi32(top, _mm_set1_epi32(kEndTop)));
  if (_mm_movemask_ps(_mm_castsi128_ps(inside)) != 0xF) return false;

  __m128d low = _mm_cvtps_pd(y), high = _mm_cvtps_pd(_mm_movehl_ps(y, y));
  const __m128i lowQuadrants = Reduce(low), highQuadrants = Reduce(high);
  __m128d lowSines, lowCosines, highSines, highCosines;
  InQuadrants(low, lowQuadrants, lowSines, lowCosines);
  InQuadrants(high, highQuadrants, highSines, highCosines);
  sines = _mm_movelh_ps(_mm_cvtpd_ps(lowSines), _mm_cvtpd_ps(highSines));
  cosines = _mm_movelh_ps(_mm_cvtpd_ps(lowCosines), _mm_cvtpd_ps(highCosines));
  return true;
}

/// The sines and cosines of the four angles `y`; false (and nothing written) when one of them lies
/// outside what is evaluated here.
__attribute__((target("avx2,fma"), always_inline)) inline bool Four(__m128 y, const Terms& terms, __m128& sines,
                                                                      __m128& cosines) {
  // Most angles lie in the first quadrant, where the reduction leaves them as they are.
  const __m128 size = _mm_andnot_ps(_mm_set1_ps(terms.sign), y);
  const __m128 first = _mm_and_ps(_mm_cmpge_ps(size, _mm_set1_ps(terms.least)),
                                  _mm_cmple_ps(size, _mm_set1_ps(terms.firstQuadrantEnd)));
  if (_mm_movemask_ps(first) == 0xF) {
    const __m128d cos[5] = {_mm_set1_pd(terms.cos[0]), _mm_set1_pd(terms.cos[1]), _mm_set1_pd(terms.cos[2]),
                            _mm_set1_pd(terms.cos[3]), _mm_set1_pd(terms.cos[4])};
    const __m128d sin[3] = {_mm_set1_pd(terms.sin[0]), _mm_set1_pd(terms.sin[1]), _mm_set1_pd(terms.sin[2])};
    const __m128d low = _mm_cvtps_pd(y), high = _mm_cvtps_pd(_mm_movehl_ps(y, y));
    __m128d lowSines, lowCosines, highSines, highCosines;
    Evaluate(low, low, cos, sin, lowSines, lowCosines);
    Evaluate(high, high, cos, sin, highSines, highCosines);
    sines = _mm_movelh_ps(_mm_cvtpd_ps(lowSines), _mm_cvtpd_ps(highSines));
    cosines = _mm_movelh_ps(_mm_cvtpd_ps(lowCosines), _mm_cvtpd_ps(highCosines));
    return true;
  }
  return AnyQuadrant(y, sines, cosines);
}

}  // namespace engine::sincos_four

#endif
