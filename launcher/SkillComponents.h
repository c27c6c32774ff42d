#pragma once
// Makes the skill-bubble dialogs known to object templates by name, with their template fields
// (the unlock announcement "SkillUnlockDialog", the introduction "SkillShowDialog", the upgrade
// screen "SkillBubbleDialog" and its rows "SkillBubbleParam"), and makes the upgrade screen a
// layer of the game scene's stack so that it can be pushed by name. Call Register once before
// the first such template is made; later calls change nothing.

#include <string_view>

namespace bubble {

class LayerManager;

class SkillComponents {
 public:
  /// The skill dialog the game scene holds from the start and pushes by name.
  static constexpr std::string_view kSceneDialog = "SkillBubbleDialog";

  /// Registers the classes under their names; calling it again changes nothing.
  static void Register();
  /// Makes the upgrade screen from its template under the stack's container, inactive and known
  /// to the stack. Throws the resource error of a missing template.
  static void AddSceneDialogs(LayerManager& manager);
};

}  // namespace bubble
