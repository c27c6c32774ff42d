#pragma once
// The two pictures of one kind of level node: unlocked and locked.

#include <memory>

namespace engine {
class Sprite;
}

namespace bubble {

struct MapPartLevelSprite {
  std::shared_ptr<engine::Sprite> unlocked;
  std::shared_ptr<engine::Sprite> locked;
};

}  // namespace bubble
