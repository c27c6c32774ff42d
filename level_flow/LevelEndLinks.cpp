#include "level_flow/LevelEndLinks.h"

#include <string>

#include "core/texts/LanguageKey.h"
#include "economy/CoinsController.h"
#include "economy/PayCountHelper.h"
#include "economy/RewardDialog.h"
#include "engine/Log.h"
#include "services/ads/AdsManager.h"
#include "services/ads/GameAdsController.h"
#include "ui/layers/Dialog.h"
#include "ui/layers/LayerDef.h"
#include "ui/layers/LayerManager.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {

void LevelEndLinks::AfterInterstitial(std::function<void()> then) {
  // Without the advert controller (a scene played on its own) there is no advert to wait for.
  if (GameAdsController* ads = GameAdsController::Instance()) ads->OnGameFinish(std::move(then));
  else if (then) then();
}

void LevelEndLinks::PlayContinueVideo(Dialog& from, std::function<void()> paid, std::function<void()> unpaid,
                                      engine::Text* notice) {
  GameAdsController* ads = GameAdsController::Instance();
  if (!ads || !ads->IsRewardedVideoValid()) {
    ShowNoVideoNotice(from, notice);
    return;
  }
  ads->HandleRewardAD(std::move(paid), std::move(unpaid), GameAdsController::kVideoRevive);
}

void LevelEndLinks::HideBanner() {
  if (GameAdsController* ads = GameAdsController::Instance()) ads->HideBanner();
  else AdsManager::Instance().setBannerVisiable(false);
}

bool LevelEndLinks::Push(Dialog& from, std::string_view layer) {
  LayerManager* stack = from.m_GameMain.get();
  if (!stack) {
    engine::Log::Error(from.name(), ": no layer stack to push ", layer, " on");
    return false;
  }
  if (!stack->IsLayerAttached(layer)) {
    engine::Log::Error(from.name(), ": the scene holds no layer ", layer);
    return false;
  }
  stack->PushLayer(layer);
  return true;
}

void LevelEndLinks::ShowCoinCounter(Dialog& into) {
  if (CoinsController* counter = CoinsController::Instance()) counter->SetParent(into.gameObject());
}

void LevelEndLinks::SetCoinCounterEntry(int enterType, int level) {
  if (CoinsController* counter = CoinsController::Instance())
    counter->SetStatisticsParam(static_cast<CoinsController::EnterType>(enterType), level);
}

void LevelEndLinks::OpenStore(Dialog& from, const std::string& entranceLabel) {
  PayCountHelper::SetShopEntrance(entranceLabel);
  // The offer stays, and takes taps again, when there is no store to go to.
  if (!Push(from, LayerDef::LAYER_STOREDIALOG)) from.ReleaseControl();
}

void LevelEndLinks::ShowNoVideoNotice(Dialog& from, engine::Text* notice) {
  // The shared notice opens above; a scene without it still tells the player in the dialog.
  if (!RewardDialog::Show(0, RewardDialog::kNoVideo, false)) TextLocalizer::Apply(notice, LanguageKey::NORMAL_ADSNOTREADY);
  from.ReleaseControl();
}

}  // namespace bubble
