#pragma once
// A fixed label of a dialog template (a button's caption) that shows a text key in the current
// language each time it is shown; dialogs that stay open across a language change refresh their
// labels through Refresh.

#include <string>

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace bubble {

class LanguageLabel : public engine::Component {
 public:
  /// Set in the template: the text key.
  std::string key;

  void OnEnable() override { Apply(); }
  /// Shows the key's text on the object's text.
  void Apply();
  /// Applies every label of a tree, inactive ones included.
  static void Refresh(engine::GameObject* root);
};

}  // namespace bubble
