#pragma once
// The power ball's number chooser: 49 number buttons (0 to 48) and the player's row of numbers.
// While the next pick is a main number, the numbers held are taken (disabled); when five are
// held the next pick is the special, and every number is choosable again in the special's red. A
// tap selects a number and previews it in the row; "OK" spends the pick on it
// (PowerBallController::AddNewBall) and closes, or without a selection asks for one
// ("LuckyBall_PickNum") and stays open. "Exit" closes without picking.
//
// Made from the template "Layers/Prefab/Dialogs/PowerBallChooseDialog" by Show and destroyed when
// it closes. Main thread only.

#include <array>
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/Object.h"
#include "ui/layers/Dialog.h"

namespace engine {
class Text;
}

namespace bubble {

class BallPanel;

class PowerBallChooseDialog : public Dialog {
 public:
  static constexpr std::string_view PATH = "PowerBallChooseDialog";
  /// The number buttons' sprites by state.
  enum Sprite { kFree = 0, kSelected = 1, kTaken = 2, kSpecial = 3 };

  // --- set in the template ---
  engine::Handle<engine::Text> title, descriptionText, userNumText, pickText;
  engine::Handle<BallPanel> userNumPanel;
  /// The 49 number buttons: child n is number n, named by it.
  engine::Handle<engine::GameObject> numParent;
  std::array<std::string, 4> ballIcons;
  engine::Color normalTextColor{0.3f, 0.2f, 0.1f, 1.f};

  /// The next pick is the special.
  bool redBall = false;
  /// The selected number; -1 for none.
  int chooseBallNum = -1;

  static PowerBallChooseDialog* Show();
  /// Button `num` gets sprite `sprite` (white digits for taken and special).
  void SetNumFlag(int num, int sprite);
  /// The sprite state button `num` shows now (Sprite); -1 without the button.
  int NumFlag(int num) const;

  void OnShow() override;
  void OnClick(engine::GameObject* go) override;

 private:
  engine::GameObject* NumButton(int num) const;

  std::array<int, 49> numFlags{};
};

}  // namespace bubble
