#pragma once
// Conversion between colours and hexadecimal colour texts.

#include <string>

#include "engine/Math.h"

namespace bubble {

class ColorUtil {
 public:
  /// "RRGGBB" in upper-case hexadecimal of the colour's 8-bit channels; alpha is not written.
  static std::string ColorToHex(const engine::Color& color);
  /// Reads "RRGGBB" or "AARRGGBB" after removing every "0x" and then every "#". Throws
  /// std::invalid_argument when fewer than 6 characters remain or a pair is not hexadecimal.
  static engine::Color HexToColor(const std::string& hex);
};

}  // namespace bubble
