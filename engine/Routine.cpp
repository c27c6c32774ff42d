/*
 * Connects co_await to the scheduler: the suspending awaiters find the waiting routine's state
 * through its promise and hand the wait to that state's scheduler.
 */
#include "engine/Routine.h"

#include "engine/RoutineScheduler.h"

namespace engine {

bool RoutineHandle::IsRunning() const {
  auto s = state_.lock();
  return s && !s->done;
}

bool RoutineHandle::Awaiter::await_ready() const noexcept { return !target || target->done; }

void RoutineHandle::Awaiter::await_suspend(Routine::CoHandle waiter) {
  RoutineState& self = *waiter.promise().state;
  self.scheduler->SetWait(self, WaitSpec{WaitSpec::Kind::Routine, 0, {}});
  RoutineScheduler::AddWaiter(*target, self);
}

bool Routine::NestedAwaiter::await_suspend(CoHandle parent) {
  RoutineState& self = *parent.promise().state;
  bool finishedAtOnce = false;
  self.scheduler->StartNested(self, std::move(child), finishedAtOnce);
  // Returning false resumes the parent immediately, so a child that finished at once does not
  // leave it suspended.
  return !finishedAtOnce;
}

void detail::WaitAwaiter::await_suspend(Routine::CoHandle h) {
  RoutineState& self = *h.promise().state;
  self.scheduler->SetWait(self, std::move(request));
}

}  // namespace engine
