#include "board/MathUtil.h"

#include <cmath>

namespace bubble {

namespace {
constexpr float kFullTurnDegrees = 360.f;
constexpr float kHalfTurnDegrees = 180.f;
}  // namespace

bool MathUtil::IsEqual(float a, float b) { return std::fabs(a - b) < Epsilon; }

bool MathUtil::IsZero(float x) { return std::fabs(x) < Epsilon; }

float MathUtil::ReduceAngle(float angleDegrees) {
  // fmod keeps the sign of the angle, so one correction on each side is enough.
  float r = std::fmod(angleDegrees, kFullTurnDegrees);
  if (r < -kHalfTurnDegrees) r += kFullTurnDegrees;
  if (r > kHalfTurnDegrees) r -= kFullTurnDegrees;
  return r;
}

}  // namespace bubble
