#pragma once
// Names shared by the scenes: the scene a loading scene leads to.

#include <string>

namespace bubble {

struct Globe {
  static inline std::string nextSceneName = "GameScene";
};

}  // namespace bubble
