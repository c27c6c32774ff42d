/*
 * Writes colours as hexadecimal text itself and leaves the reading to the engine's template
 * parser.
 */
#include "core/common/ColorUtil.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/TemplateFields.h"

namespace bubble {
namespace {

// Clamping first keeps the result in two hex digits; 0.5 scales to 127.5 and rounds up to 128.
int ToByte(float channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.f, 1.f) * 255.f)); }

}  // namespace

std::string ColorUtil::ColorToHex(const engine::Color& color) {
  char out[7];
  std::snprintf(out, sizeof out, "%02X%02X%02X", ToByte(color.r), ToByte(color.g), ToByte(color.b));
  return out;
}

engine::Color ColorUtil::HexToColor(const std::string& hex) { return engine::TemplateFields::ParseHexColor(hex); }

}  // namespace bubble
