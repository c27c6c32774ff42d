// The placeholder sounds are written by tools/WavWriter.h; the engine's audio loader must be
// able to read them, so the header layout and sample coding are checked here.
#include "tools/WavWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Puts four bytes together, lowest first. The top byte is widened to unsigned before the shift,
// because as an int a value of 128 or more would run into the sign bit. Indexing is unchecked, so
// the callers assert the size first.
std::uint32_t Read32(const std::vector<std::uint8_t>& b, std::size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t Read16(const std::vector<std::uint8_t>& b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
// The index counts single samples, not frames, so with two channels both are numbered in one
// sequence.
std::int16_t Sample(const std::vector<std::uint8_t>& b, std::size_t index) {
  return static_cast<std::int16_t>(Read16(b, tools::WavWriter::kHeaderBytes + 2 * index));
}
std::string Tag(const std::vector<std::uint8_t>& b, std::size_t at) { return std::string(b.begin() + at, b.begin() + at + 4); }

TEST(WavWriter, WritesACanonicalPcmHeader) {
  const std::vector<float> samples(6, 0.f);
  const auto wav = tools::WavWriter::Encode(samples, 22050, 2);
  // Six samples of two bytes follow the 44-byte header.
  ASSERT_EQ(wav.size(), 44u + 12u);
  EXPECT_EQ(Tag(wav, 0), "RIFF");
  // The RIFF size leaves out the tag and the size field itself: 56 - 8 = 48.
  EXPECT_EQ(Read32(wav, 4), wav.size() - 8);
  EXPECT_EQ(Tag(wav, 8), "WAVE");
  EXPECT_EQ(Tag(wav, 12), "fmt ");
  EXPECT_EQ(Read32(wav, 16), 16u);
  EXPECT_EQ(Read16(wav, 20), 1);       // PCM
  EXPECT_EQ(Read16(wav, 22), 2);       // channels
  EXPECT_EQ(Read32(wav, 24), 22050u);  // frames per second
  // Bytes per second: two channels of two bytes make 4 per frame.
  EXPECT_EQ(Read32(wav, 28), 22050u * 4);
  EXPECT_EQ(Read16(wav, 32), 4);       // bytes per frame
  EXPECT_EQ(Read16(wav, 34), 16);
  EXPECT_EQ(Tag(wav, 36), "data");
  EXPECT_EQ(Read32(wav, 40), 12u);
}

// Full scale is 32767 both ways, so -1 gives -32767 and not -32768. Half is 16383.5 and rounds to
// 16384, and a NaN becomes silence.
TEST(WavWriter, CodesSamplesAsSigned16BitAndClipsOutOfRangeValues) {
  const auto wav = tools::WavWriter::Encode({0.f, 1.f, -1.f, 0.5f, 3.f, -7.f, std::nanf("")}, 44100);
  ASSERT_EQ(wav.size(), 44u + 14u);
  EXPECT_EQ(Sample(wav, 0), 0);
  EXPECT_EQ(Sample(wav, 1), 32767);
  EXPECT_EQ(Sample(wav, 2), -32767);
  EXPECT_EQ(Sample(wav, 3), 16384);
  EXPECT_EQ(Sample(wav, 4), 32767);
  EXPECT_EQ(Sample(wav, 5), -32767);
  EXPECT_EQ(Sample(wav, 6), 0);
}

// Refusal shows as an empty result, without even a header.
TEST(WavWriter, RefusesImpossibleFormats) {
  EXPECT_TRUE(tools::WavWriter::Encode({0.f}, 0).empty());
  EXPECT_TRUE(tools::WavWriter::Encode({0.f}, 44100, 0).empty());
  EXPECT_TRUE(tools::WavWriter::Encode({0.f, 0.f, 0.f}, 44100, 2).empty());  // half a frame
}

}  // namespace
