#pragma once
// Text digests and encodings built on published standards: HMAC-SHA256 (RFC 2104), MD5
// (RFC 1321) and URL-safe Base64 without padding (RFC 4648). Texts are taken as UTF-8 bytes.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace bubble {

class Cipher {
 public:
  static std::array<std::uint8_t, 32> HmacSha256(std::string_view keyStr, std::string_view valueStr);
  static std::array<std::uint8_t, 32> Sha256(std::string_view bytes);
  static std::string Base64EncodeUrlSafe(std::string_view source);
  template <std::size_t N>
  static std::string Base64EncodeUrlSafe(const std::array<std::uint8_t, N>& bytes) {
    return Base64EncodeUrlSafe(std::string_view(reinterpret_cast<const char*>(bytes.data()), N));
  }
  /// 32 lower-case hexadecimal digits; an empty text gives an empty text.
  static std::string EncryptMD5(std::string_view source);
};

}  // namespace bubble
