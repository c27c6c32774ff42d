#pragma once
// Packs generated sprites of the icon folders into atlas PNGs and writes the container template
// "SpritePackerContainer" that the game's packed-sprite lookup reads: each sprite's atlas and
// rectangle, and its lookup path (its own resource path).
//
// Shelf packing: sprites sorted by height, placed left to right on rows of an atlas 1024 pixels
// wide, with a 2-pixel gap; an atlas that would grow past 1024 rows starts the next one.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tools {

struct PackedSprite {
  std::string path;  // resource path, also the lookup path
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  // rows top to bottom, 4 bytes per pixel
};

struct AtlasPlace {
  std::string path;
  int atlas = 0;  // index of the atlas
  int x = 0, y = 0, width = 0, height = 0;
};

class SpritePacker {
 public:
  static constexpr int kAtlasSide = 1024;
  static constexpr int kGap = 2;
  /// Atlas i is written as kAtlasPrefix + i + ".png".
  static constexpr const char* kAtlasPrefix = "SpritePacker/Atlas";
  static constexpr const char* kContainerFile = "SpritePackerContainer.json";

  /// Whether a resource path belongs to a packed folder.
  static bool IsPacked(const std::string& path);
  /// Where each sprite goes, in the order given; the number of atlases in `atlasCount`. A sprite
  /// larger than an atlas is left out (a message says so).
  static std::vector<AtlasPlace> Place(const std::vector<PackedSprite>& sprites, int& atlasCount);
  /// Writes the atlases and the container template into the asset tree; false on a failure.
  static bool Write(const std::filesystem::path& out, const std::vector<PackedSprite>& sprites);
};

}  // namespace tools
