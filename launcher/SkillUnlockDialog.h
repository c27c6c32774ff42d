#pragma once
// The announcement of a skill bubble just unlocked by reaching its level on the map (the data
// hub sets currentUnlockType to it and opens this dialog): the skill's picture, its unlock text
// and an OK button.
//
// A dialog from the template "Layers/Prefab/Dialogs/SkillUnlockDialog". Main thread only.

#include <string_view>

#include "engine/Object.h"
#include "launcher/SkillIntroDialog.h"

namespace engine {
class Text;
}

namespace bubble {

class SkillUnlockDialog : public SkillIntroDialog {
 public:
  static constexpr std::string_view PATH = "SkillUnlockDialog";

  // --- set in the template ---
  /// The caption of the OK button.
  engine::Handle<engine::Text> okText;
  engine::Handle<engine::Text> unlockText;

  /// Opens the announcement of the hub's current skill over the game scene. Null, with nothing
  /// opened, when no skill is named (currentUnlockType -1) or there is no layer stack.
  static SkillUnlockDialog* Show();

 protected:
  void ShowTexts(int type) override;
};

}  // namespace bubble
