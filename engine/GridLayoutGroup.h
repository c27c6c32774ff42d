#pragma once
// Lays children out in a grid of equal cells, row by row from the upper left: as many columns
// as fit the width (or a fixed count of columns or rows), `spacing` between cells, the block of
// cells aligned in the rectangle by the child alignment. Each child gets the cell's size.

#include "engine/LayoutGroup.h"
#include "engine/Math.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vec2 cellSize() const { return cellSize_; }
  void SetCellSize(Vec2 s) { cellSize_ = s; }
  Vec2 spacing() const { return spacing_; }
  void SetSpacing(Vec2 s) { spacing_ = s; }
  Constraint constraint() const { return constraint_; }
  /// A count below 1 is raised to 1.
  void SetConstraint(Constraint c, int count = 1) {
    constraint_ = c;
    constraintCount_ = count < 1 ? 1 : count;
  }
  /// The number of columns for `childCount` children in the current rectangle.
  int ColumnCount(int childCount) const;

  void SetLayout() override;

 private:
  Vec2 cellSize_{100.f, 100.f};
  Vec2 spacing_;
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 1;
};

}  // namespace engine
