#pragma once
// The game's scenes: the start scene (the data hub, the advert controller, the audio manager,
// remote configuration and the start panel), "GameScene", and the loading scene "LoadScene" (a
// loading view that leads to Globe::nextSceneName), and their registration with the world.
//
// Start scene objects: "Main Camera"; "GameDataManager", "GameAdsController", "AudioManager" and
// "GameRemoteConfig" (kept across scene loads); "Canvas" / "LoginPanel" with "Background", "Login" ("LoginParent" with "Title",
// "Button1" play, "Button2" privacy, "Button3" cash-out, "Button4" how to win; "HowToWinParent"
// with "HowToWinText" and "Button" back) and "Loading" (with "LoadingText"), hidden at first.
//
// Loading scene objects: "Main Camera"; "Canvas" / "LoadView" with "Background", "LoadingText",
// "ProgressBar" (its filled child "Progress") and "ProgressText", and the LoadScene component.
// The loading scene and "GameScene" take the scene-switch cover away as they are made
// (SceneUtil::HandleSceneEntered).

#include <string_view>

namespace engine {
class World;
}

namespace bubble {

class GameScenes {
 public:
  static constexpr std::string_view kStartScene = "StartScene";
  static constexpr std::string_view kGameScene = "GameScene";

  /// Registers both scenes under their names.
  static void Register(engine::World& world);
  /// Builds the start scene's objects in the world now.
  static void BuildStartScene(engine::World& world);
  /// Builds "GameScene": its root GameMain with every layer (see GameSceneLayout).
  static void BuildGameScene(engine::World& world);
  /// Builds the loading scene "LoadScene".
  static void BuildLoadScene(engine::World& world);
};

}  // namespace bubble
