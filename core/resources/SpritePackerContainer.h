#pragma once
// The packed sprites of the build: a component on the packaged template "SpritePackerContainer"
// that the sprite tool writes beside the atlases it packs. Two parallel lists: sprite i is the
// sprite looked up under path i. SpritePackerLoader reads it.
//
// Template fields: "m_Sprites", a list of {"atlas": resource path of an atlas PNG, "rect":
// [x, y, width, height] in pixels from the atlas's top-left}; "m_Paths", the lookup paths. A
// region that does not fit its atlas, or an atlas that is missing, is logged and leaves that
// sprite empty.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"

namespace engine {
class Sprite;
}

namespace bubble {

class SpritePackerContainer : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "SpritePackerContainer";

  std::vector<std::shared_ptr<engine::Sprite>> m_Sprites;
  std::vector<std::string> m_Paths;

  /// Makes the component known to object templates under kTypeName (once).
  static void Register();
};

}  // namespace bubble
