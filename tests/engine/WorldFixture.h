#pragma once
// A world stepped with the fixed 1/60 s clock the tests use.

#include "engine/World.h"

namespace engine::testing {

inline constexpr double kFrame = 1.0 / 60.0;

class WorldFixture {
 protected:
  void StepFrames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kFrame);
  }
  World world;
};

}  // namespace engine::testing
