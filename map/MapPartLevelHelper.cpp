/*
 * Registers the helper when it wakes; a destroyed one clears only its own registration.
 */
#include "map/MapPartLevelHelper.h"

namespace bubble {

void MapPartLevelHelper::Awake() { sInstance = this; }

void MapPartLevelHelper::OnDestroy() {
  if (sInstance.get() == this) sInstance = nullptr;
}

}  // namespace bubble
