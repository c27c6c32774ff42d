#pragma once
// The base of layout groups: places the active child rectangles of its object inside its own
// rectangle, less the padding, aligned by `childAlignment`. Layout runs in the layout pass before
// input and drawing each frame (Canvas::ForceUpdateCanvases) and when SetLayout is called.

#include "engine/Component.h"
#include "engine/Text.h"

#include <vector>

namespace engine {

class RectTransform;

struct Padding {
  float left = 0.f, right = 0.f, top = 0.f, bottom = 0.f;
};

class LayoutGroup : public Component {
 public:
  static constexpr ComponentRoles::Bits kRole = ComponentRoles::kLayoutGroup;  // looked up without casts
  using RoleClass = LayoutGroup;

  void Awake() override;

  Padding padding() const { return padding_; }
  void SetPadding(Padding p) { padding_ = p; }
  TextAnchor childAlignment() const { return alignment_; }
  void SetChildAlignment(TextAnchor a) { alignment_ = a; }

  /// Places the children now.
  virtual void SetLayout() = 0;

 protected:
  /// The active child rectangles, in order.
  std::vector<RectTransform*> LayoutChildren() const;
  /// Horizontal and vertical alignment fractions: 0 left/bottom, 0.5 centre, 1 right/top.
  Vec2 AlignmentFractions() const;
  /// Puts a child's rectangle at a top-left inset with a size, anchored to the top-left corner.
  static void Place(RectTransform* child, float left, float top, Vec2 size);

 private:
  Padding padding_;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
};

}  // namespace engine
