#pragma once
// Keeps an image's rectangle at its sprite's aspect ratio when the rectangle changes size:
// fills the width and adapts the height, or the other way round.

#include "engine/Component.h"

namespace bubble {

class ImageSizeAdapter : public engine::Component {
 public:
  bool m_FillWidth = false;  // template

  void Awake() override;
  void OnDestroy() override;
  /// The engine's report that the rectangle changed size.
  void OnRectTransformDimensionsChange();

 private:
  int listener_ = 0;
};

}  // namespace bubble
