/*
 * Passes the rectangle's size signal on to the component's own event, from Awake until OnDestroy.
 */
#include "ui/widgets/RectTransformListener.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace bubble {

void RectTransformListener::Awake() {
  if (auto* rt = gameObject()->GetComponent<engine::RectTransform>())
    listener_ = rt->dimensionsChanged().AddListener([this] { m_OnRectTransformDimensionsChange.Invoke(); });
}

// The listener captured a bare this, so it must not outlive the component.
void RectTransformListener::OnDestroy() {
  if (auto* rt = gameObject()->GetComponent<engine::RectTransform>()) rt->dimensionsChanged().RemoveListener(listener_);
}

}  // namespace bubble
