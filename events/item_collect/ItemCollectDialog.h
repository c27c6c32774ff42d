#pragma once
// The item-collect event's screen while it runs: the leaderboard (updated as the screen opens),
// the player's rank and event total, the texts of the first prize, the best score, the ranking
// reward and the rules, the launcher character, and the time left counted down every second
// (hidden once it runs out). "Ranking" opens the reward table (RankingRewardDialog type 1);
// "Exit" closes.
//
// Made from the template "Layers/Prefab/Dialogs/ItemCollectDialog" by Show and destroyed when it
// closes. Main thread only.

#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "events/RolePicture.h"
#include "ui/layers/Dialog.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace bubble {

class RankListPanel;

class ItemCollectDialog : public Dialog {
 public:
  static constexpr std::string_view PATH = "ItemCollectDialog";
  static constexpr const char* kEndsKey = "Scorpions_Ends";

  // --- set in the template ---
  engine::Handle<engine::Text> title, description, descriptionTime, firstPrizeText, highScoreText, myRankingText,
      rankingRewardText, userRankText;
  /// Every text that shows the event total.
  std::vector<engine::Handle<engine::Text>> totalTexts;
  engine::Handle<RankListPanel> rankList;
  engine::Handle<engine::Image> emitter;
  RolePicture::Sprites roles;

  static ItemCollectDialog* Show();

  void OnShow() override;
  void OnClick(engine::GameObject* go) override;
};

}  // namespace bubble
