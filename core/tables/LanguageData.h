#pragma once
// Row and table of "Data_Language": the text of every key in the six interface languages, with
// the map from key to row that text look-up uses.

#include <cstdint>
#include <memory>
#include <string>

#include "core/common/OrderedMap.h"
#include "core/tables/ExcelData.h"
#include "core/tables/ExcelRow.h"
#include "core/texts/Language.h"

namespace bubble {

class LanguageData : public ExcelData<LanguageData> {
 public:
  static constexpr const char* kFileName = "Data_Language";

  std::string name;
  std::string description;
  std::int32_t type = 0;
  std::string en;
  std::string ar;
  std::string de;
  std::string pt;
  std::string th;
  std::string cn;

  LanguageData();

  /// A new, empty row of this table.
  std::unique_ptr<LanguageData> GetAloneData() const override;
  /// Reads the columns of one row of the table file.
  void ReadColumns(const ExcelRow& row);

  /// The text of this row in a language; the English text when the row has no column for the
  /// language (BuildLanguageMap warns once per language); empty for a value outside the six.
  const std::string& Text(Language language) const;

  /// The rows by text key; built from the loaded rows on first use unless built already.
  const OrderedMap<std::string, LanguageData>& LanguageMap();
  /// Rebuilds the map by key from the loaded rows; run right after loading. A key that appears
  /// twice is logged as an error and its first row kept. A language column that rows lack is
  /// named in one warning (with the number of rows), and those rows show English in it.
  void BuildLanguageMap();

 private:
  // Bit n set: the row has no column for Language n.
  std::uint32_t missingColumns = 0;
  OrderedMap<std::string, LanguageData> languageMap{"Data_Language text keys"};
  bool languageMapBuilt = false;
};

}  // namespace bubble
