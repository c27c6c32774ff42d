#pragma once
// One of the three style buttons of the homeland's style preview: its background shows whether
// it is the picked style, its icon the component's next level in that style.

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace bubble {

class HomelandPreviewButton : public engine::Component {
 public:
  engine::Handle<engine::Image> bg, icon;
  /// [0] not selected, [1] selected.
  std::array<engine::Vec2, 2> scales{engine::Vec2{0.9f, 0.9f}, engine::Vec2{1.1f, 1.1f}};

  /// Shows a sprite (by path) as the icon.
  void SetSprite(const std::string& sprite);
  /// Draws the button selected when its object is `go` (the tapped style button, or none): the
  /// background `sprites[1]` at its native size and the larger scale; else `sprites[0]`.
  void SetSelected(const engine::GameObject* go, const std::array<std::string, 2>& sprites);
};

}  // namespace bubble
