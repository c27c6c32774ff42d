#pragma once
// A 2D physics body: moves its object (and so its colliders) in the physics step. Dynamic bodies
// fall under gravity times their gravity scale and take forces; kinematic bodies move only by
// their velocity or by whoever sets their transform; static bodies never move.
//
// Bodies do not push each other or bounce off solid colliders: the game only needs falling
// objects and trigger reports. Removing the body (Destroy) stops its motion at once; the object
// stays where it is.

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

enum class BodyType { Dynamic, Kinematic, Static };
enum class ForceMode2D {
  Force,    ///< acts over the next physics step only: velocity += force / mass * step
  Impulse,  ///< changes the velocity at once: velocity += impulse / mass
};

class Rigidbody2D : public Component {
 public:
  static constexpr ComponentRoles::Bits kRole = ComponentRoles::kRigidbody;  // looked up without casts
  using RoleClass = Rigidbody2D;

  explicit Rigidbody2D(BodyType type = BodyType::Dynamic) : type_(type) {}

  BodyType bodyType() const { return type_; }
  void SetBodyType(BodyType type) { type_ = type; }
  /// Multiplies the world's gravity for this body (dynamic bodies only).
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale) { gravityScale_ = scale; }
  /// World units per second.
  Vec2 velocity() const { return velocity_; }
  void SetVelocity(Vec2 v) { velocity_ = v; }
  float mass() const { return mass_; }
  /// Must be above 0; other values are ignored.
  void SetMass(float mass) {
    if (mass > 0) mass_ = mass;
  }
  /// Applies a force for the next step or an impulse now (dynamic bodies only).
  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);

  void Awake() override;

 private:
  friend class Physics2D;
  BodyType type_;
  float gravityScale_ = 1.f;
  float mass_ = 1.f;
  Vec2 velocity_;
  Vec2 pendingForce_;
};

}  // namespace engine
