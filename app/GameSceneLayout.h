#pragma once
// Builds the objects of "GameScene": the camera with its board fit, the bubble services, the
// interface canvas with every layer of the stack, the exit confirmation, and the root GameMain,
// which pushes the first layer as it wakes.
//
// Objects: "Main Camera"; "BubbleServices" (the bubble factory and colour sprites); "Canvas"
// (the layers' container) with the layers "Map" (built by map/MapLayout, with the features' map
// entries), "Homeland" (built by map/homeland/HomelandLayout), "Game" ("TopBar" with the score,
// the star bar and "PauseButton", "MovesText", "pass" in debug builds only, "CoinsSlot", "Mask"),
// "LoadGame", "CompleteWindow" ("Continue", the offer "Offer" with "Buy"), the shell's scene
// dialogs (among them "GameSettingDialog"), the level dialogs (the pre-level dialog
// "GetInGameDialog", the level banner "GameInfoDialog", the continue offers, the failure screen,
// the pause menu's confirmations, the lives purchase), the store "StoreDialog" and the exit
// confirmation "ExitGameDialog" from their templates; "GameMain".

namespace engine {
class World;
}

namespace bubble {

class GameMain;

class GameSceneLayout {
 public:
  /// Builds the scene's objects in the world now and returns its root.
  static GameMain* Build(engine::World& world);
};

}  // namespace bubble
