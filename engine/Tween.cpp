/*
 * Builds each kind of tween as a pair of closures and hands it to the runner of the target's
 * world. The begin closure reads the start values and returns the distance covered, and the apply
 * closure writes the value for an eased share. What begin finds is kept in a shared block that
 * apply reads later, and objects are held through handles because they may go away in between.
 * Float value tweens have no begin closure and store their range in the state instead. Setters
 * write to the state shared by the runner and all copies of the handle.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>

#include "engine/AlphaTarget.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace engine {
namespace {

Vec2 PositionIn(const GameObject* o, Space space) { return space == Space::World ? o->position() : o->localPosition(); }
void SetPositionIn(GameObject* o, Space space, Vec2 p) {
  if (space == Space::World)
    o->SetPosition(p);
  else
    o->SetLocalPosition(p);
}
float RotationIn(const GameObject* o, Space space) { return space == Space::World ? o->rotation() : o->localRotation(); }
void SetRotationIn(GameObject* o, Space space, float r) {
  if (space == Space::World)
    o->SetRotation(r);
  else
    o->SetLocalRotation(r);
}

// A move between two points chosen when the tween begins.
Tween MoveBetween(GameObject* object, double seconds, Space space, std::function<Vec2(Vec2 start)> end,
                  Tween (*make)(GameObject*, double, std::function<float()>, std::function<void(float)>)) {
  struct Span {
    Vec2 from, to;
  };
  // Both closures hold this one block, so the points that begin fills in are the ones apply reads,
  // even after the closures are copied into std::function objects.
  auto span = std::make_shared<Span>();
  Handle<GameObject> h(object);
  auto begin = [h, span, space, end] {
    GameObject* o = h.get();
    if (!o) return 0.f;
    span->from = PositionIn(o, space);
    // The end is computed from the start just read: MoveTo ignores that start, while MoveBy adds
    // its offset to it.
    span->to = end(span->from);
    return Vec2::Distance(span->from, span->to);
  };
  auto apply = [h, span, space](float e) {
    if (GameObject* o = h.get()) SetPositionIn(o, space, Vec2::Lerp(span->from, span->to, e));
  };
  return make(object, seconds, begin, apply);
}

}  // namespace

Tween Tween::Make(GameObject* target, double seconds, std::function<float()> begin, std::function<void(float)> apply) {
  // A tween without a target runs in the current world. If there is none, the caller gets an empty
  // handle, on which the setters do nothing.
  World* world = target ? &target->world() : World::Current();
  if (!world) {
    Log::Error("A tween needs a world; none is current");
    return {};
  }
  auto state = std::make_shared<TweenState>();
  TweenRunner& runner = world->Service<TweenRunner>();
  state->id = runner.NextId();
  state->target = target;
  // Kept apart from the handle because a null handle alone can't tell a tween made without an
  // object from one whose object is gone; the first keeps running, the second is dropped.
  state->hasTarget = target != nullptr;
  // Negative durations become 0, which completes a single play on its first step.
  state->duration = std::max(0.0, seconds);
  state->begin = std::move(begin);
  state->apply = std::move(apply);
  runner.Add(state);
  return Tween(state);
}

Tween Tween::MoveTo(GameObject* object, Vec2 target, double seconds, Space space) {
  if (!object) return {};
  return MoveBetween(object, seconds, space, [target](Vec2) { return target; }, &Tween::Make);
}

Tween Tween::MoveBy(GameObject* object, Vec2 offset, double seconds, Space space) {
  if (!object) return {};
  return MoveBetween(object, seconds, space, [offset](Vec2 start) { return start + offset; }, &Tween::Make);
}

Tween Tween::MovePath(GameObject* object, std::vector<Vec2> points, double seconds, Space space) {
  if (!object) return {};
  struct Path {
    std::vector<Vec2> points;
    std::vector<float> lengths;  // cumulative length at each point
  };
  auto path = std::make_shared<Path>();
  path->points = std::move(points);
  Handle<GameObject> h(object);
  auto begin = [h, path, space] {
    GameObject* o = h.get();
    if (!o) return 0.f;
    // The current position becomes the first point, so the path starts where the object is when
    // the tween begins, not when it was made. This changes the list, so begin must run once per
    // tween; Tween::Restart keeps to that by refusing tweens without their own range.
    path->points.insert(path->points.begin(), PositionIn(o, space));
    path->lengths.assign(1, 0.f);
    for (std::size_t i = 1; i < path->points.size(); ++i)
      path->lengths.push_back(path->lengths.back() + Vec2::Distance(path->points[i - 1], path->points[i]));
    return path->lengths.back();
  };
  auto apply = [h, path, space](float e) {
    GameObject* o = h.get();
    if (!o || path->points.empty()) return;
    float total = path->lengths.back();
    // With no points given, or with all of them at the start position, there is no length to
    // travel, so the object is put on the last point.
    if (path->points.size() == 1 || total <= 0.f) {
      SetPositionIn(o, space, path->points.back());
      return;
    }
    // Overshoot from back or elastic easing is cut off at the two ends of the path. Example: start
    // (0,0) with points (3,0) and (3,4) gives lengths 0, 3, 7; e = 0.5 gives at = 3.5, the loop
    // stops at i = 2, and share = 0.5 / 4 = 0.125 puts the object at (3, 0.5).
    float at = std::clamp(e, 0.f, 1.f) * total;
    std::size_t i = 1;
    while (i + 1 < path->points.size() && path->lengths[i] < at) ++i;
    float segment = path->lengths[i] - path->lengths[i - 1];
    // Repeated points make a segment of length 0; taking its end avoids dividing by zero.
    float share = segment > 0.f ? (at - path->lengths[i - 1]) / segment : 1.f;
    SetPositionIn(o, space, Vec2::Lerp(path->points[i - 1], path->points[i], share));
  };
  return Make(object, seconds, begin, apply);
}

Tween Tween::ScaleTo(GameObject* object, Vec2 scale, double seconds) {
  if (!object) return {};
  auto from = std::make_shared<Vec2>();
  Handle<GameObject> h(object);
  // The distance is measured across both axes: from (1,1) to (4,5) is 5 units, so a speed of 10
  // takes 0.5 s.
  auto begin = [h, from, scale] {
    if (GameObject* o = h.get()) *from = o->localScale();
    return Vec2::Distance(*from, scale);
  };
  auto apply = [h, from, scale](float e) {
    if (GameObject* o = h.get()) o->SetLocalScale(Vec2::Lerp(*from, scale, e));
  };
  return Make(object, seconds, begin, apply);
}

Tween Tween::RotateTo(GameObject* object, float degrees, double seconds, Space space) {
  if (!object) return {};
  auto span = std::make_shared<std::pair<float, float>>();
  Handle<GameObject> h(object);
  auto begin = [h, span, degrees, space] {
    if (GameObject* o = h.get()) *span = {RotationIn(o, space), degrees};
    return std::fabs(span->second - span->first);
  };
  // Angles are interpolated as plain numbers without wrapping: from a reading of 350 to a target
  // of 10 the object turns back through 340 degrees, not forward through 20.
  auto apply = [h, span, space](float e) {
    if (GameObject* o = h.get()) SetRotationIn(o, space, span->first + (span->second - span->first) * e);
  };
  return Make(object, seconds, begin, apply);
}

Tween Tween::RotateBy(GameObject* object, float degrees, double seconds, Space space) {
  if (!object) return {};
  auto from = std::make_shared<float>();
  Handle<GameObject> h(object);
  auto begin = [h, from, degrees, space] {
    if (GameObject* o = h.get()) *from = RotationIn(o, space);
    return std::fabs(degrees);
  };
  // Each step is set from the stored start rather than added to the current angle, so rounding
  // doesn't build up and each Restart loop begins at the same angle again. Offsets above 360 make
  // full turns.
  auto apply = [h, from, degrees, space](float e) {
    if (GameObject* o = h.get()) SetRotationIn(o, space, *from + degrees * e);
  };
  return Make(object, seconds, begin, apply);
}

Tween Tween::FadeTo(GameObject* object, float alpha, double seconds, bool withChildren) {
  if (!object) return {};
  struct Fade {
    std::vector<Handle<Component>> targets;
    std::vector<float> from;
  };
  auto fade = std::make_shared<Fade>();
  alpha = std::clamp(alpha, 0.f, 1.f);
  Handle<GameObject> h(object);
  // Targets are gathered when the fade begins, so what changed on the object during a delay is
  // taken into account. Each target keeps its own starting alpha. The cast relies on Collect
  // returning components that are also AlphaTargets.
  auto begin = [h, fade, alpha, withChildren] {
    for (Component* c : AlphaTarget::Collect(h.get(), withChildren)) {
      fade->targets.emplace_back(c);
      fade->from.push_back(dynamic_cast<AlphaTarget*>(c)->alpha());
    }
    // With SetSpeed, the first target alone sets the duration. The others cover their own distance
    // in that same time: at speed 0.5, a first target going from 1 to 0 makes the whole fade last
    // 2 s.
    return fade->from.empty() ? 0.f : std::fabs(alpha - fade->from.front());
  };
  auto apply = [fade, alpha](float e) {
    float share = std::clamp(e, 0.f, 1.f);
    // A target destroyed during the fade is skipped while the rest carry on.
    for (std::size_t i = 0; i < fade->targets.size(); ++i)
      if (Component* c = fade->targets[i].get(); c && !c->IsDestroying())
        dynamic_cast<AlphaTarget*>(c)->SetAlpha(std::clamp(fade->from[i] + (alpha - fade->from[i]) * share, 0.f, 1.f));
  };
  return Make(object, seconds, begin, apply);
}

Tween Tween::Value(GameObject* owner, float from, float to, double seconds, std::function<void(float)> onValue) {
  // The runner maps the eased share onto the range itself, and takes the range's length as the
  // distance: no closure around onValue, and a range that a restart may change.
  Tween tween = Make(owner, seconds, nullptr, std::move(onValue));
  // Make returns an empty handle when there is no world. Replacing the default 0 to 1 range makes
  // the callback receive the value itself: from 20 to 50, an eased share of 0.5 gives 35 and an
  // overshoot of 1.1 gives 53.
  if (tween.state_) {
    tween.state_->applyFrom = from;
    tween.state_->applyTo = to;
    tween.state_->ownRange = true;
  }
  return tween;
}

// This overload leaves ownRange false, so Restart returns false for its tweens.
Tween Tween::Value(GameObject* owner, Vec2 from, Vec2 to, double seconds, std::function<void(Vec2)> onValue) {
  auto begin = [from, to] { return Vec2::Distance(from, to); };
  auto apply = [from, to, onValue = std::move(onValue)](float e) {
    if (onValue) onValue(Vec2::Lerp(from, to, e));
  };
  return Make(owner, seconds, begin, apply);
}

Tween& Tween::SetEase(Ease ease) {
  if (state_) state_->ease = ease;
  return *this;
}
// The speed is read once, when the tween begins; setting it on a tween already under way leaves
// the current duration alone.
Tween& Tween::SetSpeed(double unitsPerSecond) {
  if (!state_) return *this;
  if (unitsPerSecond <= 0) {
    Log::Warning("Tween speed must be above 0; keeping the duration");
    return *this;
  }
  state_->speed = unitsPerSecond;
  return *this;
}
Tween& Tween::SetDelay(double seconds) {
  // The runner counts delay down, so startDelay keeps the full value for a restart. Once the tween
  // has begun, a new delay is ignored.
  if (state_ && !state_->begun) state_->delay = state_->startDelay = std::max(0.0, seconds);
  return *this;
}
Tween& Tween::SetLoops(int count, LoopType type) {
  if (!state_) return *this;
  // Any negative count means for ever, and 0 is raised to 1.
  state_->loops = count < 0 ? -1 : std::max(1, count);
  state_->loopType = type;
  return *this;
}
Tween& Tween::SetName(std::string name) {
  if (state_) state_->name = std::move(name);
  return *this;
}
Tween& Tween::SetUnscaledTime(bool unscaled) {
  if (state_) state_->unscaled = unscaled;
  return *this;
}
Tween& Tween::OnUpdate(std::function<void()> fn) {
  if (state_) state_->onUpdate = std::move(fn);
  return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
  if (state_) state_->onComplete = std::move(fn);
  return *this;
}
// Uses the same single callback slot as the other overload, so the later of the two calls wins.
Tween& Tween::OnComplete(GameObject* target, std::string method, std::string argument) {
  Handle<GameObject> h(target);
  return OnComplete([h, method = std::move(method), argument = std::move(argument)] {
    GameObject* o = h.get();
    if (!o || o->IsDestroying()) return;
    if (!o->SendMessage(method, argument)) Log::Warning("Tween completion ", method, " has no handler on ", o->name());
  });
}

int Tween::id() const { return state_ ? state_->id : 0; }
// The target is checked too, because done is not set on a tween that lost its object until the
// runner's next pass.
bool Tween::IsRunning() const {
  if (!state_ || state_->done) return false;
  GameObject* o = state_->target.get();
  return !state_->hasTarget || (o && !o->IsDestroying());
}
[[gnu::hot]] bool Tween::Restart(float from, float to) {
  // A live owner keeps its world, and so the runner the tween was made in, alive.
  if (!state_ || !state_->ownRange || !owner()) return false;
  // The range is replaced before the runner clears begun, so a tween with a speed works out its
  // duration from the new range at its next beginning.
  state_->applyFrom = from;
  state_->applyTo = to;
  state_->runner->Restart(state_);
  return true;
}
[[gnu::hot]] GameObject* Tween::owner() const {
  if (!state_ || !state_->hasTarget) return nullptr;
  GameObject* o = state_->target.get();
  return o && !o->IsDestroying() ? o : nullptr;
}

void Tween::StopAll(GameObject* object, bool complete) {
  // The empty name matches tweens of any name.
  if (object) object->world().Service<TweenRunner>().StopOn(object, {}, complete);
}
// An empty name does nothing here; passed on, it would match and end all of the object's tweens.
void Tween::Stop(GameObject* object, std::string_view name, bool complete) {
  if (object && !name.empty()) object->world().Service<TweenRunner>().StopOn(object, name, complete);
}
int Tween::Count(const GameObject* object) {
  return object ? object->world().Service<TweenRunner>().CountOn(object) : 0;
}
bool Tween::IsRunning(const GameObject* object, std::string_view name) {
  return object && object->world().Service<TweenRunner>().CountOn(object, name) > 0;
}

}  // namespace engine
