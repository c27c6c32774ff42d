#pragma once
// Builds the objects of the homeland screen, the layer "Homeland", under the layer stack's
// container: a sky, the zoomable picture ("Picture", with its UIScaler) holding the seven
// component views (named after their component, each with "Image", "DefaultMask" and
// "MaskParent"), their button groups under "Picture/Buttons" ("Group_<Component>" with "Idle",
// "FastBuild" and "Finish"), the shared building mask and the Trod's animation; the top bar with
// "Home" and the donut count; the characters "Fox", "Hedgehog" and "Dog"; the style preview
// ("StylePreview" with "Style1".."Style3" and "ClosePreview").
// interim: the screen's work replaces this layout with its own, with the reward bar, photo mode,
// the character views and the tutorial pointer.

#include <string>

#include "map/homeland/HomelandComponent.h"

namespace engine {
class GameObject;
}

namespace bubble {

class HomelandLayer;
class LayerManager;

class HomelandLayout {
 public:
  /// The sprite path of a component's picture: level 0 is the unbuilt one, the Background has one
  /// picture per level and no style.
  static std::string SpritePath(HomelandComponent component, int level, int style);

  /// Builds the layer, inactive, registers it with the stack and returns it.
  static HomelandLayer* Build(engine::GameObject* container, LayerManager& stack);
};

}  // namespace bubble
