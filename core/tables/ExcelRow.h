#pragma once
// One row object of a design table file, read column by column into the fields of a row class.
//
// A column the row lacks leaves its field as it is (the class default). A column of the wrong JSON
// type, or an integer outside 32 bits, is logged as a warning naming the table, the row and the
// column, and also leaves the field as it is; members that match no column are ignored.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace bubble {

class ExcelRow {
 public:
  /// `row` must outlive this reader; `index` is the row's 0-based position in the file, for messages.
  ExcelRow(std::string_view table, const nlohmann::json& row, std::size_t index);

  /// An integer column; a JSON number with a fraction is refused.
  void Int(std::string_view column, std::int32_t& field) const;
  /// A decimal column; any JSON number.
  void Float(std::string_view column, float& field) const;
  /// A text column; a JSON string.
  void Text(std::string_view column, std::string& field) const;
  /// Whether the row has the column with a value (not null).
  bool Has(std::string_view column) const { return Member(column) != nullptr; }

 private:
  const nlohmann::json* Member(std::string_view column) const;
  void Refuse(std::string_view column, std::string_view expected) const;

  std::string_view table_;
  const nlohmann::json& row_;
  std::size_t index_;
};

}  // namespace bubble
