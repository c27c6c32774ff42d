/*
 * Lays sprites out in atlases, then writes the atlas pictures and a JSON index of where each
 * sprite went. Write asks Place for the positions, sizes one pixel buffer per atlas from them,
 * copies the sprites in row by row, encodes the buffers and writes the index last. The order of
 * Place's result ties the two JSON lists together: element i of m_Sprites and element i of m_Paths
 * describe the same sprite.
 */
#include "tools/SpritePacker.h"

#include <algorithm>
#include <iostream>
#include <numeric>
#include <sstream>

#include "tools/OutputFile.h"
#include "tools/PngWriter.h"

namespace tools {
namespace {

// The closing slash keeps a folder whose name merely starts alike from passing the prefix test.
constexpr const char* kPackedFolders[] = {"Textures/RankIcon/", "Textures/RankPlayerIcon/"};

}  // namespace

bool SpritePacker::IsPacked(const std::string& path) {
  return std::any_of(std::begin(kPackedFolders), std::end(kPackedFolders),
                     [&](const char* folder) { return path.starts_with(folder); });
}

std::vector<AtlasPlace> SpritePacker::Place(const std::vector<PackedSprite>& sprites, int& atlasCount) {
  std::vector<std::size_t> order(sprites.size());
  std::iota(order.begin(), order.end(), 0);
  // With the tallest first, the first sprite of a row is its highest, so only that one can overrun
  // the bottom. A stable sort keeps equal heights in the given order, so the same input gives the
  // same atlases.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return sprites[a].height > sprites[b].height; });
  std::vector<AtlasPlace> places(sprites.size());
  std::vector<bool> placed(sprites.size(), false);
  int atlas = 0, x = 0, y = 0, rowHeight = 0;
  bool used = false;
  for (std::size_t i : order) {
    const PackedSprite& s = sprites[i];
    if (s.width > kAtlasSide || s.height > kAtlasSide || s.width <= 0 || s.height <= 0) {
      std::cerr << "Sprite " << s.path << " does not fit an atlas; it is not packed\n";
      continue;
    }
    // Example: sprites of 96 by 96 advance x by 98. The eleventh finds x at 980, and 980 + 96 =
    // 1076 is over 1024, so it opens a second row at y = 98.
    if (x + s.width > kAtlasSide) {  // next row
      x = 0;
      y += rowHeight + kGap;
      rowHeight = 0;
    }
    if (y + s.height > kAtlasSide) {  // next atlas
      ++atlas;
      x = y = rowHeight = 0;
    }
    places[i] = {s.path, atlas, x, y, s.width, s.height};
    placed[i] = true;
    used = true;
    x += s.width + kGap;
    rowHeight = std::max(rowHeight, s.height);
  }
  // With nothing placed the count is 0, and Write then produces only the container, with two empty
  // lists.
  atlasCount = used ? atlas + 1 : 0;
  std::vector<AtlasPlace> kept;
  // Placement ran in height order but stored by input index, so this pass gives back the input
  // order without the skipped sprites.
  for (std::size_t i = 0; i < places.size(); ++i)
    if (placed[i]) kept.push_back(places[i]);
  return kept;
}

bool SpritePacker::Write(const std::filesystem::path& out, const std::vector<PackedSprite>& sprites) {
  int atlasCount = 0;
  const std::vector<AtlasPlace> places = Place(sprites, atlasCount);
  // Each atlas as tall as its lowest sprite needs.
  std::vector<int> heights(static_cast<std::size_t>(atlasCount), 1);
  for (const AtlasPlace& p : places)
    heights[static_cast<std::size_t>(p.atlas)] = std::max(heights[static_cast<std::size_t>(p.atlas)], p.y + p.height);
  std::vector<std::vector<std::uint8_t>> pixels;
  for (int h : heights) pixels.emplace_back(static_cast<std::size_t>(kAtlasSide) * static_cast<std::size_t>(h) * 4, 0);
  for (const AtlasPlace& p : places) {
    // A match exists because Place copies its paths from sprites. Paths must be unique, as the
    // first match supplies the pixels.
    const PackedSprite& s = *std::find_if(sprites.begin(), sprites.end(), [&](const PackedSprite& e) { return e.path == p.path; });
    std::vector<std::uint8_t>& atlas = pixels[static_cast<std::size_t>(p.atlas)];
    // Needs rgba to hold width * height * 4 bytes.
    for (int row = 0; row < s.height; ++row)
      std::copy_n(s.rgba.begin() + static_cast<std::ptrdiff_t>(row) * s.width * 4, s.width * 4,
                  atlas.begin() + (static_cast<std::ptrdiff_t>(p.y + row) * kAtlasSide + p.x) * 4);
  }
  for (int a = 0; a < atlasCount; ++a) {
    const auto png = PngWriter::Encode(kAtlasSide, heights[static_cast<std::size_t>(a)], pixels[static_cast<std::size_t>(a)]);
    if (png.empty()) {
      std::cerr << "Cannot encode atlas " << a << "\n";
      return false;
    }
    if (!OutputFile::WriteIfChanged(out / (kAtlasPrefix + std::to_string(a) + ".png"), png)) return false;
  }

  // The container template; paths are plain resource paths (no characters JSON must escape).
  std::ostringstream json;
  json << "{\n \"name\": \"SpritePackerContainer\",\n \"components\": [\n  {\n   \"type\": \"SpritePackerContainer\",\n"
       << "   \"fields\": {\n    \"m_Sprites\": [";
  for (std::size_t i = 0; i < places.size(); ++i) {
    const AtlasPlace& p = places[i];
    json << (i ? ",\n" : "\n") << "     {\"atlas\": \"" << kAtlasPrefix << p.atlas << "\", \"rect\": [" << p.x << ", " << p.y
         << ", " << p.width << ", " << p.height << "]}";
  }
  json << "\n    ],\n    \"m_Paths\": [";
  for (std::size_t i = 0; i < places.size(); ++i) json << (i ? ",\n" : "\n") << "     \"" << places[i].path << "\"";
  json << "\n    ]\n   }\n  }\n ]\n}\n";
  const std::string text = json.str();
  return OutputFile::WriteIfChanged(out / kContainerFile, std::vector<std::uint8_t>(text.begin(), text.end()));
}

}  // namespace tools
