#pragma once
// The challenge levels' announcement: title, description, the time left of the event counted
// down every second ("Challenge_Countdown" and hours, minutes and seconds), "Go" and "Exit".
// "Go" switches the map it was opened from to the challenge map (opened away from the map, it
// opens the pre-level dialog of the edition's next level, the highest unlocked challenge order);
// "Exit" closes.
//
// Made from the template "Layers/Prefab/Dialogs/ChallengeTipDialog" by Show and destroyed when
// it closes. Main thread only.

#include <cstdint>
#include <string_view>

#include "engine/Object.h"
#include "ui/layers/Dialog.h"

namespace engine {
class Text;
}

namespace bubble {

class MapLayer;

class ChallengeTipDialog : public Dialog {
 public:
  static constexpr std::string_view PATH = "ChallengeTipDialog";
  /// The way onto the challenge map that "Go" reports.
  static constexpr int kFromAnnouncement = 1;

  /// The map it was opened from (none from elsewhere).
  engine::Handle<MapLayer> currentMap;
  // --- set in the template ---
  engine::Handle<engine::Text> title, description, descriptionTime, goText;

  /// Opens the announcement over `mapLayer`; null (logged) without a layer stack.
  static ChallengeTipDialog* Show(MapLayer* mapLayer);
  /// The challenge order "Go" plays: the highest unlocked one of the edition.
  static int NextChallengeOrder();

  /// The statistics record, the texts and the countdown.
  void OnShow() override;
  void OnClick(engine::GameObject* go) override;
};

}  // namespace bubble
