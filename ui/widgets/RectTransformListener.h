#pragma once
// Raises an event whenever its object's rectangle changes size (content listens in templates).

#include "engine/Component.h"
#include "engine/Signal.h"

namespace bubble {

class RectTransformListener : public engine::Component {
 public:
  using RectTransformEvent = engine::Signal<>;
  RectTransformEvent m_OnRectTransformDimensionsChange;

  void Awake() override;
  void OnDestroy() override;

 private:
  int listener_ = 0;
};

}  // namespace bubble
