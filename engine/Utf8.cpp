/*
 * Reads and writes UTF-8 by hand. Next is the one decoder: Decode, CodePointCount and the Has
 * functions walk the text through it, so they agree on where each code point starts and how
 * malformed bytes count. The Is functions are plain range tests on a decoded value.
 */
#include "engine/Utf8.h"

namespace engine {

// The caller must keep pos below s.size(), since the first byte is read unchecked. Each call moves
// pos by at least one byte, which is what ends the callers' loops.
char32_t Utf8::Next(std::string_view s, std::size_t& pos) {
  constexpr char32_t kReplacement = 0xFFFD;
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  unsigned char b0 = byte(pos);
  if (b0 < 0x80) {
    ++pos;
    return b0;
  }
  int extra = (b0 >> 5) == 0x6 ? 1 : (b0 >> 4) == 0xE ? 2 : (b0 >> 3) == 0x1E ? 3 : -1;
  if (extra < 0 || pos + static_cast<std::size_t>(extra) >= s.size()) {
    ++pos;
    return kReplacement;
  }
  // Drops the length marker: for E2 82 AC extra is 2, E2 & 0x0F leaves 2, and two shifts by 6 bits
  // give U+20AC.
  char32_t cp = b0 & (0x3F >> extra);
  for (int i = 1; i <= extra; ++i) {
    unsigned char b = byte(pos + static_cast<std::size_t>(i));
    if ((b & 0xC0) != 0x80) {
      // Only the first byte is given up, so E2 41 42 yields U+FFFD, then A and B.
      ++pos;
      return kReplacement;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  pos += static_cast<std::size_t>(extra) + 1;
  return cp;
}

std::vector<char32_t> Utf8::Decode(std::string_view text) {
  std::vector<char32_t> out;
  for (std::size_t pos = 0; pos < text.size();) out.push_back(Next(text, pos));
  return out;
}

std::string Utf8::Encode(const std::vector<char32_t>& codePoints) {
  std::string out;
  for (char32_t c : codePoints) {
    if (c > 0x10FFFF) c = 0xFFFD;
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      // U+00E9, for example, becomes C3 A9.
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::size_t Utf8::CodePointCount(std::string_view text) {
  std::size_t n = 0;
  for (std::size_t pos = 0; pos < text.size(); ++n) Next(text, pos);
  return n;
}

bool Utf8::IsWide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
         (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

// The last two ranges are presentation forms, so text already shaped into them counts too.
bool Utf8::IsArabic(char32_t c) {
  return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08FF) ||
         (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

bool Utf8::IsThai(char32_t c) { return c >= 0x0E00 && c <= 0x0E7F; }

// Stops at the first hit. Empty text gives false, and malformed bytes never match, since U+FFFD
// lies outside the ranges.
bool Utf8::HasWide(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();)
    if (IsWide(Next(text, pos))) return true;
  return false;
}

bool Utf8::HasArabic(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();)
    if (IsArabic(Next(text, pos))) return true;
  return false;
}

bool Utf8::HasThai(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();)
    if (IsThai(Next(text, pos))) return true;
  return false;
}

}  // namespace engine
