/*
 * Turns each line after the headers into one entry, keyed by field 0 with fields 1 to 4 as its
 * rewards.
 */
#include "core/tables/ReadDailyRewardTable.h"

namespace bubble {

ReadDailyRewardTable::ReadDailyRewardTable(std::string_view resourcePath) : ReadTable(resourcePath) {
  for (std::size_t line = kFirstDataLine; line < dataArray.size(); ++line)
    dailyReward.Set(Field(line, 0), DailyRewardType{Field(line, 1), Field(line, 2), Field(line, 3), Field(line, 4)});
}

}  // namespace bubble
