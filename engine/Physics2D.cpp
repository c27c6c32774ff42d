/*
 * Answers circle casts and overlaps against a world's colliders and, once per fixed step, moves
 * bodies and bodiless falls and reports trigger entries and exits. Queries take candidate slots
 * from the grid, filter them by Queryable and test the exact shape stored in the grid entry. A
 * step prunes dead handles, moves everything, then compares the pairs that touch now with those
 * remembered in pairs_. Motion comes before the trigger pass because that pass sweeps each mover
 * from the anchor saved at the end of the previous one. Listeners are called last, when the pair
 * table and anchors are already up to date.
 */
#include "engine/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <set>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TriggerListener2D.h"
#include "engine/World.h"

namespace engine {
namespace {

// A moving shape that is not a circle is tested at most this many times per step.
constexpr int kMaxSubSteps = 64;

Vec2 AnchorOf(const Collider2D* c) { return c->gameObject()->TransformPoint(c->offset()); }

// Collects handles to the listeners before calling one, since a handler may add or destroy
// components and so upset a walk over the live list. Both the listener and the other collider are
// looked up again before each call, because an earlier handler may have destroyed either.
template <class Fn>
void TellListeners(const Handle<Collider2D>& self, const Handle<Collider2D>& other, Fn fn) {
  Collider2D* me = self.get();
  if (!me || !other.get()) return;
  std::vector<Handle<Component>> listeners;
  for (auto& c : me->gameObject()->components())
    if (!c->IsDestroying() && ComponentCast<TriggerListener2D>(c.get())) listeners.emplace_back(c.get());
  for (auto& h : listeners) {
    Component* c = h.get();
    Collider2D* o = other.get();
    if (!c || c->IsDestroying() || !o) continue;
    // An exception from one handler is logged here so that the remaining listeners still get their
    // report.
    try {
      fn(ComponentCast<TriggerListener2D>(c), o);
    } catch (const std::exception& e) {
      Log::Error("Exception in a trigger report: ", e.what());
    }
  }
}

}  // namespace

Physics2D::Physics2D(World& world) : world_(world) {
  // The step length is read at each call, so a later change of fixedDeltaTime takes effect.
  hookId_ = world_.AddFrameHook(World::Phase::FixedStep, [this] { Step(world_.time().fixedDeltaTime); });
}

// The hook captured `this`, so it must not outlive the object.
Physics2D::~Physics2D() { world_.RemoveFrameHook(hookId_); }

Physics2D& Physics2D::Of(World& world) { return world.Service<Physics2D>(); }

Physics2D& Physics2D::Current() {
  World* w = World::Current();
  if (!w) throw std::logic_error("Physics2D::Current needs a current world");
  return Of(*w);
}

// The list drives the trigger pass and pruning, the grid serves the queries; a collider has to be
// in both.
void Physics2D::Register(Collider2D* collider) {
  colliders_.emplace_back(collider);
  grid_.Add(collider);
}
void Physics2D::Register(Rigidbody2D* body) { bodies_.emplace_back(body); }

void Physics2D::StartFall(GameObject* object, Vec2 velocity, float gravityScale) {
  StartFalls({&object, 1}, {&velocity, 1}, gravityScale);
}

// Surplus entries of the longer span are ignored. Growth at least doubles the capacity, so
// repeated small drops seldom reallocate: with 10 falls in a capacity of 16 and 10 more coming, it
// reserves max(20, 32) = 32.
void Physics2D::StartFalls(std::span<GameObject* const> objects, std::span<const Vec2> velocities,
                           float gravityScale) {
  const std::size_t n = std::min(objects.size(), velocities.size());
  // The room is made first and the falls pushed into it, so that none is written twice (growing
  // the list would fill it with empty falls first).
  if (falling_.capacity() - falling_.size() < n) falling_.reserve(std::max(falling_.size() + n, 2 * falling_.capacity()));
  for (std::size_t i = 0; i < n; ++i) {
    GameObject* o = objects[i];
    if (!o || o->IsDestroying()) continue;
    // The role bits tell most objects without a body at once; the others are looked into out of
    // line, so that the pass calls nothing and keeps the end of the list in a register.
    if ((o->componentRoles() & ComponentRoles::kRigidbody) && StartBodyFall(*o, velocities[i], gravityScale)) continue;
    falling_.push_back({Handle<GameObject>(o), {velocities[i], gravityScale}});
  }
}

// Replaces the velocity rather than adding to it. A force already pending on the body is left
// alone and still acts in its next step.
bool Physics2D::StartBodyFall(const GameObject& object, Vec2 velocity, float gravityScale) {
  Rigidbody2D* body = object.GetComponent<Rigidbody2D>();
  if (!body) return false;
  body->type_ = BodyType::Dynamic;
  body->gravityScale_ = gravityScale;
  body->velocity_ = velocity;
  return true;
}

// Removes every entry of the object. A fall that went to a Rigidbody2D is not in this list and
// carries on.
void Physics2D::StopFall(const GameObject* object) {
  std::erase_if(falling_, [object](const Falling& f) { return f.object.get() == object; });
}

std::optional<Physics2D::Fall> Physics2D::FallOf(const GameObject* object) const {
  // The handle of a destroyed object also reads null, so without this check a null argument could
  // match a dead entry.
  if (!object) return std::nullopt;
  for (const Falling& f : falling_)
    if (f.object.get() == object) return f.fall;
  return std::nullopt;
}

std::vector<Collider2D*> Physics2D::LiveColliders() const {
  std::vector<Collider2D*> out;
  out.reserve(colliders_.size());
  for (auto& h : colliders_)
    if (Collider2D* c = h.get(); c && c->IsLive()) out.push_back(c);
  return out;
}

bool Physics2D::Queryable(const Collider2D* c, std::uint32_t layerMask) const {
  if (!c || !c->IsLive()) return false;
  if (c->isTrigger() && !queriesHitTriggers) return false;
  return (LayerNames::Bit(c->layer()) & layerMask) != 0;
}

std::optional<RaycastHit2D> Physics2D::CastOne(Collider2D* c, const Shape2D& shape, Vec2 origin, float radius, Vec2 dir,
                                               float distance) const {
  // Quick rejection against the shape's enclosing circle.
  Vec2 m = shape.boundsCenter() - origin;
  // The tests below need `dir` to be of unit length. For example, with bounds of radius 1 centred
  // 10 ahead and a cast radius of 0.5, reach is just over 1.5: a cast of distance 8 is rejected
  // because 10 - 1.5 = 8.5 lies beyond it, as is any centre 2 to the side.
  float reach = shape.boundsRadius() + radius + Shape2D::kContactSlop;
  float along = Vec2::Dot(m, dir);
  if (along < -reach || along - reach > distance || std::fabs(Vec2::Cross(dir, m)) > reach) return std::nullopt;

  if (shape.OverlapsCircle(origin, radius)) {
    // This drops the collider for the whole cast, even if the circle would leave it and meet it
    // again.
    if (!queriesStartInColliders) return std::nullopt;
    return RaycastHit2D{Handle<Collider2D>(c), shape.ClosestPoint(origin), -dir, 0.f, origin};
  }
  auto contact = shape.CircleCast(origin, radius, dir, distance);
  if (!contact) return std::nullopt;
  return RaycastHit2D{Handle<Collider2D>(c), contact->point, contact->normal, contact->distance,
                      origin + dir * contact->distance};
}

std::vector<RaycastHit2D> Physics2D::CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance,
                                                   std::uint32_t layerMask) const {
  std::vector<RaycastHit2D> hits;
  Vec2 dir = direction.Normalized();
  if (dir == Vec2{}) {
    Log::Error("A circle cast needs a direction");
    return hits;
  }
  radius = std::max(0.f, radius);
  std::vector<std::pair<std::uint64_t, RaycastHit2D>> found;
  // The predicate never stops the walk, because every hit is wanted and not just the nearest.
  grid_.ForEachAlong(origin, dir, distance, radius, [](float) { return true; }, [&](int slot) {
    const ColliderGrid::Entry& e = grid_.entry(slot);
    Collider2D* c = e.collider.get();
    if (!Queryable(c, layerMask)) return;
    if (auto hit = CastOne(c, e.shape, origin, radius, dir, distance)) found.emplace_back(e.seq, std::move(*hit));
  });
  // Nearest first; equal distances in the order the colliders were made in.
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
    return a.second.distance < b.second.distance || (a.second.distance == b.second.distance && a.first < b.first);
  });
  hits.reserve(found.size());
  for (auto& f : found) hits.push_back(std::move(f.second));
  return hits;
}

std::optional<RaycastHit2D> Physics2D::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                                  std::uint32_t layerMask) const {
  std::optional<RaycastHit2D> best;
  std::uint64_t bestSeq = 0;
  Vec2 dir = direction.Normalized();
  if (dir == Vec2{}) {
    Log::Error("A circle cast needs a direction");
    return best;
  }
  radius = std::max(0.f, radius);
  // The nearest hit; at equal distances the collider made first, as a test of every one in
  // order would find.
  auto more = [&](float from) { return !best || !(best->distance < from); };
  grid_.ForEachAlong(origin, dir, distance, radius, more, [&](int slot) {
    const ColliderGrid::Entry& e = grid_.entry(slot);
    Collider2D* c = e.collider.get();
    if (!Queryable(c, layerMask)) return;
    // The best distance so far becomes the limit, so CastOne can reject farther colliders by their
    // bounds alone. Ties are settled below: with a best hit at 4 from seq 7, a hit at 4 from seq 3
    // replaces it.
    float limit = best ? best->distance : distance;
    auto hit = CastOne(c, e.shape, origin, radius, dir, limit);
    if (hit && (!best || hit->distance < best->distance || (hit->distance == best->distance && e.seq < bestSeq))) {
      best = std::move(hit);
      bestSeq = e.seq;
    }
  });
  return best;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius, std::uint32_t layerMask) const {
  std::vector<std::pair<std::uint64_t, Collider2D*>> found;
  const float r = std::max(0.f, radius);
  grid_.ForEachInBox(center - Vec2{r, r}, center + Vec2{r, r}, [&](int slot) {
    const ColliderGrid::Entry& e = grid_.entry(slot);
    if (Collider2D* c = e.collider.get(); Queryable(c, layerMask) && e.shape.OverlapsCircle(center, radius))
      found.emplace_back(e.seq, c);
  });
  // The grid's visiting order depends on where colliders lie; sorting by seq gives the order they
  // were made in.
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Collider2D*> out;
  out.reserve(found.size());
  for (auto& f : found) out.push_back(f.second);
  return out;
}

void Physics2D::Step(double seconds) {
  std::erase_if(colliders_, [](const auto& h) { return !h; });
  std::erase_if(bodies_, [](const auto& h) { return !h; });
  std::erase_if(falling_, [](const Falling& f) { return !f.object; });
  MoveBodies(static_cast<float>(seconds));
  UpdateTriggers();
}

void Physics2D::MoveBodies(float dt) {
  for (auto& h : bodies_) {
    Rigidbody2D* body = h.get();
    if (!body || body->IsDestroying() || !body->isActiveAndEnabled()) continue;
    if (body->type_ == BodyType::Static) continue;
    // Velocity is updated before position, so the new velocity moves the body. From rest with
    // gravity -9.81, scale 1 and dt 0.02, velocity becomes -0.1962 and the body drops 0.003924 in
    // the first step.
    if (body->type_ == BodyType::Dynamic)
      body->velocity_ += (gravity * body->gravityScale_ + body->pendingForce_ / body->mass_) * dt;
    // A force acts for one step only. Bodies skipped above keep theirs pending.
    body->pendingForce_ = {};
    if (body->velocity_ != Vec2{}) {
      GameObject* o = body->gameObject();
      o->SetPosition(o->position() + body->velocity_ * dt);
    }
  }
  // The same motion as a dynamic body's with no force pending.
  for (Falling& f : falling_) {
    GameObject* o = f.object.get();
    // An inactive object keeps its velocity and resumes with it.
    if (!o || o->IsDestroying() || !o->activeInHierarchy()) continue;
    f.fall.velocity += gravity * f.fall.gravityScale * dt;
    if (f.fall.velocity != Vec2{}) o->SetPosition(o->position() + f.fall.velocity * dt);
  }
}

bool Physics2D::Touched(Collider2D* mover, const Shape2D& now, const Shape2D& target) const {
  if (now.Overlaps(target)) return true;
  // Without a saved anchor there is no path to sweep, so only the present pose counts.
  Vec2 delta = mover->hasLastAnchor_ ? AnchorOf(mover) - mover->lastAnchor_ : Vec2{};
  float length = delta.Length();
  if (length <= 1e-6f) return false;
  if (now.kind() == Shape2D::Kind::Circle) {
    Vec2 start = now.center() - delta;
    return target.OverlapsCircle(start, now.radius()) ||
           target.CircleCast(start, now.radius(), delta / length, length).has_value();
  }
  // Steps are about one bounds radius long; the floor avoids dividing by zero for a shape without
  // size. With radius 0.5 and a move of 1.8, n = ceil(3.6) = 4 and the poses tested lie 1, 0.75,
  // 0.5 and 0.25 of the move back. The present pose was tested at the top.
  float step = std::max(now.boundsRadius(), 1e-3f);
  int n = std::clamp(static_cast<int>(std::ceil(length / step)), 1, kMaxSubSteps);
  for (int k = 0; k < n; ++k)
    if (now.Translated(delta * -(1.f - static_cast<float>(k) / static_cast<float>(n))).Overlaps(target)) return true;
  return false;
}

void Physics2D::UpdateTriggers() {
  // Forgetting the anchor keeps a collider that is switched on again elsewhere from sweeping
  // across everything in between.
  for (auto& h : colliders_)
    if (Collider2D* c = h.get(); c && !c->IsLive()) c->hasLastAnchor_ = false;
  std::vector<Collider2D*> live = LiveColliders();

  std::set<PairKey> touching;
  std::vector<Pair> entered;
  // The shapes are read straight from the grid entries below, so they must first be brought up to
  // date with the motion just made.
  grid_.Sync();
  std::vector<std::pair<std::uint64_t, int>> near;  // colliders near the mover, in the order made
  for (Collider2D* mover : live) {
    if (!mover->attachedRigidbody()) continue;
    const Shape2D now = grid_.entry(mover->gridSlot_).shape;
    // Near: within the box swept by the mover's bounds since the last step.
    const Vec2 delta = mover->hasLastAnchor_ ? AnchorOf(mover) - mover->lastAnchor_ : Vec2{};
    const float r = now.boundsRadius();
    const Vec2 end = now.boundsCenter(), start = end - delta;
    near.clear();
    // A mover of radius 0.5 that went from x = 0 to x = 3 searches from -0.5 to 3.5.
    grid_.ForEachInBox({std::min(start.x, end.x) - r, std::min(start.y, end.y) - r},
                       {std::max(start.x, end.x) + r, std::max(start.y, end.y) + r}, [&](int slot) {
                         near.emplace_back(grid_.entry(slot).seq, slot);
                       });
    // Sorting by seq makes the order of reports independent of the grid's layout.
    std::sort(near.begin(), near.end());
    for (const auto& [seq, slot] : near) {
      const ColliderGrid::Entry& e = grid_.entry(slot);
      Collider2D* other = e.collider.get();
      if (!other || !other->IsLive()) continue;
      if (other->gameObject() == mover->gameObject()) continue;
      if (!mover->isTrigger() && !other->isTrigger()) continue;
      const std::uint64_t ka = mover->id();
      const std::uint64_t kb = other->id();
      // The smaller id goes first, so two movers that meet share one key. Once found touching, the
      // pair is not tested again; if the first mover's sweep misses, the second's is still tried.
      PairKey key = ka < kb ? PairKey{ka, kb} : PairKey{kb, ka};
      if (touching.contains(key) || !Touched(mover, now, e.shape)) continue;
      touching.insert(key);
      // A pair remembered from an earlier step is left as it is, so only a new one counts as
      // entered.
      auto [it, isNew] = pairs_.try_emplace(key, Pair{Handle<Collider2D>(mover), Handle<Collider2D>(other), true});
      if (isNew) entered.push_back(it->second);
    }
  }
  std::vector<Pair> exited;
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    if (touching.contains(it->first)) {
      ++it;
      continue;
    }
    // Pairs also end here when a collider was disabled or destroyed; TellListeners then skips the
    // report if either one is gone.
    exited.push_back(it->second);
    it = pairs_.erase(it);
  }
  // Anchors are saved only after all movers are tested, as each sweep needs the old value.
  // Colliders without a body get one too, ready for when a body is added.
  for (Collider2D* c : live) {
    c->lastAnchor_ = AnchorOf(c);
    c->hasLastAnchor_ = true;
  }

  auto enter = [](TriggerListener2D* l, Collider2D* other) { l->OnTriggerEnter2D(other); };
  auto exit = [](TriggerListener2D* l, Collider2D* other) { l->OnTriggerExit2D(other); };
  // Both sides of each pair are told, and all entries are reported before the exits. The loops run
  // over local copies, so handlers may change colliders and pairs.
  for (auto& p : entered) {
    TellListeners(p.a, p.b, enter);
    TellListeners(p.b, p.a, enter);
  }
  for (auto& p : exited) {
    TellListeners(p.a, p.b, exit);
    TellListeners(p.b, p.a, exit);
  }
}

}  // namespace engine
