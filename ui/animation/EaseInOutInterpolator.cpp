/*
 * Joins two power curves at 0.5: with power 2, 0.25 gives 0.125 and 0.75 gives 0.875.
 */
#include "ui/animation/EaseInOutInterpolator.h"

#include <cmath>

namespace bubble {

float EaseInOutInterpolator::Interpolate(float t) const {
  float u = 2.f * t;
  if (u <= 1.f) return std::pow(u, mPower) / 2.f;
  return (2.f - std::pow(2.f - u, mPower)) / 2.f;
}

}  // namespace bubble
