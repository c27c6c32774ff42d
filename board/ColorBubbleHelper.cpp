/*
 * Publishes the scene's helper through one shared handle, set in Awake.
 */
#include "board/ColorBubbleHelper.h"

#include "engine/Object.h"

namespace bubble {
namespace {
engine::Handle<ColorBubbleHelper>& Slot() {
  static engine::Handle<ColorBubbleHelper> instance;
  return instance;
}
}  // namespace

ColorBubbleHelper* ColorBubbleHelper::Instance() { return Slot().get(); }

void ColorBubbleHelper::Awake() { Slot() = this; }

void ColorBubbleHelper::OnDestroy() {
  // Only the current holder clears the slot, so an old helper's end leaves its successor in place.
  if (Slot().get() == this) Slot().reset();
}

}  // namespace bubble
