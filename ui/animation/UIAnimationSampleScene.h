#pragma once
// A scene that shows the interface animations in the window (`./play --scene UiAnimation`): a
// dialog that enters and leaves with the default dialog animations again and again, a button
// that plays "button_click" when tapped, an edge-aligned one that plays "button_aligned_click",
// and code tweens: a spinning badge (timed, repeating) and a bar that springs from side to side.
//
// Objects: "Main Camera"; "Canvas" with "Dialog" (its "Title" child), "ClickButton",
// "AlignedButton", "Badge", "Spring" and "Status" (a text naming the last event).

#include <string_view>

namespace engine {
class World;
}

namespace bubble {

class UIAnimationSampleScene {
 public:
  static constexpr std::string_view kName = "UiAnimation";
  /// Registers the scene under kName.
  static void Register(engine::World& world);
  /// Builds the scene's objects in the world now.
  static void Build(engine::World& world);
};

}  // namespace bubble
