/*
 * Drives coroutines through the frame: Start takes over a routine's handle and runs it at once to
 * its first wait, which SetWait records in its state. The phase methods share RunPhase, which
 * picks states by their kind of wait, asks IsDue and calls Resume. Whether a body returns, throws
 * or is stopped, Finish destroys the coroutine, stops its nested routine and resumes its waiters
 * within the same call. Finished states stay in routines_ until Compact runs at the end of a
 * phase.
 */
#include "engine/RoutineScheduler.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {
namespace {
// Frame times are sums of 1/60 steps; this keeps "1 s after" from missing by a rounding error.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

RoutineScheduler::~RoutineScheduler() {
  for (auto& s : routines_) {
    s->done = true;
    if (s->handle) s->handle.destroy();
    s->handle = {};
  }
}

// An empty routine yields a state that is already done and is not listed. Others are listed before
// their first run, so a StopAll made by the body finds them.
std::shared_ptr<RoutineState> RoutineScheduler::Start(Component* owner, Routine routine) {
  auto state = std::make_shared<RoutineState>();
  state->handle = routine.Release();
  state->owner = owner;
  state->scheduler = this;
  if (!state->handle) {
    state->done = true;
    return state;
  }
  state->handle.promise().state = state.get();
  routines_.push_back(state);
  Resume(state);
  return state;
}

void RoutineScheduler::StartNested(RoutineState& parent, Routine child, bool& finishedAtOnce) {
  auto state = Start(parent.owner, std::move(child));
  if (state->done || parent.stopRequested) {
    // A parent stopped by its child's first steps suspends here and is finished by its Resume.
    finishedAtOnce = state->done && !parent.stopRequested;
    if (!finishedAtOnce) parent.wait = WaitSpec{WaitSpec::Kind::Routine, 0, {}};
    return;
  }
  // The nested link serves stopping, the waiter entry serves waking: IsDue refuses a Routine wait,
  // so the parent goes on when the child's Finish resumes it.
  parent.nested = state;
  SetWait(parent, WaitSpec{WaitSpec::Kind::Routine, 0, {}});
  AddWaiter(*state, parent);
  finishedAtOnce = false;
}

void RoutineScheduler::AddWaiter(RoutineState& target, RoutineState& waiter) {
  target.waiters.push_back(waiter.weak_from_this());
}

void RoutineScheduler::SetWait(RoutineState& state, WaitSpec request) {
  state.wait = std::move(request);
  state.waitFrame = time_.frameCount;
  state.waitStart = state.wait.kind == WaitSpec::Kind::RealSeconds ? time_.realtimeSinceStartup : time_.time;
  // Here waitFrame holds a count of fixed steps, not a frame number; IsDue compares it with the
  // same counter.
  if (state.wait.kind == WaitSpec::Kind::FixedStep) state.waitFrame = time_.fixedStepCount;
  // A wait for the end of the frame made during the end-of-frame phase means the next one.
  if (state.wait.kind == WaitSpec::Kind::EndOfFrame && inEndOfFrame_) state.waitFrame = time_.frameCount + 1;
}

bool RoutineScheduler::IsDue(const RoutineState& s) const {
  if (s.done || s.running || s.stopRequested) return false;
  bool laterFrame = time_.frameCount > s.waitFrame;
  switch (s.wait.kind) {
    case WaitSpec::Kind::NextFrame: return laterFrame;
    case WaitSpec::Kind::Seconds: return laterFrame && time_.time - s.waitStart + kTimeEpsilon >= s.wait.seconds;
    case WaitSpec::Kind::RealSeconds:
      return laterFrame && time_.realtimeSinceStartup - s.waitStart + kTimeEpsilon >= s.wait.seconds;
    // The frame test comes first, so a condition is not called in the frame its wait began. An
    // empty condition keeps Until waiting and lets While go on in the next frame.
    case WaitSpec::Kind::Until: return laterFrame && s.wait.condition && s.wait.condition();
    case WaitSpec::Kind::While: return laterFrame && !(s.wait.condition && s.wait.condition());
    case WaitSpec::Kind::FixedStep: return time_.fixedStepCount > s.waitFrame;
    // A wait made in frame 10 before this phase is due in frame 10; one made during it has
    // waitFrame 11.
    case WaitSpec::Kind::EndOfFrame: return time_.frameCount >= s.waitFrame;
    case WaitSpec::Kind::Routine: return false;
  }
  return false;
}

void RoutineScheduler::Resume(const std::shared_ptr<RoutineState>& state) {
  if (state->done || !state->handle) return;
  // While this is set, Stop and StopAll merely mark the state, since a coroutine must not be
  // destroyed before it suspends; the mark is acted on after resume returns.
  state->running = true;
  state->handle.resume();  // the promise catches what the body throws
  state->running = false;
  if (state->handle.done() || state->stopRequested) Finish(state);
}

void RoutineScheduler::Finish(const std::shared_ptr<RoutineState>& state) {
  if (state->done) return;
  state->done = true;
  if (state->handle) {
    // The error lives in the coroutine's promise, so it is read before Kill destroys it.
    if (auto error = state->handle.promise().error) {
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        Log::Error("Routine ended by an error: ", e.what());
      } catch (...) {
        Log::Error("Routine ended by an unknown error");
      }
    }
  }
  Kill(*state);
  if (auto nested = std::exchange(state->nested, nullptr)) Stop(nested);
  // Whoever waits on this routine goes on, whatever ended it, so nothing waits forever.
  auto waiters = std::exchange(state->waiters, {});
  for (auto& w : waiters)
    if (auto waiter = w.lock(); waiter && !waiter->done && !waiter->stopRequested && !waiter->running) {
      waiter->nested = nullptr;
      Resume(waiter);
    }
}

void RoutineScheduler::Kill(RoutineState& state) {
  if (state.handle) state.handle.destroy();
  state.handle = {};
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& state) {
  if (!state || state->done) return;
  // Marked before the child is stopped: the child's Finish would otherwise resume this routine as
  // a waiter.
  state->stopRequested = true;
  if (state->nested) Stop(state->nested);
  if (!state->running) Finish(state);
}

void RoutineScheduler::StopAll(const Component* owner) {
  std::vector<std::shared_ptr<RoutineState>> mine;
  for (auto& s : routines_)
    if (s->owner == owner && !s->done) {
      // Marking the whole set first keeps the Finish of one from resuming another. The copy in
      // mine stays valid if a resumed waiter starts routines and grows routines_.
      s->stopRequested = true;
      mine.push_back(s);
    }
  for (auto& s : mine)
    if (!s->running) Finish(s);
}

std::size_t RoutineScheduler::RunningCount() const {
  return static_cast<std::size_t>(std::count_if(routines_.begin(), routines_.end(), [](auto& s) { return !s->done; }));
}

template <class Pred>
void RoutineScheduler::RunPhase(Pred isOfPhase) {
  std::size_t n = routines_.size();  // routines started during the phase wait for a later one
  for (std::size_t i = 0; i < n; ++i) {
    // Copied, because a resumed body may start routines and reallocate the vector.
    std::shared_ptr<RoutineState> s = routines_[i];
    if (!isOfPhase(s->wait.kind)) continue;
    bool due = false;
    try {
      due = IsDue(*s);
    } catch (const std::exception& e) {
      Log::Error("Routine wait condition threw: ", e.what());
      Stop(s);
      continue;
    }
    if (due) Resume(s);
  }
  Compact();
}

void RoutineScheduler::RunFixedStep() {
  RunPhase([](WaitSpec::Kind k) { return k == WaitSpec::Kind::FixedStep; });
}

void RoutineScheduler::RunFramePhase() {
  RunPhase([](WaitSpec::Kind k) {
    return k != WaitSpec::Kind::FixedStep && k != WaitSpec::Kind::EndOfFrame && k != WaitSpec::Kind::Routine;
  });
}

void RoutineScheduler::RunEndOfFrame() {
  inEndOfFrame_ = true;
  RunPhase([](WaitSpec::Kind k) { return k == WaitSpec::Kind::EndOfFrame; });
  inEndOfFrame_ = false;
}

void RoutineScheduler::Compact() {
  std::erase_if(routines_, [](auto& s) { return s->done; });
}

}  // namespace engine
