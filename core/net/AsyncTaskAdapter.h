#pragma once
// The base of the game's tasks: keeps a task's settings (tag, limit, idle time, name, listening
// to updates, the duplicate chain) and hands the task to the scheduler. The url is fixed by the
// constructor. Tasks must be held by shared_ptr (make_shared) before StartTask is called.

#include <memory>
#include <string>

#include "core/net/AsyncTask.h"

namespace bubble {

class AsyncTaskAdapter : public AsyncTask, public std::enable_shared_from_this<AsyncTaskAdapter> {
 public:
  explicit AsyncTaskAdapter(std::string url) : mUrl(std::move(url)) {}

  const std::string& url() const override { return mUrl; }
  const std::string& taskTag() const override { return taskTag_; }
  void SetTaskTag(std::string tag) { taskTag_ = std::move(tag); }
  int taskCountLimit() const override { return taskCountLimit_; }
  void SetTaskCountLimit(int limit) { taskCountLimit_ = limit; }
  float taskIdleTime() const override { return taskIdleTime_; }
  void SetTaskIdleTime(float seconds) { taskIdleTime_ = seconds; }
  const std::string& taskName() const override { return taskName_; }
  void SetTaskName(std::string name) { taskName_ = std::move(name); }
  std::shared_ptr<AsyncTask> duplicatedTask() const override { return duplicatedTask_; }
  void SetDuplicatedTask(std::shared_ptr<AsyncTask> task) override { duplicatedTask_ = std::move(task); }

  bool listenUpdate() const override { return listenUpdate_; }
  void SetListenUpdate(bool listen) override { listenUpdate_ = listen; }
  void OnTaskUpdate(bool) override {}
  engine::Routine DoTask() override = 0;
  void OnCancel(bool) override {}
  void OnClear(bool) override {}

  /// Hands the task to AsyncTaskScheduler::AddTask. Throws std::logic_error when the task is not
  /// held by a shared_ptr.
  void StartTask(bool unique);

 private:
  std::shared_ptr<AsyncTask> duplicatedTask_;
  bool listenUpdate_ = false;
  std::string taskTag_;
  int taskCountLimit_ = 0;
  float taskIdleTime_ = 0.f;
  std::string taskName_;
  const std::string mUrl;
};

}  // namespace bubble
