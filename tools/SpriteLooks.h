#pragma once
// Draws one sprite of the table onto a canvas of the entry's size.

#include "tools/Canvas.h"
#include "tools/SpriteTable.h"

namespace tools {

class SpriteLooks {
 public:
  /// Paints `entry` (its look, colours and emblem) onto `canvas`, which must be empty.
  static void Draw(Canvas& canvas, const SpriteEntry& entry);

  /// Paints an emblem of radius `radius` (pixels) centred at `centre`.
  static void DrawEmblem(Canvas& canvas, Emblem emblem, Vec2 centre, float radius, Rgba colour, Rgba accent);

  /// Paints a Homeland look (HomelandLooks.cpp).
  static void DrawHomeland(Canvas& canvas, const SpriteEntry& entry);

  /// Paints a Map look (MapLooks.cpp).
  static void DrawMap(Canvas& canvas, const SpriteEntry& entry);
};

}  // namespace tools
