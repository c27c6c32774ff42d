#include "core/net/WebAsyncTask.h"

#include <cmath>
#include <stdexcept>

#include "engine/WebRequest.h"
#include "engine/World.h"

namespace bubble {
namespace {
constexpr float kPercent = 100.f;

const char* Flag(bool value) { return value ? "True" : "False"; }
}  // namespace

WebAsyncTask::~WebAsyncTask() = default;

void WebAsyncTask::OnProgressChange(float, bool) {}

std::shared_ptr<engine::WebRequest> WebAsyncTask::CreateRequest(const std::string& url, const std::string& body) {
  auto request = std::make_shared<engine::WebRequest>(url);
  if (!body.empty()) request->SetPostData(body);
  return request;
}

engine::Routine WebAsyncTask::DoTask() {
  if (mWebReq) throw std::logic_error("This task is already started, url=" + url());
  mWebReq = CreateRequest(url(), postData);
  mWebReq->SetTimeout(timeout);
  mWebReq->SetMaxBytes(maxBytes);
  if (engine::World* world = engine::World::Current()) mStartTime = world->time().realtimeSinceStartup;
  // A local reference: a cancel may let go of mWebReq during the wait.
  std::shared_ptr<engine::WebRequest> request = mWebReq;
  request->Send();
  // The condition holds a plain pointer; `request` keeps the object alive. (g++ 12 may destroy
  // a lambda's captures twice inside a co_await expression.)
  auto* waited = request.get();
  co_await engine::WaitUntil([waited] { return waited->isDone(); });

  std::string error;
  if (request->isHttpError() || request->isNetworkError()) {
    error = request->error();
    if (error.empty())
      error = std::string("[WebAsyncTask]HttpError=") + Flag(request->isHttpError()) +
              " NetworkError=" + Flag(request->isNetworkError());
  }
  if (!mCanceled) co_await OnWebDone(*request, std::move(error));
}

void WebAsyncTask::OnTaskUpdate(bool isDuplicatedTask) {
  if (!mWebReq) return;
  // Upload progress only means something for a request that sends a body.
  const float progress = mWebReq->isPost() ? mWebReq->uploadProgress() : mWebReq->downloadProgress();
  if (std::floor(progress * kPercent) != std::floor(mProgress * kPercent)) {
    mProgress = progress;
    OnProgressChange(progress, isDuplicatedTask);
  }
}

void WebAsyncTask::OnCancel(bool) {
  if (mWebReq) mWebReq->Abort();
  mWebReq.reset();
  mCanceled = true;
}

void WebAsyncTask::OnClear(bool) { mWebReq.reset(); }

}  // namespace bubble
