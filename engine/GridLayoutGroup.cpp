/*
 * Chooses a column count, derives the rows from it, and places the children row by row inside the
 * padded rectangle.
 */
#include "engine/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace engine {

int GridLayoutGroup::ColumnCount(int n) const {
  if (n <= 0) return 1;
  switch (constraint_) {
    case Constraint::FixedColumnCount:
      return constraintCount_;
    case Constraint::FixedRowCount:
      // Rounds up: 7 children in 3 rows need (7 + 2) / 3 = 3 columns.
      return (n + constraintCount_ - 1) / constraintCount_;
    case Constraint::Flexible: {
      auto* rt = gameObject()->GetComponent<RectTransform>();
      float inner = (rt ? rt->rect().width : 0.f) - padding().left - padding().right;
      float step = cellSize_.x + spacing_.x;
      // The last column needs no gap, so one spacing is added: width 320, cells 100, spacing 10
      // gives 330 / 110 = 3. The 0.001 keeps rounding from losing a column.
      int fit = step > 0 ? static_cast<int>(std::floor((inner + spacing_.x + 0.001f) / step)) : n;
      return std::clamp(fit, 1, n);
    }
  }
  return 1;
}

void GridLayoutGroup::SetLayout() {
  auto children = LayoutChildren();
  auto* rt = gameObject()->GetComponent<RectTransform>();
  if (children.empty() || !rt) return;
  int n = static_cast<int>(children.size());
  // Unused columns are dropped, so 3 children with a fixed count of 5 are aligned as a block of 3.
  int cols = std::min(ColumnCount(n), n);
  int rows = (n + cols - 1) / cols;
  Rect r = rt->rect();
  Padding pad = padding();
  Vec2 block{cols * cellSize_.x + (cols - 1) * spacing_.x, rows * cellSize_.y + (rows - 1) * spacing_.y};
  Vec2 align = AlignmentFractions();
  float left = pad.left + (r.width - pad.left - pad.right - block.x) * align.x;
  float top = pad.top + (r.height - pad.top - pad.bottom - block.y) * (1.f - align.y);
  for (int i = 0; i < n; ++i) {
    int col = i % cols, row = i / cols;
    Place(children[static_cast<std::size_t>(i)], left + col * (cellSize_.x + spacing_.x),
          top + row * (cellSize_.y + spacing_.y), cellSize_);
  }
}

}  // namespace engine
