#pragma once
// The saved state of the simulated star-rank league, kept in the settings store.
// interim: nothing is loaded or simulated yet; the saved lists, the simulated players drawn from
// their tables and the ranking updates come with the live-events work (over RankListBase).

#include "events/RankListBase.h"

namespace bubble {

class StarRankListController : public RankListBase {
 public:
  static StarRankListController& Instance();

  /// Loads the saved list from the settings store, making simulated players from the tables when
  /// none is stored; run once from the data hub's table loading.
  void InitData();

 private:
  StarRankListController() = default;
};

}  // namespace bubble
