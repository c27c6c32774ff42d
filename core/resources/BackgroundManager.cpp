/*
 * Copies the screen's width and height into the rectangle's size delta as floats; an object
 * without a RectTransform only gets a warning logged.
 */
#include "core/resources/BackgroundManager.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"

namespace bubble {

void BackgroundManager::Awake() {
  auto* rect = gameObject()->GetComponent<engine::RectTransform>();
  if (!rect) {
    engine::Log::Warning("BackgroundManager on ", gameObject()->name(), " has no rectangle to size");
    return;
  }
  rect->SetSizeDelta({static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())});
}

}  // namespace bubble
