/*
 * Fills one dialog with either a coin amount or a short notice, chosen by a kind number, and runs
 * the offer to double the coins by a video. Show stores the request first, because SetUp picks the
 * text, buttons and picture from those fields. OnClick closes a click gate before it acts; a
 * missing video or either answer of the ad opens it again. currentNeedVideo ties the parts
 * together: it decides whether the video buttons appear and lets the doubling happen once.
 */
#include "economy/RewardDialog.h"

#include <string>

#include "core/common/GameData.h"
#include "core/common/MathHelper.h"
#include "core/prefs/PrefsHelper.h"
#include "core/texts/LanguageKey.h"
#include "economy/ADCoinHelper.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/LinearLayoutGroup.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "services/ads/GameAdsController.h"
#include "services/analytics/GameSensorsDataHelper.h"
#include "services/sdk/CompanySDKHelper.h"
#include "services/sdk/CompanySDKID.h"
#include "ui/layers/UiSound.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {
namespace {

constexpr const char* kDoubleShown = "bubble_doublebonus_show";
constexpr const char* kDoubleCollected = "bubble_doublebonus_collect";
constexpr const char* kCoinEffectCall = "ShowCoinEffect";

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.get()) o->SetActive(active);
}

}  // namespace

RewardDialog* RewardDialog::Show(int coinsNum, int coinTipType, bool needVideo) {
  RewardDialog* dialog = ShowDialog<RewardDialog>();
  if (!dialog) return nullptr;
  dialog->currentCoinNum = coinsNum;
  dialog->currentCoinTipType = coinTipType;
  // A notice has no amount to double, so the offer is dropped for every kind but kCoins, even when
  // the caller asked for it.
  dialog->currentNeedVideo = needVideo && coinTipType == kCoins;
  dialog->SetUp();
  return dialog;
}

void RewardDialog::ReadLevel() {
  levelOrder = PrefsHelper::Instance().GetCurrentLevelId();
  // levelOrder counts from 0, so 1 is added for this lookup and again in the statistics: a stored
  // 4 is reported as "5".
  currentLevel = GameData::Instance().OrderToLevel(levelOrder + 1);
}

void RewardDialog::OnShow() {
  Dialog::OnShow();
  ReleaseControl();
  ReadLevel();
}

void RewardDialog::OnTranslucentShow() {
  Dialog::OnTranslucentShow();
  ReleaseControl();
}

void RewardDialog::SetUp() {
  ReadLevel();
  SetActive(videoBtns, false);
  if (currentCoinTipType == kCoins) {
    SetReward(currentCoinNum);
    ShowButtons(true, false);
    if (currentNeedVideo) {
      ShowButtons(false, true);
      CompanySDKHelper::StatisticsFor103(CompanySDKID::IDForProtocol103, kDoubleShown, "", "",
                                         std::to_string(levelOrder + 1));
      GameSensorsDataHelper::TrackWithLevelInfo(kDoubleShown, {});
    }
  } else {
    // An unknown kind is logged but not refused: the text lookup still runs with it, and the
    // dialog gets its close button.
    if (currentCoinTipType < 0 || currentCoinTipType >= kKinds)
      engine::Log::Warning("RewardDialog: no notice of kind ", currentCoinTipType, "; it shows no text");
    TextLocalizer::Apply(m_Info.get(), MathHelper::RewardTypeToString(currentCoinTipType));
    ShowButtons(currentCoinTipType == kNewReward, false);
  }
  ShowPicture();
  TextLocalizer::Apply(okText.get(), LanguageKey::REWARD_GET_BTN_OK);
}

void RewardDialog::ShowButtons(bool ok, bool video) {
  SetActive(btnOK, ok);
  // The close button is the fallback, shown when neither the OK button nor the video buttons are.
  SetActive(btnClose, !ok && !video);
  SetActive(videoBtns, video);
  if (engine::LinearLayoutGroup* column = verticalLayoutGroup.get())
    column->SetSpacing(ok || video ? kSpacingWithOk : kSpacingWithClose);
}

// The range check keeps the index inside tipImgs. Kind 4 and stray kinds such as -1 or 7 use entry
// 2; entry 4 is the second picture of a new reward, so kind 4 must not index the array directly.
void RewardDialog::ShowPicture() {
  const int kind = currentCoinTipType;
  // Kind 4, the cash page loading, shares the no-video picture.
  const std::size_t picture = kind == kCashLoading ? kNoVideo : kind >= 0 && kind < kKinds ? kind : kNoVideo;
  if (engine::Image* image = tipImage.get()) {
    image->SetSprite(tipImgs[picture]);
    if (kind == kNewReward) {
      if (auto* rect = image->gameObject()->GetComponent<engine::RectTransform>())
        rect->SetSizeDelta({kNewRewardPictureSize, kNewRewardPictureSize});
    } else {
      image->SetNativeSize();
    }
  }
  if (engine::Image* second = tipImage2.get()) {
    second->gameObject()->SetActive(kind == kNewReward);
    if (kind == kNewReward) second->SetSprite(tipImgs[4]);
  }
}

void RewardDialog::SetReward(int coins) {
  TextLocalizer::Apply(m_Info.get(), LanguageKey::REWARD_GET_COIN, {}, {}, std::to_string(coins), true);
  // A pending effect is dropped first, so showing the doubled amount restarts the delay and does
  // not play the effect twice.
  CancelInvoke(kCoinEffectCall);
  Invoke(kCoinEffectCall, kCoinEffectDelaySeconds, [this] {
    SetActive(coinEffect, true);
    UiSound::Play("gold_collect");
  });
}

void RewardDialog::OnClick(engine::GameObject* go) {
  if (!go || !CanClick() || !CanClickButton()) return;
  GetControl();
  Dialog::OnClick(go);
  const std::string& name = go->name();
  if (name == "btn_close" || name == "btn_ok") Dismiss();
  else if (name == "btn_video") AskForVideo();
  else ReleaseControl();  // a name it does not know leaves it as it was
  CancelInvoke(kCoinEffectCall);
  SetActive(coinEffect, false);
}

void RewardDialog::AskForVideo() {
  GameAdsController* ads = GameAdsController::Instance();
  if (!ads || !ads->IsRewardedVideoValid()) {
    ReleaseControl();
    return;
  }
  // The dialog may be destroyed before the ad answers, so the callbacks hold a handle and do
  // nothing once it is empty.
  engine::Handle<RewardDialog> self(this);
  ads->HandleRewardAD(
      [self] {
        if (RewardDialog* dialog = self.get()) dialog->OnVideoFinish();
      },
      [self] {
        if (RewardDialog* dialog = self.get()) dialog->ReleaseControl();
      },
      GameAdsController::kVideoDoubleReward);
}

void RewardDialog::OnVideoFinish() {
  if (!currentNeedVideo) return;  // doubled once already
  currentNeedVideo = false;
  CompanySDKHelper::StatisticsFor103(CompanySDKID::IDForProtocol103, kDoubleCollected, "", "",
                                     std::to_string(levelOrder + 1));
  GameSensorsDataHelper::TrackWithLevelInfo(kDoubleCollected, {});
  ADCoinHelper::SetRewardCoinVideoCount(ADCoinHelper::RewardCoinVideoCount() - 1);
  SetReward(currentCoinNum * 2);
  // Only the extra share is booked, as the first amount was granted before the dialog opened: for
  // 50 coins the text says 100 and the balance gains 50.
  PrefsHelper::Instance().AddCoins(currentCoinNum, false, false);
  ShowButtons(true, false);
  ReleaseControl();
}

}  // namespace bubble
