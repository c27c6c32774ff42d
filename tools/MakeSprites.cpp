// Generates the placeholder sprites of the sprite table as PNG files in an asset tree, and packs
// those of the icon folders into atlases with their container template (SpritePacker).
// Usage: make_sprites <output assets folder> [<packaged assets folder>]
// A sprite that the packaged folder already provides is not generated (nor packed), so
// hand-made art always wins over its placeholder; a packaged container template is kept too.

#include "tools/Canvas.h"
#include "tools/OutputFile.h"
#include "tools/PngWriter.h"
#include "tools/SpriteLooks.h"
#include "tools/SpritePacker.h"
#include "tools/SpriteTable.h"

#include <filesystem>
#include <iostream>
#include <set>
#include <vector>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: make_sprites <output assets folder> [<packaged assets folder>]\n";
    return 2;
  }
  const std::filesystem::path out = argv[1];
  const std::filesystem::path packaged = argc > 2 ? argv[2] : "";

  std::set<std::string> seen;
  std::vector<tools::PackedSprite> packed;
  int placed = 0;
  for (const tools::SpriteEntry& entry : tools::SpriteTable::Entries()) {
    if (!seen.insert(entry.path).second) {
      std::cerr << "Sprite listed twice: " << entry.path << "\n";
      return 1;
    }
    const std::string file = entry.path + ".png";
    if (!packaged.empty() && std::filesystem::exists(packaged / file)) continue;

    tools::Canvas canvas(entry.width, entry.height);
    tools::SpriteLooks::Draw(canvas, entry);
    std::vector<std::uint8_t> rgba = canvas.ToRgba8();
    const auto png = tools::PngWriter::Encode(entry.width, entry.height, rgba);
    if (png.empty()) {
      std::cerr << "Cannot encode " << file << "\n";
      return 1;
    }
    if (!tools::OutputFile::WriteIfChanged(out / file, png)) return 1;
    ++placed;
    if (tools::SpritePacker::IsPacked(entry.path)) packed.push_back({entry.path, entry.width, entry.height, std::move(rgba)});
  }
  if (packaged.empty() || !std::filesystem::exists(packaged / tools::SpritePacker::kContainerFile)) {
    if (!tools::SpritePacker::Write(out, packed)) return 1;
    std::cout << "Packed " << packed.size() << " sprites into atlases\n";
  }
  std::cout << "Placed " << placed << " sprites in " << out.string() << "\n";
  return 0;
}
