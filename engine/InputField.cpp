/*
 * Edits a text value from the frame's typed input while the field has focus. Update builds the
 * next value and hands it to SetText, the one place that applies the limit, refreshes the visuals
 * and signals a change. Focus changes arrive through OnSelect and OnDeselect, by way of the
 * EventSystem when there is one.
 */
#include "engine/InputField.h"

#include "engine/CanvasGroup.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Text.h"
#include "engine/Utf8.h"

namespace engine {

std::string InputField::Limited(std::string s) const {
  if (characterLimit_ <= 0) return s;
  std::size_t pos = 0;
  // Steps by whole code points, so the cut never splits a multi-byte character.
  for (int n = 0; pos < s.size() && n < characterLimit_; ++n) Utf8::Next(s, pos);
  s.resize(pos);
  return s;
}

void InputField::SetText(std::string text) {
  text = Limited(std::move(text));
  // Update calls this on each focused frame; without this check listeners would hear of unchanged
  // text.
  if (text == text_) return;
  text_ = std::move(text);
  Refresh();
  onValueChanged_.Invoke(text_);
}

void InputField::SetTextComponent(Text* t) {
  textComponent_ = t;
  Refresh();
}

void InputField::SetPlaceholder(Graphic* g) {
  placeholder_ = g;
  Refresh();
}

void InputField::ActivateInputField() {
  if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
  else OnSelect();
}

void InputField::DeactivateInputField() {
  if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
    es->SetSelectedGameObject(nullptr);
  else OnDeselect();
}

void InputField::OnPointerClick(PointerEventData&) {
  if (interactable_ && CanvasGroup::InteractableAt(gameObject())) ActivateInputField();
}

void InputField::OnSelect() { focused_ = interactable_; }

void InputField::OnDeselect() {
  if (!focused_) return;
  // Cleared before the signal, so a listener that ends editing again does not raise it twice.
  focused_ = false;
  onEndEdit_.Invoke(text_);
}

void InputField::Update() {
  if (!focused_) return;
  // Typed text goes in before Backspace acts: "ab" plus typed "c" and Backspace leaves "ab".
  std::string next = text_ + Input::inputString();
  if (Input::GetKeyDown(KeyCode::Backspace) && !next.empty()) {
    // Drop the last whole code point, not its last byte.
    std::size_t pos = 0, last = 0;
    while (pos < next.size()) {
      last = pos;
      Utf8::Next(next, pos);
    }
    next.resize(last);
  }
  SetText(next);
  // Comes after SetText so that onEndEdit reports text typed in the same frame.
  if (Input::GetKeyDown(KeyCode::Return)) DeactivateInputField();
}

void InputField::Refresh() {
  if (Text* t = textComponent_.get()) t->SetText(text_);
  if (Graphic* p = placeholder_.get()) p->SetEnabled(text_.empty());
}

}  // namespace engine
