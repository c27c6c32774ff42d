#pragma once
// The star-rank league's dialog: the league's name, the time left of the league and of the
// league day, and the standings of the player's group with the player's own row among them
// (in group 1 the rows ranked below the player past 10th are left out). "Exit" closes it.
// interim: the league's full screens (top prizes, group badge, reward badges, the explanation,
// the announcement, the league-change notice and the final screen) come with the league's
// screens; this dialog shows the standings only.
//
// Opening it grows group 1 by the time of the league day (StarRankListController::UserRankDown).
// Made from "Layers/Prefab/Dialogs/StarRankDialog" by Show, destroyed when it closes. Main
// thread only.

#include <string_view>

#include "engine/Object.h"
#include "ui/layers/Dialog.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace bubble {

class RankPlayer;

class StarRankDialog : public Dialog {
 public:
  static constexpr std::string_view PATH = "StarRankDialog";

  // --- set in the template ---
  engine::Handle<engine::Text> title, descriptionTime, groupTimeText, groupTitle;
  /// Holds the rows "Row0".."Row23" and "Player", each a RankPlayer (the shared leaderboard row),
  /// stacked by a layout in sibling order.
  engine::Handle<engine::GameObject> rows;

  /// Opens the dialog; null (logged) without a layer stack.
  static StarRankDialog* Show();

  void OnShow() override;
  void OnClick(engine::GameObject* go) override;

  /// Fills the rows from the league's shown list.
  void ShowRankList();

 private:
  RankPlayer* RowAt(int slot) const;
};

}  // namespace bubble
