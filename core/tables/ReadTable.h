#pragma once
// The older comma-separated table reader: one row per carriage-return line, one text field per
// comma. Kept for the readers below it; nothing at start-up builds one.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bubble {

class ReadTable {
 public:
  /// Reads and splits the text resource at `path` at once; throws engine::ResourceError when it
  /// is missing.
  explicit ReadTable(std::string_view path);
  virtual ~ReadTable() = default;

  const std::vector<std::vector<std::string>>& DataArray() const { return dataArray; }

 protected:
  /// Lines before this index are headers.
  static constexpr std::size_t kFirstDataLine = 3;

  /// Field `index` of line `line` as a decimal integer; throws TableError naming the table, line
  /// and field when it is absent or not a number.
  std::int32_t Field(std::size_t line, std::size_t index) const;

  std::string path;
  std::vector<std::vector<std::string>> dataArray;
};

}  // namespace bubble
