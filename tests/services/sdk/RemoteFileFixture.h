/*
 * Points the process-wide persistent data path at a fresh temporary folder for as long as the
 * object lives, so only one should exist at a time.
 */
#pragma once
// A throw-away user data folder for one test, where the stand-ins look for "remote_config.json".

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

#include "engine/AppFolders.h"
#include "services/sdk/LocalRemoteValues.h"

namespace bubble::test {

class RemoteFile {
 public:
  RemoteFile() {
    static std::atomic<int> serial{0};
    // The process id separates test runs going on in parallel, and the serial separates fixtures
    // within one process.
    folder_ = std::filesystem::temp_directory_path() /
              ("bubble_remote_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
    std::filesystem::create_directories(folder_);
    engine::AppFolders::SetPersistentDataPath(folder_);
  }
  ~RemoteFile() {
    engine::AppFolders::SetPersistentDataPath({});
    std::error_code ec;
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(folder_, ec);
  }
  RemoteFile(const RemoteFile&) = delete;
  RemoteFile& operator=(const RemoteFile&) = delete;

  void Write(std::string_view text) const {
    std::ofstream(folder_ / LocalRemoteValues::kFileName, std::ios::binary) << text;
  }

 private:
  std::filesystem::path folder_;
};

}  // namespace bubble::test
