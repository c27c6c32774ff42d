#pragma once
// The first two launcher colours of a level, as the level table gives them.

#include <cstdint>

namespace bubble {

struct InitBubbleColor {
  std::int32_t color1 = 0;  // colour number of the first launcher bubble; below 1: none
  std::int32_t color2 = 0;  // colour number of the second launcher bubble
};

}  // namespace bubble
