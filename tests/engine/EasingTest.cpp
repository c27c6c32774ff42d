/*
 * Compares the easing curves with known values, checks their ends and reads curves from their
 * names. An exact match is demanded at the ends, while points in between may be off by 0.00001.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Easing.h"

namespace engine {
namespace {

struct Sample {
  Ease ease;
  float t;
  float expected;
};

TEST(Easing, CurvesGiveKnownValuesAtSamplePoints) {
  // The values follow from the usual formulas. OutExpo at 0.1 is 1 - 2^(-10 * 0.1) = 0.5, and
  // InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125. Back and Elastic leave the range from 0 to 1 on
  // purpose.
  const Sample samples[] = {
      {Ease::Linear, 0.25f, 0.25f},
      {Ease::InQuad, 0.5f, 0.25f},          {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},     {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},        {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f},   {Ease::InOutCubic, 0.75f, 0.9375f},
      {Ease::InSine, 0.5f, 1.f - std::sqrt(0.5f)}, {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
      {Ease::InOutSine, 0.25f, (1.f - std::sqrt(0.5f)) / 2.f},
      {Ease::InExpo, 0.5f, 0.03125f},       {Ease::OutExpo, 0.5f, 0.96875f},
      {Ease::OutExpo, 0.1f, 0.5f},          {Ease::InOutExpo, 0.25f, 0.015625f},
      {Ease::InBack, 0.5f, -0.0876975f},    {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::InOutBack, 0.5f, 0.5f},
      {Ease::InElastic, 0.5f, -0.015625f},  {Ease::OutElastic, 0.5f, 1.015625f},
      {Ease::InOutElastic, 0.5f, 0.5f},
  };
  for (const auto& s : samples)
    EXPECT_NEAR(Easing::Evaluate(s.ease, s.t), s.expected, 1e-5f) << "ease " << static_cast<int>(s.ease) << " at " << s.t;
}

TEST(Easing, EveryCurveStartsAtZeroEndsAtOneAndClampsTime) {
  // Walks the enum by number, so a curve placed outside the span from Linear to InOutElastic would
  // not be tested.
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutElastic); ++e) {
    Ease ease = static_cast<Ease>(e);
    // Exact, because the plain InExpo formula gives 2^-10 at time 0, not 0.
    EXPECT_EQ(Easing::Evaluate(ease, 0.f), 0.f) << e;
    EXPECT_EQ(Easing::Evaluate(ease, 1.f), 1.f) << e;
    EXPECT_EQ(Easing::Evaluate(ease, -3.f), 0.f) << e;
    EXPECT_EQ(Easing::Evaluate(ease, 7.f), 1.f) << e;
  }
}

TEST(Easing, DefaultIsOutExpoAndNamesParse) {
  EXPECT_EQ(kDefaultEase, Ease::OutExpo);
  EXPECT_EQ(Easing::FromName("easeOutExpo"), Ease::OutExpo);
  EXPECT_EQ(Easing::FromName("linear"), Ease::Linear);
  EXPECT_EQ(Easing::FromName("ease-in-out-quad"), Ease::InOutQuad);
  // An unknown name gives no value instead of the default curve.
  EXPECT_EQ(Easing::FromName("easeOutBounce"), std::nullopt);
}

}  // namespace
}  // namespace engine
