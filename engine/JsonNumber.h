#pragma once
// Whole numbers out of JSON that came from outside (files, saved texts, downloads, messages).
//
// A JSON number converts to an integer type only when it is a whole number the type can hold:
// a decimal with a fraction (3.9), one beyond the type's range (2^64, 1e30, -2.5 for an unsigned
// type) or not finite is refused, never cut or wrapped. A decimal without a fraction (3.0, as
// spreadsheet exports write them) is taken as its whole number. Converting such values with the
// JSON library's own get<int>() would be undefined behaviour for the out-of-range ones.

#include <cmath>
#include <concepts>
#include <cstdint>
#include <optional>
#include <utility>

namespace engine {

/// The whole number the value holds as T, or none (see above). Json is any nlohmann::basic_json.
template <std::integral T, class Json>
std::optional<T> JsonWholeNumber(const Json& value) {
  if (value.is_number_unsigned()) {
    const auto number = value.template get<std::uint64_t>();
    if (!std::in_range<T>(number)) return std::nullopt;
    return static_cast<T>(number);
  }
  if (value.is_number_integer()) {
    const auto number = value.template get<std::int64_t>();
    if (!std::in_range<T>(number)) return std::nullopt;
    return static_cast<T>(number);
  }
  if (!value.is_number_float()) return std::nullopt;
  const double number = value.template get<double>();
  // 2^63 itself is out of range of a signed 64-bit number: the bound is exclusive above.
  constexpr double kLimit = 9223372036854775808.0;
  if (!std::isfinite(number) || std::trunc(number) != number || number < -kLimit || number >= kLimit) {
    return std::nullopt;
  }
  const auto whole = static_cast<std::int64_t>(number);
  if (!std::in_range<T>(whole)) return std::nullopt;
  return static_cast<T>(whole);
}

}  // namespace engine
