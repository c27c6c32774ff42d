/*
 * Maps field 0 of each data line to its coins and to the level id in the column chosen by the
 * static `order`.
 */
#include "core/tables/ReadLevelOrderTable.h"

namespace bubble {

ReadLevelOrderTable::ReadLevelOrderTable(std::string_view resourcePath) : ReadTable(resourcePath) {
  for (std::size_t line = kFirstDataLine; line < dataArray.size(); ++line) {
    const std::int32_t key = Field(line, 0);
    levelGold.Set(key, Field(line, 1));
    // `order` must be set before construction; at 0 the key itself is stored.
    levelOrder.Set(key, Field(line, order));
  }
}

}  // namespace bubble
