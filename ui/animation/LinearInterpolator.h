#pragma once
// The curve "linear": the way follows time.

#include "ui/animation/Interpolator.h"

namespace bubble {

class LinearInterpolator : public Interpolator {
 public:
  /// t itself.
  float Interpolate(float t) const override;
};

}  // namespace bubble
