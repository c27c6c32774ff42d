/*
 * Reads number texts without throwing: a text that does not read comes back as an empty optional,
 * and the caller decides what that means. A time value is trimmed once, then split or scaled, and
 * each numeric part goes through the same strict decimal reader.
 */
#include "ui/animation/AnimationNumbers.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace bubble {

std::string_view AnimationNumbers::Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\f\v";
  std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  std::size_t last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

std::optional<float> AnimationNumbers::ReadDecimal(std::string_view text) {
  bool negative = false;
  // The sign is taken off here because from_chars accepts no leading plus. Only one is removed, so
  // "+-5" does not read.
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // from_chars would take "inf" and "nan"; content numbers are plain decimals.
  if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.'))
    return std::nullopt;
  float value = 0.f;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return negative ? -value : value;
}

std::optional<float> AnimationNumbers::ReadTimeValue(std::string_view text) {
  text = Trim(text);
  if (text.empty()) return 0.f;
  // The search starts at index 1 so that a leading minus stays a sign: "-12" is -12, while "-1-12"
  // is -1 × 24 + 12 = -12 too.
  if (std::size_t split = text.find(TIME_SPLITOR, 1); split != std::string_view::npos) {
    auto seconds = ReadDecimal(text.substr(0, split));
    auto frames = ReadDecimal(text.substr(split + 1));
    if (!seconds || !frames) return std::nullopt;
    return *seconds * kFramesPerTimeSecond + *frames;
  }
  if (text.back() == '%') {
    auto percent = ReadDecimal(text.substr(0, text.size() - 1));
    if (!percent) return std::nullopt;
    return *percent / 100.f;
  }
  return ReadDecimal(text);
}

}  // namespace bubble
