#pragma once
// UTF-8 helpers for text layout: decoding code points and classifying scripts.
// Malformed bytes decode as U+FFFD one byte at a time, so no input reads past its end.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Utf8 {
 public:
  /// The code point starting at `pos`; advances `pos` past it.
  static char32_t Next(std::string_view text, std::size_t& pos);
  static std::vector<char32_t> Decode(std::string_view text);
  /// UTF-8 of code points; values above U+10FFFF become U+FFFD.
  static std::string Encode(const std::vector<char32_t>& codePoints);
  static std::size_t CodePointCount(std::string_view text);
  /// Ideographs, kana, hangul and full-width forms: laid out about one em wide.
  static bool IsWide(char32_t c);
  static bool IsArabic(char32_t c);
  /// Thai letters, vowel signs, tone marks and digits.
  static bool IsThai(char32_t c);
  static bool HasWide(std::string_view text);
  static bool HasArabic(std::string_view text);
  static bool HasThai(std::string_view text);
};

}  // namespace engine
