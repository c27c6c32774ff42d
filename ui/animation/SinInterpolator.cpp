/*
 * Maps progress to a sine between -1 and 1; with 2 periods, t = 0.125 gives about 1.
 */
#include "ui/animation/SinInterpolator.h"

#include <cmath>

namespace bubble {

float SinInterpolator::Interpolate(float t) const { return std::sin(kTwoPi * mPeriods * t); }

}  // namespace bubble
