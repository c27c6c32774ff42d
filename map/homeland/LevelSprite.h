#pragma once
// The pictures of one level of a homeland component, one per style (the Background: one), as
// sprite paths.

#include <string>
#include <vector>

namespace bubble {

struct LevelSprite {
  std::vector<std::string> sprites;
};

}  // namespace bubble
