#pragma once
// The star-rank league's change notice, queued by the map after a league day moved the player:
// the new group's badge and name, promoted, relegated or unchanged. "Go" and "Exit" close it.
//
// Made from the template "Layers/Prefab/Dialogs/UpdateGroupDialog" by Show and destroyed when it
// closes. Main thread only.

#include <array>
#include <string>
#include <string_view>

#include "engine/Object.h"
#include "events/star_rank/StarRankDialog.h"
#include "ui/layers/Dialog.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace bubble {

class UpdateGroupDialog : public Dialog {
 public:
  static constexpr std::string_view PATH = "UpdateGroupDialog";

  // --- set in the template ---
  engine::Handle<engine::Text> title, descriptionText, btnText, groupTitle, groupText;
  engine::Handle<engine::Image> groupImage;
  std::array<std::string, StarRankDialog::kGroups> groupSprites;

  static UpdateGroupDialog* Show();
  void OnShow() override;
  void OnClick(engine::GameObject* go) override;
};

}  // namespace bubble
