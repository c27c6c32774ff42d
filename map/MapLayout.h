#pragma once
// Builds the map layer "Map" of the game scene: the world map's scroll view with its content,
// end picture and avatar (the sections come from the template "Layers/Prefab/Map/MapPart" as the
// view needs them), the hub buttons around it, the covers, and the node pictures.
//
// Objects under the layer: "Background", "WorldMap" (the scroll view) with "Content" and
// "EndImage", "Avatar" (until it first stands on a node, then in the content) with
// "Offset/Figure/Portrait", the side buttons "Top" and "Homeland", the bottom bar with
// "Setting", "Tip" and "Evaluate", a button per feature entry (named after it) at the top,
// "Notice" with its "Text", "Test" in debug builds only, "Mask" and "WalkMask".

#include <memory>
#include <vector>

namespace engine {
class GameObject;
}

namespace bubble {

class LayerManager;
class MapEntry;
class MapLayer;

class MapLayout {
 public:
  /// Section template of the world map.
  static constexpr const char* kMapPartTemplate = "Layers/Prefab/Map/MapPart";
  /// Canvas units below the first section.
  static constexpr float kBottomOffset = 140.f;

  /// Builds the layer with the features' entries, inactive, registers it with the stack and
  /// returns it.
  static MapLayer* Build(engine::GameObject* container, LayerManager& stack,
                         std::vector<std::shared_ptr<MapEntry>> entries = {});
};

}  // namespace bubble
