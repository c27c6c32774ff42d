/*
 * Turns JSON values into colours with float channels. ReadColor picks the form by JSON type: a
 * string goes through ParseHexColor, anything else is read by index as numbers.
 */
#include "engine/TemplateFields.h"

namespace engine::TemplateFields {
namespace {

void RemoveAll(std::string& text, const std::string& what) {
  // Searches from the start after each removal, so a match formed by the joined remains is removed
  // too.
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what)) text.erase(at, what.size());
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Needs two characters from `at` on, so callers check the length first; `original` serves the
// error message.
int HexByte(const std::string& text, std::size_t at, const std::string& original) {
  const int hi = HexDigit(text[at]), lo = HexDigit(text[at + 1]);
  if (hi < 0 || lo < 0) throw std::invalid_argument("Not a hexadecimal colour: " + original);
  return hi * 16 + lo;
}

}  // namespace

Color ParseHexColor(const std::string& hex) {
  std::string text = hex;
  RemoveAll(text, "0x");
  RemoveAll(text, "#");
  int alpha = 255;
  // Eight digits carry alpha in front: "80FF0000" gives alpha 128/255, and the rest reads as pure
  // red.
  if (text.size() == 8) {
    alpha = HexByte(text, 0, hex);
    text = text.substr(2);
  }
  if (text.size() < 6) throw std::invalid_argument("Not a hexadecimal colour: " + hex);
  return {HexByte(text, 0, hex) / 255.f, HexByte(text, 2, hex) / 255.f, HexByte(text, 4, hex) / 255.f, alpha / 255.f};
}

Color ReadColor(const nlohmann::json& f, const char* key, Color fallback) {
  if (!f.contains(key)) return fallback;
  const nlohmann::json& v = f.at(key);
  if (v.is_string()) return ParseHexColor(v.get<std::string>());
  // at() throws when one of the first three entries is missing; a missing fourth means opaque.
  return {v.at(0).get<float>(), v.at(1).get<float>(), v.at(2).get<float>(), v.size() > 3 ? v.at(3).get<float>() : 1.f};
}

}  // namespace engine::TemplateFields
