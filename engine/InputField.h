#pragma once
// A one-line editable text: a tap selects it for editing; while selected, typed text is added
// (up to `characterLimit` code points when above 0), Backspace removes the last code point and
// Return ends editing. Its text component shows the value, its placeholder shows while the
// value is empty. onValueChanged follows every change, onEndEdit the end of editing.

#include <string>

#include "engine/Component.h"
#include "engine/EventHandlers.h"
#include "engine/Object.h"
#include "engine/Signal.h"

namespace engine {

class Text;
class Graphic;

class InputField : public Component, public IPointerClickHandler, public ISelectHandler {
 public:
  const std::string& text() const { return text_; }
  /// Sets the value (cut to the limit) and raises onValueChanged when it changed.
  void SetText(std::string text);
  int characterLimit() const { return characterLimit_; }
  void SetCharacterLimit(int n) { characterLimit_ = n < 0 ? 0 : n; }
  bool isFocused() const { return focused_; }
  bool interactable() const { return interactable_; }
  void SetInteractable(bool v) { interactable_ = v; }
  void SetTextComponent(Text* t);
  void SetPlaceholder(Graphic* g);
  Signal<const std::string&>& onValueChanged() { return onValueChanged_; }
  Signal<const std::string&>& onEndEdit() { return onEndEdit_; }

  /// Starts or ends editing by code.
  void ActivateInputField();
  void DeactivateInputField();

  void Update() override;
  void OnPointerClick(PointerEventData& e) override;
  void OnSelect() override;
  void OnDeselect() override;

 private:
  void Refresh();
  std::string Limited(std::string s) const;

  std::string text_;
  int characterLimit_ = 0;
  bool focused_ = false;
  bool interactable_ = true;
  Handle<Text> textComponent_;
  Handle<Graphic> placeholder_;
  Signal<const std::string&> onValueChanged_;
  Signal<const std::string&> onEndEdit_;
};

}  // namespace engine
