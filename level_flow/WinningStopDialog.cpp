/*
 * Offers five more moves after a loss, for coins or for a rewarded video. OnShow caches the level
 * and the board and opens the click gate, while HandleMessage takes the loss reason and sets the
 * picture, texts and layout for it. A tap closes the gate; a paid continue hands the moves to the
 * launcher and dismisses the dialog, while a failed video opens the gate again. Declining leads
 * through the interstitial step to the failure screen. The number of videos left is shared with
 * BubbleBuyDialog.
 */
#include "level_flow/WinningStopDialog.h"

#include <string>

#include "board/GameView.h"
#include "board/LevelFlowHooks.h"
#include "core/common/GameData.h"
#include "core/texts/LanguageHelper.h"
#include "core/texts/LanguageKey.h"
#include "core/prefs/PrefsHelper.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "events/item_collect/WinningStreakActivity.h"
#include "launcher/Emitter.h"
#include "level_flow/BubbleBuyDialog.h"
#include "level_flow/ContinueReports.h"
#include "level_flow/LevelEndLinks.h"
#include "ui/layers/LayerDef.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {
namespace {

using Reason = GameView::LoseStopReason;

constexpr const char* kShopLabel = "失败弹框购买";
constexpr const char* kShopEntrance = "5";

bool Is(int type, Reason reason) { return type == static_cast<int>(reason); }

}  // namespace

void WinningStopDialog::OnShow() {
  Dialog::OnShow();
  levelOrder = PrefsHelper::Instance().GetCurrentLevelId();
  currentLevel = GameData::Instance().OrderToLevel(levelOrder + 1);
  LevelEndLinks::ShowCoinCounter(*this);
  gameView = world().FindObjectOfType<GameView>();
  ReleaseControl();
  // The count is lowered in OnVideoFinish; at 0 the video button is hidden, which leaves buying or
  // declining.
  if (engine::GameObject* video = videoBtn.get()) video->SetActive(BubbleBuyDialog::remainVideoCount > 0);
}

// Opens the gate again as OnShow does. Buy does not release it when it opens the store, so the
// buttons depend on this release to respond afterwards.
void WinningStopDialog::OnTranslucentShow() {
  Dialog::OnTranslucentShow();
  LevelEndLinks::ShowCoinCounter(*this);
  ReleaseControl();
}

// Relies on values that OnShow caches: StopTip reads the animal count through gameView and shows 0
// without a board, and the coin counter entry uses currentLevel.
bool WinningStopDialog::HandleMessage(const Message& msg) {
  SetType(msg.arg1);
  const bool known = type >= 1 && type <= kReasons;
  if (!known) engine::Log::Error("WinningStopDialog: unknown loss reason ", type, "; no warning shown");
  if (engine::GameObject* content = parentObj.get()) {
    // The position is set for every reason, not just the Christmas one, so a drop of 150 left by
    // an earlier message is undone.
    const engine::Vec2 at{0.f, Is(type, Reason::ChristmasLevel) ? -kChristmasContentDrop : 0.f};
    if (auto* rect = content->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition(at);
    else content->SetLocalPosition(at);
  }
  if (engine::Image* image = tipImage.get()) {
    // Only a known reason picks a picture: the list is indexed by reason - 1.
    const std::shared_ptr<engine::Sprite>& sprite = known ? tipImages[static_cast<std::size_t>(type - 1)] : nullptr;
    // The sprite is null both for an unknown reason and for a known one whose slot is empty;
    // either way the image is hidden.
    image->gameObject()->SetActive(sprite != nullptr);
    if (sprite) {
      image->SetSprite(sprite);
      // The native size comes from the sprite, so this has to follow SetSprite.
      image->SetNativeSize();
    }
    // Reasons 2 and 3 get 1.8 and the rest 1, written each time so that an earlier enlargement
    // does not carry over.
    const float scale = Is(type, Reason::ItemCollect) || Is(type, Reason::ChristmasLevel) ? kLargeTipScale : 1.f;
    image->gameObject()->SetLocalScale({scale, scale});
  }
  if (engine::GameObject* glow = shine.get()) glow->SetActive(Is(type, Reason::ItemCollect));
  TextLocalizer::Apply(dialogTitle.get(), LanguageKey::BUBBLEBUY_TITLE);
  TextLocalizer::Apply(descriptionTitle.get(), LanguageKey::BUBBLEBUY_DESCRIPTIONTITLE_EXTENDEDMAG);
  TextLocalizer::Apply(descriptionText.get(), LanguageKey::BUBBLEBUY_DESCRIPTION_EXTENDEDMAG_RECOVERY);
  if (engine::Text* tip = stopTipText.get()) {
    tip->SetText(StopTip());
    tip->SetFont(LanguageHelper::CurrentFont());
  }
  TextLocalizer::Apply(videoBtnText.get(), LanguageKey::BUBBLEBUY_BTN_FREE);
  LevelEndLinks::SetCoinCounterEntry(ContinueReports::kReviveStoreEntry, currentLevel + 1);
  return Dialog::HandleMessage(msg);
}

std::string WinningStopDialog::StopTip() const {
  switch (static_cast<Reason>(type)) {
    case Reason::StreakBuff: return LanguageHelper::GetLanguageText(LanguageKey::BLESSING_FAIL);
    case Reason::ItemCollect: return LanguageHelper::GetLanguageText(LanguageKey::SCORPIONS_FAIL);
    case Reason::ChristmasLevel: return LanguageHelper::GetLanguageText(LanguageKey::CHRISTMAS_LEVEL_FAIL1);
    case Reason::Animals: {
      const GameView* view = gameView.get();
      return TextLocalizer::Format(LanguageHelper::GetLanguageText(LanguageKey::GAME_ANIMAL_FAIL),
                                   {std::to_string(view ? view->animal.currentAnimalCount : 0)});
    }
  }
  // Reached when type is outside 1..4, since the cast to the enum does not limit the value; the
  // tip line then becomes empty.
  return {};
}

void WinningStopDialog::OnClick(engine::GameObject* go) {
  if (!go || !CanClick() || !CanClickButton()) return;
  GetControl();
  Dialog::OnClick(go);
  const std::string& name = go->name();
  if (name == "Buy") Buy();
  else if (name == "Video") WatchVideo();
  else if (name == "Exit") Exit();
  else ReleaseControl();
}

void WinningStopDialog::Buy() {
  GameView* view = gameView.get();
  Emitter* launcher = view ? view->emitter() : nullptr;
  // A continue with no launcher to take the moves takes no coins.
  if (!launcher) {
    engine::Log::Error("WinningStopDialog: no launcher to take the moves; no coins are taken");
    ReleaseControl();
    return;
  }
  ContinueReports::Statistic("bubble_addmove_click", ContinueReports::kReliveObjectCoins, "", currentLevel);
  // The result decides the rest: true reports the continue, gives the moves and dismisses; false
  // reports a shop visit and opens the store while the dialog stays undismissed.
  const bool paid = PrefsHelper::Instance().MinusCoins(price, PrefsHelper::CoinMinusType::Revival);
  if (paid) {
    ContinueReports::Relive(levelOrder, currentLevel, ContinueReports::kReliveObjectCoins, std::to_string(type + 1));
    ContinueReports::Statistic(" bubble_addmove_success", ContinueReports::kReliveObjectCoins, "", currentLevel);
    ContinueReports::ReliveEvent(ContinueReports::kReliveByCoins, price);
    launcher->Continue(Emitter::kContinueMoves);
    Dismiss();
  } else {
    ContinueReports::Statistic("bubble_shop_enter", "", kShopEntrance, currentLevel);
    ContinueReports::ShopEnter(kShopLabel);
    LevelEndLinks::OpenStore(*this, kShopLabel);
  }
  // Sent for both outcomes, with `paid` telling them apart.
  ContinueReports::AddMoveClick(ContinueReports::kContinueLabel, price, paid);
}

void WinningStopDialog::WatchVideo() {
  // The gate stays closed while the video runs. OnVideoFinish ends by dismissing the dialog, and
  // OnVideoFail reopens the gate so that the player can choose again.
  LevelEndLinks::PlayContinueVideo(*this, &WinningStopDialog::OnVideoFinish, &WinningStopDialog::OnVideoFail,
                                   descriptionText.get());
}

void WinningStopDialog::OnVideoFinish() {
  ContinueReports::Relive(levelOrder, currentLevel, ContinueReports::kReliveObjectVideo, std::to_string(type + 1));
  ContinueReports::ReliveEvent(ContinueReports::kReliveByVideo, 0);
  // Lowered here and not in OnVideoFail, so a video that fails does not use up the offer.
  --BubbleBuyDialog::remainVideoCount;
  GameView* view = gameView.get();
  if (Emitter* launcher = view ? view->emitter() : nullptr) launcher->Continue(Emitter::kContinueMoves);
  else engine::Log::Error("WinningStopDialog: the video paid five moves, but there is no launcher to take them");
  Dismiss();
}

void WinningStopDialog::OnVideoFail() { ReleaseControl(); }

// Dismisses before the interstitial step, so declining is final; the streak is cleared and the
// failure screen opened later, in OnADFinish.
void WinningStopDialog::Exit() {
  Dismiss();
  LevelEndLinks::AfterInterstitial(*this, &WinningStopDialog::OnADFinish);
}

void WinningStopDialog::OnADFinish() {
  LevelFlowHooks& hooks = LevelFlowHooks::Shared();
  // Losing ends the winning streak for every reason, except on a Christmas level.
  if (!hooks.isChristmasLevel(levelOrder)) WinningStreakActivity::Instance().ClearLevel();
  // Pushed after the streak has been cleared, so the failure screen opens on the updated state.
  LevelEndLinks::Push(*this, LayerDef::LAYER_FAILEDDIALOG);
}

}  // namespace bubble
