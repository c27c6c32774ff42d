#pragma once
// A scene that shows one level asset laid out on the board as play would start it: the camera
// with its fit, the bubble factory and colour sprites, the board template, the level's bubbles
// and the set-up scroll that brings the grid up from below the screen. Used by
// `bubble --preview-board LEVELID` and its screenshots until the game scene takes over.

#include <string_view>

namespace engine {
class World;
}

namespace bubble {

class GameView;

class BoardPreview {
 public:
  static constexpr std::string_view kName = "BoardPreview";
  static constexpr std::string_view kBoardTemplate = "Prefabs/Game/GameView";
  static constexpr std::string_view kServicesTemplate = "Prefabs/Game/BubbleServices";
  static constexpr float kSetUpSpeed = 15.f;  // world units per second, as the level set-up scrolls

  /// Registers the scene under kName, showing the level asset of `levelId` (a random level when
  /// it is missing).
  static void Register(engine::World& world, int levelId);
  /// Builds the scene's objects now and returns the board.
  static GameView* Build(engine::World& world, int levelId);
};

}  // namespace bubble
