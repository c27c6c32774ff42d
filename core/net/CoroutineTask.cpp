#include "core/net/CoroutineTask.h"

#include <memory>

namespace bubble {

void CoroutineTask::StartCoroutine() {
  if (mRoutine.valid()) StartTask(false);
}

engine::Routine CoroutineTask::DoTask() {
  co_await std::move(mRoutine);
  // One run serves the whole chain, as far as it is made of tasks of this kind.
  std::shared_ptr<AsyncTask> next = duplicatedTask();
  if (mAction) mAction(false);
  while (auto duplicate = std::dynamic_pointer_cast<CoroutineTask>(next)) {
    next = duplicate->duplicatedTask();
    if (duplicate->mAction) duplicate->mAction(true);
  }
}

}  // namespace bubble
