#include "engine/Random.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

TEST(Random, SameSeedSameSequence) {
  Random a(7), b(7);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

TEST(Random, IntegerRangeExcludesUpperBound) {
  Random r(1);
  bool sawLow = false;
  for (int i = 0; i < 2000; ++i) {
    int v = r.Range(3, 6);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 6);
    sawLow |= v == 3;
  }
  EXPECT_TRUE(sawLow);
  EXPECT_EQ(r.Range(4, 4), 4);
}

TEST(Random, ScriptedDrawsComeFirstAndAreClamped) {
  Random r(1);
  r.ScriptInts({2, 99});
  r.ScriptFloats({0.25f});
  EXPECT_EQ(r.Range(0, 5), 2);
  EXPECT_EQ(r.Range(0, 5), 4);
  EXPECT_FLOAT_EQ(r.Range(0.f, 1.f), 0.25f);
  float f = r.Range(1.f, 2.f);
  EXPECT_GE(f, 1.f);
  EXPECT_LE(f, 2.f);
}

// Velocities thrown up, as three Range calls and the library's sine and cosine make each one.
Vec2 ThrowOf(Random& r, float maxTurn, Random::FloatRange speeds) {
  const float turn = r.Range(0.f, maxTurn) * kDegToRad;
  const float speed = r.Range(speeds.a, speeds.b);
  const float side = r.Range(0.f, 1.f);
  return {std::sin(turn) * (side < 0.5f ? speed : -speed), std::cos(turn) * speed};
}

TEST(Random, ThrowsGiveWhatTheirDrawsOneByOneWouldAndLeaveTheSameState) {
  struct Case {
    std::uint32_t seed;
    std::size_t count;
    float maxTurn;
    Random::FloatRange speeds;
    bool scripted;
  };
  // Lengths about the steps of four; a drop's turn and speeds; turns past a quadrant and backwards,
  // speeds of either sign; turns too small to be evaluated four at a time; and scripted draws.
  for (const Case& c : {Case{11, 0, 45.f, {3.f, 5.f}, false}, Case{11, 1, 45.f, {3.f, 5.f}, false},
                        Case{12, 7, 45.f, {3.f, 5.f}, false}, Case{13, 4001, 45.f, {3.f, 5.f}, false},
                        Case{14, 1002, 350.f, {-2.f, 7.5f}, false}, Case{15, 203, -90.f, {5.f, 3.f}, false},
                        Case{16, 10, 0.01f, {3.f, 5.f}, false}, Case{17, 9, 45.f, {3.f, 5.f}, true}}) {
    Random one(c.seed), batch(c.seed);
    if (c.scripted) {
      one.ScriptFloats({0.5f, 9.f, 0.75f, 0.f});
      batch.ScriptFloats({0.5f, 9.f, 0.75f, 0.f});
    }
    std::vector<Vec2> thrown(c.count);
    batch.Throws(thrown, c.maxTurn, c.speeds);
    for (std::size_t i = 0; i < thrown.size(); ++i) {
      const Vec2 v = ThrowOf(one, c.maxTurn, c.speeds);
      ASSERT_EQ(std::bit_cast<std::uint64_t>(thrown[i]), std::bit_cast<std::uint64_t>(v))
          << "throw " << i << " of " << c.count << " from seed " << c.seed;
    }
    EXPECT_EQ(batch.Range(0, 1 << 30), one.Range(0, 1 << 30)) << "the sequence goes on alike, seed " << c.seed;
  }
}

}  // namespace
}  // namespace engine
