/*
 * Starts a task by locking its own weak reference, which gives the scheduler shared ownership; a
 * task without a shared owner throws instead.
 */
#include "core/net/AsyncTaskAdapter.h"

#include <stdexcept>

#include "core/net/AsyncTaskScheduler.h"

namespace bubble {

void AsyncTaskAdapter::StartTask(bool unique) {
  std::shared_ptr<AsyncTaskAdapter> self = weak_from_this().lock();
  if (!self) throw std::logic_error("Task " + ToString() + " must be held by a shared_ptr to start");
  AsyncTaskScheduler::AddTask(std::move(self), unique);
}

}  // namespace bubble
