#pragma once
// The base of a task that sends one HTTP request (engine::WebRequest), reports progress while it
// runs and hands the finished request to its subclass. Keyed by the address, so requests for one
// address share one transfer. Set timeout and postData before the task starts.

#include <cstdint>
#include <memory>
#include <string>

#include "core/net/AsyncTaskAdapter.h"

namespace engine {
class WebRequest;
}

namespace bubble {

class WebAsyncTask : public AsyncTaskAdapter {
 public:
  explicit WebAsyncTask(std::string url) : AsyncTaskAdapter(std::move(url)) {}
  ~WebAsyncTask() override;

  /// Request time-out in seconds; 0 means none.
  int timeout = 0;
  /// Body of a POST (form-encoded); empty means GET.
  std::string postData;
  /// Largest response body taken, in bytes; 0 means the request's default (see engine::WebRequest:
  /// 256 MiB for a file). A larger body fails the request.
  std::uint64_t maxBytes = 0;

  bool canceled() const { return mCanceled; }
  /// The request in flight; null before the task runs and after it is cleared.
  const engine::WebRequest* webRequest() const { return mWebReq.get(); }

  void OnTaskUpdate(bool isDuplicatedTask) override;
  engine::Routine DoTask() override;
  void OnCancel(bool isDuplicatedTask) override;
  void OnClear(bool isDuplicatedTask) override;

 protected:
  /// Called at most once per whole percent of progress, with the exact fraction.
  virtual void OnProgressChange(float progress, bool isDuplicatedTask);
  virtual std::shared_ptr<engine::WebRequest> CreateRequest(const std::string& url, const std::string& postData);
  /// The finished request; error is empty on success.
  virtual engine::Routine OnWebDone(engine::WebRequest& loader, std::string error) = 0;

  std::shared_ptr<engine::WebRequest> mWebReq;
  double mStartTime = 0.0;
  float mProgress = 0.f;
  bool mCanceled = false;
};

}  // namespace bubble
