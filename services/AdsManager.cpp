/*
 * One shared instance, built on first use, guards its setup with a flag, so the message is logged
 * once.
 */
#include "services/AdsManager.h"

#include "engine/Log.h"

namespace bubble {

AdsManager& AdsManager::Instance() {
  static AdsManager instance;
  return instance;
}

void AdsManager::Init() {
  if (initialised_) return;
  initialised_ = true;
  engine::Log::Info("AdsManager set up without an advert SDK: no advert will load");
}

}  // namespace bubble
