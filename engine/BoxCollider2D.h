#pragma once
// A box collider: a rectangle of a size around the offset, turned and scaled with its object.

#include "engine/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
 public:
  explicit BoxCollider2D(Vec2 size = {1.f, 1.f}) : size_(size) {}
  Vec2 size() const { return size_; }
  void SetSize(Vec2 size) {
    size_ = size;
    ShapeChanged();
  }
  Shape2D WorldShape() const override;

 private:
  Vec2 size_;
};

}  // namespace engine
