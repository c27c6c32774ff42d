#include "core/common/ColorUtil.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace bubble {
namespace {

int ToByte(float channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.f, 1.f) * 255.f)); }

void RemoveAll(std::string& text, const std::string& what) {
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what)) text.erase(at, what.size());
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

int HexByte(const std::string& text, std::size_t at) {
  int hi = HexDigit(text[at]), lo = HexDigit(text[at + 1]);
  if (hi < 0 || lo < 0) throw std::invalid_argument("Not a hexadecimal colour: " + text);
  return hi * 16 + lo;
}

}  // namespace

std::string ColorUtil::ColorToHex(const engine::Color& color) {
  char out[7];
  std::snprintf(out, sizeof out, "%02X%02X%02X", ToByte(color.r), ToByte(color.g), ToByte(color.b));
  return out;
}

engine::Color ColorUtil::HexToColor(const std::string& hex) {
  std::string text = hex;
  RemoveAll(text, "0x");
  RemoveAll(text, "#");
  int alpha = 255;
  if (text.size() == 8) {
    alpha = HexByte(text, 0);
    text = text.substr(2);
  }
  if (text.size() < 6) throw std::invalid_argument("Not a hexadecimal colour: " + hex);
  return {HexByte(text, 0) / 255.f, HexByte(text, 2) / 255.f, HexByte(text, 4) / 255.f, alpha / 255.f};
}

}  // namespace bubble
