/*
 * Raises the time share to mPower: power 2 turns 0.5 into 0.25.
 */
#include "ui/animation/EaseInInterpolator.h"

#include <cmath>

namespace bubble {

float EaseInInterpolator::Interpolate(float t) const { return std::pow(t, mPower); }

}  // namespace bubble
