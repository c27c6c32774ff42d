#include "level_flow/BubbleBuyDialog.h"

#include <string>

#include "board/GameView.h"
#include "board/LevelDifficultyHelper.h"
#include "core/texts/LanguageKey.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "launcher/Emitter.h"
#include "services/ads/GameAdsController.h"
#include "services/sdk/ABTestRemoteConfig.h"
#include "ui/layers/LayerDef.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {

bool BubbleBuyDialog::VideoOffered() { return !ABTestRemoteConfig::CanShowVideoCount() || remainVideoCount > 0; }

void BubbleBuyDialog::OnShow() {
  Dialog::OnShow();
  mLeaving = false;
  TextLocalizer::Apply(info.get(), TitleKey());
  if (engine::GameObject* video = videoButton.get()) video->SetActive(VideoOffered());
}

bool BubbleBuyDialog::HandleMessage(const Message& msg) {
  mOffer = msg;
  return true;
}

void BubbleBuyDialog::OnClick(engine::GameObject* go) {
  Dialog::OnClick(go);
  if (!go || !CanClick() || mLeaving) return;
  if (go->name() == "Video") {
    WatchVideo();
  } else if (go->name() == "GiveUp") {
    mLeaving = true;
    Dismiss();
    // The level is lost: counted for the level difficulty adjustment, as the failure dialog will.
    LevelDifficultyHelper::UpdateFailedCount();
    engine::Handle<BubbleBuyDialog> self(this);
    auto toMap = [self] {
      if (BubbleBuyDialog* dialog = self.get()) dialog->PushLayer(LayerDef::LAYER_MAP);
    };
    if (GameAdsController* ads = GameAdsController::Instance()) ads->OnGameFinish(toMap);
    else toMap();
  }
}

void BubbleBuyDialog::WatchVideo() {
  GameAdsController* ads = GameAdsController::Instance();
  if (!ads || !ads->IsRewardedVideoValid()) {
    TextLocalizer::Apply(info.get(), LanguageKey::NORMAL_ADSNOTREADY);
    return;
  }
  engine::Handle<BubbleBuyDialog> self(this);
  ads->HandleRewardAD(
      [self] {
        if (BubbleBuyDialog* dialog = self.get()) dialog->ContinueAfterVideo();
      },
      {}, GameAdsController::kVideoRevive);
}

void BubbleBuyDialog::ContinueAfterVideo() {
  if (mLeaving) return;
  GameView* view = world().FindObjectOfType<GameView>();
  Emitter* launcher = view ? view->emitter() : nullptr;
  if (!launcher) {
    engine::Log::Error("BubbleBuyDialog: the video paid five moves, but there is no launcher to take them");
    return;
  }
  mLeaving = true;
  --remainVideoCount;
  Dismiss();
  launcher->AddBubbleCount(Emitter::kContinueMoves);
}

}  // namespace bubble
