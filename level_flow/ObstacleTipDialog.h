#pragma once
// The obstacle catalogue "ObstacleTipDialog", opened from the level map: one entry per row of
// "Data_ObstacleTip", in the table's order, with the obstacle's icon, name and description.
//
// Made for each visit from the template "Layers/Prefab/Dialogs/ObstacleTipDialog"; the layer is
// destroyed when it closes. Main thread only.

#include <string_view>

#include "engine/Object.h"
#include "ui/layers/Dialog.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace bubble {

class ObstacleTipDialog : public Dialog {
 public:
  static constexpr std::string_view PATH = "ObstacleTipDialog";
  static constexpr std::string_view itemPath = "Layers/Prefab/Template/ObstacleTipItem";
  static constexpr std::string_view iconPath = "Textures/ObstacleTipIcon/";

  // --- set by the template ---
  engine::Handle<engine::Text> title;
  /// The scrolled list; entries stack downwards from its top, `itemHeight` apart.
  engine::Handle<engine::GameObject> content;
  float itemHeight = 220.f;

  /// Opens the catalogue; null (logged) without a layer stack.
  static ObstacleTipDialog* Show();

  /// The base show, the title and one entry per table row.
  void OnShow() override;
  /// "Exit" closes the catalogue.
  void OnClick(engine::GameObject* go) override;
};

}  // namespace bubble
