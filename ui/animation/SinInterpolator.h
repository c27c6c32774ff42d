#pragma once
// The curve "sin N": N whole sine waves over the segment, for shakes and pulses that come back
// to the start value. Without a number it is constantly 0.

#include "ui/animation/Interpolator.h"

namespace bubble {

class SinInterpolator : public Interpolator {
 public:
  /// 2π in single precision, as the curve has always used it.
  static constexpr float kTwoPi = 6.2831855f;

  explicit SinInterpolator(float periods) : mPeriods(periods) {}
  /// sin(2π × periods × t).
  float Interpolate(float t) const override;
  float periods() const { return mPeriods; }

 private:
  float mPeriods;
};

}  // namespace bubble
