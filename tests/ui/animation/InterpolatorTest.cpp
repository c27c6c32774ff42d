#include <gtest/gtest.h>

#include <string>

#include "ui/animation/InterpolatorFactory.h"

namespace bubble {
namespace {

struct Sample {
  const char* curve;
  float t;
  float expected;
};

class InterpolatorSamples : public ::testing::TestWithParam<Sample> {};

TEST_P(InterpolatorSamples, GiveTheCurveValue) {
  const Sample& s = GetParam();
  EXPECT_NEAR(InterpolatorFactory::Get(s.curve)->Interpolate(s.t), s.expected, 1e-6f) << s.curve << " at " << s.t;
}

INSTANTIATE_TEST_SUITE_P(
    Curves, InterpolatorSamples,
    ::testing::Values(Sample{"ease-in-out 2", 0.25f, 0.125f}, Sample{"ease-in-out 2", 0.5f, 0.5f},
                      Sample{"ease-in-out 2", 0.75f, 0.875f}, Sample{"ease-in-out 2", 1.f, 1.f},
                      Sample{"ease-in-out 3", 0.25f, 0.0625f}, Sample{"ease-in 2", 0.5f, 0.25f},
                      Sample{"ease-in 3", 0.5f, 0.125f}, Sample{"ease-out 2", 0.5f, 0.75f},
                      Sample{"linear", 0.3f, 0.3f}, Sample{"linear 7", 0.6f, 0.6f}, Sample{"sin 1", 0.f, 0.f},
                      Sample{"sin 1", 0.25f, 1.f}, Sample{"sin 1", 0.5f, 0.f}, Sample{"sin 2", 0.125f, 1.f},
                      Sample{"sin 0.5", 0.5f, 1.f},
                      // A name without its number takes 0: 0^0 is 1, so "ease-in" is at the end at once.
                      Sample{"ease-in", 0.f, 1.f}, Sample{"ease-in", 0.7f, 1.f}, Sample{"ease-out", 0.7f, 0.f},
                      Sample{"ease-in-out", 0.2f, 0.5f}, Sample{"ease-in-out", 0.9f, 0.5f}, Sample{"sin", 0.3f, 0.f},
                      // Two blanks leave an empty number; a third part is ignored; a bad number reads 0.
                      Sample{"ease-in  2", 0.5f, 1.f}, Sample{"ease-in 2 9", 0.5f, 0.25f},
                      Sample{"ease-in two", 0.5f, 1.f},
                      // Unknown names and a leading blank ease in and out with power 2.
                      Sample{"bounce 3", 0.25f, 0.125f}, Sample{" linear", 0.25f, 0.125f},
                      Sample{"Linear", 0.25f, 0.125f}, Sample{"", 0.25f, 0.125f}));

TEST(InterpolatorFactoryTest, SinUsesTheSinglePrecisionTwoPi) {
  // At t = 0.5 the single-precision 2π leaves a tiny remainder instead of an exact 0.
  float v = InterpolatorFactory::Get("sin 1")->Interpolate(0.5f);
  EXPECT_NE(v, 0.f);
  EXPECT_NEAR(v, 0.f, 1e-6f);
}

TEST(InterpolatorFactoryTest, CachesByTextButNeverTheEmptyText) {
  auto a = InterpolatorFactory::Get("ease-out 4");
  EXPECT_EQ(a, InterpolatorFactory::Get("ease-out 4"));
  EXPECT_NE(a, InterpolatorFactory::Get("ease-out 4.0"));

  auto empty = InterpolatorFactory::Get("");
  auto named = InterpolatorFactory::Get("ease-in-out 2");
  EXPECT_EQ(empty, InterpolatorFactory::DefaultInterpolator());
  EXPECT_NE(empty, named);
  EXPECT_EQ(empty->Interpolate(0.3f), named->Interpolate(0.3f));
  // An unknown name is cached under its text and shares the default curve.
  EXPECT_EQ(InterpolatorFactory::Get("wobble"), InterpolatorFactory::DefaultInterpolator());
}

}  // namespace
}  // namespace bubble
