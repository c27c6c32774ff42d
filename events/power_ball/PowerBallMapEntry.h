#pragma once
// The power ball on the level map: while the lottery runs (on the world map), a button with its
// name and the time left of the day, with the lottery's panel (PowerBallPanel) beside it; a tap
// opens the screen of the lottery's state (PowerBallPanel::ShowDialog). Each refresh of the map
// unlocks the lottery once the highest unlocked level order reaches PowerBallActivity::kUnlockOrder
// (while the cash-reward feature shows) and refreshes its day.
// interim: this entry on the map's row of feature entries stands for the lottery's own entry
// and its automatic pop-ups, which come with the map's event entries.
//
// Owned by the map's entry list; the panel is a child of the entry's button and lives with it.
// Main thread only.

#include <string>

#include "engine/Object.h"
#include "events/CountdownMapEntry.h"

namespace bubble {

class PowerBallPanel;

class PowerBallMapEntry : public CountdownMapEntry {
 public:
  static constexpr const char* kName = "PowerBall";
  static constexpr const char* kPanelTemplate = "Layers/Prefab/Map/PowerBallPanel";

  std::string Name() const override { return kName; }
  /// Unlocks and refreshes the lottery; true while it runs on the world map. Refreshes the panel.
  bool Visible() const override;
  std::string Caption() const override;
  void OnTap(MapLayer& map) override;
  /// Puts the countdown on the caption and the panel beside the button.
  void OnButtonMade(engine::GameObject& button) override;

 private:
  engine::Handle<PowerBallPanel> mPanel;
};

}  // namespace bubble
