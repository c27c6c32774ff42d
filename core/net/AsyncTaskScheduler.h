#pragma once
// Runs the game's long operations (downloads, asynchronous loads) as routines on one object kept
// across scenes, at most one task per key (url) at a time: a task added while its key is in flight
// is chained behind the running one as a duplicate and served by it. Tasks of one tag share a
// limit on how many run at once; the rest wait in order of arrival and start, one per ended task,
// after the ended task's idle time. Also starts plain routines and delayed calls.
//
// The scheduler lives on the object "AsyncTaskScheduler" of the current world, made on first use.
// Once it is destroyed the application counts as quitting: every class-wide operation is then
// ignored until NotifyApplicationIsLaunching is called again. Main thread only.
//
// Delay rule (idle times, PostDelayed): exactly 0 waits for the next frame, above 0 that many
// seconds, below 0 not at all (the work runs inside the call).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/net/AsyncTask.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace bubble {

class AsyncTaskScheduler : public engine::Component {
 public:
  static constexpr int TASK_STATE_PENDING = 0;  // waiting for its tag's limit
  static constexpr int TASK_STATE_STARTED = 1;
  static constexpr int TASK_STATE_DONE = 2;
  static constexpr std::size_t TASK_POOL_MAX_SIZE = 256;
  static constexpr std::string_view kObjectName = "AsyncTaskScheduler";

  /// One scheduled key.
  struct TaskItem {
    std::shared_ptr<AsyncTask> task;  // head of the chain
    std::string url;
    std::string taskTag;
    bool listenUpdate = false;
    int state = TASK_STATE_PENDING;
    engine::RoutineHandle routine;
    bool cancelled = false;
    std::uint64_t serial = 0;  // tells a reused item from the one a routine was started for
  };

  /// The live scheduler, made in the current world when missing; null while quitting or when
  /// there is no world.
  static AsyncTaskScheduler* Instance();

  /// Schedules a task. Throws std::invalid_argument for an empty url and std::logic_error
  /// ("This is not a new task.") when a task that brings its own duplicates joins a chain.
  /// With unique set, a task whose url is in flight is dropped untouched.
  static void AddTask(std::shared_ptr<AsyncTask> task, bool unique);
  /// Cancels the key's task and its duplicates: OnCancel then OnClear on each, head first; a
  /// running task's routine is stopped. Nothing when the key is not in flight.
  static void CancelTask(const std::string& url);
  /// Runs the action on the next frame.
  static void Post(std::function<void()> action);
  /// Runs the action after the delay (see the delay rule).
  static void PostDelayed(std::function<void()> action, float delaySeconds);
  /// Starts the routine on the scheduler; the action, when given, runs once it has ended.
  static void StartCoroutineStatic(engine::Routine routine, std::function<void()> action = {});
  /// Marks the application as running (again) and makes sure the scheduler exists.
  static void NotifyApplicationIsLaunching();
  /// Marks the application as quitting and forgets the scheduler.
  static void NotifyApplicationIsQuitting();

  /// Starts a routine on the scheduler.
  engine::RoutineHandle StartTaskCoroutine(engine::Routine routine);

  /// Whether the key is pending or running.
  bool IsInFlight(const std::string& url) const { return mTaskDic.count(url) != 0; }
  /// The state of the key's item; -1 when it is not in flight.
  int TaskState(const std::string& url) const;
  /// Items of a tag that have started and not yet been removed.
  int RunningCountWithTag(const std::string& tag) const;
  std::size_t PoolSize() const { return mTaskPool.size(); }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static AsyncTaskScheduler* FindOrCreate();
  void Schedule(std::shared_ptr<AsyncTask> task, bool unique);
  void Cancel(const std::string& url);
  void StartTaskRoutine(TaskItem* item);
  // Items are named by url and serial as well as by pointer: a routine may outlive its item.
  engine::Routine RunTaskItem(TaskItem* item, std::string url, std::uint64_t serial);
  engine::Routine RemoveTaskItem(TaskItem* item, std::string url, std::uint64_t serial, bool callFromCancel);
  bool IsHeld(const std::string& url, const TaskItem* item, std::uint64_t serial) const;
  void StartNextTask(const std::string& tag);
  static std::vector<std::shared_ptr<AsyncTask>> Chain(const std::shared_ptr<AsyncTask>& head);

  static inline engine::Handle<AsyncTaskScheduler> sLive;
  static inline bool sApplicationIsQuitting = false;

  std::map<std::string, std::unique_ptr<TaskItem>> mTaskDic;
  std::map<std::string, std::vector<TaskItem*>> mAllTaskWithTag;
  std::map<std::string, int> mTaskRunningCountWithTag;
  std::vector<TaskItem*> mTasksListenUpdate;
  std::vector<std::unique_ptr<TaskItem>> mTaskPool;
  std::uint64_t mNextSerial = 1;
  // Chains of cancelled tasks, kept alive to the next frame: a task may be cancelled from inside
  // its own work, which must not lose its object while it is still on the stack.
  std::vector<std::vector<std::shared_ptr<AsyncTask>>> mCancelledChains;
};

}  // namespace bubble
