#pragma once
// A task that runs a given routine under a key: requesters of one key share one run of the
// routine, and each requester's action then runs, the first with false and the duplicates with
// true. Hold it in a shared_ptr and call StartCoroutine.

#include <functional>
#include <string>

#include "core/net/AsyncTaskAdapter.h"

namespace bubble {

class CoroutineTask : public AsyncTaskAdapter {
 public:
  using Action = std::function<void(bool isDuplicatedTask)>;

  CoroutineTask(std::string url, engine::Routine routine, Action action)
      : AsyncTaskAdapter(std::move(url)), mRoutine(std::move(routine)), mAction(std::move(action)) {}

  /// Schedules the task (never unique) when it was given a routine; otherwise nothing.
  void StartCoroutine();
  engine::Routine DoTask() override;

 private:
  engine::Routine mRoutine;
  Action mAction;
};

}  // namespace bubble
