#pragma once
// The homeland pointer dialog on the map, shown once after the homeland's announcement: a finger
// on the map's homeland button; tapping it ("Homeland") opens the homeland screen.
//
// The map shows it when it appears with GameData::showHomelandGuide set (and clears the flag).
// Made from the template "Layers/Prefab/Dialogs/HomelandGuide"; Show returns null (logged)
// without a layer stack. When it shows, its button and finger move onto the map's homeland
// button where the map has one. Main thread only.

#include <string_view>

#include "engine/Object.h"
#include "ui/layers/Dialog.h"

namespace engine {
class GameObject;
}

namespace bubble {

class HomelandGuide : public Dialog {
 public:
  static constexpr std::string_view PATH = "HomelandGuide";

  static HomelandGuide* Show();

  // --- set in the template ---
  /// The button over the map's homeland button, with the finger as its child.
  engine::Handle<engine::GameObject> homelandButton;

  /// Lays the button over the map's homeland button.
  void OnShow() override;
  /// "Homeland": dismisses and pushes the homeland screen.
  void OnClick(engine::GameObject* go) override;

 private:
  bool mLeaving = false;
};

}  // namespace bubble
