#include "core/tables/LanguageData.h"

#include "engine/Log.h"

namespace bubble {

LanguageData::LanguageData() : ExcelData(kFileName) {}

std::unique_ptr<LanguageData> LanguageData::GetAloneData() const { return std::make_unique<LanguageData>(); }

void LanguageData::ReadColumns(const ExcelRow& row) {
  row.Text("name", name);
  row.Text("description", description);
  row.Int("type", type);
  row.Text("en", en);
  row.Text("ar", ar);
  row.Text("de", de);
  row.Text("pt", pt);
  row.Text("th", th);
  row.Text("cn", cn);
}

const std::string& LanguageData::Text(Language language) const {
  static const std::string kNone;
  switch (language) {
    case Language::English: return en;
    case Language::Arabic: return ar;
    case Language::German: return de;
    case Language::Portuguese: return pt;
    case Language::Thai: return th;
    case Language::ChineseSimplified: return cn;
  }
  return kNone;
}

const OrderedMap<std::string, LanguageData>& LanguageData::LanguageMap() {
  if (!languageMapBuilt) BuildLanguageMap();
  return languageMap;
}

void LanguageData::BuildLanguageMap() {
  languageMap.clear();
  for (const auto& [rowId, row] : dataMap) {
    // A repeated key would otherwise take every text after it down with it; the first row wins.
    if (!languageMap.TryAdd(row.name, row))
      engine::Log::Error("Table ", fileName, ": text key \"", row.name, "\" of row ", rowId,
                         " is there already; the first row is kept");
  }
  languageMapBuilt = true;
}

}  // namespace bubble
