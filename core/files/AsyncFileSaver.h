#pragma once
// Writes a byte array to a file on a worker thread while a routine waits for it frame by frame.
// The bytes go to a temporary file beside the target that replaces the target only once it is
// complete, so a failed write never leaves a half-written file in place of a good one.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bubble {

class AsyncFileSaver {
 public:
  static constexpr const char* kSavingSuffix = ".saving";

  /// Creates the file's folder when it is named and missing, then starts the worker thread.
  AsyncFileSaver(std::string filePath, std::vector<std::uint8_t> dataToSave);

  /// True until the worker has finished writing (successfully or not).
  bool keepWaiting() const { return !mState->saved.load(std::memory_order_acquire); }
  /// After the wait: whether the file now holds the bytes, and why not.
  bool succeeded() const { return !keepWaiting() && mState->ok; }
  std::string error() const { return keepWaiting() ? std::string() : mState->error; }
  const std::string& path() const { return mState->path; }

  /// Saves in the background on the scheduler; then calls back with filePath, or with an empty
  /// text when the write failed (the failure is logged). Nothing happens while no scheduler runs.
  static void SaveFile(const std::string& filePath, std::vector<std::uint8_t> dataToSave,
                       std::function<void(const std::string&)> callback);

 private:
  // Shared with the worker, which may outlive the saver when the waiting routine is stopped.
  struct State {
    std::vector<std::uint8_t> data;
    std::string path;
    std::atomic<bool> saved{false};
    bool ok = false;
    std::string error;
  };
  std::shared_ptr<State> mState;
};

}  // namespace bubble
