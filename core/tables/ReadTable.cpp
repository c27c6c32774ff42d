/*
 * Loads a comma-separated text resource, splits it into lines and fields on construction, and
 * converts single fields to integers on request. Derived readers can therefore walk dataArray in
 * their own constructors, and a bad number surfaces only when its field is asked for.
 */
#include "core/tables/ReadTable.h"

#include <algorithm>
#include <charconv>

#include "core/tables/TableError.h"
#include "engine/Resources.h"

namespace bubble {

namespace {

// Keeps empty parts: "a,,b" gives "a", "" and "b". Empty text gives one empty part, so the result
// is never empty and front() on it is valid.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
    if (at == std::string::npos) return parts;
    start = at + 1;
  }
}

}  // namespace

ReadTable::ReadTable(std::string_view resourcePath) : path(resourcePath) {
  const std::string text = engine::Resources::Shared().LoadTextUncached(resourcePath);
  for (const std::string& line : Split(text, '\r')) {
    std::vector<std::string> fields = Split(line, ',');
    // Lines end in "\r\n": the line feed lands at the start of the next line's first field.
    std::erase(fields.front(), '\n');
    dataArray.push_back(std::move(fields));
  }
}

std::int32_t ReadTable::Field(std::size_t line, std::size_t index) const {
  const auto where = [&] { return path + ", line " + std::to_string(line + 1) + ", field " + std::to_string(index + 1); };
  if (line >= dataArray.size() || index >= dataArray[line].size()) throw TableError("Table " + where() + " is missing");
  const std::string& field = dataArray[line][index];
  std::int32_t value = 0;
  const char* end = field.data() + field.size();
  // from_chars stops at the first character that does not fit, so "12x" yields 12 with ptr short
  // of the end; a number too large for 32 bits sets ec.
  const auto [ptr, ec] = std::from_chars(field.data(), end, value);
  if (field.empty() || ec != std::errc() || ptr != end)
    throw TableError("Table " + where() + " is not a decimal integer: \"" + field + "\"");
  return value;
}

}  // namespace bubble
