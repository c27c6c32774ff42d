/*
 * Gives each derived test an empty folder of its own as the assets root and sorts the log lines by
 * level into three lists. SetUp makes the folder, moves the shared root to it and takes over the
 * log; the test then writes its files before loading them. TearDown gives back the log and the
 * root before it deletes the folder.
 */
#pragma once
// Test fixture: a throw-away assets folder for table files, with the log captured.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace bubble::testing {

class TableFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Process id, suite and test name together keep tests that run in parallel processes out of
    // each other's folders.
    dir = std::filesystem::temp_directory_path() /
          ("bubble_tables_" + std::to_string(::getpid()) + "_" + info->test_suite_name() + "_" + info->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "Excel2Json");
    savedRoot = engine::Resources::Shared().root();
    engine::Resources::Shared().SetRoot(dir);
    // The sink holds this fixture's address, so TearDown must remove it before the fixture dies.
    // Levels other than Info and Warning count as errors.
    engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
      (level == engine::LogLevel::Info ? infos : level == engine::LogLevel::Warning ? warnings : errors)
          .emplace_back(line);
    });
  }

  void TearDown() override {
    engine::Log::SetSink({});
    engine::Resources::Shared().SetRoot(savedRoot);
    std::filesystem::remove_all(dir);
  }

  /// Writes "Excel2Json/<name>.json".
  void WriteTable(const std::string& name, const std::string& text) { Write("Excel2Json/" + name + ".json", text); }
  void Write(const std::string& path, const std::string& text) {
    // An output stream does not create missing folders, so they are made first.
    std::filesystem::create_directories((dir / path).parent_path());
    std::ofstream(dir / path, std::ios::binary) << text;
  }

  static bool AnyContains(const std::vector<std::string>& lines, const std::string& part) {
    for (const auto& line : lines)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  std::filesystem::path dir;
  std::filesystem::path savedRoot;
  std::vector<std::string> infos, warnings, errors;
};

}  // namespace bubble::testing
