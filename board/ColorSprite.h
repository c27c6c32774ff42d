#pragma once
// One set of bubble-colour sprites as authored in the scene: colour and sprite pairs, looked up
// by colour through a map built on first use.

#include <map>
#include <memory>
#include <vector>

#include "core/levels/BubbleModel.h"

namespace engine {
class Sprite;
}

namespace bubble {

/// One authored pair.
struct Color2Sprite {
  BubbleModel::Color color = BubbleModel::Color::Random;
  std::shared_ptr<engine::Sprite> sprite;
};

class ColorSprite {
 public:
  /// The colour's sprite, or null when none was authored. The first call builds the map from
  /// the pairs in order, a later pair of a colour replacing an earlier one.
  std::shared_ptr<engine::Sprite> GetSprite(BubbleModel::Color color);

  std::vector<Color2Sprite> color2sprites;

 private:
  std::map<BubbleModel::Color, std::shared_ptr<engine::Sprite>> dict;
  bool built_ = false;
};

}  // namespace bubble
