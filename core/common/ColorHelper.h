#pragma once
// The fixed palette of effect colours for bubble colours and super powers.

#include <array>

#include "core/levels/BubbleModel.h"
#include "core/levels/BubbleSuperPower.h"
#include "engine/Math.h"

namespace bubble {

class ColorHelper {
 public:
  static const std::array<engine::Color, 6> colors;
  static const std::array<engine::Color, 2> skillColors;
  static const engine::Color textColor;
  static const engine::Color levelColor;
  /// The colour of a skill's level text once the skill is at its highest grade.
  static const engine::Color levelMaxColor;

  /// The palette colour of a bubble colour; Green, Random and any value outside the
  /// enumeration give colors[0].
  static engine::Color ColorToPaletteColor(BubbleModel::Color color);
  static engine::Color GetSentryColor(BubbleModel::Color color) { return ColorToPaletteColor(color); }
  /// The colour with value `num`, unchecked: values outside the enumeration pass through.
  static BubbleModel::Color NumToBubbleColor(int num) { return static_cast<BubbleModel::Color>(num); }
  /// Beam and Lightning aim in skillColors[0], every other power in skillColors[1].
  static engine::Color GetSuperPowerColor(SuperPower power);
  static engine::Color GetTextColor() { return textColor; }
};

}  // namespace bubble
