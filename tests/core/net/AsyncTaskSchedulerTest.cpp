/*
 * Steps a test world frame by frame and checks how the scheduler shares, queues, cancels and ends
 * tasks. Tasks are keyed by url: a second task for a key in flight is chained behind the running
 * one, or dropped when started as unique. Tasks with a tag and a count limit wait until a slot is
 * free. ProbeTask blocks until released and writes its callbacks into a journal shared by the
 * tasks of a test, so a test decides when work ends and then compares the order of the lines.
 */
#include "core/net/AsyncTaskScheduler.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/net/AsyncTaskAdapter.h"
#include "core/net/CoroutineTask.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "tests/fixtures/LogCapture.h"

namespace bubble {
namespace {

// The delay tests rely on 30 of these steps making 0.5 s.
constexpr double kFrame = 1.0 / 60.0;

// A task that writes what happens to it into a shared journal and works until released.
class ProbeTask : public AsyncTaskAdapter {
 public:
  ProbeTask(std::string url, std::string id, std::shared_ptr<std::vector<std::string>> journal)
      : AsyncTaskAdapter(std::move(url)), id(std::move(id)), journal(std::move(journal)) {}

  // StartTask runs this up to the wait, so "run" is in the journal before StartTask returns. The
  // rest follows in a later frame once Release has set the flag; "end" is missing when the work
  // throws or is cancelled.
  engine::Routine DoTask() override {
    Note("run");
    auto flag = released;
    // The condition holds a plain pointer; `flag` keeps the object alive. (g++ 12 may destroy
    // a lambda's captures twice inside a co_await expression.)
    auto* waited = flag.get();
    co_await engine::WaitUntil([waited] { return *waited; });
    if (throwAtEnd) throw std::runtime_error("broken work");
    Note("end");
  }
  // The conditional yields the counter itself, so the increment lands in one of the two fields.
  void OnTaskUpdate(bool dup) override { ++(dup ? duplicateUpdates : headUpdates); }
  void OnCancel(bool dup) override { Note(dup ? "cancel dup" : "cancel head"); }
  void OnClear(bool dup) override { Note(dup ? "clear dup" : "clear head"); }
  void Release() { *released = true; }

  std::string id;
  std::shared_ptr<std::vector<std::string>> journal;
  // Shared so that DoTask can hold its own reference to the flag, independent of the task object.
  std::shared_ptr<bool> released = std::make_shared<bool>(false);
  bool throwAtEnd = false;
  int headUpdates = 0;
  int duplicateUpdates = 0;

 private:
  void Note(const std::string& what) { journal->push_back(id + " " + what); }
};

class AsyncTaskSchedulerTest : public ::testing::Test {
 protected:
  // Once the scheduler's object is destroyed, Instance gives null until this call, so a test that
  // follows the quit test in the same process depends on it.
  AsyncTaskSchedulerTest() { AsyncTaskScheduler::NotifyApplicationIsLaunching(); }

  std::shared_ptr<ProbeTask> Probe(const std::string& url, const std::string& id) {
    return std::make_shared<ProbeTask>(url, id, journal);
  }
  // The url is derived from the id, so tasks with different ids have different keys and hold each
  // other back through the tag limit alone.
  std::shared_ptr<ProbeTask> Tagged(const std::string& id, int limit, float idle) {
    auto task = Probe("task://" + id, id);
    task->SetTaskTag("t");
    task->SetTaskCountLimit(limit);
    task->SetTaskIdleTime(idle);
    return task;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kFrame);
  }
  AsyncTaskScheduler& scheduler() { return *AsyncTaskScheduler::Instance(); }
  int Count(const std::string& line) const {
    return static_cast<int>(std::count(journal->begin(), journal->end(), line));
  }

  engine::World world;
  std::shared_ptr<std::vector<std::string>> journal = std::make_shared<std::vector<std::string>>();
};

TEST_F(AsyncTaskSchedulerTest, LivesOnItsOwnObjectKeptAcrossScenes) {
  AsyncTaskScheduler* first = AsyncTaskScheduler::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject()->name(), AsyncTaskScheduler::kObjectName);
  EXPECT_EQ(AsyncTaskScheduler::Instance(), first);
}

TEST_F(AsyncTaskSchedulerTest, DuplicatesOfAKeyRideOnTheRunningTask) {
  auto a = Probe("same", "A"), b = Probe("same", "B"), c = Probe("same", "C");
  // Only A asks for updates; B and C are updated along with it, once per frame, without asking.
  a->SetListenUpdate(true);
  a->StartTask(false);
  b->StartTask(false);
  c->StartTask(false);
  EXPECT_EQ(a->duplicatedTask(), c);  // newest first: A, C, B
  EXPECT_EQ(c->duplicatedTask(), b);
  Frames(3);
  EXPECT_EQ(a->headUpdates, 3);
  EXPECT_EQ(b->duplicateUpdates, 3);
  EXPECT_EQ(c->duplicateUpdates, 3);

  a->Release();
  Frames(2);
  // The head is cleared first and then the chain from its newest member, so C comes before B. B
  // and C have no "run" line because the work of a duplicate is not started.
  EXPECT_EQ(*journal, (std::vector<std::string>{"A run", "A end", "A clear head", "C clear dup", "B clear dup"}));
  EXPECT_FALSE(scheduler().IsInFlight("same"));
  const int updatesAtEnd = a->headUpdates;
  Frames(2);
  EXPECT_EQ(a->headUpdates, updatesAtEnd);
}

TEST_F(AsyncTaskSchedulerTest, UniqueTaskOfAKeyInFlightIsDropped) {
  auto a = Probe("key", "A"), b = Probe("key", "B");
  a->StartTask(true);
  b->StartTask(true);
  EXPECT_EQ(a->duplicatedTask(), nullptr);
  a->Release();
  Frames(2);
  // The dropped task hears nothing, neither a run nor a clear, so a caller of a unique start
  // cannot wait for a callback.
  EXPECT_EQ(Count("B clear head") + Count("B clear dup") + Count("B run"), 0);
}

TEST_F(AsyncTaskSchedulerTest, MisusedTasksRaise) {
  auto unnamed = Probe("", "X");
  unnamed->SetTaskTag("g");
  unnamed->SetTaskName("nameless");
  try {
    unnamed->StartTask(false);
    FAIL() << "an empty url must raise";
  } catch (const std::invalid_argument& e) {
    EXPECT_EQ(std::string(e.what()), "url is empty in AsyncTask() tag=g name=nameless");
  }

  // c already carries a chained task of its own, so it cannot join the chain of k. The refusal has
  // to come before the chain of a is touched, which the check after it confirms.
  auto a = Probe("k", "A"), b = Probe("k", "B"), c = Probe("k", "C");
  a->StartTask(false);
  b->StartTask(false);
  c->SetDuplicatedTask(Probe("other", "D"));
  EXPECT_THROW(c->StartTask(false), std::logic_error);
  EXPECT_EQ(a->duplicatedTask(), b);  // nothing changed

  // This task lives on the stack with no shared_ptr owning it, and StartTask refuses such a task.
  ProbeTask loose("loose", "L", journal);
  EXPECT_THROW(loose.StartTask(false), std::logic_error);
}

TEST_F(AsyncTaskSchedulerTest, TagLimitQueuesTasksInOrderWithIdleTime) {
  std::vector<std::shared_ptr<ProbeTask>> tasks;
  // With a limit of 2, T0 and T1 start while T2 to T4 wait. T0 gives its slot back without idling;
  // the others hold theirs for 0.5 s after ending.
  for (int i = 0; i < 5; ++i) tasks.push_back(Tagged("T" + std::to_string(i), 2, i == 0 ? 0.f : 0.5f));
  for (auto& t : tasks) t->StartTask(false);
  EXPECT_EQ(*journal, (std::vector<std::string>{"T0 run", "T1 run"}));
  EXPECT_EQ(scheduler().TaskState("task://T2"), AsyncTaskScheduler::TASK_STATE_PENDING);
  EXPECT_EQ(scheduler().RunningCountWithTag("t"), 2);

  tasks[0]->Release();  // idle 0: the next one starts the frame after it ended
  Frames(1);
  EXPECT_EQ(Count("T2 run"), 0);
  Frames(1);
  EXPECT_EQ(Count("T2 run"), 1);
  EXPECT_EQ(Count("T3 run"), 0);

  tasks[1]->Release();  // idle 0.5 s
  Frames(1);
  EXPECT_EQ(Count("T1 end"), 1);
  // T1 ended in the frame before, and 0.5 s is 30 frames: 29 leave it one short, the next starts
  // T3. T2 is never released and keeps the other slot, so T4 goes on waiting.
  Frames(29);
  EXPECT_EQ(Count("T3 run"), 0);
  Frames(1);
  EXPECT_EQ(Count("T3 run"), 1);
  EXPECT_EQ(Count("T4 run"), 0);
  EXPECT_EQ(scheduler().RunningCountWithTag("t"), 2);
}

TEST_F(AsyncTaskSchedulerTest, NoLimitOrNoTagStartsAtOnce) {
  // A limit of 0 means no limit, even though these four share a tag; the tasks below have no tag
  // at all. Each of the eight leaves one "run" line at once.
  for (int i = 0; i < 4; ++i) Tagged("free" + std::to_string(i), 0, 0.f)->StartTask(false);
  for (int i = 0; i < 4; ++i) Probe("plain" + std::to_string(i), "P" + std::to_string(i))->StartTask(false);
  EXPECT_EQ(journal->size(), 8u);
}

TEST_F(AsyncTaskSchedulerTest, PostedCallsFollowTheDelayRule) {
  std::vector<std::string> calls;
  // A negative delay runs the call before PostDelayed returns, while Post waits for the next
  // frame. An empty function is accepted and ignored.
  AsyncTaskScheduler::PostDelayed([&] { calls.push_back("now"); }, -1.f);
  EXPECT_EQ(calls, (std::vector<std::string>{"now"}));
  AsyncTaskScheduler::Post([&] { calls.push_back("next"); });
  AsyncTaskScheduler::PostDelayed([&] { calls.push_back("half"); }, 0.5f);
  AsyncTaskScheduler::Post(nullptr);
  EXPECT_EQ(calls.size(), 1u);
  Frames(1);
  EXPECT_EQ(calls.back(), "next");
  // The half second is due on frame 30: 1 + 28 frames still show two calls, and one more brings
  // the third.
  Frames(28);
  EXPECT_EQ(calls.size(), 2u);
  Frames(1);
  EXPECT_EQ(calls.back(), "half");

  bool routineDone = false, actionRan = false;
  // The pointer is a parameter and not a capture: parameters are copied into the coroutine frame,
  // while captures stay in the lambda object, which a coroutine can outlive.
  auto routine = [](bool* done) -> engine::Routine {
    co_await engine::NextFrame();
    *done = true;
  };
  // The action stores the routine's flag instead of true, so the check proves that it ran after
  // the routine had finished.
  AsyncTaskScheduler::StartCoroutineStatic(routine(&routineDone), [&] { actionRan = routineDone; });
  Frames(1);
  EXPECT_TRUE(actionRan);
}

TEST_F(AsyncTaskSchedulerTest, PoolKeepsAtMost256Items) {
  std::vector<std::shared_ptr<ProbeTask>> tasks;
  for (int i = 0; i < 257; ++i) {
    tasks.push_back(Probe("pool" + std::to_string(i), "P"));
    tasks.back()->StartTask(false);
  }
  EXPECT_EQ(scheduler().PoolSize(), 0u);
  for (auto& t : tasks) t->Release();
  Frames(1);
  // 257 tasks have ended, but the pool stops at 256, so one item is not kept.
  EXPECT_EQ(scheduler().PoolSize(), AsyncTaskScheduler::TASK_POOL_MAX_SIZE);
  // Pooled items serve new keys.
  Probe("again", "G")->StartTask(false);
  EXPECT_EQ(scheduler().PoolSize(), AsyncTaskScheduler::TASK_POOL_MAX_SIZE - 1);
}

TEST_F(AsyncTaskSchedulerTest, CoroutineTasksShareOneRunOfTheirRoutine) {
  int runs = 0;
  std::vector<bool> actions;
  auto work = [](int* n) -> engine::Routine {
    ++*n;
    co_await engine::NextFrame();
  };
  // Each task brings its own routine, yet only that of the head is resumed, so the counter stays
  // at 1. Both actions are still called, the first with dup false and the second with true.
  auto first = std::make_shared<CoroutineTask>("load://x", work(&runs), [&](bool dup) { actions.push_back(dup); });
  auto second = std::make_shared<CoroutineTask>("load://x", work(&runs), [&](bool dup) { actions.push_back(dup); });
  first->StartCoroutine();
  second->StartCoroutine();
  Frames(2);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(actions, (std::vector<bool>{false, true}));

  // A default-made routine holds no work, so starting the task leaves no key in flight.
  auto empty = std::make_shared<CoroutineTask>("load://none", engine::Routine(), [&](bool) { actions.push_back(true); });
  empty->StartCoroutine();
  EXPECT_FALSE(scheduler().IsInFlight("load://none"));
}

TEST_F(AsyncTaskSchedulerTest, WorkThatThrowsFreesItsKey) {
  test::LogCapture log;
  // A limit of 1 makes the waiting task depend on the broken one giving its slot back. The
  // exception does not leave the frame step: it is logged, and the head still gets its clear.
  auto broken = Tagged("broken", 1, 0.f);
  broken->throwAtEnd = true;
  auto waiting = Tagged("waiting", 1, 0.f);
  broken->StartTask(false);
  waiting->StartTask(false);
  broken->Release();
  Frames(2);
  EXPECT_FALSE(scheduler().IsInFlight("task://broken"));
  EXPECT_EQ(Count("broken clear head"), 1);
  EXPECT_EQ(Count("waiting run"), 1);  // the tag's slot was given back
  EXPECT_GE(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(AsyncTaskSchedulerTest, CancelClearsTheChainAndStopsTheWork) {
  // B has A's url and so joins its chain; N has its own url and waits for the single slot of the
  // tag.
  auto a = Tagged("A", 1, 0.f), b = Probe("task://A", "B"), next = Tagged("N", 1, 0.f);
  a->StartTask(false);
  b->StartTask(false);
  next->StartTask(false);
  AsyncTaskScheduler::CancelTask("task://A");
  // The callbacks come before CancelTask returns, and each task gets its cancel and then its clear
  // before the next one's turn.
  EXPECT_EQ(*journal, (std::vector<std::string>{"A run", "A cancel head", "A clear head", "B cancel dup", "B clear dup"}));
  EXPECT_FALSE(scheduler().IsInFlight("task://A"));
  // Releasing after the cancel shows that the coroutine is gone: no "end" line follows and the
  // clear is not repeated, while N takes the freed slot.
  a->Release();
  Frames(2);
  EXPECT_EQ(Count("A end"), 0);
  EXPECT_EQ(Count("A clear head"), 1);
  EXPECT_EQ(Count("N run"), 1);
  AsyncTaskScheduler::CancelTask("task://unknown");
}

TEST_F(AsyncTaskSchedulerTest, NothingRunsOnceTheApplicationQuits) {
  // Destroying the scheduler's object stands for quitting. Starts and posts are then dropped
  // without an error, even a negative delay that would otherwise run at once.
  world.Destroy(scheduler().gameObject());
  Frames(1);
  EXPECT_EQ(AsyncTaskScheduler::Instance(), nullptr);
  Probe("late", "L")->StartTask(false);
  bool posted = false;
  AsyncTaskScheduler::PostDelayed([&] { posted = true; }, -1.f);
  EXPECT_TRUE(journal->empty());
  EXPECT_FALSE(posted);

  AsyncTaskScheduler::NotifyApplicationIsLaunching();
  ASSERT_NE(AsyncTaskScheduler::Instance(), nullptr);
  Probe("late", "L")->StartTask(false);
  EXPECT_EQ(Count("L run"), 1);
}

}  // namespace
}  // namespace bubble
