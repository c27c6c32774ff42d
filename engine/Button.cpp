/*
 * Keeps a button's tint in step with its state and runs its click listeners. Pointer events and
 * switching the component change the flags, then RefreshTint repaints the graphic; a click goes
 * through Press, which asks IsInteractable at that moment.
 */
#include "engine/Button.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"

namespace engine {

void Button::SetInteractable(bool v) {
  interactable_ = v;
  RefreshTint();
}

bool Button::IsInteractable() const {
  return interactable_ && isActiveAndEnabled() && CanvasGroup::InteractableAt(gameObject());
}

Graphic* Button::targetGraphic() const {
  if (Graphic* g = target_.get()) return g;
  return gameObject()->GetComponent<Graphic>();
}

void Button::Press() {
  if (IsInteractable()) onClick_.Invoke();
}

void Button::OnEnable() { RefreshTint(); }

void Button::OnDisable() {
  // Without this, a button disabled in mid-press could still look pressed when enabled again.
  pressed_ = false;
  RefreshTint();
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::OnPointerDown(PointerEventData&) {
  pressed_ = true;
  RefreshTint();
}

void Button::OnPointerUp(PointerEventData&) {
  pressed_ = false;
  RefreshTint();
}

void Button::RefreshTint() {
  Graphic* g = targetGraphic();
  if (!g) return;
  if (!interactable_) g->SetTint(kDisabledTint);
  else g->SetTint(pressed_ ? kPressedTint : Color::White());
}

}  // namespace engine
