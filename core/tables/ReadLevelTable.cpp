/*
 * Fills three maps from the data lines, all keyed by field 0: pass rate, difficulty and the pair
 * of launcher colours in fields 3 and 4.
 */
#include "core/tables/ReadLevelTable.h"

namespace bubble {

ReadLevelTable::ReadLevelTable(std::string_view resourcePath) : ReadTable(resourcePath) {
  for (std::size_t line = kFirstDataLine; line < dataArray.size(); ++line) {
    const std::int32_t key = Field(line, 0);
    levelPassRate.Set(key, Field(line, 1));
    levelDifficulty.Set(key, Field(line, 2));
    initBubbleColor.Set(key, InitBubbleColor{Field(line, 3), Field(line, 4)});
  }
}

}  // namespace bubble
