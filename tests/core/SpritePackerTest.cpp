// The packed-sprite lookup: the atlases and container that the sprite tool writes at build time
// give the very pixels of the single sprites, and a container with faults is read as far as it
// can be.

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <SDL.h>

#include "core/resources/SpritePackerLoader.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/World.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/fixtures/ShippedAssets.h"
#include "tests/fixtures/TempAssets.h"

namespace bubble {
namespace {

using engine::LogLevel;

// Reads one pixel as RGBA, counted from the sprite's own corner, so the same x and y mean the same
// point of the picture whether it lies in an atlas or in an image of its own. The caller must keep
// x and y inside the sprite, as no bounds are checked.
std::array<Uint8, 4> Pixel(const engine::Sprite& sprite, int x, int y) {
  SDL_Surface* s = sprite.surface();
  const int px = static_cast<int>(sprite.rect().x) + x, py = static_cast<int>(sprite.rect().y) + y;
  Uint32 value = 0;
  // Rows are found through the pitch because SDL may pad them. Only the bytes of one pixel are
  // copied into the zeroed value, which avoids an unaligned read and a read past the last pixel.
  std::memcpy(&value, static_cast<Uint8*>(s->pixels) + py * s->pitch + px * s->format->BytesPerPixel,
              s->format->BytesPerPixel);
  std::array<Uint8, 4> rgba{};
  // The surface's own format is used to split the value, so atlases and single images with
  // different channel orders still compare equal. Without an alpha channel SDL gives 255.
  SDL_GetRGBA(value, s->format, &rgba[0], &rgba[1], &rgba[2], &rgba[3]);
  return rgba;
}

// The loader object lives in the world and keeps what it has read, while the assets folder is
// shared by the process. TearDown therefore removes the one and puts the other back to the shipped
// assets.
class SpritePackerTest : public ::testing::Test {
 protected:
  void TearDown() override {
    world.DestroyImmediate(world.Find("SpritePackerLoader"));
    engine::Resources::Shared().SetRoot(testing::ShippedAssets());
  }
  engine::World world;
};

TEST_F(SpritePackerTest, TheBuildsAtlasesGiveThePixelsOfTheSingleSprites) {
  engine::Resources::Shared().SetRoot(testing::ShippedAssets());
  for (const char* path : {"Textures/RankIcon/rank_2", "Textures/RankPlayerIcon/Headportrait_1",
                           "Textures/RankPlayerIcon/Headportrait_12"}) {
    std::shared_ptr<engine::Sprite> packed = SpritePackerLoader::Load(path);
    ASSERT_NE(packed, nullptr) << path;
    std::shared_ptr<engine::Sprite> single = engine::Sprite::Load(path);
    // Without this check a single sprite that failed to load could make the comparisons below
    // meaningless.
    ASSERT_FALSE(single->isFallback()) << path;
    ASSERT_EQ(packed->width(), single->width());
    ASSERT_EQ(packed->height(), single->height());
    EXPECT_EQ(packed->worldSize().x, single->worldSize().x);
    const int w = static_cast<int>(single->width()), h = static_cast<int>(single->height());
    // The first and last pixels catch a region that is off by one at either edge; the two inner
    // points catch a shifted or flipped picture. The last valid index is w - 1, not w.
    for (auto [x, y] : {std::pair{0, 0}, std::pair{w / 2, h / 2}, std::pair{w - 1, h - 1}, std::pair{w / 3, h - 5}})
      EXPECT_EQ(Pixel(*packed, x, y), Pixel(*single, x, y)) << path << " at " << x << "," << y;
  }
  EXPECT_EQ(SpritePackerLoader::Load("UIRes/Common/Star"), nullptr) << "not in a packed folder";
  EXPECT_EQ(SpritePackerLoader::Count(), 15u);

  // The loader goes with its scene; the next look-up builds it again.
  // (A handle, not the address: a new loader may well be built where the old one was.)
  const engine::Handle<SpritePackerLoader> first(SpritePackerLoader::Instance());
  world.RegisterScene("Next", [](engine::World&) {});
  world.LoadSceneNow("Next");
  EXPECT_TRUE(first.expired());
  // Instance and Count only look and build nothing, so they report null and 0 here. Load is the
  // call that creates the loader again.
  EXPECT_EQ(SpritePackerLoader::Instance(), nullptr);
  EXPECT_EQ(SpritePackerLoader::Count(), 0u);
  EXPECT_NE(SpritePackerLoader::Load("Textures/RankIcon/rank_1"), nullptr);
  EXPECT_NE(SpritePackerLoader::Instance(), nullptr);
}

TEST_F(SpritePackerTest, AFaultyContainerKeepsWhatItCanAndAMissingOneFindsNothing) {
  // The bytes of a real atlas are reused below, so the rectangles of the faulty container are
  // checked against a true PNG. Binary mode keeps the bytes unchanged.
  std::ifstream atlasFile(testing::ShippedAssets() / "SpritePacker/Atlas0.png", std::ios::binary);
  const std::string atlas((std::istreambuf_iterator<char>(atlasFile)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(atlas.empty());
  // From here on the assets folder is a new, empty one, so there is no container to read.
  test::TempAssets assets;
  {
    test::LogCapture log;
    EXPECT_EQ(SpritePackerLoader::Load("x"), nullptr);
    ASSERT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Texts(LogLevel::Warning)[0].starts_with("Cannot load ")) << log.Texts(LogLevel::Warning)[0];
    EXPECT_EQ(SpritePackerLoader::Load("y"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "said once";
  }
  // The loader remembers that its read failed, as the single warning shows. It must go before a
  // container is written, or the new file would not be looked at.
  world.DestroyImmediate(world.Find("SpritePackerLoader"));

  assets.Write("SpritePacker/Atlas0.png", atlas);
  // The two lists pair up by position. "x" gets first a 10 by 10 and then a 20 by 30 region,
  // "outside" a region starting at 1000 that does not fit its atlas, and "missing" an atlas that
  // was not written.
  assets.Write("SpritePackerContainer.json", R"({"name": "SpritePackerContainer", "components": [
    {"type": "SpritePackerContainer", "fields": {
      "m_Sprites": [{"atlas": "SpritePacker/Atlas0", "rect": [0, 0, 10, 10]},
                    {"atlas": "SpritePacker/Atlas0", "rect": [0, 0, 20, 30]},
                    {"atlas": "SpritePacker/Atlas0", "rect": [1000, 0, 100, 10]},
                    {"atlas": "SpritePacker/Missing", "rect": [0, 0, 10, 10]}],
      "m_Paths": ["x", "x", "outside", "missing"]}}]})");
  test::LogCapture log;
  std::shared_ptr<engine::Sprite> x = SpritePackerLoader::Load("x");
  ASSERT_NE(x, nullptr);
  EXPECT_EQ(x->width(), 20.f) << "the later of two entries for one path";
  EXPECT_EQ(x->height(), 30.f);
  EXPECT_EQ(SpritePackerLoader::Load("outside"), nullptr);
  EXPECT_EQ(SpritePackerLoader::Load("missing"), nullptr);
  // Just two errors also means that the repeated path is accepted without one.
  EXPECT_EQ(log.Count(LogLevel::Error), 2) << "the region outside its atlas and the missing atlas";
}

}  // namespace
}  // namespace bubble
