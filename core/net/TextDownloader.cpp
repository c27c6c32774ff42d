#include "core/net/TextDownloader.h"

#include <memory>

#include "core/net/AsyncTaskScheduler.h"
#include "engine/Log.h"
#include "engine/WebRequest.h"

namespace bubble {
namespace {

engine::Routine Fetch(std::string url, std::function<void(std::optional<std::string>)> callback, int timeout) {
  auto request = std::make_shared<engine::WebRequest>(url);
  request->SetTimeout(timeout);
  request->Send();
  // The condition holds a plain pointer; `request` keeps the object alive. (g++ 12 may destroy
  // a lambda's captures twice inside a co_await expression.)
  auto* waited = request.get();
  co_await engine::WaitUntil([waited] { return waited->isDone(); });
  std::optional<std::string> text;
  if (request->isHttpError() || request->isNetworkError()) {
    engine::Log::Warning("TextDownloader: ", url, " failed: ", request->error());
  } else {
    text = request->text();
    if (TextDownloader::sDbg) engine::Log::Info("TextDownloader: ", url, " gave ", text->size(), " bytes");
  }
  if (callback) callback(std::move(text));
}

}  // namespace

void TextDownloader::DownloadText(const std::string& url, std::function<void(std::optional<std::string>)> callback,
                                  int timeout) {
  AsyncTaskScheduler::StartCoroutineStatic(Fetch(url, std::move(callback), timeout));
}

}  // namespace bubble
