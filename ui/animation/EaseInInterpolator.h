#pragma once
// The curve "ease-in N": starts slowly, t raised to the power N. Without a number the power is
// 0 and the curve is constantly 1 (the end value at once).

#include "ui/animation/Interpolator.h"

namespace bubble {

class EaseInInterpolator : public Interpolator {
 public:
  explicit EaseInInterpolator(float power) : mPower(power) {}
  /// t raised to the power.
  float Interpolate(float t) const override;
  float power() const { return mPower; }

 private:
  float mPower;
};

}  // namespace bubble
