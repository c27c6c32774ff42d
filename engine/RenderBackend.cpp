#include "engine/RenderBackend.h"

// RenderBackend is an interface; this unit anchors it in the engine library.
namespace engine {}  // namespace engine
