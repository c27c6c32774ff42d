#pragma once
// The saved state of the simulated Christmas ranking, kept in the settings store.
// interim: nothing is loaded or simulated yet; the saved lists, the simulated players drawn from
// their tables and the ranking updates come with the live-events work (over RankListBase).

#include "events/RankListBase.h"

namespace bubble {

class ChristmasRankListController : public RankListBase {
 public:
  static ChristmasRankListController& Instance();

  /// Loads the saved list from the settings store, making simulated players from the tables when
  /// none is stored; run once from the data hub's table loading.
  void InitData();
  /// Re-ranks the list, first moving the player for the snow just won when asked; saved.
  void CalculateRankList(bool /*updateUserRank*/) {}

 private:
  ChristmasRankListController() = default;
};

}  // namespace bubble
