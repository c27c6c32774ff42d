/*
 * Mirrors the ease-in curve: power 2 turns 0.5 into 0.75.
 */
#include "ui/animation/EaseOutInterpolator.h"

#include <cmath>

namespace bubble {

float EaseOutInterpolator::Interpolate(float t) const { return 1.f - std::pow(1.f - t, mPower); }

}  // namespace bubble
