#pragma once
// Row and table of "Data_ObstacleTip": the pages of the obstacle catalogue and guide: description
// key, name key and icon.

#include <cstdint>
#include <memory>
#include <string>

#include "core/tables/ExcelData.h"
#include "core/tables/ExcelRow.h"

namespace bubble {

class ObstacleTipData : public ExcelData<ObstacleTipData> {
 public:
  static constexpr const char* kFileName = "Data_ObstacleTip";

  std::string TipKey;
  std::string TitleKey;
  std::string IconPath;

  ObstacleTipData();

  /// A new, empty row of this table.
  std::unique_ptr<ObstacleTipData> GetAloneData() const override;
  /// Reads the columns of one row of the table file.
  void ReadColumns(const ExcelRow& row);
};

}  // namespace bubble
