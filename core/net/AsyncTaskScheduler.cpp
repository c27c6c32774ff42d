/*
 * Runs url-keyed tasks as engine routines on one component in the current world. Schedule chains a
 * task to the holder of its url, leaves it pending when its tag is full, or starts it. RunTaskItem
 * awaits the work and then goes through RemoveTaskItem, which frees the key, calls the hooks along
 * the chain and, after the idle time, starts a pending task of the tag; Cancel ends in the same
 * removal. Items are pooled and reused, so code that resumes after a wait must confirm with IsHeld
 * that its item still serves the same task.
 */
#include "core/net/AsyncTaskScheduler.h"

#include <algorithm>
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace bubble {
namespace {

// Zero waits for the next frame, a positive delay waits that many seconds, and a negative one does
// not wait at all.
engine::Routine WaitByDelayRule(float delaySeconds) {
  if (delaySeconds == 0.f) co_await engine::NextFrame();
  else if (delaySeconds > 0.f) co_await engine::WaitForSeconds(delaySeconds);
}

// The action is taken by value so that it lives in the coroutine frame until the wait is over.
engine::Routine DelayedCall(std::function<void()> action, float delaySeconds) {
  co_await WaitByDelayRule(delaySeconds);
  action();
}

engine::Routine RunThen(engine::Routine routine, std::function<void()> action) {
  co_await std::move(routine);
  action();
}

// Task hooks are game code: one that throws must not leave the scheduler half way through.
template <class Fn>
void Guarded(const char* what, const std::shared_ptr<AsyncTask>& task, Fn fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    engine::Log::Error("AsyncTaskScheduler: ", what, " of ", task->ToString(), " failed: ", e.what());
  }
}

}  // namespace

AsyncTaskScheduler* AsyncTaskScheduler::Instance() {
  // Once quitting is flagged this gives null, and the static calls that go through it drop their
  // work without an error.
  if (sApplicationIsQuitting) return nullptr;
  return FindOrCreate();
}

AsyncTaskScheduler* AsyncTaskScheduler::FindOrCreate() {
  engine::World* world = engine::World::Current();
  if (!world) return nullptr;
  // The remembered scheduler counts only if it belongs to the current world and is not being
  // destroyed; otherwise the object is looked up by name, and the object or component is created
  // if absent.
  if (AsyncTaskScheduler* live = sLive.get(); live && &live->world() == world && !live->IsDestroying())
    return live;
  engine::GameObject* object = world->Find(kObjectName);
  if (!object) object = world->CreateObject(std::string(kObjectName));
  AsyncTaskScheduler* scheduler = object->GetComponent<AsyncTaskScheduler>();
  if (!scheduler) scheduler = object->AddComponent<AsyncTaskScheduler>();
  sLive = scheduler;
  return scheduler;
}

void AsyncTaskScheduler::NotifyApplicationIsLaunching() {
  // FindOrCreate does not look at this flag, but Instance does; clearing it lets static calls work
  // again after an earlier quit.
  sApplicationIsQuitting = false;
  FindOrCreate();
}

void AsyncTaskScheduler::NotifyApplicationIsQuitting() {
  sApplicationIsQuitting = true;
  sLive.reset();
}

void AsyncTaskScheduler::Awake() {
  sLive = this;
  // Only a root object is marked to survive loading; under a parent, its lifetime follows that
  // parent.
  if (!gameObject()->parent()) world().DontDestroyOnLoad(gameObject());
}

void AsyncTaskScheduler::OnDestroy() {
  // Destroying a scheduler that is no longer the registered one must not shut down its successor.
  if (sLive.get() == this) NotifyApplicationIsQuitting();
}

void AsyncTaskScheduler::AddTask(std::shared_ptr<AsyncTask> task, bool unique) {
  if (!task) return;
  if (AsyncTaskScheduler* scheduler = Instance()) scheduler->Schedule(std::move(task), unique);
}

void AsyncTaskScheduler::CancelTask(const std::string& url) {
  if (AsyncTaskScheduler* scheduler = Instance()) scheduler->Cancel(url);
}

void AsyncTaskScheduler::Post(std::function<void()> action) { PostDelayed(std::move(action), 0.f); }

void AsyncTaskScheduler::PostDelayed(std::function<void()> action, float delaySeconds) {
  if (!action) return;
  AsyncTaskScheduler* scheduler = Instance();
  if (!scheduler) return;
  // A negative delay runs the action inside this call, before PostDelayed returns, but still only
  // when a scheduler exists.
  if (delaySeconds < 0.f) {
    action();
    return;
  }
  scheduler->StartRoutine(DelayedCall(std::move(action), delaySeconds));
}

void AsyncTaskScheduler::StartCoroutineStatic(engine::Routine routine, std::function<void()> action) {
  AsyncTaskScheduler* scheduler = Instance();
  if (!scheduler) return;
  if (action) scheduler->StartRoutine(RunThen(std::move(routine), std::move(action)));
  else scheduler->StartRoutine(std::move(routine));
}

engine::RoutineHandle AsyncTaskScheduler::StartTaskCoroutine(engine::Routine routine) {
  return StartRoutine(std::move(routine));
}

int AsyncTaskScheduler::TaskState(const std::string& url) const {
  auto it = mTaskDic.find(url);
  return it == mTaskDic.end() ? -1 : it->second->state;
}

int AsyncTaskScheduler::RunningCountWithTag(const std::string& tag) const {
  auto it = mTaskRunningCountWithTag.find(tag);
  return it == mTaskRunningCountWithTag.end() ? 0 : it->second;
}

void AsyncTaskScheduler::Schedule(std::shared_ptr<AsyncTask> task, bool unique) {
  const std::string& url = task->url();
  if (url.empty())
    throw std::invalid_argument("url is empty in " + task->ToString() + " tag=" + task->taskTag() +
                                " name=" + task->taskName());
  const std::string tag = task->taskTag();

  // A duplicate gets no item of its own, so it neither runs DoTask nor counts towards the limit of
  // its tag.
  if (auto held = mTaskDic.find(url); held != mTaskDic.end()) {
    if (unique) return;
    const std::shared_ptr<AsyncTask>& head = held->second->task;
    // Newest duplicate first: head, newest, ..., oldest.
    if (std::shared_ptr<AsyncTask> older = head->duplicatedTask()) {
      // The newcomer's link is about to be overwritten, so it must not already lead a chain. With
      // head A and duplicate B, adding C gives A, C, B.
      if (task->duplicatedTask()) throw std::logic_error("This is not a new task.");
      task->SetDuplicatedTask(std::move(older));
    }
    head->SetDuplicatedTask(std::move(task));
    return;
  }

  std::unique_ptr<TaskItem> owned;
  if (!mTaskPool.empty()) {
    owned = std::move(mTaskPool.back());
    mTaskPool.pop_back();
    *owned = TaskItem{};
  } else {
    owned = std::make_unique<TaskItem>();
  }
  TaskItem* item = owned.get();
  item->task = task;
  item->url = url;
  item->taskTag = tag;
  // Read once here: a later SetListenUpdate on the task does not change whether this item is
  // listed for updates.
  item->listenUpdate = task->listenUpdate();
  // A fresh number for each use tells a recycled item from its earlier life at the same address.
  item->serial = mNextSerial++;
  mTaskDic.emplace(url, std::move(owned));

  if (!tag.empty()) {
    mAllTaskWithTag[tag].push_back(item);
    int& running = mTaskRunningCountWithTag[tag];
    // The limit applied is the newcomer's own. With a limit of 2 and two running, a third task
    // stays listed as pending, holding its url, until StartNextTask picks it.
    if (task->taskCountLimit() > 0 && running >= task->taskCountLimit()) return;
    ++running;
  }
  if (item->listenUpdate) mTasksListenUpdate.push_back(item);
  // State, count and update listing must be settled before the start, because work that ends at
  // once may remove the item within that call.
  item->state = TASK_STATE_STARTED;
  StartTaskRoutine(item);
}

bool AsyncTaskScheduler::IsHeld(const std::string& url, const TaskItem* item, std::uint64_t serial) const {
  auto held = mTaskDic.find(url);
  // The pointer is compared before the serial is read, so an item that has been freed is not
  // dereferenced.
  return held != mTaskDic.end() && held->second.get() == item && item->serial == serial;
}

void AsyncTaskScheduler::StartTaskRoutine(TaskItem* item) {
  // Serial and url are copied first, since the item may no longer be valid when StartRoutine
  // returns.
  const std::uint64_t serial = item->serial;
  const std::string url = item->url;
  engine::RoutineHandle routine = StartRoutine(RunTaskItem(item, url, serial));
  // Work that ends at once has already removed (and maybe recycled or freed) its item.
  if (IsHeld(url, item, serial)) item->routine = routine;
}

engine::Routine AsyncTaskScheduler::RunTaskItem(TaskItem* item, std::string url, std::uint64_t serial) {
  // Keeps the head alive while its work runs, whatever the chain does meanwhile.
  std::shared_ptr<AsyncTask> head = item->task;
  // If DoTask throws, this stays default-constructed and the flow continues to the same await and
  // removal below.
  engine::Routine work;
  try {
    work = head->DoTask();
  } catch (const std::exception& e) {
    engine::Log::Error("AsyncTaskScheduler: ", head->ToString(), " failed to start: ", e.what());
  }
  // A work routine that ends by an error is logged by the engine and ends here like any other,
  // so its key is freed rather than kept in flight for the rest of the run.
  co_await std::move(work);
  // The task may have been removed during the wait, so the item must not be touched before this
  // check.
  if (!IsHeld(url, item, serial)) co_return;
  item->state = TASK_STATE_DONE;
  co_await RemoveTaskItem(item, url, serial, false);
}

// Takes a snapshot that shares ownership, so hooks may relink or release duplicates without
// upsetting a loop over the chain.
std::vector<std::shared_ptr<AsyncTask>> AsyncTaskScheduler::Chain(const std::shared_ptr<AsyncTask>& head) {
  std::vector<std::shared_ptr<AsyncTask>> chain;
  for (std::shared_ptr<AsyncTask> t = head; t; t = t->duplicatedTask()) {
    if (std::find(chain.begin(), chain.end(), t) != chain.end()) break;  // a looped chain ends
    chain.push_back(t);
  }
  return chain;
}

engine::Routine AsyncTaskScheduler::RemoveTaskItem(TaskItem* item, std::string url, std::uint64_t serial,
                                                   bool callFromCancel) {
  if (!IsHeld(url, item, serial)) co_return;  // already removed (cancelled meanwhile)
  auto held = mTaskDic.find(url);
  std::unique_ptr<TaskItem> owned = std::move(held->second);
  // The key is released before the hooks run, so OnCancel or OnClear can schedule new work under
  // the same url.
  mTaskDic.erase(held);
  if (item->listenUpdate) std::erase(mTasksListenUpdate, item);

  const std::string tag = item->taskTag;
  bool startNext = false;
  if (!tag.empty()) {
    if (auto list = mAllTaskWithTag.find(tag); list != mAllTaskWithTag.end()) {
      std::erase(list->second, item);
      // A pending item was never counted, so cancelling it gives back no slot and starts no
      // successor.
      if (item->state > TASK_STATE_PENDING) {
        --mTaskRunningCountWithTag[tag];
        startNext = true;
      }
    }
  }

  const std::shared_ptr<AsyncTask> head = std::move(item->task);
  const float idleTime = head ? head->taskIdleTime() : 0.f;
  const auto chain = Chain(head);
  for (std::size_t i = 0; i < chain.size(); ++i) {
    const bool isDuplicated = i > 0;
    // Each task gets OnCancel before OnClear, and the head gets both before its duplicates do.
    if (callFromCancel) Guarded("OnCancel", chain[i], [&] { chain[i]->OnCancel(isDuplicated); });
    Guarded("OnClear", chain[i], [&] { chain[i]->OnClear(isDuplicated); });
  }

  *item = TaskItem{};
  if (mTaskPool.size() < TASK_POOL_MAX_SIZE) mTaskPool.push_back(std::move(owned));
  // Frees an item the full pool did not take now, instead of holding it in this coroutine through
  // the idle wait. From here on only the copied tag and idle time are used.
  owned.reset();

  if (!startNext) co_return;
  co_await WaitByDelayRule(idleTime);
  StartNextTask(tag);
}

void AsyncTaskScheduler::StartNextTask(const std::string& tag) {
  auto list = mAllTaskWithTag.find(tag);
  if (list == mAllTaskWithTag.end()) return;
  // Items are appended as they are scheduled, so the first pending one has waited longest. One
  // call starts at most one task.
  auto next = std::find_if(list->second.begin(), list->second.end(),
                           [](const TaskItem* i) { return i->state == TASK_STATE_PENDING; });
  if (next == list->second.end()) return;
  TaskItem* item = *next;
  ++mTaskRunningCountWithTag[tag];
  if (item->listenUpdate) mTasksListenUpdate.push_back(item);
  item->state = TASK_STATE_STARTED;
  StartTaskRoutine(item);
}

void AsyncTaskScheduler::Cancel(const std::string& url) {
  auto held = mTaskDic.find(url);
  if (held == mTaskDic.end()) return;
  TaskItem* item = held->second.get();
  // Marked before the removal starts, so a hook that cancels the same item again does nothing.
  if (item->cancelled) return;
  item->cancelled = true;
  // Keeps the tasks alive until the next Update, even though stopping the routine drops the
  // reference that RunTaskItem held on the head.
  mCancelledChains.push_back(Chain(item->task));
  // The stopped routine would otherwise remove the item a second time when it ends.
  if (item->state == TASK_STATE_STARTED) StopRoutine(item->routine);
  // A pending item takes this path too; it simply has no routine to stop.
  StartRoutine(RemoveTaskItem(item, url, item->serial, true));
}

void AsyncTaskScheduler::Update() {
  mCancelledChains.clear();
  // Updates may add or remove items; each one still listed and running gets its call.
  const std::vector<TaskItem*> listening = mTasksListenUpdate;
  for (TaskItem* item : listening) {
    // The pointer is looked up before it is read, because an earlier call in this pass may have
    // removed and freed the item.
    if (std::find(mTasksListenUpdate.begin(), mTasksListenUpdate.end(), item) == mTasksListenUpdate.end()) continue;
    if (item->state != TASK_STATE_STARTED) continue;
    const auto chain = Chain(item->task);
    for (std::size_t i = 0; i < chain.size(); ++i)
      Guarded("OnTaskUpdate", chain[i], [&] { chain[i]->OnTaskUpdate(i > 0); });
  }
}

}  // namespace bubble
