#pragma once
// The curve "ease-in-out N", the default curve with N = 2: eases in over the first half of the
// segment and out over the second. Without a number it is constantly 0.5.

#include "ui/animation/Interpolator.h"

namespace bubble {

class EaseInOutInterpolator : public Interpolator {
 public:
  explicit EaseInOutInterpolator(float power) : mPower(power) {}
  /// With u = 2t: u^N / 2 up to the middle, (2 - (2 - u)^N) / 2 after it.
  float Interpolate(float t) const override;
  float power() const { return mPower; }

 private:
  float mPower;
};

}  // namespace bubble
