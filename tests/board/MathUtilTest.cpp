/*
 * Pins the angle reduction and float comparisons of MathUtil at their boundary values.
 */
#include "board/MathUtil.h"

#include <gtest/gtest.h>

namespace bubble {
namespace {

TEST(MathUtil, ReduceAngleLandsInHalfTurns) {
  struct Case {
    float angle;
    float reduced;
  };
  // Whole turns are removed: 725 - 720 = 5 and 190 - 360 = -170. Both 180 and -180 stay as they
  // are.
  const Case cases[] = {{540.f, 180.f}, {-540.f, -180.f}, {190.f, -170.f}, {-190.f, 170.f},
                        {360.f, 0.f},   {0.f, 0.f},       {180.f, 180.f},  {-180.f, -180.f},
                        {725.f, 5.f},   {-725.f, -5.f}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(MathUtil::ReduceAngle(c.angle), c.reduced) << c.angle;
}

TEST(MathUtil, ComparisonsUseAStrictTolerance) {
  // The limit itself is outside: 1e-6 is not zero, 9e-7 is.
  EXPECT_FALSE(MathUtil::IsZero(1e-6f));
  EXPECT_TRUE(MathUtil::IsZero(9e-7f));
  EXPECT_TRUE(MathUtil::IsZero(-9e-7f));
  EXPECT_TRUE(MathUtil::IsEqual(1.f, 1.f + 5e-7f));
  EXPECT_FALSE(MathUtil::IsEqual(1.f, 1.001f));
}

}  // namespace
}  // namespace bubble
