#pragma once
// The star-rank league's final screen, opened from the map's league button once the league is
// over (only with the cash-reward SDK ready): the final standings, the player's group, and the
// reward of the final rank ("Data_TournamentReward"). "Collect" asks the cash-reward SDK for the
// row's cash (StarRankListController::GetMoneyReward) and then pays: coins, bombs and beams with
// the pack dialog (the cash on it) when boosters are in the reward, else the coins with the coin
// reward dialog; the screen closes a second after the last of them. The reward stays due
// ("star_rank_need_reward") until it is paid, so "Exit" before "Collect" leaves it for the next
// time; a rank no reward row covers pays nothing and shows no reward dialog. While the cash is
// asked for the screen stays (the back key too waits); an answer that does not come within
// kCashWaitSeconds pays the rest without cash, and a later answer finds nothing to pay.
//
// Made from the template "Layers/Prefab/Dialogs/StarRankFinalDialog" by Show and destroyed when
// it closes. Main thread only.

#include <array>
#include <deque>
#include <functional>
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

class StarRankFinalDialog : public Dialog {
 public:
  static constexpr std::string_view PATH = "StarRankFinalDialog";
  static constexpr double kCloseDelaySeconds = 1.0;
  /// How long "Collect" waits for the cash answer before it pays without cash.
  static constexpr double kCashWaitSeconds = 10.0;

  // --- set in the template ---
  engine::Handle<engine::Text> title, groupTitle, groupText, collectText;
  /// Holds the standings' rows (see StarRankDialog::ShowRankList).
  engine::Handle<engine::GameObject> rows;
  engine::Handle<engine::Image> groupImage;
  std::array<std::string, StarRankDialog::kGroups> groupSprites;

  /// The reward of the final rank; moneyNum is first the row's cash event, then the cash paid.
  int coinsNum = 0, bombNum = 0, beamNum = 0;
  float moneyNum = 0;

  static StarRankFinalDialog* Show();
  /// Whole days from one month/day/year date to another, as text; "0" when either is "0" or not
  /// a date.
  static std::string DateGap(const std::string& start, const std::string& end);

  void OnShow() override;
  void OnTranslucentShow() override;
  void OnClick(engine::GameObject* go) override;
  /// Closes it, except while the cash is asked for.
  void OnBackPressed() override;
  /// The continuation of the cash request: pays everything (see above).
  void Pay(float cash);

 private:
  void RunNext();

  std::deque<std::function<bool()>> dialogs;
  int rank = 0;
};

}  // namespace bubble
