#include "events/BossRankListController.h"

namespace bubble {

BossRankListController& BossRankListController::Instance() {
  static BossRankListController instance;
  return instance;
}

void BossRankListController::InitData() { MarkLoaded(); }

}  // namespace bubble
