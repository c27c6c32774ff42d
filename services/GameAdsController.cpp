/*
 * Awake claims the single instance pointer, keeps the object across scene loads and schedules the
 * advert setup. A second controller destroys its own object and returns before any of that. The
 * destructor clears the pointer only for its owner, so the end of a duplicate leaves the running
 * controller reachable.
 */
#include "services/GameAdsController.h"

#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsKeyDef.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "services/AdsManager.h"

namespace bubble {

GameAdsController* GameAdsController::Instance() { return instance_; }

void GameAdsController::Awake() {
  if (instance_ && instance_ != this) {
    world().Destroy(gameObject());
    return;
  }
  instance_ = this;
  world().DontDestroyOnLoad(gameObject());
  Invoke("InitAds", kAdsSetupDelaySeconds, [] { AdsManager::Instance().Init(); });
}

GameAdsController::~GameAdsController() {
  if (instance_ == this) instance_ = nullptr;
}

void GameAdsController::OnGameFinish(const std::function<void()>& onAdsFinish) {
  // Calling an empty std::function would throw, so a caller may pass none.
  if (onAdsFinish) onAdsFinish();
}

bool GameAdsController::IsNoAdsValid() const { return Prefs::Instance().GetBool(PrefsKeyDef::NO_ADS_FLAG, false); }

void GameAdsController::StopBanner() { AdsManager::Instance().setBannerVisiable(false); }

}  // namespace bubble
