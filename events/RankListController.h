#pragma once
// The saved state of the simulated item-collect ranking, kept in the settings store.
// interim: nothing is loaded or simulated yet; the saved lists, the simulated players drawn from
// their tables and the ranking updates come with the live-events work (over RankListBase).

#include "events/RankListBase.h"

namespace bubble {

class RankListController : public RankListBase {
 public:
  static RankListController& Instance();

  /// Loads the saved list from the settings store, making simulated players from the tables when
  /// none is stored; run once from the data hub's table loading.
  void LoadRankList();

 private:
  RankListController() = default;
};

}  // namespace bubble
