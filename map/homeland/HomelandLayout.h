#pragma once
// Builds the objects of the homeland screen, the layer "Homeland", under the layer stack's
// container:
// - a sky, and the zoomable picture ("Picture", with its UIScaler) holding the seven component
//   views (named after their component, each with "Image", "DefaultMask" and "MaskParent"), the
//   shared building mask, the Trod's animation, the button groups under "Picture/Buttons"
//   ("Group_<Component>" with "Idle", "FastBuild" and "Finish") and the tutorial pointer
//   ("Picture/Guide" with "GuideUpgrade" over the House's group);
// - at the top, the reward area ("Reward": three progress pieces and the "Treasure" button) and
//   the donut counter ("Donuts");
// - the bottom bar ("BottomBtns": "Home", "Help", "Photo" and the characters "Role_Fox",
//   "Role_Hedgehog", "Role_Dog", each with its hire button named after it), and "ExitPhoto";
// - the style preview ("StylePreview" with "Style1".."Style3", "ClosePreview" and the second
//   tutorial finger), the treasure that plays a reward ("TreasureShow") behind its blocker.
// Animations are the controllers under "Animations/Homeland/".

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
