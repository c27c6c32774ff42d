#pragma once
// The older comma-separated level order table: treasure coins and level id by map position.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/common/OrderedMap.h"
#include "core/tables/ReadTable.h"

namespace bubble {

class ReadLevelOrderTable : public ReadTable {
 public:
  /// Column of the level id read into `levelOrder`; 0 unless set.
  static inline std::size_t order = 0;

  /// Reads the table at `path`; throws TableError on a field that is not a decimal integer.
  explicit ReadLevelOrderTable(std::string_view path);

  OrderedMap<std::int32_t, std::int32_t> levelGold{"levelGold"};
  OrderedMap<std::int32_t, std::int32_t> levelOrder{"levelOrder"};
};

}  // namespace bubble
