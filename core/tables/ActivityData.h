#pragma once
// Row and table of "Data_Activity": the table-driven timed offers: start date, open window, cool-
// down and value (row 1 is the skill-upgrade discount).

#include <cstdint>
#include <memory>
#include <string>

#include "core/tables/ExcelData.h"
#include "core/tables/ExcelRow.h"

namespace bubble {

class ActivityData : public ExcelData<ActivityData> {
 public:
  static constexpr const char* kFileName = "Data_Activity";

  std::string Start_Time;
  std::int32_t Duration_Type = 0;
  std::int32_t Duration = 0;
  std::int32_t CD_Type = 0;
  std::int32_t CD = 0;
  std::int32_t Type = 0;
  std::int32_t Value = 0;

  ActivityData();

  /// A new, empty row of this table.
  std::unique_ptr<ActivityData> GetAloneData() const override;
  /// Reads the columns of one row of the table file.
  void ReadColumns(const ExcelRow& row);
};

}  // namespace bubble
