/*
 * Ties a collider to the physics and to its holder. Awake registers it, ShapeChanged marks its
 * grid slot stale, and deletion gives up the slot and nulls the holder's pointer.
 */
#include "engine/Collider2D.h"

#include "engine/ColliderGrid.h"
#include "engine/GameObject.h"
#include "engine/Physics2D.h"
#include "engine/Rigidbody2D.h"
#include "engine/World.h"

namespace engine {

int Collider2D::layer() const { return gameObject()->layer(); }
const std::string& Collider2D::tag() const { return gameObject()->tag(); }

Rigidbody2D* Collider2D::attachedRigidbody() const {
  auto* body = gameObject()->GetComponent<Rigidbody2D>();
  return body && !body->IsDestroying() ? body : nullptr;
}

void Collider2D::Awake() { world().Service<Physics2D>().Register(this); }

Collider2D::~Collider2D() {
  if (grid_) grid_->Remove(gridSlot_);
  if (holder_) *holder_ = nullptr;
}

void Collider2D::Hold(Collider2D** holder) {
  // Writes through the old holder's address, which must therefore still be valid; passing null
  // just drops the current holder.
  if (holder_ && holder_ != holder) *holder_ = nullptr;
  holder_ = holder;
  if (holder_) *holder_ = this;
}

void Collider2D::ShapeChanged() {
  if (grid_) grid_->MarkStale(gridSlot_);
}

}  // namespace engine
