/*
 * Listens to its own rectangle's size changes and answers each by recomputing one side from the
 * other and the active sprite's proportions.
 */
#include "ui/widgets/ImageSizeAdapter.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Sprite.h"

namespace bubble {

void ImageSizeAdapter::Awake() {
  if (auto* rt = gameObject()->GetComponent<engine::RectTransform>())
    listener_ = rt->dimensionsChanged().AddListener([this] { OnRectTransformDimensionsChange(); });
}

// The listener captures this, so it must not outlive the component.
void ImageSizeAdapter::OnDestroy() {
  if (auto* rt = gameObject()->GetComponent<engine::RectTransform>()) rt->dimensionsChanged().RemoveListener(listener_);
}

void ImageSizeAdapter::OnRectTransformDimensionsChange() {
  if (!gameObject()->activeInHierarchy()) return;
  auto* image = gameObject()->GetComponent<engine::Image>();
  auto* rt = gameObject()->GetComponent<engine::RectTransform>();
  if (!image || !rt || !image->activeSprite()) return;
  engine::Rect spriteRect = image->activeSprite()->rect();
  float w = spriteRect.width, h = spriteRect.height;
  engine::Rect own = rt->rect();
  engine::Vec2 size = rt->sizeDelta();
  // The equality checks keep the change from re-entering itself through dimensionsChanged.
  if (m_FillWidth) {
    if (w <= 0) return;
    // A 200 x 100 sprite in a rectangle 300 wide gives 150. Rounding to whole units makes the
    // equality test below dependable. The result is written as a size delta, so it is the real
    // height only while the vertical anchors coincide.
    float height = std::nearbyint(own.width * h / w);
    if (height == size.y) return;
    rt->SetSizeDelta({size.x, height});
  } else {
    if (h <= 0) return;
    float width = std::nearbyint(own.height * w / h);
    if (width == size.x) return;
    rt->SetSizeDelta({width, size.y});
  }
}

}  // namespace bubble
