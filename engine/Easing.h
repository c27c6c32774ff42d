#pragma once
// Easing curves for tweens: map a time share in [0, 1] to a progress share (which may overshoot
// for back and elastic curves). Every curve gives exactly 0 at 0 and 1 at 1.

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InSine, OutSine, InOutSine,
  InExpo, OutExpo, InOutExpo,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
};

/// The easing of a tween that names none: board moves that name no easing ease out
/// exponentially (progress 1 - 2^(-10 t)).
inline constexpr Ease kDefaultEase = Ease::OutExpo;

class Easing {
 public:
  /// The progress share at time share t; t is clamped to [0, 1].
  static float Evaluate(Ease ease, float t);
  /// A curve by name as content writes it ("linear", "easeOutExpo", "OutQuad", case-insensitive);
  /// none for an unknown name.
  static std::optional<Ease> FromName(std::string_view name);
};

}  // namespace engine
