/*
 * Hides its object first, so a handler that shows it again wins.
 */
#include "ui/widgets/GuideMask.h"

#include "engine/GameObject.h"

namespace bubble {

void GuideMask::HideMask() {
  gameObject()->SetActive(false);
  if (OnGuideMaskClickHandler) OnGuideMaskClickHandler();
}

}  // namespace bubble
