#pragma once
// The star-rank league's explanation: the five groups, best first, each with its name. "Exit"
// closes it. Also the league-change notice (UpdateGroupDialog) and the announcement
// (StarRankUnlockDialog) live beside it.
//
// Made from the template "Layers/Prefab/Dialogs/StarRankLeagueDialog" by Show and destroyed when
// it closes. Main thread only.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "ui/layers/Dialog.h"

namespace engine {
class Text;
}

namespace bubble {

class StarRankLeagueDialog : public Dialog {
 public:
  static constexpr std::string_view PATH = "StarRankLeagueDialog";

  // --- set in the template ---
  engine::Handle<engine::Text> titleText, descriptionText;
  std::array<engine::Handle<engine::Text>, 5> groupText, groupTitle;

  static StarRankLeagueDialog* Show();
  /// A group's name as its title shows it: upper-cased (ASCII letters).
  static std::string Upper(std::string text);
  /// Shows group `group`'s name in `text` and, upper-cased, in `title`.
  static void ShowGroupName(int group, engine::Text* text, engine::Text* title);
  /// The top prizes of group 1 in the player's currency: text i shows place i + 1's cash.
  static void ShowTopPrizes(const std::vector<engine::Handle<engine::Text>>& texts);

  void OnShow() override;
  void OnClick(engine::GameObject* go) override;
};

}  // namespace bubble
