/*
 * Flips the switch on an allowed tap or by code, storing the value and refreshing the check
 * graphic before onValueChanged fires, so listeners already see the new state.
 */
#include "engine/Toggle.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
  if (on == isOn_) return;
  SetIsOnWithoutNotify(on);
  onValueChanged_.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  isOn_ = on;
  Refresh();
}

void Toggle::SetCheckGraphic(Graphic* g) {
  check_ = g;
  Refresh();
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (interactable_ && CanvasGroup::InteractableAt(gameObject())) SetIsOn(!isOn_);
}

void Toggle::Refresh() {
  if (Graphic* g = check_.get()) g->SetEnabled(isOn_);
}

}  // namespace engine
