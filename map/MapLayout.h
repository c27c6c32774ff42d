#pragma once
// Builds the map layer "Map" of the game scene: the world map's scroll view with its content,
// end picture and avatar (the sections come from the template "Layers/Prefab/Map/MapPart" as the
// view needs them), the hub buttons around it, the covers, and the node pictures.
//
// Objects under the layer: "Background", "WorldMap" (the scroll view) with "Content" and
// "EndImage", "Avatar" (until it first stands on a node, then in the content) with
// "Offset/Figure/Portrait", the side buttons "Top" and "Homeland", the bottom bar with
// "Setting", "Tip" and "Evaluate", a button per feature entry (named after it) at the top,
// "Notice" with its "Text", "Test" in debug builds only, "Mask" and "WalkMask"; the event maps
// "ChallengeMap" and "ChristmasMap" (each with "Content", its "bg" and nodes "Level_" + order);
// the live events' entries ("GoldenEgg", "Challenge", "Winning", "Collect", "Boss", "StarRank",
// "Christmas", "PowerBall", "ChristmasRank", "ChristmasStore"), each with "Label", and "Timer" or
// "Badge/Count" where it has them; and the next-unlock strip "Preview" with "Items" and "Text".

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

  /// The challenge and Christmas maps: content height, and the node line's height above the
  /// content's bottom (the lowest node then sits a little above the bottom).
  static constexpr float kChallengeMapHeight = 4000.f;
  static constexpr float kChallengeNodeLine = 528.f;
  static constexpr float kChristmasMapHeight = 6800.f;
  static constexpr float kChristmasNodeLine = 806.f;
  /// The side-to-side place of event map node `index` (from the centre); the event maps'
  /// grounds draw their paths through the same places.
  static float EventNodeX(int index);

  /// Builds the layer with the features' entries, inactive, registers it with the stack and
  /// returns it.
  static MapLayer* Build(engine::GameObject* container, LayerManager& stack,
                         std::vector<std::shared_ptr<MapEntry>> entries = {});
};

}  // namespace bubble
