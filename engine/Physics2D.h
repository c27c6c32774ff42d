#pragma once
// The 2D physics of one World: shape queries (circle casts, raycasts, overlaps), the motion of
// rigid bodies and trigger reports. Reached as Physics2D::Of(world) or Physics2D::Current().
//
// Query policies (both switches default to true, as the shot flight relies on them):
//  - queriesHitTriggers: casts and overlaps see trigger colliders too. Callers that must pass
//    through their own trigger switch it off for the cast (the shot does after a wall).
//  - queriesStartInColliders: a collider that the cast circle already overlaps at its start
//    (reaching more than Shape2D::kContactSlop into it) is hit at distance 0, with the normal
//    facing against the direction and the point being the nearest point of the collider to the
//    origin. When false such colliders are skipped. Either way, a collider the circle merely
//    touches at the start (a shot resting against the wall it bounced off) is hit only when the
//    cast moves into it.
// Hits are exact: `point` lies on the hit collider's outline, `normal` is that surface's unit
// normal, `distance` is how far the centre travels, so point + normal * radius is the centre at
// contact. Disabled colliders, inactive objects and objects being destroyed are never hit.
//
// Queries visit only the colliders near their path (a uniform grid over the colliders' bounds,
// see ColliderGrid) and give the same answers as testing every collider would.
//
// The physics step runs in the FixedStep phase, once per fixed step: dynamic bodies take gravity
// and forces, bodies move by their velocity, then trigger pairs are tested. A pair of colliders
// is tested when one of them is a trigger and one of them has a body; a moving circle is swept
// along its path since the last step (so a shot at 30 units/s does not skip a trigger), other
// moving shapes are tested at sub-steps no longer than half their size. Each pair enters once
// and exits once it no longer touches; both objects' TriggerListener2D components are told.

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/Collider2D.h"
#include "engine/ColliderGrid.h"
#include "engine/LayerNames.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Rigidbody2D.h"

namespace engine {

class GameObject;
class World;

/// One hit of a query. `collider` reads null once that collider is deleted.
struct RaycastHit2D {
  Handle<Collider2D> collider;
  Vec2 point;
  Vec2 normal;
  float distance = 0.f;
  /// The centre of the cast circle at contact: point + normal * radius for a sweep.
  Vec2 centroid;
};

class Physics2D {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
  static constexpr Vec2 kDefaultGravity{0.f, -9.81f};  // world units per second squared

  explicit Physics2D(World& world);
  ~Physics2D();
  Physics2D(const Physics2D&) = delete;
  Physics2D& operator=(const Physics2D&) = delete;

  static Physics2D& Of(World& world);
  /// The physics of World::Current(); there must be one.
  static Physics2D& Current();

  // --- queries (take effect on the colliders as they stand now) ---
  /// The nearest collider that a circle moving from `origin` along `direction` meets within
  /// `distance`, on the layers of `layerMask`; none when nothing is met.
  std::optional<RaycastHit2D> CircleCast(Vec2 origin, float radius, Vec2 direction, float distance = kInfinity,
                                         std::uint32_t layerMask = kAllLayers) const;
  /// Every collider met, once each at its first contact, nearest first (equal distances keep
  /// the order the colliders were made in).
  std::vector<RaycastHit2D> CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance = kInfinity,
                                          std::uint32_t layerMask = kAllLayers) const;
  /// A circle cast of radius 0.
  std::optional<RaycastHit2D> Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                      std::uint32_t layerMask = kAllLayers) const {
    return CircleCast(origin, 0.f, direction, distance, layerMask);
  }
  /// Colliders that a circle overlaps. The pointers are valid for the current call only.
  std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, std::uint32_t layerMask = kAllLayers) const;

  // --- settings ---
  Vec2 gravity = kDefaultGravity;
  bool queriesHitTriggers = true;
  bool queriesStartInColliders = true;

  /// Runs one physics step of `seconds` now (the FixedStep hook calls it; tests may too).
  void Step(double seconds);

  void Register(Collider2D* collider);
  void Register(Rigidbody2D* body);

  // --- falling objects without a body ---
  /// A fall as a dynamic body gives it: the velocity, and the gravity scale that multiplies the
  /// world's gravity.
  struct Fall {
    Vec2 velocity;
    float gravityScale = 1.f;
  };
  /// Makes `object` fall from now on exactly as a dynamic Rigidbody2D with this velocity and
  /// gravity scale would move it (same step, same arithmetic), without adding a component: a
  /// cheap fall for many objects at once, such as the board's dropped bubbles. An object that has
  /// a Rigidbody2D falls by it instead (it is made dynamic, with this velocity and gravity scale).
  /// A fall pauses while the object is inactive and ends when the object is destroyed or by
  /// StopFall. Start one fall per object (StopFall first to start another: starting is not
  /// checked, so that many objects start at the cost of one each). A falling object takes no part
  /// in trigger tests as a mover (give it a Rigidbody2D for that).
  void StartFall(GameObject* object, Vec2 velocity, float gravityScale);
  /// StartFall for each object in turn, with its velocity (as many as objects) and one gravity
  /// scale: the falls of a whole drop in one pass.
  void StartFalls(std::span<GameObject* const> objects, std::span<const Vec2> velocities, float gravityScale);
  void StopFall(const GameObject* object);
  /// The object's fall as it stands now; none when it is not falling.
  std::optional<Fall> FallOf(const GameObject* object) const;

 private:
  /// Makes the object's body (if it has one) fall so; false when it has none.
  [[gnu::noinline]] static bool StartBodyFall(const GameObject& object, Vec2 velocity, float gravityScale);

  struct Pair {
    Handle<Collider2D> a, b;
    bool touching = false;
  };
  using PairKey = std::pair<std::uint64_t, std::uint64_t>;  // the colliders' ids

  std::vector<Collider2D*> LiveColliders() const;
  bool Queryable(const Collider2D* c, std::uint32_t layerMask) const;
  std::optional<RaycastHit2D> CastOne(Collider2D* c, const Shape2D& shape, Vec2 origin, float radius, Vec2 dir,
                                      float distance) const;
  void MoveBodies(float dt);
  void UpdateTriggers();
  bool Touched(Collider2D* mover, const Shape2D& moverNow, const Shape2D& target) const;

  World& world_;
  int hookId_ = 0;
  std::vector<Handle<Collider2D>> colliders_;  // in the order they were made
  mutable ColliderGrid grid_;
  std::vector<Handle<Rigidbody2D>> bodies_;
  struct Falling {
    Handle<GameObject> object;
    Fall fall;
  };
  std::vector<Falling> falling_;  // in the order they started
  std::map<PairKey, Pair> pairs_;
};

}  // namespace engine
