#pragma once
// A world stepped at the fixed 1/60 s clock, a throw-away assets folder for animation files and
// a capture of the errors logged, for the interface-animation tests.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "tests/core/TempAssets.h"

namespace bubble::test {

inline constexpr double kFrame = 1.0 / 60.0;

class AnimationFixture : public ::testing::Test {
 protected:
  AnimationFixture() {
    engine::Log::SetSink([this](engine::LogLevel level, std::string_view text) {
      if (level == engine::LogLevel::Error) errors.emplace_back(text);
    });
  }
  ~AnimationFixture() override { engine::Log::SetSink({}); }

  void StepFrames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kFrame);
  }
  /// Writes "Layers/Animation/<name>.json".
  void WriteAnim(std::string_view name, std::string_view json) {
    assets.Write("Layers/Animation/" + std::string(name) + ".json", json);
  }
  engine::GameObject* Make(std::string name, engine::GameObject* parent = nullptr) {
    return world.CreateObject(std::move(name), parent);
  }

  TempAssets assets;
  engine::World world;
  std::vector<std::string> errors;
};

}  // namespace bubble::test
