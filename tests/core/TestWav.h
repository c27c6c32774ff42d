#pragma once
// Bytes of a silent 16-bit mono WAV file of a given length, for tests that need sound clips.

#include <cstdint>
#include <string>

namespace bubble::test {

inline std::string SilentWav(double seconds) {
  constexpr std::uint32_t kRate = 8000;  // samples per second
  const auto samples = static_cast<std::uint32_t>(seconds * kRate);
  std::string b = "RIFF";
  auto put32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  auto put16 = [&](std::uint16_t v) {
    b += static_cast<char>(v & 0xFF);
    b += static_cast<char>(v >> 8);
  };
  put32(36 + samples * 2);
  b += "WAVEfmt ";
  put32(16);
  put16(1);           // PCM
  put16(1);           // mono
  put32(kRate);
  put32(kRate * 2);   // bytes per second
  put16(2);           // bytes per frame
  put16(16);          // bits per sample
  b += "data";
  put32(samples * 2);
  b.append(samples * 2, '\0');
  return b;
}

}  // namespace bubble::test
