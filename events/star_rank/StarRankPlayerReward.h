#pragma once
// The reward badges of one league standings row: coins, bombs, beams and, for the ten cash places
// of group 1, the cash prize in the player's currency (the "Data_TournamentCash" row of the
// stored country, else the "US" row with "$"; "13K" above 9,999). A badge whose amount is 0 is
// hidden, and so is the cash badge of a place without a cash amount to show.
//
//   row->GetComponent<StarRankPlayerReward>()->SetReward(coins, bombs, beams, dollarId, topSix);
//
// The badges are the children "Coin", "Bomb", "Beam" and "Money" of the component's object, each
// with a child "Text", found on first use; a missing badge is skipped. Main thread only.

#include <array>
#include <string>

#include "engine/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace bubble {

class StarRankPlayerReward : public engine::Component {
 public:
  /// Shows the badges of a reward; `topSix` is the cash column (1..6) of a cash place, else 0.
  void SetReward(int coin, int bomb, int beam, int money, int topSix);

 private:
  enum Badge { kCoin, kBomb, kBeam, kMoney, kBadges };
  void FindBadges();
  void ShowBadge(Badge badge, bool shown, const std::string& text);

  bool found = false;
  std::array<engine::GameObject*, kBadges> badges{};
  std::array<engine::Text*, kBadges> texts{};
};

}  // namespace bubble
