/*
 * Hands out the one shared instance; InitData only marks the ranking as loaded.
 */
#include "events/ChristmasRankListController.h"

namespace bubble {

ChristmasRankListController& ChristmasRankListController::Instance() {
  static ChristmasRankListController instance;
  return instance;
}

void ChristmasRankListController::InitData() { MarkLoaded(); }

}  // namespace bubble
