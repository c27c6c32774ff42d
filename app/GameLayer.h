#pragma once
// The layer "Game": it owns the board view of the level being played and starts every level.
// Each show makes a fresh board view from its template and starts the current level on it (or,
// for a test start, the level id stored under "test_level" on its first frame); each hide
// destroys the board view, so every visit begins with a new board.
//
// A component on the layer's root object; the board view lives at the root of the scene (it is
// world-space content under the interface), held by handle. Main thread only.

#include <string>
#include <string_view>

#include "engine/Object.h"
#include "ui/layers/LayerMain.h"

namespace engine {
class Canvas;
class GameObject;
class Text;
}  // namespace engine

namespace bubble {

class GameView;

class GameLayer : public LayerMain {
 public:
  /// The raw stored key of a test start: a level id, read and deleted by the first show.
  static constexpr std::string_view kTestLevelKey = "test_level";

  // --- set in the scene ---
  /// Resource path of the board view's template.
  std::string m_GameViewTemplate = "Prefabs/Game/GameView";
  /// Covers the layer (taking every touch) until the first frame and during the win tally.
  engine::Handle<engine::GameObject> mask;
  /// The top bar's moves label, handed to each board's launcher.
  engine::Handle<engine::Text> movesText;
  /// Where the coin counter sits during a level; hidden with it while the mask covers the layer.
  engine::Handle<engine::GameObject> coinsSlot;

  /// The current board view; null while the layer is hidden.
  GameView* gameView() const;

  void Start() override;
  void OnShow() override;
  /// The coin counter comes back to the level when it is the top layer again, and at the end
  /// of its enter animation (when its drawing order changes).
  void OnTranslucentShow() override;
  void OnEnterAnimationEnd() override;
  void OnHide() override;
  /// "PauseButton" pushes "GameSettingDialog"; "pass" (debug builds only) wins the level with
  /// score 1 and returns to "Map".
  void OnClick(engine::GameObject* go) override;

  /// Shows or hides the mask; the coin counter is hidden while the mask shows.
  void ShowMask(bool state);

 private:
  /// Makes a board view from the template unless one lives; false (logged) when the template
  /// holds none.
  bool EnsureGameView();
  void DestroyGameView();
  void StartTestLevel();
  void TakeCoinsCounter();

  engine::Handle<GameView> mGameView;
  engine::Handle<engine::Canvas> mCanvasScaler;
};

}  // namespace bubble
