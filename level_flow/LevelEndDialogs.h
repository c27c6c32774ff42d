#pragma once
// The continue offers, the failure, quit and restart dialogs, the lives purchase and the lives
// widget as object templates know them: registers their classes with their template fields,
// and makes the scene's level-end dialogs layers of a stack so that they can be pushed by name.

#include <array>
#include <string_view>

namespace bubble {

class LayerManager;

class LevelEndDialogs {
 public:
  /// The dialogs the game scene holds from the start, by layer name.
  static constexpr std::array<std::string_view, 6> kSceneDialogs = {
      "BubbleBuyDialog", "WinningStopDialog", "FailedDialog", "QuitGameDialog", "RestartGameDialog", "HPBuyDialog"};
  /// The lives widget's template, for templates that place it.
  static constexpr std::string_view kLivesWidgetTemplate = "Layers/Prefab/Template/HPController";

  /// Registers the classes under their names; calling it again changes nothing.
  static void Register();
  /// Makes each scene dialog from its template under the stack's container, inactive and known
  /// to the stack (a name it already knows is left as it is). Throws the resource error of a
  /// missing template.
  static void AddSceneDialogs(LayerManager& manager);
};

}  // namespace bubble
