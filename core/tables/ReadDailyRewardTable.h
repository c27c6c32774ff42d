#pragma once
// The older comma-separated daily reward table: the two rewards of each day.

#include <cstdint>
#include <string_view>

#include "core/common/OrderedMap.h"
#include "core/tables/DailyRewardType.h"
#include "core/tables/ReadTable.h"

namespace bubble {

class ReadDailyRewardTable : public ReadTable {
 public:
  /// Reads the table at `path`; throws TableError on a field that is not a decimal integer.
  explicit ReadDailyRewardTable(std::string_view path);

  OrderedMap<std::int32_t, DailyRewardType> dailyReward{"dailyReward"};
};

}  // namespace bubble
