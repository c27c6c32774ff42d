#pragma once
// The curve "ease-out N": ends slowly, 1 - (1 - t) raised to the power N. Without a number the
// curve is constantly 0 (the start value throughout).

#include "ui/animation/Interpolator.h"

namespace bubble {

class EaseOutInterpolator : public Interpolator {
 public:
  explicit EaseOutInterpolator(float power) : mPower(power) {}
  /// 1 - (1 - t) raised to the power.
  float Interpolate(float t) const override;
  float power() const { return mPower; }

 private:
  float mPower;
};

}  // namespace bubble
