/*
 * Asks the world once, at Start, to remove its object after kDelay seconds.
 */
#include "board/DestroyDelay.h"

#include "engine/World.h"

namespace bubble {

void DestroyDelay::Start() { world().Destroy(gameObject(), kDelay); }

}  // namespace bubble
