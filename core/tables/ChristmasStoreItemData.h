#pragma once
// One slot of the Christmas snow shop: what a purchase gives (0 a coin, 1 a bomb, 2 a beam), the
// sale mark, the purchases allowed over the event (below 1: unlimited) and the snow price.

#include <cstdint>

namespace bubble {

struct ChristmasStoreItemData {
  std::int32_t item = 0;
  std::int32_t sale = 0;
  std::int32_t quantity = 0;
  std::int32_t snow = 0;
};

}  // namespace bubble
