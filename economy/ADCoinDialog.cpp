/*
 * Runs one free-coin offer from opening to closing, for either the coin bubble or the store exit.
 * A click on the video button leads through AskForVideo to OnVideoFinish, which pays and sets
 * closeFlag; OnTranslucentShow later reads that flag to choose between closing and taking clicks
 * again. Whether mGameView is set decides which counters in ADCoinHelper are used and which
 * statistics are sent. Click control taken in OnClick is held while the video or a notice is up,
 * so each path that keeps the offer open has to release it.
 */
#include "economy/ADCoinDialog.h"

#include <string>

#include "board/GameView.h"
#include "core/common/GameData.h"
#include "core/common/KV.h"
#include "core/common/TimeHelper.h"
#include "core/prefs/PrefsHelper.h"
#include "core/texts/LanguageKey.h"
#include "economy/ADCoinHelper.h"
#include "economy/CoinsController.h"
#include "economy/RewardDialog.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "services/ads/GameAdsController.h"
#include "services/analytics/GameSensorsDataHelper.h"
#include "services/sdk/CompanySDKHelper.h"
#include "services/sdk/CompanySDKID.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {
namespace {

constexpr const char* kBubbleCollected = "bubble_bonus_collect";
constexpr const char* kStoreCollected = "bubble_storebonus_collect";

// The coin counter tells from which screen the store was entered (none without a counter).
std::string StoreEntrance() {
  const CoinsController* counter = CoinsController::Instance();
  return std::to_string(counter ? counter->GetEnterType() : static_cast<int>(CoinsController::EnterType::None));
}
// The same entrance as StoreEntrance, as text: the number goes into the 103 statistics, the text
// into the tracked event.
std::string StoreEntranceText() {
  const CoinsController* counter = CoinsController::Instance();
  return counter ? counter->SwitchLogType() : CoinsController::SwitchLogType(CoinsController::EnterType::None);
}

}  // namespace

// The board and the amount are filled in only after ShowDialog has returned, so OnShow must not
// rely on either of them.
ADCoinDialog* ADCoinDialog::Show(int randomCoins, GameView* gameView) {
  ADCoinDialog* dialog = ShowDialog<ADCoinDialog>();
  if (!dialog) return nullptr;
  dialog->mGameView = gameView;
  dialog->coins = randomCoins;
  return dialog;
}

void ADCoinDialog::OnShow() {
  Dialog::OnShow();
  ReleaseControl();
  closeFlag = false;
  levelOrder = PrefsHelper::Instance().GetCurrentLevelId();
  // OrderToLevel is given the order counted from 1, hence the + 1 on the 0-based levelOrder.
  currentLevel = GameData::Instance().OrderToLevel(levelOrder + 1);
  TextLocalizer::Apply(tipText.get(), LanguageKey::BOUNS_FREECOIN);
  TextLocalizer::Apply(noText.get(), LanguageKey::BOUNS_BTN_NO);
  TextLocalizer::Apply(watchText.get(), LanguageKey::BOUNS_BTN_WATCH);
}

int ADCoinDialog::Refusals() const {
  return mGameView ? ADCoinHelper::RefuseCoinCount() : ADCoinHelper::RefuseStoreCount();
}

void ADCoinDialog::SetRefusals(int count) const {
  if (mGameView) ADCoinHelper::SetRefuseCoinCount(count);
  else ADCoinHelper::SetRefuseStoreCount(count);
}

// Control is taken before the button is known, so a second click cannot start another video or
// count a second decline.
void ADCoinDialog::OnClick(engine::GameObject* go) {
  if (!go || !CanClick() || !CanClickButton()) return;
  GetControl();
  Dialog::OnClick(go);
  const std::string& name = go->name();
  if (name == "NoWatch") {
    // Each decline uses up one of the day's refusals for this kind of offer; at 0,
    // CanShowADCoinDialog stops offering it.
    SetRefusals(Refusals() - 1);
    Dismiss();
  } else if (name == "Video") {
    // Choosing the video restores the full number of refusals, even if no video turns out to be
    // ready or it is not finished.
    SetRefusals(ADCoinHelper::kRefusalsPerDay);
    AskForVideo();
  } else {
    // Some other object was clicked: without this release the offer would stay locked.
    ReleaseControl();
  }
}

void ADCoinDialog::AskForVideo() {
  GameAdsController* ads = GameAdsController::Instance();
  if (!ads || !ads->IsRewardedVideoValid()) {
    // The notice opens above; the offer takes clicks again when it has closed.
    RewardDialog::Show(0, RewardDialog::kNoVideo, false);
    return;
  }
  // The layer can be destroyed while the video runs, so the callbacks hold a handle, not a raw
  // pointer; if the dialog is gone they do nothing.
  engine::Handle<ADCoinDialog> self(this);
  ads->HandleRewardAD(
      [self] {
        if (ADCoinDialog* dialog = self.get()) dialog->OnVideoFinish();
      },
      [self] {
        if (ADCoinDialog* dialog = self.get()) dialog->ReleaseControl();
      },
      entranceString);
}

// Pays out once per offer: closeFlag turns a repeated finish callback away before coins, counters
// or statistics are touched.
void ADCoinDialog::OnVideoFinish() {
  if (closeFlag) return;  // paid already
  PrefsHelper::Instance().AddCoins(coins, true, false);
  const std::string amount = std::to_string(coins);
  if (mGameView) {
    ADCoinHelper::SetAdCoinBubbleCount(ADCoinHelper::AdCoinBubbleCount() - 1);
    CompanySDKHelper::StatisticsFor103(CompanySDKID::IDForProtocol103, kBubbleCollected, amount, "",
                                       std::to_string(levelOrder + 1));
    // The board's own event carries the level details; the 103 record gets the level counted from
    // 1, so levelOrder 11 is sent as "12".
    GameSensorsDataHelper::TrackWithLevelInfo(kBubbleCollected, {KV::New("bonus_type", coins)});
  } else {
    ADCoinHelper::SetAdCoinStoreCount(ADCoinHelper::AdCoinStoreCount() - 1);
    // Starts the waiting time that ADCoinHelper::CheckInterval measures before the next store
    // offer.
    ADCoinHelper::SetTimeForGetCoinStore(std::to_string(TimeHelper::GetTimeNow()));
    CompanySDKHelper::StatisticsFor103(CompanySDKID::IDForProtocol103, kStoreCollected, amount, StoreEntrance(), "");
    GameSensorsDataHelper::Track(kStoreCollected, {KV::New("storebonus_entrance", StoreEntranceText()),
                                                   KV::New("storebonus_number", coins)});
  }
  closeFlag = true;
}

void ADCoinDialog::OnTranslucentShow() {
  Dialog::OnTranslucentShow();
  if (!closeFlag) {
    ReleaseControl();
    return;
  }
  engine::Handle<ADCoinDialog> self(this);
  // The handle is checked again when the delay ends, as the offer may have closed by other means
  // in between.
  Invoke("CloseAfterReward", kCloseDelaySeconds, [self] {
    if (ADCoinDialog* dialog = self.get()) dialog->Dismiss();
  });
}

// Runs after a decline as well as after a payout, so the board's round resumes either way. For a
// store offer, or when the board no longer exists, the handle gives null and nothing is called.
void ADCoinDialog::OnHide() {
  Dialog::OnHide();
  if (GameView* view = mGameView.get()) view->CoinBubbleEnd();
}

}  // namespace bubble
