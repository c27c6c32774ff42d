#pragma once
// Keeps the running routines of one World and resumes them in the frame phases their waits
// name. Owned by the World; game code reaches it through Component::StartRoutine.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/FrameTime.h"
#include "engine/Routine.h"

namespace engine {

class Component;

struct RoutineState : std::enable_shared_from_this<RoutineState> {
  Routine::CoHandle handle;
  Component* owner = nullptr;
  WaitSpec wait;
  double waitStart = 0.0;           // time (scaled or real, by kind) when the wait began
  std::uint64_t waitFrame = 0;      // frame in which the wait began
  bool running = false;             // inside resume: stopping must wait until it suspends
  bool done = false;
  bool stopRequested = false;
  std::shared_ptr<RoutineState> nested;                // a nested routine this one awaits
  std::vector<std::weak_ptr<RoutineState>> waiters;   // routines waiting for this one to end
  RoutineScheduler* scheduler = nullptr;
};

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const FrameTime& time) : time_(time) {}
  ~RoutineScheduler();

  /// Starts a routine owned by `owner` and runs it to its first wait.
  std::shared_ptr<RoutineState> Start(Component* owner, Routine routine);
  /// Stops a routine and the nested routines it awaits. Safe from inside the routine itself.
  void Stop(const std::shared_ptr<RoutineState>& state);
  void StopAll(const Component* owner);
  std::size_t RunningCount() const;

  /// Frame phases. Each resumes the routines whose wait is of that phase and has elapsed.
  void RunFixedStep();
  void RunFramePhase();
  void RunEndOfFrame();

  // Used by the awaiters.
  void SetWait(RoutineState& state, WaitSpec request);
  void StartNested(RoutineState& parent, Routine child, bool& finishedAtOnce);
  static void AddWaiter(RoutineState& target, RoutineState& waiter);

 private:
  bool IsDue(const RoutineState& s) const;
  void Resume(const std::shared_ptr<RoutineState>& state);
  void Finish(const std::shared_ptr<RoutineState>& state);
  void Kill(RoutineState& state);
  template <class Pred>
  void RunPhase(Pred isOfPhase);
  void Compact();

  const FrameTime& time_;
  std::vector<std::shared_ptr<RoutineState>> routines_;
  bool inEndOfFrame_ = false;
};

}  // namespace engine
