#pragma once
// A fixed label (a title, a button's caption) that shows a text key in the current language:
// when it is enabled, and again whenever the language changes while it is (the stored
// "game_language" is written), so screens that stay open across a language change follow it.
// Before the language table is loaded the label keeps the text it was made with.

#include <string>

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace bubble {

class LanguageLabel : public engine::Component {
 public:
  /// Set in the template or the scene: the text key.
  std::string key;

  void OnEnable() override;
  void OnDisable() override;
  /// Shows the key's text on the object's text.
  void Apply();
  /// Applies every label of a tree, inactive ones included.
  static void Refresh(engine::GameObject* root);
  /// Adds a label with `key` to the object of a text and applies it.
  static LanguageLabel* Attach(engine::GameObject* textObject, std::string key);

 private:
  void OnLanguageChanged(const std::string& prefsKey);
};

}  // namespace bubble
