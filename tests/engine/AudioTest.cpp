/*
 * Checks clip loading and playback against a backend that makes no sound and records each play,
 * one-shot and stop. The fixture writes tiny WAV and OGG files into a temporary resource root, and
 * a clip's length is read from their headers. Whether a source is still playing follows from that
 * length and the stepped frames, 60 to the second, not from real time. The backend and the
 * resource root are shared and are put back after each test.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "engine/AudioBackend.h"
#include "engine/AudioSource.h"
#include "engine/Log.h"
#include "engine/NullAudioBackend.h"
#include "engine/Resources.h"

namespace engine {
namespace {

using Kind = AudioRecord::Kind;

// Lowest byte first, as both WAV and OGG store their numbers, whatever the byte order of the
// machine.
void Put32(std::vector<char>& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void Put16(std::vector<char>& b, std::uint16_t v) {
  b.push_back(static_cast<char>(v & 0xFF));
  b.push_back(static_cast<char>(v >> 8));
}

// A silent 16-bit mono WAV of `seconds`.
std::vector<char> Wav(double seconds) {
  constexpr std::uint32_t kRate = 8000;
  // Half a second gives 4000 samples, which at two bytes each are 8000 bytes of data.
  auto samples = static_cast<std::uint32_t>(seconds * kRate);
  std::vector<char> b{'R', 'I', 'F', 'F'};
  // Counts everything after these first eight bytes: 36 bytes of headers plus the samples, 8036
  // for half a second.
  Put32(b, 36 + samples * 2);
  for (char c : std::string("WAVEfmt ")) b.push_back(c);
  Put32(b, 16);
  // Format 1 is uncompressed PCM; the 1 after it is the channel count.
  Put16(b, 1);
  Put16(b, 1);
  Put32(b, kRate);
  Put32(b, kRate * 2);
  Put16(b, 2);
  Put16(b, 16);
  for (char c : std::string("data")) b.push_back(c);
  Put32(b, samples * 2);
  b.resize(b.size() + samples * 2, 0);
  return b;
}

// The two OGG pages the length reader looks at: the Vorbis identification header and a last
// page whose granule position counts the samples.
std::vector<char> Ogg(std::uint32_t rate, std::uint64_t samples) {
  std::vector<char> b;
  // Builds one page with at most one packet. The packet length is written as a single byte, so a
  // packet must stay under 255 bytes; the header packet has 30.
  auto page = [&](std::uint8_t type, std::uint64_t granule, std::vector<char> packet) {
    for (char c : std::string("OggS")) b.push_back(c);
    b.push_back(0);
    b.push_back(static_cast<char>(type));
    // The 64-bit position goes out as two halves, the low one first.
    Put32(b, static_cast<std::uint32_t>(granule));
    Put32(b, static_cast<std::uint32_t>(granule >> 32));
    Put32(b, 1);
    // Page number and checksum stay 0 on both pages, which works only because the length reader
    // does not check them.
    Put32(b, 0);
    Put32(b, 0);
    b.push_back(static_cast<char>(packet.empty() ? 0 : 1));
    if (!packet.empty()) b.push_back(static_cast<char>(packet.size()));
    b.insert(b.end(), packet.begin(), packet.end());
  };
  std::vector<char> id{1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 2};
  Put32(id, rate);
  // Pads the header to its full 30 bytes; beyond the sample rate its fields remain zero.
  id.resize(30, 0);
  // Type 2 marks the first page of a stream and 4 the last. The last one needs no packet, only its
  // sample count.
  page(2, 0, id);
  page(4, samples, {});
  return b;
}

class Sounds : public ::testing::Test, public testing::WorldFixture {
 protected:
  void SetUp() override {
    root = std::filesystem::temp_directory_path() / ("audio_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Audios");
    Write("Audios/pop.wav", Wav(0.5));
    // 33075 samples at 22050 a second make 1.5 seconds.
    Write("Audios/bgm.ogg", Ogg(22050, 33075));
    Write("Audios/broken.wav", {'R', 'I', 'F', 'F', 0, 0});
    previousRoot = Resources::Shared().root();
    Resources::Shared().SetRoot(root);
    // The pointer is borrowed: the backend belongs to AudioBackend and is gone after Shutdown.
    backend = &AudioBackend::UseNull();
  }
  void TearDown() override {
    AudioBackend::Shutdown();
    Resources::Shared().SetRoot(previousRoot);
    std::filesystem::remove_all(root);
  }
  void Write(const std::string& path, const std::vector<char>& bytes) {
    std::ofstream(root / path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }

  std::filesystem::path root, previousRoot;
  NullAudioBackend* backend = nullptr;
  // Created together with the fixture, so the source exists before SetUp installs the backend.
  AudioSource* source = world.CreateObject("AudioManager")->AddComponent<AudioSource>();
};

TEST_F(Sounds, ClipsLoadByResourcePathWithTheirLength) {
  auto pop = AudioClip::Load("Audios/pop");
  auto bgm = AudioClip::Load("Audios/bgm");
  ASSERT_TRUE(pop && bgm);
  EXPECT_DOUBLE_EQ(pop->length(), 0.5);
  EXPECT_DOUBLE_EQ(bgm->length(), 1.5);
  EXPECT_EQ(AudioClip::Load("Audios/pop"), pop);  // cached

  std::vector<std::string> logged;
  Log::SetSink([&](LogLevel, std::string_view line) { logged.emplace_back(line); });
  EXPECT_EQ(AudioClip::Load("Audios/missing"), nullptr);
  EXPECT_EQ(AudioClip::Load("Audios/broken"), nullptr);
  source->Play();  // no clip
  Log::SetSink({});
  // One line each for the missing file, the cut-off file and playing without a clip. None of them
  // reaches the backend.
  EXPECT_EQ(logged.size(), 3u);
  EXPECT_TRUE(backend->records().empty());
}

TEST_F(Sounds, PlayLastsTheClipsLengthOnTheClockLoopingUntilStopped) {
  source->SetClip(AudioClip::Load("Audios/pop"));
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  // Half a second is 30 frames: still playing after 29, finished after one more.
  StepFrames(29);
  EXPECT_TRUE(source->isPlaying());
  StepFrames(1);
  EXPECT_FALSE(source->isPlaying());

  source->SetClip(AudioClip::Load("Audios/bgm"));
  source->SetLoop(true);
  source->Play();
  // Ten seconds, more than six rounds of the 1.5-second clip.
  StepFrames(600);
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  // Play, play, stop: the first clip ran out by itself and left no stop record.
  ASSERT_EQ(backend->records().size(), 3u);
  EXPECT_EQ(backend->records()[1].kind, Kind::Play);
  EXPECT_TRUE(backend->records()[1].loop);
  EXPECT_EQ(backend->records()[2].kind, Kind::Stop);
  EXPECT_EQ(backend->records()[2].clip, "Audios/bgm");
}

TEST_F(Sounds, MuteSilencesWithoutStoppingAndOneShotsLayerOver) {
  source->SetClip(AudioClip::Load("Audios/bgm"));
  source->SetLoop(true);
  source->SetVolume(0.8f);
  source->SetMute(true);
  source->Play();
  source->PlayOneShot(AudioClip::Load("Audios/pop"), 0.5f);
  EXPECT_EQ(backend->PlayedClips(), (std::vector<std::string>{"Audios/bgm", "Audios/pop"}));
  // A muted source still starts its clip, at volume 0, so that it can be heard from the right
  // place later.
  EXPECT_FLOAT_EQ(backend->records()[0].volume, 0.f);
  EXPECT_EQ(backend->records()[1].kind, Kind::OneShot);
  backend->ClearRecords();

  source->SetMute(false);
  ASSERT_EQ(backend->records().size(), 2u);  // both voices are heard again at once
  EXPECT_FLOAT_EQ(backend->records()[0].volume, 0.8f);
  // A one-shot's own volume is scaled by the source's: 0.5 of 0.8 is 0.4. No frame has passed
  // since it began, so it is still sounding.
  EXPECT_FLOAT_EQ(backend->records()[1].volume, 0.4f);
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(Sounds, DestroyingTheSourceStopsItsSounds) {
  source->SetClip(AudioClip::Load("Audios/bgm"));
  source->SetLoop(true);
  source->Play();
  world.Destroy(source->gameObject());
  StepFrames(1);
  // The clip loops and cannot end by itself, so this stop can come only from the destruction.
  EXPECT_EQ(backend->records().back().kind, Kind::Stop);
}

}  // namespace
}  // namespace engine
