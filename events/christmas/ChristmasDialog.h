#pragma once
// The Christmas event's screen: the leaderboard of the edition's snow (ChristmasRankListPanel),
// the player's rank and snow, the first prize (the cash picture while the cash-reward feature
// shows, else the coins), the rule, and the time left counted down every second until the end,
// when the countdown goes. "Ranking" opens the table of rank rewards in its Christmas form;
// "Exit" closes. The map opens it from its leaderboard button and after a won Santa level.
//
// Made from the template "Layers/Prefab/Dialogs/ChristmasDialog" by Show and destroyed when it
// closes. Main thread only.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "ui/layers/Dialog.h"

namespace engine {
class Text;
}

namespace bubble {

class ChristmasRankListPanel;

class ChristmasDialog : public Dialog {
 public:
  static constexpr std::string_view PATH = "ChristmasDialog";
  static constexpr std::string_view kEndsKey = "Christmas_Snow_Ends";

  // --- set in the template ---
  engine::Handle<engine::Text> title, endTime, myRanking, userRank, firstPrize, tips, highScore, rewardButton;
  /// Each shows the edition's snow total.
  std::vector<engine::Handle<engine::Text>> collected;
  engine::Handle<ChristmasRankListPanel> rankList;
  /// 0 the cash prize, 1 the coin prize.
  std::array<engine::Handle<engine::GameObject>, 2> prizeImages;

  /// Seconds left when it opened.
  std::int64_t remainTime = 0;

  /// Opens the screen; null (logged) without a layer stack.
  static ChristmasDialog* Show();

  /// Updates the leaderboard and fills the screen.
  void InitParam();
  void OnShow() override;
  void OnClick(engine::GameObject* go) override;

 private:
  void ShowCountDown();
};

}  // namespace bubble
