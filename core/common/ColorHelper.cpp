/*
 * Builds the fixed palette from 8-bit channel values and picks entries by bubble colour or super
 * power. Both lookups address the tables by position, so reordering a table changes which colour
 * each bubble or power gets.
 */
#include "core/common/ColorHelper.h"

namespace bubble {
namespace {
// Maps 0..255 channels to 0..1 with full alpha: 255 gives exactly 1 and 54 about 0.212.
constexpr engine::Color Rgb(int r, int g, int b) { return {r / 255.f, g / 255.f, b / 255.f, 1.f}; }
}  // namespace

const std::array<engine::Color, 6> ColorHelper::colors = {Rgb(54, 191, 7),  Rgb(255, 144, 0), Rgb(0, 231, 185),
                                                          Rgb(29, 105, 214), Rgb(205, 22, 8),  Rgb(157, 18, 201)};
const std::array<engine::Color, 2> ColorHelper::skillColors = {Rgb(0, 234, 255), Rgb(253, 103, 255)};
const engine::Color ColorHelper::textColor = Rgb(86, 227, 252);
const engine::Color ColorHelper::levelColor = Rgb(168, 168, 168);
const engine::Color ColorHelper::levelMaxColor = Rgb(163, 82, 255);

// Yellow takes the second entry, since the first is kept for the default branch.
engine::Color ColorHelper::ColorToPaletteColor(BubbleModel::Color color) {
  switch (color) {
    case BubbleModel::Color::Yellow: return colors[1];
    case BubbleModel::Color::Orange: return colors[2];
    case BubbleModel::Color::Blue: return colors[3];
    case BubbleModel::Color::Red: return colors[4];
    case BubbleModel::Color::Purple: return colors[5];
    default: return colors[0];
  }
}

engine::Color ColorHelper::GetSuperPowerColor(SuperPower power) {
  return power == SuperPower::Beam || power == SuperPower::Lightning ? skillColors[0] : skillColors[1];
}

}  // namespace bubble
