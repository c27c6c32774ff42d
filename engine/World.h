#pragma once
// The running game world: the object tree, the frame loop, routines, timed calls, scenes and
// messages. One World runs the game; tests make their own.
//
// One Step(dt) runs, in this order:
//   1. time advances (scaled by timeScale); messages posted from other threads are delivered;
//   2. Start of newly enabled components (before their first fixed step or Update);
//      then fixed steps of fixedDeltaTime while the accumulated time allows: FixedUpdate,
//      FixedStep hooks (physics), routines waiting for a fixed step;
//   3. Update, then Update hooks (tweens, input);
//   4. routines whose wait has elapsed (seconds, frames, conditions);
//   5. delayed and repeated calls that are due;
//   6. LateUpdate, then LateUpdate hooks;
//   7. end-of-frame routines, then EndOfFrame hooks;
//   8. the destroy queue: objects and components destroyed this frame are deleted (OnDisable,
//      OnDestroy), then a scene load asked for this frame takes place (or a background load
//      that is ready and allowed to);
//   9. Render hooks (drawing).
// Exceptions thrown by a hook, a routine or a timed call are logged; the frame goes on.

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/Component.h"
#include "engine/FrameTime.h"
#include "engine/GameObject.h"
#include "engine/RoutineScheduler.h"
#include "engine/TimedCalls.h"

namespace engine {

/// A scene loaded in the background (World::LoadSceneAsync). It is ready one frame after it was
/// asked for (progress 0.9) and takes the place of the current scene at the end of the first
/// frame in which it is ready and allowed to (then done, progress 1).
class SceneLoad {
 public:
  float progress() const { return done_ ? 1.f : ready_ ? 0.9f : 0.f; }
  bool isDone() const { return done_; }
  /// False holds the loaded scene back until it is set again.
  bool allowSceneActivation = true;

 private:
  friend class World;
  std::string name_;
  bool ready_ = false;
  bool done_ = false;
};

class World {
 public:
  enum class Phase { FixedStep, Update, LateUpdate, EndOfFrame, Render };

  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  /// The world the game runs in: the most recently made one that is still alive.
  static World* Current();
  void MakeCurrent();

  // --- objects ---
  /// Makes an active object under `parent` (null: a root of the current scene).
  GameObject* CreateObject(std::string name = "GameObject", GameObject* parent = nullptr);
  /// Marks an object or component destroyed now (its routines and timed calls stop at once) and
  /// deletes it at the end of the frame; with a delay, marks it `delay` seconds later.
  void Destroy(Object* target, double delay = 0.0);
  /// Destroy(target, delay) for each of the targets in turn.
  void Destroy(std::span<Object* const> targets, double delay);
  void Destroy(std::span<GameObject* const> targets, double delay);
  /// Deletes at once. Do not call from inside a traversal of the same subtree.
  void DestroyImmediate(Object* target);
  /// An object by path from a root ("/Main/Board", "Main/Board") or, without a slash, the first
  /// object of that name anywhere (depth first). Inactive objects included.
  GameObject* Find(std::string_view path) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindObjectsWithTag(std::string_view tag) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (auto& root : roots_)
      if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  /// Changes whenever the tree's shape may have: an object made, moved to another parent or
  /// place, switched on or off, retagged or destroyed; a component added, switched on or off or
  /// destroyed. Values are never reused, not even by another world, so a lookup cached with one
  /// stays good while it reads the same.
  std::uint64_t treeVersion() const { return treeVersion_; }

  // --- frame loop ---
  /// Runs one frame of `unscaledDt` seconds (see the order above).
  void Step(double unscaledDt);
  const FrameTime& time() const { return time_; }
  void SetTimeScale(double scale) { time_.timeScale = scale < 0 ? 0 : scale; }
  void SetFixedDeltaTime(double step) { time_.fixedDeltaTime = step > 0 ? step : FrameTime::kDefaultFixedStep; }
  /// Adds work run in a phase of every frame; returns an id for RemoveFrameHook.
  int AddFrameHook(Phase phase, std::function<void()> hook);
  void RemoveFrameHook(int id);

  RoutineScheduler& routines() { return routines_; }
  TimedCalls& timedCalls() { return timedCalls_; }

  /// The world's one instance of a service class (tweens, physics), made on first use as
  /// `T(World&)`. Services are deleted with the world, after every object of its tree.
  template <class T>
  T& Service() {
    static const std::size_t index = NextServiceIndex();  // one slot per class, in every world
    if (index >= services_.size()) services_.resize(index + 1);
    auto& slot = services_[index];
    if (!slot) {
      slot = std::make_shared<T>(*this);
      serviceOrder_.push_back(index);
    }
    return *static_cast<T*>(slot.get());
  }

  // --- scenes ---
  using SceneBuilder = std::function<void(World&)>;
  void RegisterScene(std::string name, SceneBuilder builder);
  /// At the end of this frame: deletes every root not kept by DontDestroyOnLoad, then builds the
  /// named scene. An unknown name is logged and changes nothing.
  void LoadScene(const std::string& name);
  /// Loads a scene now (start-up and tests).
  void LoadSceneNow(const std::string& name);
  /// Starts loading a scene in the background; null (logged) for an unknown name. A later
  /// background load replaces one that has not taken place yet.
  std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name);
  const std::string& activeScene() const { return activeScene_; }
  /// Keeps a root object (and its children) alive across scene loads.
  void DontDestroyOnLoad(GameObject* object);

  // --- messages ---
  /// Thread-safe: queues a call of `method` on the object named `objectName`, delivered at the
  /// start of the next frame on the main thread.
  void PostMessage(std::string objectName, std::string method, std::string argument);
  /// Delivers now; false (and a warning) when the object or a handler is missing.
  bool SendMessageTo(std::string_view objectName, std::string_view method, const std::string& argument);

 private:
  friend class GameObject;
  friend class Component;

  void NoteTreeChange();

  // The per-frame passes over components; each has its own list (see passes_).
  enum Pass : std::uint8_t { kStartPass, kFixedUpdatePass, kUpdatePass, kLateUpdatePass, kPassCount };
  static constexpr std::uint8_t PassBit(Pass pass) { return static_cast<std::uint8_t>(1u << pass); }

  void Register(Component* c);
  void Unregister(Component* c);
  void LeavePass(Component* c, Pass pass);
  void CompactComponents();
  void StopTimedWork(Component* c);
  void MarkDestroyed(Object* target);
  void MarkDestroyed(Component* c);
  void MarkDestroyed(GameObject* o);
  void MarkDestroyedBelow(GameObject* o);  // its components' timed work and its children
  void DeleteNow(Object* target);
  void RunHooks(Phase phase);
  void RunStarts();
  void RunFixedSteps();
  void RunDestroyQueue();
  void DeliverPostedMessages();
  template <class Fn>
  void RunPass(Pass pass, Fn fn);
  template <class T>
  void DestroyAll(std::span<T* const> targets, double delay);

  FrameTime time_;
  double fixedAccumulator_ = 0.0;
  RoutineScheduler routines_;
  TimedCalls timedCalls_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Component*> components_;  // null slots are compacted at the end of the frame
  // What each per-frame pass visits, in the order the components were made: the start pass every
  // component until it starts; the update passes every component until its class turns out to
  // have no handler of its own for the pass. Null slots are compacted with components_.
  std::vector<Component*> passes_[kPassCount];
  std::uint64_t startsSearchedAt_ = 0;  // the tree version of the start pass's last search
  bool componentsRemoved_ = false;
  std::vector<Handle<Object>> destroyQueue_;
  struct DelayedDestroy {
    Handle<Object> target;
    double due;
  };
  std::vector<DelayedDestroy> delayedDestroys_;
  double nextDelayedDue_ = std::numeric_limits<double>::infinity();  // the earliest due among them
  struct Hook {
    int id;
    Phase phase;
    std::function<void()> fn;
  };
  std::vector<Hook> hooks_;
  int nextHookId_ = 1;
  std::map<std::string, SceneBuilder, std::less<>> scenes_;
  std::string activeScene_;
  std::string pendingScene_;
  std::shared_ptr<SceneLoad> asyncLoad_;
  std::vector<Handle<GameObject>> persistent_;
  struct Posted {
    std::string objectName, method, argument;
  };
  std::mutex postedMutex_;
  std::vector<Posted> posted_;
  World* previousCurrent_ = nullptr;
  std::uint64_t treeVersion_ = 0;
  static std::size_t NextServiceIndex();
  std::vector<std::shared_ptr<void>> services_;  // by class slot
  std::vector<std::size_t> serviceOrder_;        // slots in the order made
};

/// Shorthands for the current world, as game code uses them.
inline void Destroy(Object* target, double delay = 0.0) { World::Current()->Destroy(target, delay); }

}  // namespace engine
