/*
 * Converts between cells of a staggered bubble grid and positions, y falling as rows go down and
 * odd rows sitting one radius further right. Both directions work in the reference object's local
 * space, or directly on the given coordinates when it is null, and must be given the same radius
 * to agree.
 */
#include "board/GameViewHelper.h"

#include "board/Bubble.h"
#include "engine/GameObject.h"

namespace bubble {

// Indexed by row parity, then direction, counter-clockwise from the right neighbour; x is the row
// step and y the column step, the reverse of LocateBubble's result.
const std::array<std::array<Vector2Int, GameViewHelper::kDirectionCount>, 2> GameViewHelper::offset2dir{{
    {{{0, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}}},
    {{{0, 1}, {-1, 1}, {-1, 0}, {0, -1}, {1, 0}, {1, 1}}},
}};

engine::Vec2 GameViewHelper::GetCellCenterLocalPosition(int rowFromTop, int colFromLeft, float radius) {
  const float d = GetRowDistance(radius);
  // With radius 0.5, column 2 is centred at x = 2.5 in an even row and 3.0 in an odd one.
  const float x = radius + 2.f * radius * static_cast<float>(colFromLeft) + (RowParity(rowFromTop) == 1 ? radius : 0.f);
  const float y = -radius - d * static_cast<float>(rowFromTop);
  return {x, y};
}

engine::Vec2 GameViewHelper::GetCellCenterWorldPosition(const engine::GameObject* reference, int rowFromTop,
                                                        int colFromLeft, float radius) {
  engine::Vec2 local = GetCellCenterLocalPosition(rowFromTop, colFromLeft, radius);
  return reference ? reference->TransformPoint(local) : local;
}

[[gnu::hot]] Vector2Int GameViewHelper::LocateBubble(const Bubble* bubble, const engine::GameObject* reference, float radius) {
  return LocateBubble(bubble->gameObject()->position(), reference, radius);
}

// Gives x = column, y = row, unclamped, so callers must check it against the grid.
[[gnu::hot]] Vector2Int GameViewHelper::LocateBubble(engine::Vec2 pos, const engine::GameObject* reference, float radius) {
  const engine::Vec2 p = reference ? reference->InverseTransformPoint(pos) : pos;
  const float r = radius;
  const float bigR = r / kCos30;  // centre to corner
  const float h = r * kTan30;     // height of a cell's sloped top, half of bigR
  const float d = GetRowDistance(r);

  const float depth = (bigR - r) - p.y;  // below the top corners of row 0
  const int band = static_cast<int>(depth / (3.f * h));
  const bool oddBand = band % 2 == 1;  // a negative band counts as even
  const float xs = oddBand ? p.x - r : p.x;
  const int col = static_cast<int>(xs / (2.f * r));
  const float u = xs - 2.f * r * static_cast<float>(col);
  const float m = kTan30 * u;
  const float t = depth - d * static_cast<float>(band);

  // With r = 1 and u = 0.2, the slope lies at about 0.46, so t = 0.3 belongs to the row above.
  if (static_cast<double>(h) - static_cast<double>(m) > static_cast<double>(t))
    return {oddBand ? col : col - 1, band - 1};  // above the left slope of the candidate's top
  if (static_cast<double>(m) - static_cast<double>(h) > static_cast<double>(t))
    return {oddBand ? col + 1 : col, band - 1};  // above the right slope
  return {col, band};
}

}  // namespace bubble
