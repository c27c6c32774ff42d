#pragma once
// The introduction of the skill bubble the level being started teaches (the launcher's skill
// guide sets the data hub's currentUnlockType): the skill's picture and its teach text. Only the
// lightning and black-hole bubbles are taught; the two-colour bubble has no teach text.
//
// A dialog from the template "Layers/Prefab/Dialogs/SkillShowDialog". Main thread only.

#include <string_view>

#include "core/texts/FontSize.h"
#include "engine/Object.h"
#include "launcher/SkillIntroDialog.h"

namespace engine {
class Text;
}

namespace bubble {

class SkillShowDialog : public SkillIntroDialog {
 public:
  static constexpr std::string_view PATH = "SkillShowDialog";

  // --- set in the template ---
  engine::Handle<engine::Text> descriptionText;
  /// The description's sizes by language; kept for the template, not applied.
  FontSize descriptionSize{37, 37, 34};

  /// Opens the introduction of the hub's current skill over the game scene. Null, with nothing
  /// opened, when no skill with a teach text is being introduced (or there is no layer stack).
  static SkillShowDialog* Show();

 protected:
  void ShowTexts(int type) override;
};

}  // namespace bubble
