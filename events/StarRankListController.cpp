#include "events/StarRankListController.h"

namespace bubble {

StarRankListController& StarRankListController::Instance() {
  static StarRankListController instance;
  return instance;
}

void StarRankListController::InitData() { MarkLoaded(); }

}  // namespace bubble
