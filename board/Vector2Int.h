#pragma once
// A pair of ints naming a grid cell. Which member is the row depends on the call that made it:
// `LocateBubble` gives (x = column, y = row), `GetNeighborRC` gives (x = row, y = column).

namespace bubble {

struct Vector2Int {
  int x = 0;
  int y = 0;
  constexpr bool operator==(const Vector2Int&) const = default;
};

}  // namespace bubble
