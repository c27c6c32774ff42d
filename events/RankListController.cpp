#include "events/RankListController.h"

namespace bubble {

RankListController& RankListController::Instance() {
  static RankListController instance;
  return instance;
}

void RankListController::LoadRankList() { MarkLoaded(); }

}  // namespace bubble
