#include "engine/SinCos.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/Math.h"

namespace engine {
namespace {

// What std::sin and std::cos give, compared by their bits (a NaN matches any NaN).
void ExpectLibraryValues(const std::vector<float>& angles) {
  std::vector<float> sines(angles.size()), cosines(angles.size());
  SinCos(angles, sines, cosines);
  auto same = [](float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b) || (std::isnan(a) && std::isnan(b));
  };
  int wrong = 0;
  for (std::size_t i = 0; i < angles.size() && wrong < 10; ++i) {
    const float a = angles[i];
    if (!same(sines[i], std::sin(a)) || !same(cosines[i], std::cos(a))) {
      ++wrong;
      ADD_FAILURE() << std::hexfloat << "angle " << a << ": " << sines[i] << ", " << cosines[i] << " instead of "
                    << std::sin(a) << ", " << std::cos(a);
    }
  }
}

// The turns a falling bubble draws: a unit float made from a 32-bit value (as Random::Range makes
// it) times 45 degrees, in radians.
float TurnOf(std::uint32_t value) {
  const float unit = static_cast<float>(value) / 4294967295.0f;
  return (0.f + 45.f * unit) * kDegToRad;
}

TEST(SinCos, DropTurnsGiveTheLibrarysValues) {
  std::vector<float> turns;
  // A spread over every 32-bit value (a prime step visits every residue pattern of the low bits).
  for (std::uint64_t v = 0; v < (1ull << 32); v += 4093) turns.push_back(TurnOf(static_cast<std::uint32_t>(v)));
  // The ends, and the values about where the evaluation changes: 2^-12 (below it the sine is the
  // angle), 0.75 (a reduction by pi/2 starts) and pi/4 (the next quadrant starts).
  const auto valueFor = [](float turn) { return static_cast<std::int64_t>(turn / (45.f * kDegToRad) * 4294967295.0); };
  for (float edge : {0.f, 0x1p-12f, 0.75f, 0x1.921FB6p-1f})
    for (std::int64_t d = -3000; d <= 3000; ++d) {
      const std::int64_t v = valueFor(edge) + d * 97;
      if (v >= 0 && v < (1ll << 32)) turns.push_back(TurnOf(static_cast<std::uint32_t>(v)));
    }
  for (std::uint32_t v = 0xFFFFFFFFu - 4096; v != 0; ++v) turns.push_back(TurnOf(v));
  ExpectLibraryValues(turns);
}

TEST(SinCos, AnyAngleGivesTheLibrarysValues) {
  std::vector<float> angles;
  for (float a : {0.f, 1e-30f, 0x1p-126f, 1e-5f, 0.5f, 1.f, 1.5707964f, 2.f, 3.1415927f, 4.712389f, 6.2831855f, 10.f,
                  50.f, 119.99999f, 120.f, 1000.f, 1e30f, std::numeric_limits<float>::denorm_min(),
                  std::numeric_limits<float>::max(), std::numeric_limits<float>::infinity(),
                  std::numeric_limits<float>::quiet_NaN()}) {
    angles.push_back(a);
    angles.push_back(-a);
  }
  for (int k = 0; k <= 20000; ++k) angles.push_back(-130.f + 0.013f * static_cast<float>(k));
  ExpectLibraryValues(angles);
}

// The C library this game is built with computes as SinCos does where the processor has FMA and
// AVX2; losing that (a check that fails) would leave every angle to the library's calls.
TEST(SinCos, EvaluatesItselfWhereTheProcessorAllows) {
#if defined(__x86_64__) && defined(__GLIBC__)
  if (!__builtin_cpu_supports("avx2") || !__builtin_cpu_supports("fma")) GTEST_SKIP() << "no FMA and AVX2 here";
  EXPECT_TRUE(SinCosEvaluatesItself());
#else
  GTEST_SKIP() << "evaluated by the C library's calls here";
#endif
}

TEST(SinCos, EveryLengthIsFilled) {
  for (std::size_t length : {0u, 1u, 3u, 4u, 5u, 7u}) {
    std::vector<float> angles;
    for (std::size_t i = 0; i < length; ++i) angles.push_back(0.1f + 0.2f * static_cast<float>(i));
    ExpectLibraryValues(angles);
  }
}

}  // namespace
}  // namespace engine
