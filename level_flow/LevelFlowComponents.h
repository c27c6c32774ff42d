#pragma once
// Makes the level-flow dialogs known to object templates by name, with their template fields
// ("GameSettingDialog" with the settings dialog's fields and restartBtn, the level-entry
// dialogs, the tips, the obstacle guide and catalogue, the continue offers, the failure, quit,
// restart and lives dialogs, the lives widget and the win screen with its animation relay and
// coin-effect handlers), and makes the scene's level dialogs layers of
// the stack so that they can be pushed
// by name. Call Register once before the first such template is made; later calls change
// nothing.

#include <array>
#include <string_view>

namespace bubble {

class LayerManager;

class LevelFlowComponents {
 public:
  /// The level dialogs the game scene holds from the start and pushes by name.
  static constexpr std::array<std::string_view, 10> kSceneDialogs = {
      "GetInGameDialog", "GameInfoDialog",    "LevelRewardDialog", "BubbleBuyDialog", "WinningStopDialog",
      "FailedDialog",    "QuitGameDialog",    "RestartGameDialog", "HPBuyDialog",     "CompleteWindow"};

  /// Registers the dialog classes under their names; calling it again changes nothing.
  static void Register();
  /// Makes each scene dialog from its template under the stack's container, inactive and known
  /// to the stack (a name it already knows is left as it is). Throws the resource error of a
  /// missing template.
  static void AddSceneDialogs(LayerManager& manager);
};

}  // namespace bubble
