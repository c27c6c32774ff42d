/*
 * Converts the JSON members of one table row into typed fields. The readers first ask Member for
 * the column and return early when it has no value, then check its type. A mismatch goes to
 * Refuse, which logs it, and the field is written just after the checks pass, so a refused column
 * does not stop the row.
 */
#include "core/tables/ExcelRow.h"

#include <cmath>
#include <limits>

#include "engine/Log.h"

namespace bubble {

ExcelRow::ExcelRow(std::string_view table, const nlohmann::json& row, std::size_t index)
    : table_(table), row_(row), index_(index) {}

// A JSON null counts as an absent column, so it leaves the default without a warning.
const nlohmann::json* ExcelRow::Member(std::string_view column) const {
  auto it = row_.find(column);
  if (it == row_.end() || it->is_null()) return nullptr;
  return &*it;
}

// Expects a column that Member has found, because at() throws on a missing key. The logged row is
// 1-based: index 0 is reported as row 1.
void ExcelRow::Refuse(std::string_view column, std::string_view expected) const {
  engine::Log::Warning("Table ", table_, ", row ", index_ + 1, " of the file: column \"", column, "\" is not ", expected,
                       " (", row_.at(std::string(column)).dump(), "); the default is kept");
}

void ExcelRow::Int(std::string_view column, std::int32_t& field) const {
  const nlohmann::json* value = Member(column);
  if (!value) return;
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  if (value->is_number_integer()) {
    // Unsigned and signed JSON integers both fit in 64 bits only when below 2^63.
    if (value->is_number_unsigned() && value->get<std::uint64_t>() > static_cast<std::uint64_t>(kMax))
      return Refuse(column, "a 32-bit integer");
    // The parser stores non-negative integers as unsigned, so 2147483648 is refused above, while
    // -2147483649 gets here and fails the lower bound.
    const auto wide = value->get<std::int64_t>();
    if (wide < kMin || wide > kMax) return Refuse(column, "a 32-bit integer");
    field = static_cast<std::int32_t>(wide);
    return;
  }
  if (value->is_number_float()) {
    // Spreadsheet exports sometimes write whole numbers as 3.0.
    const double d = value->get<double>();
    // 3.0 is stored as 3 and 3.5 is refused; the range is tested before the cast, since converting
    // a double outside the integer's range is undefined behaviour.
    if (std::isfinite(d) && std::floor(d) == d && d >= kMin && d <= kMax) {
      field = static_cast<std::int32_t>(d);
      return;
    }
  }
  Refuse(column, "a 32-bit integer");
}

void ExcelRow::Float(std::string_view column, float& field) const {
  const nlohmann::json* value = Member(column);
  if (!value) return;
  if (!value->is_number()) return Refuse(column, "a number");
  field = value->get<float>();
}

void ExcelRow::Text(std::string_view column, std::string& field) const {
  const nlohmann::json* value = Member(column);
  if (!value) return;
  if (!value->is_string()) return Refuse(column, "a text");
  field = value->get<std::string>();
}

}  // namespace bubble
