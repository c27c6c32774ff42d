#pragma once
// Encodes float samples as a 16-bit PCM WAV file (RIFF, little-endian, 44-byte header).
// Header-only so that tests can check the format without linking the tool.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace tools {

class WavWriter {
 public:
  static constexpr int kHeaderBytes = 44;
  static constexpr int kBitsPerSample = 16;

  /// The WAV file of interleaved `samples` in [-1, 1] (values outside are clipped); empty
  /// when the rate or channel count is not positive or the sample count does not fill
  /// whole frames.
  static std::vector<std::uint8_t> Encode(const std::vector<float>& samples, int sampleRate, int channels = 1) {
    if (sampleRate <= 0 || channels <= 0 || samples.size() % static_cast<std::size_t>(channels) != 0) return {};
    const std::uint32_t bytesPerFrame = static_cast<std::uint32_t>(channels) * (kBitsPerSample / 8);
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size()) * (kBitsPerSample / 8);

    std::vector<std::uint8_t> out;
    out.reserve(kHeaderBytes + dataBytes);
    PutTag(out, "RIFF");
    Put32(out, 36 + dataBytes);  // everything after this field
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);  // size of the plain PCM format block
    Put16(out, 1);   // PCM
    Put16(out, static_cast<std::uint16_t>(channels));
    Put32(out, static_cast<std::uint32_t>(sampleRate));
    Put32(out, static_cast<std::uint32_t>(sampleRate) * bytesPerFrame);
    Put16(out, static_cast<std::uint16_t>(bytesPerFrame));
    Put16(out, kBitsPerSample);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (float s : samples) {
      const float clipped = std::isnan(s) ? 0.f : std::clamp(s, -1.f, 1.f);
      Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(clipped * 32767.f))));
    }
    return out;
  }

 private:
  static void PutTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) { out.insert(out.end(), tag, tag + 4); }
  static void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
  }
  static void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, static_cast<std::uint16_t>(v));
    Put16(out, static_cast<std::uint16_t>(v >> 16));
  }
};

}  // namespace tools
