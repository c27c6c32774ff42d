#include "engine/Random.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace engine
