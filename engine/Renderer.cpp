#include "engine/Renderer.h"

// Renderer is an interface with inline state; this unit keeps its vtable in one place.
namespace engine {}  // namespace engine
