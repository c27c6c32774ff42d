#pragma once
// Row and table of "Data_ObstacleGuide": the launcher's obstacle guide lines by level id.

#include <cstdint>
#include <memory>
#include <string>

#include "core/tables/ExcelData.h"
#include "core/tables/ExcelRow.h"

namespace bubble {

class ObstacleGuideData : public ExcelData<ObstacleGuideData> {
 public:
  static constexpr const char* kFileName = "Data_ObstacleGuide";

  std::int32_t guideLineIndex = 0;

  ObstacleGuideData();

  /// A new, empty row of this table.
  std::unique_ptr<ObstacleGuideData> GetAloneData() const override;
  /// Reads the columns of one row of the table file.
  void ReadColumns(const ExcelRow& row);
};

}  // namespace bubble
