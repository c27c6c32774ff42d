#pragma once
// The homeland's message dialog: a plain message (a refusal, the locked notice, a skip done) whose
// OK may lead to the map, and the hire offer of a character whose Hire pays for it.
// interim: the plain and hire-offer forms the homeland model needs, over Dialog; the homeland
// screen's work gives it the tip-dialog base, the role-unlocked form and the character views.
//
// Made from the template "Layers/Prefab/Dialogs/HomelandTipsDialog" by the static Show calls,
// which return null (logged) when there is no layer stack. Main thread only.

#include <string_view>

#include "engine/Object.h"
#include "launcher/EmitterRole.h"
#include "ui/layers/Dialog.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace bubble {

class HomelandTipsDialog : public Dialog {
 public:
  static constexpr std::string_view PATH = "HomelandTipsDialog";

  /// The message of `key`; with `toMap` its button reads "go" and leads to the map.
  static HomelandTipsDialog* Show(std::string_view key, bool toMap);
  /// The offer to hire `role` for `cost` donuts; `key`'s text names the character.
  static HomelandTipsDialog* ShowHireOffer(std::string_view key, EmitterRole role, int cost);

  engine::Handle<engine::Text> descriptionText, okText, costText;
  engine::Handle<engine::GameObject> close, okBtn, hireBtn;

  bool toMap = false;
  bool hireOffer = false;
  EmitterRole hireRole = EmitterRole::Fox;
  int hireCost = 0;

  void InitText(std::string_view key, bool leadsToMap);
  void InitHireText(std::string_view key, EmitterRole role, int cost);
  /// Pays the hire and makes the character the launcher's; nothing when the donuts are short.
  void Hire();
  void OnClick(engine::GameObject* go) override;

  /// The character's display name key ("Homeland_Hedgehog"); empty for the Fox.
  static std::string_view RoleTextKey(EmitterRole role);
};

}  // namespace bubble
