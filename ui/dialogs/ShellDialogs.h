#pragma once
// The settings, language, rating, privacy, update and exit dialogs as object templates know
// them: registers their classes and their helpers with their template fields (for
// UiComponents::RegisterUiComponents), and makes the scene dialogs known to a layer stack so that
// they can be pushed by name.

#include <array>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class TemplateContext;
}

namespace bubble {

class LayerManager;
class SettingDialog;

class ShellDialogs {
 public:
  /// The dialogs the game scene holds from the start and pushes by name.
  static constexpr std::array<std::string_view, 5> kSceneDialogs = {
      "SettingDialog", "GameSettingDialog", "LanguageDialog", "RatingDialog", "PrivacyInfoDialog"};

  /// Registers the classes and pieces under their names; calling it again changes nothing.
  static void RegisterComponents();
  /// Reads the template fields of the settings dialog (also those of dialogs built on it).
  static void ReadSettingFields(SettingDialog& dialog, const nlohmann::json& fields,
                                const engine::TemplateContext& ctx);
  /// Makes each scene dialog from its template under the stack's container, inactive, and
  /// known to the stack (a name it already knows is left as it is). Throws the resource error
  /// of a missing template.
  static void AddSceneDialogs(LayerManager& manager);
  /// The same for one dialog, by its template name under "Layers/Prefab/Dialogs/".
  static void AddSceneDialog(LayerManager& manager, std::string_view name);
};

}  // namespace bubble
