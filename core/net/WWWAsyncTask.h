#pragma once
// The shape of WebAsyncTask for plain GETs with no settings: a task keyed by the address that
// fetches it, reports progress by whole percent and hands the finished request to its subclass.

#include <memory>
#include <string>

#include "core/net/AsyncTaskAdapter.h"

namespace engine {
class WebRequest;
}

namespace bubble {

class WWWAsyncTask : public AsyncTaskAdapter {
 public:
  explicit WWWAsyncTask(std::string url) : AsyncTaskAdapter(std::move(url)) {}
  ~WWWAsyncTask() override;

  bool Canceled() const { return mCanceled; }

  void OnTaskUpdate(bool isDuplicatedTask) override;
  engine::Routine DoTask() override;
  void OnCancel(bool isDuplicatedTask) override;
  void OnClear(bool isDuplicatedTask) override;

 protected:
  virtual void OnProgressChange(float progress, bool isDuplicatedTask);
  /// The finished request; error is empty on success.
  virtual engine::Routine OnWWWDone(engine::WebRequest& loader, std::string error) = 0;

  std::shared_ptr<engine::WebRequest> mWWW;
  float mProgress = 0.f;
  bool mCanceled = false;
};

}  // namespace bubble
