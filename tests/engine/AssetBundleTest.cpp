/*
 * Checks a file format that holds named sprites and texts: a magic, a four-byte index length, a
 * JSON index, then the data that the entries' offsets count from. Bundles come from the writer or
 * are put together byte by byte to break one thing at a time, and are then read back. A faulty
 * index keeps the whole bundle from loading, while an entry with undecodable content fails only
 * when it is asked for. The bundle may start at an offset inside its file, which writer and reader
 * must agree on.
 */
#include "engine/AssetBundle.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <unistd.h>

#include "engine/Sprite.h"

namespace engine {
namespace {

// A PNG of the given size, encoded in memory.
std::string PngBytes(int width, int height) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 10, 30, 255));
  // The memory stream cannot grow, so this buffer has to hold the whole encoded image. It is cut
  // to the written length afterwards.
  std::string bytes(1 << 16, '\0');
  SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 0 leaves the stream open, because its position is still needed to learn how many bytes
  // were written.
  IMG_SavePNG_RW(s, out, 0);
  bytes.resize(static_cast<std::size_t>(SDL_RWtell(out)));
  SDL_RWclose(out);
  SDL_FreeSurface(s);
  return bytes;
}

class AssetBundleTest : public ::testing::Test {
 protected:
  AssetBundleTest() {
    folder = std::filesystem::temp_directory_path() / ("bubble_bundle_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    file = folder / "maps.bundle";
  }
  ~AssetBundleTest() override { std::filesystem::remove_all(folder); }

  // Writes one sprite and one text, with the bundle beginning `offset` bytes into the file. A
  // failed ASSERT ends only this helper, not the calling test.
  void WriteSample(std::uint64_t offset) {
    std::string error;
    ASSERT_TRUE(AssetBundle::WriteFile(file, offset,
                                       {{"bg_1", AssetBundle::Kind::Sprite, PngBytes(8, 4)},
                                        {"info", AssetBundle::Kind::Text, R"({"count":1})"}},
                                       &error))
        << error;
  }

  std::filesystem::path folder, file;
};

TEST_F(AssetBundleTest, LoadsSpritesAndTextsFromItsOffset) {
  WriteSample(37);
  auto bundle = AssetBundle::LoadFromFile(file, 37);
  ASSERT_NE(bundle, nullptr);
  EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"bg_1", "info"}));
  auto sprite = bundle->LoadSprite("bg_1");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->width(), 8);
  EXPECT_EQ(sprite->height(), 4);
  // A second load hands out the same sprite rather than decoding it again.
  EXPECT_EQ(bundle->LoadSprite("bg_1"), sprite);
  EXPECT_EQ(bundle->LoadText("info"), R"({"count":1})");
  // A name that exists under another kind counts as absent, like an unknown name.
  EXPECT_EQ(bundle->LoadSprite("info"), nullptr);
  EXPECT_EQ(bundle->LoadText("nothing"), std::nullopt);

  bundle->Unload(true);
  EXPECT_FALSE(bundle->isLoaded());
  EXPECT_EQ(bundle->LoadText("info"), std::nullopt);
  EXPECT_EQ(sprite->width(), 8);  // handed-out sprites stay usable
}

TEST_F(AssetBundleTest, BrokenFilesDoNotLoad) {
  WriteSample(37);
  // One byte too early, the magic does not match. The next offset lies far beyond the end of the
  // file.
  EXPECT_EQ(AssetBundle::LoadFromFile(file, 36), nullptr);
  EXPECT_EQ(AssetBundle::LoadFromFile(file, 1 << 20), nullptr);
  EXPECT_EQ(AssetBundle::LoadFromFile(folder / "absent.bundle", 0), nullptr);

  // The index length is passed separately from the index so that the two can disagree.
  auto writeRaw = [&](std::uint32_t indexLength, const std::string& index, const std::string& data) {
    std::string out(AssetBundle::kMagic);
    // Lowest byte first: 4000 becomes A0 0F 00 00.
    for (int i = 0; i < 4; ++i) out += static_cast<char>((indexLength >> (8 * i)) & 0xff);
    out += index + data;
    std::ofstream(file, std::ios::binary | std::ios::trunc) << out;
  };
  // Offset 2 plus size 5 ends at 7, but only 4 bytes of data follow.
  const std::string outside = R"({"entries":[{"name":"a","type":"text","offset":2,"size":5}]})";
  writeRaw(static_cast<std::uint32_t>(outside.size()), outside, "abcd");
  EXPECT_EQ(AssetBundle::LoadFromFile(file, 0), nullptr);
  // Both entries lie inside the data, so the repeated name is the only thing wrong.
  const std::string repeated =
      R"({"entries":[{"name":"a","type":"text","offset":0,"size":1},{"name":"a","type":"text","offset":1,"size":1}]})";
  writeRaw(static_cast<std::uint32_t>(repeated.size()), repeated, "ab");
  EXPECT_EQ(AssetBundle::LoadFromFile(file, 0), nullptr);
  // The length promises 4000 bytes of index where only 2 follow. The case after it has the right
  // length but is no JSON.
  writeRaw(4000, "{}", "");
  EXPECT_EQ(AssetBundle::LoadFromFile(file, 0), nullptr);
  writeRaw(3, "{x}", "");
  EXPECT_EQ(AssetBundle::LoadFromFile(file, 0), nullptr);

  // The index is sound, so the bundle loads. That the bytes are no image comes out only when the
  // sprite is requested.
  const std::string broken = R"({"entries":[{"name":"bg","type":"sprite","offset":0,"size":4}]})";
  writeRaw(static_cast<std::uint32_t>(broken.size()), broken, "junk");
  auto bundle = AssetBundle::LoadFromFile(file, 0);
  ASSERT_NE(bundle, nullptr);
  EXPECT_EQ(bundle->LoadSprite("bg"), nullptr);
}

// Bundle bytes (no leading offset) of one text entry "a" over the data "abcdef".
std::string OneEntry(const std::string& offset, const std::string& size) {
  // Offset and size are pasted in as raw text, so a test can write numbers that no integer type
  // could hold, or a quoted string.
  const std::string index = R"({"entries":[{"name":"a","type":"text","offset":)" + offset + R"(,"size":)" + size + "}]}";
  std::string out(AssetBundle::kMagic);
  for (int i = 0; i < 4; ++i) out += static_cast<char>((index.size() >> (8 * i)) & 0xff);
  return out + index + "abcdef";
}

TEST(AssetBundleIndex, OffsetsAndSizesMustBeWholeNumbersOfBytes) {
  // Covers values too large, negative, fractional and quoted. 18446744073709551616 is 2 to the
  // 64th, one more than an unsigned 64-bit number can hold, and 1e400 exceeds even a double.
  for (auto [offset, size] : {std::pair{"1e30", "1"}, {"-2.5", "1"}, {"-1", "1"}, {"1", "3.9"}, {"0", "18446744073709551616"},
                              {"0", "1e400"}, {"\"1\"", "1"}}) {
    std::string error;
    EXPECT_EQ(AssetBundle::FromBytes(OneEntry(offset, size), "b", error), nullptr) << offset << " " << size;
    EXPECT_NE(error, "") << offset << " " << size;
  }
  // A whole number written as a decimal is still a whole number.
  std::string error;
  auto bundle = AssetBundle::FromBytes(OneEntry("1.0", "3"), "b", error);
  ASSERT_NE(bundle, nullptr) << error;
  // Three bytes from offset 1 of "abcdef".
  EXPECT_EQ(bundle->LoadText("a"), "bcd");
}

TEST_F(AssetBundleTest, WriterRefusesRepeatedNames) {
  std::string error;
  EXPECT_FALSE(AssetBundle::WriteFile(file, 0, {{"a", AssetBundle::Kind::Text, "1"}, {"a", AssetBundle::Kind::Text, "2"}},
                                      &error));
  EXPECT_FALSE(error.empty());
  // The names are checked before anything is written, so a refused bundle leaves no file behind.
  EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(AssetBundleTest, AsynchronousLoad) {
  WriteSample(5);
  auto request = AssetBundle::LoadFromFileAsync(file, 5);
  // Bounds the wait, so a load that never finishes fails the test instead of hanging it. The
  // steady clock is not moved by changes to the system time.
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!request->isDone() && std::chrono::steady_clock::now() < limit)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_TRUE(request->isDone());
  ASSERT_NE(request->bundle(), nullptr);
  EXPECT_TRUE(request->bundle()->Contains("info"));

  // Nothing is read from this request. It is destroyed while its load may still be running.
  auto failing = AssetBundle::LoadFromFileAsync(folder / "absent.bundle", 0);
  failing.reset();  // waits for its worker
}

}  // namespace
}  // namespace engine
