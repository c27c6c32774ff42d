#include "engine/World.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <limits>
#include <typeinfo>

#include "engine/Log.h"

namespace engine {
namespace {
World* gCurrent = nullptr;
std::uint64_t gTreeChanges = 0;  // shared by all worlds, so no two states share a version

template <class Fn>
void Guarded(const char* what, Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    Log::Error("Exception in ", what, ": ", e.what());
  }
}
}  // namespace

World::World() : routines_(time_), timedCalls_(time_) {
  NoteTreeChange();
  previousCurrent_ = gCurrent;
  gCurrent = this;
}

World::~World() {
  // Hooks of components being deleted may still reach the world, so it stays current until
  // the tree is gone.
  roots_.clear();
  // After the tree, as components may still reach their services as they go; the last made first.
  while (!serviceOrder_.empty()) {
    std::shared_ptr<void> service = std::move(services_[serviceOrder_.back()]);
    serviceOrder_.pop_back();
    service.reset();
  }
  services_.clear();
  if (gCurrent == this) gCurrent = previousCurrent_;
}

World* World::Current() { return gCurrent; }

std::size_t World::NextServiceIndex() {
  static std::atomic<std::size_t> next{0};
  return next++;
}
void World::NoteTreeChange() { treeVersion_ = ++gTreeChanges; }
void World::MakeCurrent() { gCurrent = this; }

GameObject* World::CreateObject(std::string name, GameObject* parent) {
  NoteTreeChange();
  std::unique_ptr<GameObject> object(new GameObject(*this, std::move(name)));
  GameObject* raw = object.get();
  if (parent) {
    raw->parent_ = parent;
    raw->activeInHierarchy_ = parent->activeInHierarchy_;
    parent->children_.push_back(std::move(object));
  } else {
    roots_.push_back(std::move(object));
  }
  return raw;
}

void World::Register(Component* c) {
  c->worldSlot_ = components_.size();
  components_.push_back(c);
  for (int pass = 0; pass < kPassCount; ++pass) {
    c->passSlots_[pass] = static_cast<std::uint32_t>(passes_[pass].size());
    passes_[pass].push_back(c);
  }
}

void World::Unregister(Component* c) {
  // Its slots, found without a search: many components leave at once when a board clears.
  if (c->worldSlot_ < components_.size() && components_[c->worldSlot_] == c) {
    components_[c->worldSlot_] = nullptr;
    componentsRemoved_ = true;
  }
  for (int pass = 0; pass < kPassCount; ++pass) LeavePass(c, static_cast<Pass>(pass));
  StopTimedWork(c);
}

void World::LeavePass(Component* c, Pass pass) {
  std::vector<Component*>& list = passes_[pass];
  const std::uint32_t slot = c->passSlots_[pass];
  if (slot < list.size() && list[slot] == c) {
    list[slot] = nullptr;
    componentsRemoved_ = true;
  }
}

// Written out in Destroy: a pop's object is marked without a call of its own.
[[gnu::hot, gnu::always_inline]] inline void World::MarkDestroyed(Object* target) {
  // A plain object (most targets) is told by its type alone, without a search of the class tree.
  if (typeid(*target) == typeid(GameObject)) return MarkDestroyed(static_cast<GameObject*>(target));
  if (auto* c = dynamic_cast<Component*>(target)) MarkDestroyed(c);
  else MarkDestroyed(static_cast<GameObject*>(target));
}

[[gnu::hot]] void World::Destroy(Object* target, double delay) {
  if (!target || target->IsDestroying()) return;
  if (delay > 0) {
    delayedDestroys_.push_back({Handle<Object>(target), time_.time + delay});
    nextDelayedDue_ = std::min(nextDelayedDue_, time_.time + delay);
    return;
  }
  NoteTreeChange();
  MarkDestroyed(target);
  destroyQueue_.push_back(Handle<Object>(target));
}

void World::Destroy(std::span<Object* const> targets, double delay) { DestroyAll(targets, delay); }
void World::Destroy(std::span<GameObject* const> targets, double delay) { DestroyAll(targets, delay); }

template <class T>
[[gnu::hot]] void World::DestroyAll(std::span<T* const> targets, double delay) {
  if (!(delay > 0)) {
    for (T* target : targets) Destroy(target);
    return;
  }
  // One due time for all: a drop schedules hundreds at once. The room is made first and the
  // entries pushed into it, so that none is written twice (growing the list would zero it first).
  const double due = time_.time + delay;
  const std::size_t before = delayedDestroys_.size();
  if (delayedDestroys_.capacity() - before < targets.size())
    delayedDestroys_.reserve(std::max(before + targets.size(), 2 * delayedDestroys_.capacity()));
  for (T* target : targets)
    if (target && !target->IsDestroying()) delayedDestroys_.push_back({Handle<Object>(target), due});
  if (delayedDestroys_.size() > before) nextDelayedDue_ = std::min(nextDelayedDue_, due);
}

void World::MarkDestroyed(Component* c) {
  c->MarkDestroying();
  StopTimedWork(c);
}

void World::StopTimedWork(Component* c) {
  if (!c->ownsTimedWork_) return;  // most never start any: no search through the lists
  routines_.StopAll(c);
  timedCalls_.CancelAll(c);
}

[[gnu::hot]] void World::MarkDestroyed(GameObject* o) {
  // The components read their object's mark; only those that once started timed work are looked
  // into, to stop it (most objects have none, and a pop then touches no component at all). A leaf
  // without such work, the most common object by far, is marked without a frame of its own.
  o->MarkDestroying();
  if (o->componentTimedWork_ || !o->children_.empty()) MarkDestroyedBelow(o);
}

[[gnu::hot, gnu::noinline]] void World::MarkDestroyedBelow(GameObject* o) {
  if (o->componentTimedWork_)
    for (auto& c : o->components_) StopTimedWork(c.get());
  for (auto& child : o->children_) MarkDestroyed(child.get());
}

void World::DestroyImmediate(Object* target) {
  if (!target) return;
  NoteTreeChange();
  MarkDestroyed(target);
  DeleteNow(target);
}

namespace {
void CollectPreOrder(GameObject* o, std::vector<GameObject*>& out) {
  out.push_back(o);
  for (auto& child : o->children()) CollectPreOrder(child.get(), out);
}
}  // namespace

void World::DeleteNow(Object* target) {
  NoteTreeChange();
  std::vector<Component*> comps;
  GameObject* object = dynamic_cast<GameObject*>(target);
  if (object) {
    std::vector<GameObject*> tree;
    CollectPreOrder(object, tree);
    for (GameObject* o : tree)
      for (auto& c : o->components_) comps.push_back(c.get());
  } else {
    comps.push_back(static_cast<Component*>(target));
  }
  std::vector<Handle<Component>> alive(comps.begin(), comps.end());
  for (auto& h : alive)
    if (Component* c = h.get(); c && c->enabledNotified_) {
      c->enabledNotified_ = false;
      Guarded("OnDisable", [c] { c->OnDisable(); });
    }
  for (auto& h : alive)
    if (Component* c = h.get(); c && c->awoken_) Guarded("OnDestroy", [c] { c->OnDestroy(); });

  if (object) {
    auto& list = object->parent_ ? object->parent_->children_ : roots_;
    auto it = std::find_if(list.begin(), list.end(), [object](auto& p) { return p.get() == object; });
    if (it != list.end()) {
      std::unique_ptr<GameObject> doomed = std::move(*it);
      list.erase(it);
    }
  } else if (Component* c = alive.front().get()) {
    auto& list = c->gameObject_->components_;
    auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
    if (it != list.end()) {
      Unregister(c);
      std::unique_ptr<Component> doomed = std::move(*it);
      list.erase(it);
      c->gameObject_->RefreshRoles();
    }
  }
}

void World::RunDestroyQueue() {
  // Nothing is looked at before the first is due (a drop leaves hundreds waiting for seconds);
  // then the due ones go in the order they were asked for, the rest keep theirs.
  if (!delayedDestroys_.empty() && nextDelayedDue_ <= time_.time + 1e-9) {
    std::vector<Handle<Object>> due;
    nextDelayedDue_ = std::numeric_limits<double>::infinity();
    std::size_t kept = 0;
    for (DelayedDestroy& d : delayedDestroys_) {
      if (d.due <= time_.time + 1e-9) {
        due.push_back(std::move(d.target));
      } else {
        nextDelayedDue_ = std::min(nextDelayedDue_, d.due);
        delayedDestroys_[kept++] = std::move(d);
      }
    }
    delayedDestroys_.resize(kept);
    for (const Handle<Object>& target : due)
      if (Object* o = target.get()) Destroy(o);
  }
  // OnDestroy hooks may destroy more; those go in this same pass.
  for (std::size_t i = 0; i < destroyQueue_.size(); ++i)
    if (Object* o = destroyQueue_[i].get()) DeleteNow(o);
  destroyQueue_.clear();
  CompactComponents();
}

void World::CompactComponents() {
  if (!componentsRemoved_) return;
  componentsRemoved_ = false;
  std::erase(components_, nullptr);
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->worldSlot_ = i;
  for (int pass = 0; pass < kPassCount; ++pass) {
    std::vector<Component*>& list = passes_[pass];
    std::erase(list, nullptr);
    for (std::size_t i = 0; i < list.size(); ++i) list[i]->passSlots_[pass] = static_cast<std::uint32_t>(i);
  }
}

GameObject* World::Find(std::string_view path) const {
  if (path.find('/') == std::string_view::npos) {
    for (auto& root : roots_) {
      if (root->name() == path && !root->IsDestroying()) return root.get();
      std::vector<GameObject*> tree;
      CollectPreOrder(root.get(), tree);
      for (GameObject* o : tree)
        if (o->name() == path && !o->IsDestroying()) return o;
    }
    return nullptr;
  }
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  std::size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  for (auto& root : roots_)
    if (root->name() == first && !root->IsDestroying()) {
      if (rest.empty()) return root.get();
      if (GameObject* found = root->Find(rest)) return found;
    }
  return nullptr;
}

std::vector<GameObject*> World::FindObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (auto& root : roots_) {
    std::vector<GameObject*> tree;
    CollectPreOrder(root.get(), tree);
    for (GameObject* o : tree)
      if (o->CompareTag(tag) && !o->IsDestroying()) out.push_back(o);
  }
  return out;
}

GameObject* World::FindWithTag(std::string_view tag) const {
  auto all = FindObjectsWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

int World::AddFrameHook(Phase phase, std::function<void()> hook) {
  hooks_.push_back({nextHookId_, phase, std::move(hook)});
  return nextHookId_++;
}

void World::RemoveFrameHook(int id) {
  for (auto& h : hooks_)
    if (h.id == id) h.fn = nullptr;
}

void World::RunHooks(Phase phase) {
  for (std::size_t i = 0; i < hooks_.size(); ++i)
    if (hooks_[i].phase == phase && hooks_[i].fn) {
      auto fn = hooks_[i].fn;
      Guarded("frame hook", fn);
    }
  std::erase_if(hooks_, [](const Hook& h) { return !h.fn; });
}

namespace {
// isActiveAndEnabled, spelled out: the passes ask it of every component they visit.
bool Live(const Component* c, const GameObject* o) {
  return c->enabled() && !c->IsDestroying() && o->activeInHierarchy();
}
}  // namespace

template <class Fn>
void World::RunPass(Pass pass, Fn fn) {
  std::vector<Component*>& list = passes_[pass];
  const std::size_t n = list.size();  // components added now join on the next frame
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    if (!c || !c->started_ || !c->awoken_ || !Live(c, c->gameObject_)) continue;
    fn(c);
    // The base handler ran: the class has none of its own, and the pass leaves it for good. (A
    // component deleted meanwhile has left its slot.)
    if (list[i] == c && (c->emptyPasses_ & PassBit(pass))) LeavePass(c, pass);
  }
}

void World::RunStarts() {
  // A component becomes ready to start only by a change of the tree (it is made, enabled or
  // activated); with none since the last search, there is nothing to start.
  if (startsSearchedAt_ == treeVersion_) return;
  startsSearchedAt_ = treeVersion_;
  std::vector<Component*>& list = passes_[kStartPass];
  const std::size_t n = list.size();  // components added now start on the next search
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    if (!c || !c->awoken_ || !Live(c, c->gameObject_)) continue;
    LeavePass(c, kStartPass);
    c->started_ = true;
    Guarded("Start", [c] { c->Start(); });
  }
}

void World::RunFixedSteps() {
  fixedAccumulator_ += time_.deltaTime;
  while (fixedAccumulator_ + 1e-9 >= time_.fixedDeltaTime) {
    fixedAccumulator_ -= time_.fixedDeltaTime;
    time_.fixedTime += time_.fixedDeltaTime;
    ++time_.fixedStepCount;
    time_.inFixedStep = true;
    RunPass(kFixedUpdatePass, [](Component* c) { Guarded("FixedUpdate", [c] { c->FixedUpdate(); }); });
    RunHooks(Phase::FixedStep);
    time_.inFixedStep = false;
    routines_.RunFixedStep();
  }
}

void World::Step(double unscaledDt) {
  if (unscaledDt < 0) unscaledDt = 0;
  time_.frameCount += 1;
  time_.unscaledDeltaTime = unscaledDt;
  time_.deltaTime = unscaledDt * time_.timeScale;
  time_.unscaledTime += unscaledDt;
  time_.realtimeSinceStartup += unscaledDt;
  time_.time += time_.deltaTime;

  DeliverPostedMessages();
  RunStarts();
  RunFixedSteps();
  RunStarts();  // components enabled by a fixed step
  RunPass(kUpdatePass, [](Component* c) { Guarded("Update", [c] { c->Update(); }); });
  RunHooks(Phase::Update);

  routines_.RunFramePhase();
  timedCalls_.Run();

  RunPass(kLateUpdatePass, [](Component* c) { Guarded("LateUpdate", [c] { c->LateUpdate(); }); });
  RunHooks(Phase::LateUpdate);

  routines_.RunEndOfFrame();
  RunHooks(Phase::EndOfFrame);

  RunDestroyQueue();
  if (!pendingScene_.empty()) LoadSceneNow(std::exchange(pendingScene_, {}));
  if (asyncLoad_) {
    if (!asyncLoad_->ready_) {
      asyncLoad_->ready_ = true;
    } else if (asyncLoad_->allowSceneActivation) {
      std::shared_ptr<SceneLoad> load = std::exchange(asyncLoad_, nullptr);
      LoadSceneNow(load->name_);
      load->done_ = true;
    }
  }

  RunHooks(Phase::Render);
}

void World::RegisterScene(std::string name, SceneBuilder builder) { scenes_[std::move(name)] = std::move(builder); }

void World::LoadScene(const std::string& name) {
  if (!scenes_.contains(name)) {
    Log::Error("Scene ", name, " is not registered");
    return;
  }
  pendingScene_ = name;
}

std::shared_ptr<SceneLoad> World::LoadSceneAsync(const std::string& name) {
  if (!scenes_.contains(name)) {
    Log::Error("Scene ", name, " is not registered");
    return nullptr;
  }
  asyncLoad_ = std::make_shared<SceneLoad>();
  asyncLoad_->name_ = name;
  return asyncLoad_;
}

void World::LoadSceneNow(const std::string& name) {
  auto it = scenes_.find(name);
  if (it == scenes_.end()) {
    Log::Error("Scene ", name, " is not registered");
    return;
  }
  std::erase_if(persistent_, [](auto& h) { return !h; });
  std::vector<GameObject*> doomed;
  for (auto& root : roots_) {
    bool keep = std::any_of(persistent_.begin(), persistent_.end(), [&](auto& h) { return h.get() == root.get(); });
    if (!keep) doomed.push_back(root.get());
  }
  for (GameObject* o : doomed) DestroyImmediate(o);
  CompactComponents();
  activeScene_ = name;
  SceneBuilder builder = it->second;
  Guarded("scene builder", [&] { builder(*this); });
}

void World::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  GameObject* root = object->root();
  if (root != object) Log::Warning("DontDestroyOnLoad keeps the whole tree of ", root->name());
  persistent_.push_back(Handle<GameObject>(root));
}

void World::PostMessage(std::string objectName, std::string method, std::string argument) {
  std::lock_guard lock(postedMutex_);
  posted_.push_back({std::move(objectName), std::move(method), std::move(argument)});
}

void World::DeliverPostedMessages() {
  std::vector<Posted> batch;
  {
    std::lock_guard lock(postedMutex_);
    batch.swap(posted_);
  }
  for (auto& m : batch) SendMessageTo(m.objectName, m.method, m.argument);
}

bool World::SendMessageTo(std::string_view objectName, std::string_view method, const std::string& argument) {
  GameObject* target = Find(objectName);
  if (!target) {
    Log::Warning("Message ", method, " for missing object ", objectName);
    return false;
  }
  if (!target->SendMessage(method, argument)) {
    Log::Warning("No handler for message ", method, " on ", objectName);
    return false;
  }
  return true;
}

}  // namespace engine
