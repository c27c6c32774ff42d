/*
 * Saves bytes on a detached thread and lets a routine pick up the outcome. SaveFile starts
 * SaveAndReport on the scheduler, which creates the saver, polls keepWaiting and then calls back.
 * Saver and thread share one State: the constructor fills it before the thread starts, the thread
 * sets the outcome, and `saved` tells the waiting side that it may read it.
 */
#include "core/files/AsyncFileSaver.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <thread>

#include "core/files/MyFileUtils.h"
#include "core/net/AsyncTaskScheduler.h"
#include "engine/Log.h"

namespace bubble {
namespace {

engine::Routine SaveAndReport(std::string filePath, std::vector<std::uint8_t> data,
                              std::function<void(const std::string&)> callback) {
  auto saver = std::make_shared<AsyncFileSaver>(filePath, std::move(data));
  // The condition holds a plain pointer; `saver` keeps the object alive. (g++ 12 may destroy
  // a lambda's captures twice inside a co_await expression.)
  auto* waited = saver.get();
  co_await engine::WaitUntil([waited] { return !waited->keepWaiting(); });
  if (!saver->succeeded()) engine::Log::Error("AsyncFileSaver: cannot save ", filePath, ": ", saver->error());
  if (callback) callback(saver->succeeded() ? filePath : std::string());
}

}  // namespace

AsyncFileSaver::AsyncFileSaver(std::string filePath, std::vector<std::uint8_t> dataToSave)
    : mState(std::make_shared<State>()) {
  mState->data = std::move(dataToSave);
  mState->path = std::move(filePath);
  const std::string folder = MyFileUtils::GetDirectoryName(mState->path);
  if (!folder.empty()) MyFileUtils::MakePath(folder);
  // Captures the shared state and not `this`, so the thread can finish after the saver is gone.
  std::thread([state = mState] {
    const std::string saving = state->path + kSavingSuffix;
    {
      std::ofstream out(saving, std::ios::binary | std::ios::trunc);
      out.write(reinterpret_cast<const char*>(state->data.data()), static_cast<std::streamsize>(state->data.size()));
      // Closing first pushes out buffered bytes, so the check below also sees errors that show up
      // only then.
      out.close();
      if (!out) state->error = "cannot write " + saving + ": " + std::strerror(errno);
    }
    std::error_code error;
    if (state->error.empty()) {
      std::filesystem::rename(saving, state->path, error);
      if (error) state->error = "cannot replace the file: " + error.message();
    }
    if (!state->error.empty()) std::filesystem::remove(saving, error);
    state->ok = state->error.empty();
    // Must stay last: the release store pairs with the acquire load in keepWaiting, making ok and
    // error visible to whoever sees true.
    state->saved.store(true, std::memory_order_release);
  }).detach();
}

void AsyncFileSaver::SaveFile(const std::string& filePath, std::vector<std::uint8_t> dataToSave,
                              std::function<void(const std::string&)> callback) {
  AsyncTaskScheduler::StartCoroutineStatic(SaveAndReport(filePath, std::move(dataToSave), std::move(callback)));
}

}  // namespace bubble
