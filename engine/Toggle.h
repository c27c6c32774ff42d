#pragma once
// An on/off switch: a tap flips `isOn` and raises onValueChanged with the new value. Its check
// graphic (the mark) is shown only while on. Setting the value by code raises the event too,
// unless set without notify.

#include "engine/Component.h"
#include "engine/EventHandlers.h"
#include "engine/Object.h"
#include "engine/Signal.h"

namespace engine {

class Graphic;

class Toggle : public Component, public IPointerClickHandler {
 public:
  bool isOn() const { return isOn_; }
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  Signal<bool>& onValueChanged() { return onValueChanged_; }
  bool interactable() const { return interactable_; }
  void SetInteractable(bool v) { interactable_ = v; }
  /// The graphic shown while on (not owned).
  void SetCheckGraphic(Graphic* g);

  void OnEnable() override { Refresh(); }
  void OnPointerClick(PointerEventData& e) override;

 private:
  void Refresh();

  bool isOn_ = false;
  bool interactable_ = true;
  Handle<Graphic> check_;
  Signal<bool> onValueChanged_;
};

}  // namespace engine
