#pragma once
// Frame timing as the game reads it. All values are in seconds.

#include <cstdint>

namespace engine {

struct FrameTime {
  static constexpr double kDefaultFixedStep = 1.0 / 60.0;

  double time = 0.0;               ///< scaled time since start, at the start of this frame
  double deltaTime = 0.0;          ///< scaled length of this frame
  double unscaledTime = 0.0;       ///< unscaled time since start
  double unscaledDeltaTime = 0.0;  ///< unscaled length of this frame
  double realtimeSinceStartup = 0.0;
  double fixedTime = 0.0;          ///< scaled time of the last fixed step
  double fixedDeltaTime = kDefaultFixedStep;
  double timeScale = 1.0;
  std::uint64_t frameCount = 0;    ///< frames begun so far; the first frame is 1
  std::uint64_t fixedStepCount = 0;
  bool inFixedStep = false;        ///< true while fixed updates run
};

}  // namespace engine
