#pragma once
// The homeland's message dialog, in three forms:
// - plain: a message (a refusal, the locked notice, a skip done) whose OK may lead to the map,
//   where donuts are earned ("Challenge_btn_GO" and a close button then);
// - character unlocked: the announcement that a reward tier brought a character;
// - hire offer: the price of a character and a Hire button that pays for it, makes it the
//   launcher's character and starts its hire.
//
// A one-message tip dialog (NormalTipDialog) made from the template
// "Layers/Prefab/Dialogs/HomelandTipsDialog" by the static Show forms, which return null (logged)
// when there is no layer stack. Main thread only.

#include <string_view>

#include "engine/Object.h"
#include "launcher/EmitterRole.h"
#include "level_flow/NormalTipDialog.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace bubble {

class HomelandRole;

class HomelandTipsDialog : public NormalTipDialog {
 public:
  static constexpr std::string_view PATH = "HomelandTipsDialog";

  /// The message of `key`; with `toMap` its OK reads "go" and leads to the map.
  static HomelandTipsDialog* Show(std::string_view key, bool toMap);
  /// The announcement of `role`, named in `key`'s text.
  static HomelandTipsDialog* Show(std::string_view key, EmitterRole role);
  /// The offer to hire the character of a view at the view's price; `key`'s text names it.
  static HomelandTipsDialog* Show(std::string_view key, HomelandRole& role);

  // --- set in the template (and the base's okText and descriptionText) ---
  engine::Handle<engine::Text> costText;
  engine::Handle<engine::GameObject> close, okBtn, hireBtn;

  bool toMap = false;
  /// The character view of a hire offer; none in the other forms.
  engine::Handle<HomelandRole> hireRole;

  void InitNormalText(std::string_view key, bool leadsToMap);
  void InitUnlockRoleText(std::string_view key, EmitterRole role);
  void InitHireText(std::string_view key, HomelandRole& role);
  /// Pays the offered hire and makes the character the launcher's; nothing when the donuts are
  /// short (or the offer's view is gone).
  void Hire();
  /// "btn_close" and "btn_ok" dismiss (the base); "OK" dismisses and, with `toMap`, pushes the map;
  /// "Hire" pays the hire and dismisses.
  void OnClick(engine::GameObject* go) override;

  /// The character's display name key ("Homeland_Hedgehog"); empty for the Fox.
  static std::string_view GetRoleText(EmitterRole role);
};

}  // namespace bubble
