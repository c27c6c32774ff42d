#include "engine/Random.h"

#include <gtest/gtest.h>

#include <utility>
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

TEST(Random, RangesGiveWhatAsManyRangeCallsWouldAndLeaveTheSameState) {
  const Random::FloatRange ranges[] = {{0.f, 45.f}, {3.f, 5.f}, {0.f, 1.f}};
  // A short pass and a long one (most of whose values are drawn several at once), and scripted.
  for (const auto& [scripted, length] : {std::pair{false, 10}, std::pair{false, 1001}, std::pair{true, 10}}) {
    Random one(11), batch(11);
    if (scripted) {
      one.ScriptFloats({0.5f, 9.f});
      batch.ScriptFloats({0.5f, 9.f});
    }
    std::vector<float> drawn(static_cast<std::size_t>(length));
    batch.Ranges(drawn, ranges);
    for (std::size_t i = 0; i < drawn.size(); ++i)
      EXPECT_EQ(drawn[i], one.Range(ranges[i % 3].a, ranges[i % 3].b)) << "draw " << i << (scripted ? ", scripted" : "");
    EXPECT_EQ(batch.Range(0, 1 << 30), one.Range(0, 1 << 30)) << "the sequence goes on alike";
  }
  // Any number of ranges, on a pass that does not end with the last of them.
  for (const std::vector<Random::FloatRange>& some :
       {std::vector<Random::FloatRange>{{-2.f, 2.f}}, std::vector<Random::FloatRange>{{0.f, 1.f}, {10.f, 20.f}},
        std::vector<Random::FloatRange>{{1.f, 0.f}, {0.f, 360.f}, {-1.f, -0.5f}, {5.f, 5.f}, {0.f, 0.001f}},
        std::vector<Random::FloatRange>(9, {-3.f, 7.f})}) {
    Random one(5), batch(5);
    std::vector<float> drawn(103);
    batch.Ranges(drawn, some);
    for (std::size_t i = 0; i < drawn.size(); ++i)
      EXPECT_EQ(drawn[i], one.Range(some[i % some.size()].a, some[i % some.size()].b))
          << "draw " << i << " of " << some.size();
  }
  Random r(3), untouched(3);
  std::vector<float> none(4, -1.f);
  r.Ranges(none, {});
  EXPECT_EQ(none, std::vector<float>(4, -1.f));
  EXPECT_EQ(r.Range(0, 1000), untouched.Range(0, 1000)) << "no ranges, no draws";
}

}  // namespace
}  // namespace engine
