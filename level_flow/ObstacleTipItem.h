#pragma once
// One entry of the obstacle catalogue: the obstacle's icon, name and description.
//
// A component on the item template "Layers/Prefab/Template/ObstacleTipItem"; its widgets are set
// by the template. Main thread only.

#include <string_view>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace bubble {

class ObstacleTipItem : public engine::Component {
 public:
  engine::Handle<engine::Image> icon;
  engine::Handle<engine::Text> title;
  engine::Handle<engine::Text> description;

  /// The picture at resource path `path` (the default sprite when it is missing) and the texts
  /// of `titleKey` and `tipKey`.
  void SetContent(std::string_view path, std::string_view titleKey, std::string_view tipKey);
};

}  // namespace bubble
