#pragma once
// The thanks after an update, with 10 coins: "Ok" closes it, reports the reward and adds the
// coins (which opens the reward dialog for them). Made at run time from its template; the map
// queues its Show once after the app was updated.

#include <string_view>

#include "engine/Object.h"
#include "ui/layers/Dialog.h"

namespace engine {
class Text;
}

namespace bubble {

class UpdateSuccessDialog : public Dialog {
 public:
  static constexpr std::string_view PATH = "UpdateSuccessDialog";
  static constexpr const char* PREFAB_PATH = "Layers/Prefab/Dialogs/UpdateSuccessDialog";
  /// Coins given for updating.
  static constexpr int kRewardCoins = 10;

  static UpdateSuccessDialog* Show() { return ShowDialog<UpdateSuccessDialog>(); }

  // --- set in the template ---
  engine::Handle<engine::Text> title, Des, UpdateButtonText;

  void OnShow() override;
  void OnClick(engine::GameObject* go) override;
};

}  // namespace bubble
