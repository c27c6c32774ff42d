#pragma once
// A dialog's background and title sprites, kept as template data by dialogs that switch looks.

#include <memory>

#include "engine/Sprite.h"

namespace bubble {

struct DialogSprites {
  std::shared_ptr<engine::Sprite> bg;
  std::shared_ptr<engine::Sprite> title;
};

}  // namespace bubble
