#pragma once
// A long piece of work run by the task scheduler (AsyncTaskScheduler), keyed by a url unique to
// the work so that the scheduler runs at most one task per key and lets later requesters of the
// same key ride along as duplicates of the running one.
//
// Tasks are shared: the scheduler keeps them through shared_ptr from AddTask until it has called
// OnClear on them. All calls come on the main thread.

#include <memory>
#include <string>

#include "engine/Routine.h"

namespace bubble {

class AsyncTask {
 public:
  virtual ~AsyncTask() = default;

  /// The task's key; must not be empty.
  virtual const std::string& url() const = 0;
  /// Group name; empty means no group.
  virtual const std::string& taskTag() const = 0;
  /// At most this many tasks of the tag run at once; 0 or less means no limit.
  virtual int taskCountLimit() const = 0;
  /// Seconds to pause after this task ends before the next waiting task of its tag starts.
  virtual float taskIdleTime() const = 0;
  /// A name for messages.
  virtual const std::string& taskName() const = 0;
  /// The next task in this task's chain of duplicates, or null.
  virtual std::shared_ptr<AsyncTask> duplicatedTask() const = 0;
  virtual void SetDuplicatedTask(std::shared_ptr<AsyncTask> task) = 0;
  /// Whether the task wants OnTaskUpdate each frame while it runs.
  virtual bool listenUpdate() const = 0;
  virtual void SetListenUpdate(bool listen) = 0;
  /// Called each frame while the task runs; isDuplicatedTask is false for the head of a chain.
  virtual void OnTaskUpdate(bool isDuplicatedTask) = 0;
  /// The work; the task ends when the routine ends. Only the head of a chain runs it.
  virtual engine::Routine DoTask() = 0;
  /// The task is being cancelled.
  virtual void OnCancel(bool isDuplicatedTask) = 0;
  /// The task has left the scheduler; release what it holds.
  virtual void OnClear(bool isDuplicatedTask) = 0;
  /// The task as text, for error messages.
  virtual std::string ToString() const { return "AsyncTask(" + url() + ")"; }
};

}  // namespace bubble
