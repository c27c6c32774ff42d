#pragma once
// Row and table of "Data_Homeland": donut prices and build times of the homeland components by
// level.

#include <cstdint>
#include <memory>
#include <string>

#include "core/common/OrderedMap.h"
#include "core/tables/ExcelData.h"
#include "core/tables/ExcelRow.h"

namespace bubble {

class HomelandData : public ExcelData<HomelandData> {
 public:
  static constexpr const char* kFileName = "Data_Homeland";

  std::int32_t Type = 0;
  std::int32_t Level = 0;
  std::int32_t Donuts = 0;
  std::int32_t Time = 0;
  std::int32_t Teach = 0;

  /// Prices and build times of one component, by the level that is built.
  struct ComponentData {
    OrderedMap<std::int32_t, std::int32_t> donuts{"Data_Homeland.donuts"};
    OrderedMap<std::int32_t, std::int32_t> time{"Data_Homeland.time"};
  };
  /// Built by InitDictionary: component (`Type`) -> its prices and times; a later row for the same
  /// component and level replaces an earlier one.
  OrderedMap<std::int32_t, ComponentData> componentDatas{"Data_Homeland.componentDatas"};

  HomelandData();

  /// A new, empty row of this table.
  std::unique_ptr<HomelandData> GetAloneData() const override;
  /// Reads the columns of one row of the table file.
  void ReadColumns(const ExcelRow& row);
  /// Rebuilds the derived maps from the loaded rows, in file order; run right after loading.
  void InitDictionary();
};

}  // namespace bubble
