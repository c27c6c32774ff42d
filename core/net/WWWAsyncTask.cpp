#include "core/net/WWWAsyncTask.h"

#include <cmath>
#include <stdexcept>

#include "engine/WebRequest.h"

namespace bubble {
namespace {
constexpr float kPercent = 100.f;
}

WWWAsyncTask::~WWWAsyncTask() = default;

void WWWAsyncTask::OnProgressChange(float, bool) {}

engine::Routine WWWAsyncTask::DoTask() {
  if (mWWW) throw std::logic_error("This task is already started, url=" + url());
  mWWW = std::make_shared<engine::WebRequest>(url());
  std::shared_ptr<engine::WebRequest> request = mWWW;
  request->Send();
  // The condition holds a plain pointer; `request` keeps the object alive. (g++ 12 may destroy
  // a lambda's captures twice inside a co_await expression.)
  auto* waited = request.get();
  co_await engine::WaitUntil([waited] { return waited->isDone(); });
  if (!mCanceled) co_await OnWWWDone(*request, request->error());
}

void WWWAsyncTask::OnTaskUpdate(bool isDuplicatedTask) {
  if (!mWWW) return;
  const float progress = mWWW->downloadProgress();
  if (std::floor(progress * kPercent) != std::floor(mProgress * kPercent)) {
    mProgress = progress;
    OnProgressChange(progress, isDuplicatedTask);
  }
}

void WWWAsyncTask::OnCancel(bool) {
  if (mWWW) mWWW->Abort();
  mWWW.reset();
  mCanceled = true;
}

void WWWAsyncTask::OnClear(bool) { mWWW.reset(); }

}  // namespace bubble
