#pragma once
// Row and table of "Data_HomelandRole": hire price, hire length, cool-down and unlock tier of the
// homeland characters (id 1 Fox, 2 Hedgehog, 3 Dog).

#include <cstdint>
#include <memory>
#include <string>

#include "core/common/OrderedMap.h"
#include "core/tables/ExcelData.h"
#include "core/tables/ExcelRow.h"

namespace bubble {

class HomelandRolesData : public ExcelData<HomelandRolesData> {
 public:
  static constexpr const char* kFileName = "Data_HomelandRole";

  std::int32_t Donuts = 0;
  std::int32_t Time = 0;
  std::int32_t Interval = 0;
  std::int32_t Unlock = 0;

  /// Built by InitDictionary, keyed by role (row id - 1).
  OrderedMap<std::int32_t, std::int32_t> roleCost{"Data_HomelandRole.roleCost"};
  OrderedMap<std::int32_t, std::int32_t> roleTime{"Data_HomelandRole.roleTime"};
  OrderedMap<std::int32_t, std::int32_t> roleInterval{"Data_HomelandRole.roleInterval"};
  OrderedMap<std::int32_t, std::int32_t> roleUnlock{"Data_HomelandRole.roleUnlock"};

  HomelandRolesData();

  /// A new, empty row of this table.
  std::unique_ptr<HomelandRolesData> GetAloneData() const override;
  /// Reads the columns of one row of the table file.
  void ReadColumns(const ExcelRow& row);
  /// Rebuilds the derived maps from the loaded rows, in file order; run right after loading.
  void InitDictionary();
};

}  // namespace bubble
