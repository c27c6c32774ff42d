#pragma once
// The older comma-separated level table: pass rate, difficulty and first launcher colours by
// level.

#include <cstdint>
#include <string_view>

#include "core/common/OrderedMap.h"
#include "core/tables/InitBubbleColor.h"
#include "core/tables/ReadTable.h"

namespace bubble {

class ReadLevelTable : public ReadTable {
 public:
  /// Reads the table at `path`; throws TableError on a field that is not a decimal integer.
  explicit ReadLevelTable(std::string_view path);

  OrderedMap<std::int32_t, std::int32_t> levelDifficulty{"levelDifficulty"};
  OrderedMap<std::int32_t, std::int32_t> levelPassRate{"levelPassRate"};
  OrderedMap<std::int32_t, InitBubbleColor> initBubbleColor{"initBubbleColor"};
};

}  // namespace bubble
