#pragma once
// A small scene that shows what the engine draws: a world sprite, texts in three scripts and a
// button that turns blue and says "Tapped" when tapped. Used by the window test, the README
// screenshot and `./play` until the game's own scenes take over.
//
// Objects: "Main Camera"; "Bubble" (a sprite of "Sample/bubble", 2.4 units wide, 3 units above
// the centre); "Canvas" with "Title", "Scripts" and "PlayButton" (its label child "Label").

#include <string_view>

namespace engine {

class World;

class SampleScene {
 public:
  static constexpr std::string_view kName = "Sample";
  static constexpr std::string_view kBubbleSprite = "Bubbles/Color/Blue";
  /// Registers the scene under kName.
  static void Register(World& world);
  /// Builds the scene's objects in the world now.
  static void Build(World& world);
};

}  // namespace engine
