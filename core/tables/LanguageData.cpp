/*
 * Reads the text rows of the interface languages and answers look-ups by language and by key.
 * ReadColumns records per row which language columns are absent, Text uses that record to fall
 * back to English, and BuildLanguageMap uses it to count the gaps it warns about. The key map is
 * built from the loaded rows, either explicitly after loading or on the first LanguageMap call.
 */
#include "core/tables/LanguageData.h"

#include "engine/Log.h"

namespace bubble {

LanguageData::LanguageData() : ExcelData(kFileName) {}

std::unique_ptr<LanguageData> LanguageData::GetAloneData() const { return std::make_unique<LanguageData>(); }

namespace {

// The text column of each language, in Language order.
constexpr const char* kColumns[kLanguageCount] = {"en", "ar", "de", "pt", "th", "cn"};
constexpr const char* kLanguageNames[kLanguageCount] = {"English", "Arabic", "German", "Portuguese", "Thai",
                                                        "simplified Chinese"};

}  // namespace

void LanguageData::ReadColumns(const ExcelRow& row) {
  missingColumns = 0;
  // A row lacking only "ar" (1) and "cn" (5) ends with bits 1 and 5 set, the value 34.
  for (int i = 0; i < kLanguageCount; ++i)
    if (!row.Has(kColumns[i])) missingColumns |= 1u << i;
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
  // Static, so the returned reference stays valid after the call.
  static const std::string kNone;
  const int index = static_cast<int>(language);
  // The range check comes before the shift, so an out-of-range language falls through to the empty
  // text. English is left out because it is the fallback itself.
  if (index > 0 && index < kLanguageCount && (missingColumns & (1u << index)) != 0) return en;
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
  // The flag is never cleared here: after loading rows again, call BuildLanguageMap directly or
  // the old map is returned.
  if (!languageMapBuilt) BuildLanguageMap();
  return languageMap;
}

void LanguageData::BuildLanguageMap() {
  languageMap.clear();
  int lacking[kLanguageCount] = {};
  for (const auto& [rowId, row] : dataMap)
    for (int i = 0; i < kLanguageCount; ++i) lacking[i] += (row.missingColumns >> i) & 1u;
  for (int i = 1; i < kLanguageCount; ++i) {
    if (lacking[i] == 0) continue;
    engine::Log::Warning("Table ", fileName, ": ", lacking[i], " of ", dataMap.size(), " rows have no \"",
                         kColumns[i], "\" column (", kLanguageNames[i], "); they show their English text");
  }
  for (const auto& [rowId, row] : dataMap) {
    // A repeated key would otherwise take every text after it down with it; the first row wins.
    if (!languageMap.TryAdd(row.name, row))
      engine::Log::Error("Table ", fileName, ": text key \"", row.name, "\" of row ", rowId,
                         " is there already; the first row is kept");
  }
  languageMapBuilt = true;
}

}  // namespace bubble
