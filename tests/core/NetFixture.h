#pragma once
// A world with a running task scheduler, a loopback web server and a throw-away folder, for
// tests of downloads. Transfers run on worker threads, so waits step frames in real time up to a
// generous limit (a hang fails the test instead of blocking the run).

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>

#include "core/AsyncTaskScheduler.h"
#include "engine/World.h"
#include "tests/engine/LoopbackHttpServer.h"

namespace bubble::test {

class NetFixture : public ::testing::Test {
 protected:
  NetFixture() {
    static std::atomic<int> serial{0};
    folder = std::filesystem::temp_directory_path() /
             ("bubble_net_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
    std::filesystem::create_directories(folder);
    AsyncTaskScheduler::NotifyApplicationIsLaunching();
  }
  ~NetFixture() override {
    std::error_code error;
    std::filesystem::remove_all(folder, error);
  }

  /// Steps frames until the condition holds; false after the limit.
  bool StepUntil(const std::function<bool()>& condition) {
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition()) {
      if (std::chrono::steady_clock::now() > limit) return false;
      world.Step(1.0 / 60.0);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(1.0 / 60.0);
  }
  static std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  }

  engine::testing::LoopbackHttpServer server;
  std::filesystem::path folder;
  engine::World world;  // after the server: requests in flight end before it stops
};

}  // namespace bubble::test
