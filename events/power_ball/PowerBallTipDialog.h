#pragma once
// The power ball's prize table: six rows from "match 1" to "match 6", with the cash of 3 to 5
// matches for the player's country and the jackpot for 6, mirrored in Arabic. "Exit" closes it.
//
// Made from the template "Layers/Prefab/Dialogs/PowerBallTipDialog" by Show and destroyed when it
// closes. Main thread only.

#include <array>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "ui/layers/Dialog.h"

namespace engine {
class Text;
}

namespace bubble {

class PowerBallTipItem;

class PowerBallTipDialog : public Dialog {
 public:
  static constexpr std::string_view PATH = "PowerBallTipDialog";

  // --- set in the template ---
  engine::Handle<engine::Text> descriptionText;
  /// The table's two layouts: 0 left to right, 1 for Arabic.
  std::array<engine::Handle<engine::GameObject>, 2> group;

  /// The rows of the layout in use.
  std::vector<engine::Handle<PowerBallTipItem>> items;

  static PowerBallTipDialog* Show();
  void OnShow() override;
  void OnClick(engine::GameObject* go) override;
};

}  // namespace bubble
