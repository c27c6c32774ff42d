#pragma once
// The Christmas event's announcement: "Christmas_Event_Open" with OK and close. OK ("btn_ok")
// leads to the Christmas map of the map it was opened over; the close button ("btn_close") only
// closes. The map queues it once while the event is open ("christmas_show_tips").
//
// Made for each showing from the template "Layers/Prefab/Dialogs/ChristmasTipDialog" and
// destroyed when it closes. Main thread only.

#include <string_view>

#include "engine/Object.h"
#include "level_flow/NormalTipDialog.h"

namespace bubble {

class MapLayer;

class ChristmasTipDialog : public NormalTipDialog {
 public:
  static constexpr std::string_view PATH = "ChristmasTipDialog";
  static constexpr std::string_view kMessageKey = "Christmas_Event_Open";

  /// The map it was opened over (none from elsewhere).
  engine::Handle<MapLayer> currentMap;

  /// Opens the announcement over `mapLayer`; null (logged) without a layer stack.
  static ChristmasTipDialog* Show(MapLayer* mapLayer);

  void OnShow() override;
  void OnClick(engine::GameObject* go) override;
};

}  // namespace bubble
