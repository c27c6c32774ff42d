#pragma once
// An easing curve of the interface animations: maps a segment's share of time (0..1) to its
// share of the way. Curves hold nothing but their number and are shared by every animation
// that names the same curve text (see InterpolatorFactory).

namespace bubble {

class Interpolator {
 public:
  virtual ~Interpolator() = default;
  /// The share of the way at time share t (0..1).
  virtual float Interpolate(float t) const = 0;
};

}  // namespace bubble
