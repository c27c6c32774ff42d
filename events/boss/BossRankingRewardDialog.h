#pragma once
// The rules of the boss leaderboard's rewards, opened by the boss dialog's "Ranking": a title
// and a description; "Exit" closes it.
//
// Made from the template "Layers/Prefab/Dialogs/BossRankingRewardDialog" by Show and destroyed
// when it closes. Main thread only.

#include <string_view>

#include "engine/Object.h"
#include "ui/layers/Dialog.h"

namespace engine {
class Text;
}

namespace bubble {

class BossRankingRewardDialog : public Dialog {
 public:
  static constexpr std::string_view PATH = "BossRankingRewardDialog";

  // --- set in the template ---
  engine::Handle<engine::Text> title, description;

  /// Opens the dialog; null (logged) without a layer stack.
  static BossRankingRewardDialog* Show();

  void OnShow() override;
  void OnClick(engine::GameObject* go) override;
};

}  // namespace bubble
