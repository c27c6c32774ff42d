#pragma once
// The power ball's panel on the level map: one of four state items by the lottery's state
// (PowerBallController::GetStateIndex): the first look, the player's numbers with "pick a number"
// or "clear level N", the day's countdown once six numbers are held, and "see the results" while
// a draw waits. Its countdown runs every second; when the day ends, the panel turns to the draw
// state and counts the new day. Its button (ShowDialog) opens the draw, the chooser or the
// information by the state.
//
// A component on the map's panel object (the template "Layers/Prefab/Map/PowerBallPanel");
// its state items are the children of `itemParent`, collected when it wakes. The countdown stops
// while the panel is disabled. Main thread only.

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Text;
}

namespace bubble {

class BallPanel;

class PowerBallPanel : public engine::Component {
 public:
  static constexpr double kTickSeconds = 1.0;
  static constexpr const char* kTemplate = "Layers/Prefab/Map/PowerBallPanel";

  // --- set in the template ---
  engine::Handle<engine::GameObject> itemParent;
  engine::Handle<engine::Text> unlockTip, chooseTip, CountDownTip, CountDownTimer, DrawTip1, DrawTip2;
  engine::Handle<BallPanel> ballPanel;

  std::vector<engine::Handle<engine::GameObject>> items;
  std::int64_t remainTime = 0;
  /// The state shown (after the draw-waiting override).
  int shownState = -1;

  void Awake() override;
  void OnDisable() override;

  /// Shows the state `index` (4 whenever a draw waits) and restarts the countdown.
  void ShowPanel(int index);
  /// The panel's button: takes a day change, then opens the screen of the state (the draw only
  /// with the cash SDK ready and the network on, else the loading notice). True when a dialog
  /// opened.
  static bool ShowDialog();
  /// The panel on the map's power-ball entry (made from kTemplate under it the first time),
  /// showing the lottery's state now; null for no entry, or an entry not shown.
  static PowerBallPanel* ShowOn(engine::GameObject* entry);

 private:
  void Tick();
};

}  // namespace bubble
