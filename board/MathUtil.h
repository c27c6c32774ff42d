#pragma once
// Float comparisons with a fixed tolerance and reduction of angles to one turn.

namespace bubble {

class MathUtil {
 public:
  /// Tolerance of the comparisons below.
  static constexpr float Epsilon = 1e-6f;

  /// True when a and b differ by less than Epsilon.
  static bool IsEqual(float a, float b);
  /// True when x lies closer to 0 than Epsilon.
  static bool IsZero(float x);
  /// The same direction as angleDegrees, within [-180, 180] degrees.
  static float ReduceAngle(float angleDegrees);
};

}  // namespace bubble
