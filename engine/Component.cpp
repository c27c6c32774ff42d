#include "engine/Component.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace engine {
namespace {
// Where an object's destroy mark lies: after its vtable pointer and its handle's slot and
// generation (see Object).
constexpr std::size_t kObjectMarkOffset = sizeof(void*) + 2 * sizeof(std::uint32_t);
}  // namespace

Component::~Component() = default;

World& Component::world() const { return gameObject_->world(); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && gameObject_ && gameObject_->activeInHierarchy() && awoken_;
}

void Component::FixedUpdate() { emptyPasses_ |= World::PassBit(World::kFixedUpdatePass); }
void Component::Update() { emptyPasses_ |= World::PassBit(World::kUpdatePass); }
void Component::LateUpdate() { emptyPasses_ |= World::PassBit(World::kLateUpdatePass); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (gameObject_) gameObject_->world().NoteTreeChange();
  if (!gameObject_ || !gameObject_->activeInHierarchy() || !awoken_ || IsDestroying() || enabledNotified_ == enabled)
    return;
  enabledNotified_ = enabled;
  RunSwitchHook(enabled);
}

void Component::RunSwitchHook(bool enabled) {
  try {
    if (enabled)
      OnEnable();
    else
      OnDisable();
  } catch (const std::exception& e) {
    Log::Error("Exception in OnEnable/OnDisable: ", e.what());
  }
}

void Component::NoteTimedWork() {
  ownsTimedWork_ = true;
  if (gameObject_) gameObject_->componentTimedWork_ = true;
}

void Component::SetAllEnabled(std::span<Component* const> components, bool enabled) {
  // The components lie apart in memory, and each switch reads its object too: both are asked for
  // ahead, the components further ahead (their objects are found in them), so that the fetches
  // overlap instead of queueing. A switch reads a component from its start to its notified flag,
  // and its object from its destroy mark to its active flag: each may straddle two lines.
  constexpr std::size_t kObjectsAhead = 8, kComponentsAhead = 24;
  const auto fetchComponent = [](const Component* c) {
    __builtin_prefetch(c);
    __builtin_prefetch(&c->enabledNotified_);
  };
  const auto fetchObject = [](const GameObject* o) {
    __builtin_prefetch(reinterpret_cast<const char*>(o) + kObjectMarkOffset);
    __builtin_prefetch(&o->activeInHierarchy_);
  };
  // Each switch changes its world's tree, which is noted before anything can look at the tree: a
  // hook, or the caller once all are switched. Colliders run no hooks, so that a run of them
  // (a drop's) is noted once.
  World* unnoted = nullptr;
  const auto note = [&unnoted] {
    if (unnoted) unnoted->NoteTreeChange();
    unnoted = nullptr;
  };
  const std::size_t n = components.size();
  for (std::size_t i = 0; i < n && i < kComponentsAhead; ++i)
    if (components[i]) fetchComponent(components[i]);
  for (std::size_t i = 0; i < n; ++i) {
    if (i + kComponentsAhead < n && components[i + kComponentsAhead]) fetchComponent(components[i + kComponentsAhead]);
    if (i + kObjectsAhead < n && components[i + kObjectsAhead] && components[i + kObjectsAhead]->gameObject_)
      fetchObject(components[i + kObjectsAhead]->gameObject_);
    Component* c = components[i];
    if (!c || c->enabled_ == enabled) continue;
    c->enabled_ = enabled;
    const GameObject* o = c->gameObject_;
    if (!o) continue;
    if (unnoted != &o->world()) {
      note();
      unnoted = &o->world();
    }
    if (!o->activeInHierarchy() || !c->awoken_ || c->IsDestroying() || c->enabledNotified_ == enabled) continue;
    c->enabledNotified_ = enabled;
    if (c->kind().roles() & ComponentRoles::kCollider) continue;
    note();
    c->RunSwitchHook(enabled);
  }
  note();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (IsDestroying()) {
    Log::Warning("StartRoutine on a destroyed component is ignored");
    return {};
  }
  NoteTimedWork();
  return RoutineHandle(world().routines().Start(this, std::move(routine)));
}

void Component::StopRoutine(const RoutineHandle& handle) {
  if (auto s = handle.state().lock()) world().routines().Stop(s);
}

void Component::StopAllRoutines() { world().routines().StopAll(this); }

void Component::Invoke(const std::string& name, double delay, std::function<void()> fn) {
  if (IsDestroying()) return;
  NoteTimedWork();
  world().timedCalls().Add(this, name, delay, 0.0, std::move(fn));
}

void Component::InvokeRepeating(const std::string& name, double delay, double interval, std::function<void()> fn) {
  if (IsDestroying()) return;
  if (interval <= 0) {
    Log::Error("InvokeRepeating ", name, " needs a positive interval");
    return;
  }
  NoteTimedWork();
  world().timedCalls().Add(this, name, delay, interval, std::move(fn));
}

void Component::CancelInvoke(const std::string& name) { world().timedCalls().Cancel(this, name); }
void Component::CancelInvoke() { world().timedCalls().CancelAll(this); }
bool Component::IsInvoking(const std::string& name) const { return world().timedCalls().IsPending(this, name); }
bool Component::IsInvoking() const { return world().timedCalls().IsPending(this); }

void Component::ListenMessage(std::string method, MessageHandler handler) {
  messageHandlers_[std::move(method)] = std::move(handler);
}

bool Component::ReceiveMessage(std::string_view method, const std::string& argument) {
  auto it = messageHandlers_.find(method);
  if (it == messageHandlers_.end()) return false;
  try {
    it->second(argument);
  } catch (const std::exception& e) {
    Log::Error("Exception in message handler ", method, ": ", e.what());
  }
  return true;
}

}  // namespace engine
