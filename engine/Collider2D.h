#pragma once
// The base of the 2D colliders: a shape on an object, found by the physics queries and used by
// the trigger tests. Its layer and tag are those of its object; it takes part while it is enabled
// and its object active, and stops at once when either is switched off or Destroy is called.
//
// A collider belongs to the Rigidbody2D on the same object, if there is one; colliders without a
// body never move by physics (tweens and code may still move them).
//
// The physics keeps each collider's world shape between queries: moves of the object or its
// ancestors tell it, and a subclass calls ShapeChanged whenever its own shape changes.

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Shape2D.h"

namespace engine {

class ColliderGrid;
class Rigidbody2D;

class Collider2D : public Component {
 public:
  static constexpr ComponentRoles::Bits kRole = ComponentRoles::kCollider;  // looked up without casts
  using RoleClass = Collider2D;

  /// A trigger reports the colliders entering it and stops nothing.
  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger) { isTrigger_ = trigger; }
  /// Where the shape sits in its object's local space.
  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 offset) {
    offset_ = offset;
    ShapeChanged();
  }

  int layer() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const { return this->tag() == tag; }
  /// The live body on the same object; null when there is none.
  Rigidbody2D* attachedRigidbody() const;
  /// True while queries and trigger tests see this collider.
  bool IsLive() const { return isActiveAndEnabled() && !IsDestroying(); }

  /// The shape in world space, with the object's transform as it is now.
  virtual Shape2D WorldShape() const = 0;

  void Awake() override;
  // A collider does nothing of its own when it is switched (the physics reads IsLive), and no
  // collider class may: a switch of many components at once skips the call for colliders.
  void OnEnable() final {}
  void OnDisable() final {}
  ~Collider2D() override;

  /// Tells the physics that WorldShape() gives something new (takes effect on the next query).
  void ShapeChanged();

  /// Points `*holder` at this collider, and sets it to null when the collider is deleted: a
  /// component that reads its object's collider often keeps it so, without a handle's look-up. A
  /// collider has one holder: a new one takes the place of the last, whose pointer reads null
  /// from then on. A holder that goes before the collider lets go of it first.
  void Hold(Collider2D** holder);
  void LetGo(Collider2D** holder) {
    if (holder_ == holder) holder_ = nullptr;
  }

 private:
  friend class Physics2D;
  friend class ColliderGrid;
  ColliderGrid* grid_ = nullptr;  // the physics' broad phase, once registered
  int gridSlot_ = -1;
  bool isTrigger_ = false;
  Vec2 offset_;
  Vec2 lastAnchor_;        // world position of the offset at the end of the last physics step
  bool hasLastAnchor_ = false;
  Collider2D** holder_ = nullptr;
};

}  // namespace engine
