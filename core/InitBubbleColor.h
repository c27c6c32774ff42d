#pragma once
// The colours of the first two launcher bubbles of a level; a colour below 1 means none.

#include <cstdint>

namespace bubble {

struct InitBubbleColor {
  std::int32_t color1 = 0;
  std::int32_t color2 = 0;
};

}  // namespace bubble
