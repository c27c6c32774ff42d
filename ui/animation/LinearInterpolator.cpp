/*
 * Returns its input unchanged and unclamped, so values outside 0 to 1 pass through.
 */
#include "ui/animation/LinearInterpolator.h"

namespace bubble {

float LinearInterpolator::Interpolate(float t) const { return t; }

}  // namespace bubble
