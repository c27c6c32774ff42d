#pragma once
// Lays children out in one row (horizontal) or one column (vertical), `spacing` apart, each
// keeping its own size, the line aligned in the rectangle by the child alignment. With
// `childForceExpand` the children share the rectangle's length equally; with
// `childControlCrossSize` each takes the rectangle's full cross size.

#include "engine/LayoutGroup.h"

namespace engine {

class LinearLayoutGroup : public LayoutGroup {
 public:
  enum class Direction { Horizontal, Vertical };

  Direction direction() const { return direction_; }
  void SetDirection(Direction d) { direction_ = d; }
  float spacing() const { return spacing_; }
  void SetSpacing(float s) { spacing_ = s; }
  bool childForceExpand() const { return forceExpand_; }
  void SetChildForceExpand(bool v) { forceExpand_ = v; }
  bool childControlCrossSize() const { return controlCross_; }
  void SetChildControlCrossSize(bool v) { controlCross_ = v; }

  void SetLayout() override;

 private:
  Direction direction_ = Direction::Horizontal;
  float spacing_ = 0.f;
  bool forceExpand_ = false;
  bool controlCross_ = false;
};

}  // namespace engine
