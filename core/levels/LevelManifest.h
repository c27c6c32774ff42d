#pragma once
// The level manifest asset: how many normal levels the campaign has.

#include <cstdint>

namespace bubble {

struct LevelManifest {
  std::int32_t totalLevelsCount = 0;  // number of normal levels
};

}  // namespace bubble
