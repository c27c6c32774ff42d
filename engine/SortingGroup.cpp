#include "engine/SortingGroup.h"

// SortingGroup holds plain state read by the frame's drawing.
namespace engine {}  // namespace engine
