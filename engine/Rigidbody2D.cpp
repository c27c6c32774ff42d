/*
 * Registers a waking body with its world's physics service, and turns impulses into velocity while
 * forces gather in pendingForce_.
 */
#include "engine/Rigidbody2D.h"

#include "engine/Physics2D.h"
#include "engine/World.h"

namespace engine {

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
  if (type_ != BodyType::Dynamic) return;
  if (mode == ForceMode2D::Impulse)
    velocity_ += force / mass_;
  else
    pendingForce_ += force;
}

void Rigidbody2D::Awake() { world().Service<Physics2D>().Register(this); }

}  // namespace engine
