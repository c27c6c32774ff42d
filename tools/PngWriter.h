#pragma once
// Encodes an 8-bit RGBA image as PNG bytes (zlib deflate, no filtering, no metadata), so that
// the same pixels always give the same file.

#include <cstdint>
#include <vector>

namespace tools {

class PngWriter {
 public:
  /// The PNG file of `rgba` (rows top to bottom, 4 bytes per pixel); empty when the size
  /// does not match or compression fails.
  static std::vector<std::uint8_t> Encode(int width, int height, const std::vector<std::uint8_t>& rgba);
};

}  // namespace tools
