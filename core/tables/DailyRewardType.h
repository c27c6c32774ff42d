#pragma once
// The two rewards of one day of the daily reward: kind and amount of each.

#include <cstdint>

namespace bubble {

struct DailyRewardType {
  std::int32_t type1 = 0;
  std::int32_t num1 = 0;
  std::int32_t type2 = 0;
  std::int32_t num2 = 0;
};

}  // namespace bubble
