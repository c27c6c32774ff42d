#pragma once
// A throw-away assets folder for one test: files written into it are what the shared resource
// loader finds. Restores the default assets folder afterwards.

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

#include "engine/Resources.h"

namespace bubble::test {

class TempAssets {
 public:
  TempAssets() {
    static std::atomic<int> serial{0};
    root_ = std::filesystem::temp_directory_path() /
            ("bubble_assets_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
    std::filesystem::create_directories(root_);
    engine::Resources::Shared().SetRoot(root_);
  }
  ~TempAssets() {
    engine::Resources::Shared().SetRoot(engine::Resources::DefaultRoot("", nullptr));
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  TempAssets(const TempAssets&) = delete;
  TempAssets& operator=(const TempAssets&) = delete;

  /// Writes a file at a path relative to the folder, e.g. "Configs/Levels/3.json".
  void Write(std::string_view relative, std::string_view text) const {
    const auto path = root_ / std::filesystem::path(relative);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }

 private:
  std::filesystem::path root_;
};

}  // namespace bubble::test
