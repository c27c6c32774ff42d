/*
 * Turns a WAV or OGG file into a clip by reading the whole file once to work out its length,
 * keeping only name, path and length. Load adds path lookup and the shared resource cache on top
 * of FromFile. Decoded data is fetched later, when NativeFor is first asked for it.
 */
#include "engine/AudioClip.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/AudioBackend.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {
namespace {

std::uint32_t Le32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint64_t Le64(const unsigned char* p) {
  return static_cast<std::uint64_t>(Le32(p)) | static_cast<std::uint64_t>(Le32(p + 4)) << 32;
}

// Walks the chunks that follow the 12-byte RIFF header, each a 4-byte id and a 4-byte size before
// its body. "fmt " must come before "data", as it supplies the byte rate: 88200 data bytes at
// 44100 bytes a second last 2.0 seconds.
double WavLength(const std::vector<unsigned char>& b) {
  std::uint32_t byteRate = 0;
  for (std::size_t at = 12; at + 8 <= b.size();) {
    std::uint32_t size = Le32(&b[at + 4]);
    if (std::memcmp(&b[at], "fmt ", 4) == 0 && at + 8 + 12 <= b.size()) byteRate = Le32(&b[at + 8 + 8]);
    if (std::memcmp(&b[at], "data", 4) == 0) {
      if (byteRate == 0) return -1.0;
      std::size_t available = b.size() - (at + 8);  // a truncated file plays what it has
      return static_cast<double>(std::min<std::size_t>(size, available)) / byteRate;
    }
    // Chunk bodies are padded to an even length, so a chunk of size 5 moves on by 8 + 5 + 1 = 14.
    at += 8 + static_cast<std::size_t>(size) + (size & 1u);
  }
  return -1.0;
}

double OggLength(const std::vector<unsigned char>& b) {
  // The first page carries the Vorbis identification header with the sample rate; the last
  // page's granule position is the number of samples.
  if (b.size() < 27) return -1.0;
  // Byte 26 counts the entries of the segment table, one byte each, and the packet follows that
  // table: with one segment it starts at 28.
  std::size_t segments = b[26];
  std::size_t packet = 27 + segments;
  if (packet + 16 > b.size() || b[packet] != 1 || std::memcmp(&b[packet + 1], "vorbis", 6) != 0) return -1.0;
  std::uint32_t rate = Le32(&b[packet + 12]);
  if (rate == 0) return -1.0;
  // Scans backwards, so the first usable marker found is the last page's. The check for 14 bytes
  // keeps the 8-byte position at offset 6 inside the buffer. 96000 samples at a rate of 48000 give
  // 2.0 seconds.
  for (std::size_t at = b.size() - 4; at-- > 0;)
    if (std::memcmp(&b[at], "OggS", 4) == 0 && at + 14 <= b.size())
      return static_cast<double>(Le64(&b[at + 6])) / rate;
  return -1.0;
}

}  // namespace

double AudioClip::ReadLength(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return -1.0;
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 && std::memcmp(&bytes[8], "WAVE", 4) == 0)
    return WavLength(bytes);
  if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) return OggLength(bytes);
  return -1.0;
}

std::shared_ptr<AudioClip> AudioClip::FromFile(std::string name, const std::filesystem::path& file) {
  double length = ReadLength(file);
  // Only negative lengths mean failure; a file with no samples loads as a clip of length 0.
  if (length < 0) {
    Log::Error("Sound ", name, " (", file.string(), ") is not a readable WAV or OGG file");
    return nullptr;
  }
  auto clip = std::make_shared<AudioClip>();
  clip->name_ = std::move(name);
  clip->file_ = file;
  clip->length_ = length;
  return clip;
}

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view resourcePath) {
  std::string path(resourcePath);
  return Resources::Shared().LoadCached<const AudioClip>("audio clip", path, [&]() -> std::shared_ptr<const AudioClip> {
    auto file = Resources::Shared().Resolve(path, {".wav", ".ogg"});
    if (!file) {
      Log::Error("Sound ", path, " is missing");
      return nullptr;
    }
    return FromFile(path, *file);
  });
}

std::shared_ptr<void> AudioClip::NativeFor(AudioBackend& backend) const {
  // A null answer is remembered too, so a clip the backend could not load is not tried again until
  // the backend changes.
  if (nativeOwner_ != &backend || backend.generation() != nativeGeneration_) {
    native_ = backend.LoadClip(file_);
    nativeOwner_ = &backend;
    nativeGeneration_ = backend.generation();
  }
  return native_;
}

}  // namespace engine
