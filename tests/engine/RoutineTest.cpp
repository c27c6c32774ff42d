/*
 * Checks when coroutine routines and timed calls resume, counted in frames of a stepped world. A
 * test starts routines on an Owner component, advances the world with StepFrames, and reads what
 * the routines wrote into variables of the test. The expected frame numbers rest on sixty steps to
 * a second, with the first step being frame 1. Other tests stop, destroy, deactivate or throw, and
 * check which routines still go on.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "engine/Log.h"

namespace engine {
namespace {

// Adds nothing to Component; it exists to be the owner that routines and timed calls are tied to.
struct Owner : Component {};

class Routines : public ::testing::Test, public testing::WorldFixture {
 protected:
  // The world belongs to a base class, which is constructed before the members, so this
  // initializer may already use it.
  Owner* owner = world.CreateObject("owner")->AddComponent<Owner>();
  std::vector<std::string> log;
  std::uint64_t Frame() const { return world.time().frameCount; }
};

TEST_F(Routines, StartRunsAtOnceUpToTheFirstWait) {
  // The lambda captures nothing and takes the log as a parameter. The closure is a temporary that
  // dies with this statement, so a capture would dangle after the first wait, while parameters are
  // kept in the coroutine's own frame.
  owner->StartRoutine([](std::vector<std::string>& l) -> Routine {
    l.push_back("a");
    co_await NextFrame();
    l.push_back("b");
  }(log));
  EXPECT_EQ(log, std::vector<std::string>{"a"});
  StepFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

// At sixty frames a second, 1.01 s is 60.6 frames and so resumes on frame 61. A wait of zero still
// gives way once and resumes on frame 1.
TEST_F(Routines, SecondsResumeOnTheFirstFrameThatReachesTheTime) {
  struct Case {
    double seconds;
    std::uint64_t frame;
  };
  for (Case c : {Case{0.0, 1}, Case{1.0 / 60, 1}, Case{0.5, 30}, Case{1.0, 60}, Case{1.01, 61}}) {
    World w;
    auto* o = w.CreateObject("o")->AddComponent<Owner>();
    std::uint64_t resumedAt = 0;
    o->StartRoutine([](World& wr, double s, std::uint64_t& at) -> Routine {
      co_await WaitForSeconds(s);
      at = wr.time().frameCount;
    }(w, c.seconds, resumedAt));
    // Zero means not resumed yet; the bound of 70 ends the loop even if a wait never finishes.
    for (int i = 0; i < 70 && resumedAt == 0; ++i) w.Step(testing::kFrame);
    EXPECT_EQ(resumedAt, c.frame) << "wait " << c.seconds;
  }
}

// At half speed, 0.5 scaled seconds take one real second, 60 frames, while the realtime wait
// ignores the scale and takes 30.
TEST_F(Routines, ScaledAndRealtimeWaits) {
  world.SetTimeScale(0.5);
  std::uint64_t scaledAt = 0, realAt = 0;
  owner->StartRoutine([](World& w, std::uint64_t& at) -> Routine {
    co_await WaitForSeconds(0.5);
    at = w.time().frameCount;
  }(world, scaledAt));
  owner->StartRoutine([](World& w, std::uint64_t& at) -> Routine {
    co_await WaitForSecondsRealtime(0.5);
    at = w.time().frameCount;
  }(world, realAt));
  StepFrames(61);
  EXPECT_EQ(realAt, 30u);
  EXPECT_EQ(scaledAt, 60u);
}

// The flag is already true when WaitUntil begins, yet the routine resumes on frame 1 rather than
// inside StartRoutine. WaitWhile sees the flag fall after frame 3 and resumes on frame 4.
TEST_F(Routines, ConditionsAreTestedFromTheNextFrame) {
  bool flag = true;
  std::uint64_t untilAt = 0, whileAt = 0;
  owner->StartRoutine([](World& w, bool& f, std::uint64_t& at) -> Routine {
    co_await WaitUntil([&f] { return f; });
    at = w.time().frameCount;
  }(world, flag, untilAt));
  owner->StartRoutine([](World& w, bool& f, std::uint64_t& at) -> Routine {
    co_await WaitWhile([&f] { return f; });
    at = w.time().frameCount;
  }(world, flag, whileAt));
  StepFrames(3);
  EXPECT_EQ(untilAt, 1u);
  EXPECT_EQ(whileAt, 0u);
  flag = false;
  StepFrames(1);
  EXPECT_EQ(whileAt, 4u);
}

// With zero frames it never suspends, so it ends inside the call that started it.
Routine Child(std::vector<std::string>& l, int frames) {
  l.push_back("child start");
  for (int i = 0; i < frames; ++i) co_await NextFrame();
  l.push_back("child end");
}

TEST_F(Routines, NestedRoutinesRunToTheirEndBeforeTheParentGoesOn) {
  owner->StartRoutine([](std::vector<std::string>& l) -> Routine {
    co_await Child(l, 0);
    l.push_back("after instant child");
    co_await Child(l, 2);
    l.push_back("parent end");
  }(log));
  EXPECT_EQ(log, (std::vector<std::string>{"child start", "child end", "after instant child", "child start"}));
  StepFrames(1);
  EXPECT_EQ(log.size(), 4u);
  StepFrames(1);
  EXPECT_EQ(log.back(), "parent end") << "the parent resumes in the frame its child ends";
}

// The awaited routine was started on its own, unlike a nested one; its waiter resumes in the same
// frame it ends, the third.
TEST_F(Routines, AwaitingAStartedRoutineHandle) {
  RoutineHandle child = owner->StartRoutine(Child(log, 3));
  bool done = false;
  owner->StartRoutine([](RoutineHandle h, bool& d) -> Routine {
    co_await h;
    d = true;
  }(child, done));
  StepFrames(2);
  EXPECT_FALSE(done);
  StepFrames(1);
  EXPECT_TRUE(done);
  EXPECT_FALSE(child.IsRunning());
}

TEST_F(Routines, StoppingEndsTheRoutineAndItsNestedChildButWaitersGoOn) {
  RoutineHandle parent = owner->StartRoutine([](std::vector<std::string>& l) -> Routine {
    co_await Child(l, 100);
    l.push_back("never");
  }(log));
  bool waiterDone = false;
  auto* other = world.CreateObject("other")->AddComponent<Owner>();
  other->StartRoutine([](RoutineHandle h, bool& d) -> Routine {
    co_await h;
    d = true;
  }(parent, waiterDone));
  StepFrames(2);
  // No frame is stepped between this call and the check of waiterDone, so the waiter must resume
  // within StopRoutine itself.
  owner->StopRoutine(parent);
  EXPECT_FALSE(parent.IsRunning());
  EXPECT_TRUE(waiterDone) << "nothing waits forever on a stopped routine";
  // Longer than the child's 100 frames, so a child that survived the stop would have logged its
  // end by now.
  StepFrames(200);
  EXPECT_EQ(log, std::vector<std::string>{"child start"});
  EXPECT_EQ(world.routines().RunningCount(), 0u);
}

TEST_F(Routines, ARoutineMayStopItselfAndAllOfItsOwner) {
  bool after = false;
  owner->StartRoutine(Child(log, 100));
  owner->StartRoutine([](Owner* o, bool& a) -> Routine {
    co_await NextFrame();
    // Called from inside a running routine, which cannot be destroyed until it suspends; it
    // therefore reaches the next co_await but must not come back from it.
    o->StopAllRoutines();
    co_await NextFrame();
    a = true;
  }(owner, after));
  StepFrames(5);
  EXPECT_FALSE(after);
  EXPECT_EQ(world.routines().RunningCount(), 0u);
}

TEST_F(Routines, DestroyingTheOwnerStopsRoutinesAndTimedCalls) {
  // The owner's own, and those of a component on an object below it, next to one that has none.
  Owner* below = world.CreateObject("below", owner->gameObject())->AddComponent<Owner>();
  below->gameObject()->AddComponent<Owner>();
  bool ran = false, belowRan = false;
  owner->StartRoutine([](bool& r) -> Routine {
    co_await NextFrame();
    co_await NextFrame();
    r = true;
  }(ran));
  owner->Invoke("late", 0.1, [&ran] { ran = true; });
  below->StartRoutine([](bool& r) -> Routine {
    co_await NextFrame();
    co_await NextFrame();
    r = true;
  }(belowRan));
  below->Invoke("late", 0.1, [&belowRan] { belowRan = true; });
  StepFrames(1);
  world.Destroy(owner->gameObject());
  EXPECT_EQ(world.routines().RunningCount(), 0u) << "stopped at once";
  // The calls were due after 0.1 s, about six frames, so twenty are enough to show that they were
  // dropped.
  StepFrames(20);
  EXPECT_FALSE(ran);
  EXPECT_FALSE(belowRan);
  EXPECT_EQ(world.timedCalls().PendingCount(), 0u);
}

TEST_F(Routines, RoutinesGoOnWhileTheOwnerIsInactive) {
  bool ran = false;
  owner->StartRoutine([](bool& r) -> Routine {
    co_await WaitForSeconds(0.1);
    r = true;
  }(ran));
  owner->gameObject()->SetActive(false);
  StepFrames(10);
  EXPECT_TRUE(ran);
}

TEST_F(Routines, AnErrorEndsOnlyThatRoutine) {
  std::vector<std::string> errors;
  Log::SetSink([&](LogLevel l, std::string_view t) {
    if (l == LogLevel::Error) errors.emplace_back(t);
  });
  owner->StartRoutine([]() -> Routine {
    co_await NextFrame();
    throw std::runtime_error("bad step");
  }());
  bool other = false;
  owner->StartRoutine([](bool& o) -> Routine {
    co_await NextFrame();
    co_await NextFrame();
    o = true;
  }(other));
  StepFrames(2);
  // The sink refers to a local vector, so it is removed before the ASSERT below, which could leave
  // the test early.
  Log::SetSink({});
  EXPECT_TRUE(other);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("bad step"), std::string::npos);
}

// All three waits fall within a single frame, which fixes its order: fixed step, LateUpdate, end
// of frame.
TEST_F(Routines, FixedStepAndEndOfFrameWaits) {
  std::vector<std::string> order;
  struct Late : Component {
    std::vector<std::string>* o;
    void LateUpdate() override { o->push_back("late"); }
  };
  world.CreateObject("l")->AddComponent<Late>()->o = &order;
  owner->StartRoutine([](std::vector<std::string>& o) -> Routine {
    co_await WaitForFixedUpdate();
    o.push_back("fixed");
    co_await WaitForEndOfFrame();
    o.push_back("end");
  }(order));
  StepFrames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"fixed", "late", "end"}));
}

class TimedCallsTest : public Routines {};

TEST_F(TimedCallsTest, DelayedCallsRunOnceAtTheirTime) {
  std::vector<std::uint64_t> frames;
  owner->Invoke("now", 0, [&] { frames.push_back(Frame()); });
  owner->Invoke("half", 0.5, [&] { frames.push_back(Frame()); });
  EXPECT_TRUE(owner->IsInvoking("half"));
  StepFrames(40);
  EXPECT_EQ(frames, (std::vector<std::uint64_t>{1, 30}));
  EXPECT_FALSE(owner->IsInvoking());
}

// The first tick comes after one second and then one each second, so the third falls on frame 180,
// the last one stepped. The other call is due at frame 600 and is still pending when the test
// ends.
TEST_F(TimedCallsTest, RepeatingCallsAndCancelByName) {
  int ticks = 0;
  owner->InvokeRepeating("tick", 1.0, 1.0, [&] { ++ticks; });
  owner->Invoke("other", 10, [] {});
  StepFrames(60 * 3);
  EXPECT_EQ(ticks, 3);
  owner->CancelInvoke("tick");
  EXPECT_FALSE(owner->IsInvoking("tick"));
  EXPECT_TRUE(owner->IsInvoking("other"));
  StepFrames(120);
  EXPECT_EQ(ticks, 3);
}

TEST_F(TimedCallsTest, AThrowingCallIsDroppedAndLogged) {
  int ok = 0;
  Log::SetSink([](LogLevel, std::string_view) {});
  owner->InvokeRepeating("bad", 0, 0.1, [] { throw std::runtime_error("x"); });
  owner->InvokeRepeating("good", 0, 0.1, [&] { ++ok; });
  // Half a second holds at least five ticks at 0.1 s spacing, counting the one at the start;
  // asking for four leaves room for rounding.
  StepFrames(30);
  Log::SetSink({});
  EXPECT_FALSE(owner->IsInvoking("bad"));
  EXPECT_GE(ok, 4);
}

}  // namespace
}  // namespace engine
