#pragma once
// A pressable interface object: calls its click listeners when tapped while interactable (and
// no canvas group above it switches interaction off). While pressed it tints its target graphic
// darker; when not interactable, grey and half transparent. Its target graphic is the graphic on
// its own object unless set.

#include "engine/Component.h"
#include "engine/EventHandlers.h"
#include "engine/Object.h"
#include "engine/Math.h"
#include "engine/Signal.h"

namespace engine {

class Graphic;

class Button : public Component, public IPointerClickHandler, public IPointerDownHandler, public IPointerUpHandler {
 public:
  static constexpr Color kPressedTint{0.78f, 0.78f, 0.78f, 1.f};
  static constexpr Color kDisabledTint{0.78f, 0.78f, 0.78f, 0.5f};

  Signal<>& onClick() { return onClick_; }
  bool interactable() const { return interactable_; }
  /// Takes effect at once (tint included).
  void SetInteractable(bool v);
  /// Interactable, enabled and not switched off by a canvas group.
  bool IsInteractable() const;
  Graphic* targetGraphic() const;
  void SetTargetGraphic(Graphic* g) { target_ = g; }
  /// Runs the click listeners as a tap would (when interactable).
  void Press();

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerClick(PointerEventData& e) override;
  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;

 private:
  void RefreshTint();

  Signal<> onClick_;
  bool interactable_ = true;
  bool pressed_ = false;
  Handle<Graphic> target_;
};

}  // namespace engine
