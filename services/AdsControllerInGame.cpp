/*
 * Zero marks an unset time, so later calls keep the first.
 */
#include "services/AdsControllerInGame.h"

#include "core/common/TimeHelper.h"

namespace bubble {

void AdsControllerInGame::OnGameBegin() {
  if (gameBeginTime_ == 0) gameBeginTime_ = TimeHelper::GetTimeNow();
}

}  // namespace bubble
