/*
 * Sells a booster, extra moves or a continue for coins, and also gives the continue for a watched
 * video. A message sets the kind and price; the kind then picks the table row that says what is
 * spent, granted and reported. A click takes control and leads to a purchase, a video, an exit or
 * the release of control. Both ways of paying meet in Grant, which acts on the board's launcher
 * and needs CanGrant to be true first. Leaving a continue unbought leads on to the level-end
 * screens.
 */
#include "level_flow/BubbleBuyDialog.h"

#include <cstdio>
#include <string>

#include "board/GameView.h"
#include "board/LevelFlowHooks.h"
#include "core/common/GameData.h"
#include "core/texts/LanguageKey.h"
#include "core/common/MathHelper.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/common/TimeHelper.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "launcher/BubbleBuyType.h"
#include "launcher/BuyNormalBubbleTip.h"
#include "launcher/Emitter.h"
#include "level_flow/ContinueReports.h"
#include "level_flow/LevelEndLinks.h"
#include "services/sdk/ABTestRemoteConfig.h"
#include "ui/layers/LayerDef.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {
namespace {

using CoinMinusType = PrefsHelper::CoinMinusType;

// The timer is started and cancelled by this one name, so both sides have to use the constant.
constexpr const char* kRefreshName = "ShowVideoButton";

// What each kind of request spends, grants and reports.
struct Kind {
  CoinMinusType spend;
  int storeEntry;        // CoinsController::EnterType of a store visit from here
  int moves;             // moves the purchase adds (0: a booster)
  const char* clickCode; // the statistic of the press of "Buy"
  const char* clickObject;
  const char* paidCode;  // the statistic of the coins paid
  const char* paidObject;
  const char* shopEntrance;  // the store-entry statistic's entrance when coins are short
  const char* label;         // prop_type
  const char* shortLabel;    // shop_entrance and the store's entrance label
};

// Indexed by BubbleBuyType. The leading blank of " bubble_addmove_success" is what the
// statistics expect.
constexpr Kind kKindTable[BubbleBuyDialog::kKinds] = {
    {CoinMinusType::Bomb, 2, 0, "bubble_propbuy_click", "1", "bubble_propbuy_success", "1", "2", "炸弹",
     "购买炸弹道具金币不足"},
    {CoinMinusType::Beam, 3, 0, "bubble_propbuy_click", "2", "bubble_propbuy_success", "2", "3", "激光",
     "购买激光道具金币不足"},
    {CoinMinusType::BubbleBuy, 4, 10, "bubble_addmove_click", "1", " bubble_addmove_success", "1", "4", "+10泡泡",
     "购买+10泡泡金币不足"},
    {CoinMinusType::Revival, 5, 5, "bubble_addmove_click", "2", " bubble_addmove_success", "2", "5", "+5复活",
     "购买+5复活金币不足"},
    {CoinMinusType::Pinwheel, 9, 0, "bubble_propbuy_click", "3", "bubble_propbuy_success", "3", "9", "风车道具",
     "购买风车道具金币不足"},
    {CoinMinusType::Brush, 10, 0, "bubble_propbuy_click", "4", "bubble_propbuy_success", "4", "10", "大刷子道具",
     "购买大刷子道具金币不足"},
};

// Null for a number outside the table; the kind arrives as a plain int in a message, so it is
// checked here before it can index anything.
const Kind* KindOf(int type) { return type >= 0 && type < BubbleBuyDialog::kKinds ? &kKindTable[type] : nullptr; }

bool IsMoves(int type) {
  return type == static_cast<int>(BubbleBuyType::TenBubbles) || type == static_cast<int>(BubbleBuyType::Continue);
}
bool IsContinue(int type) { return type == static_cast<int>(BubbleBuyType::Continue); }

// The video button's cool-down as "mm:ss".
std::string Clock(int seconds) {
  // Minutes are not wrapped into hours: 75 seconds gives "01:15" and 3600 gives "60:00".
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
  return text;
}

class LevelStartVideos : public ContinueVideos {
 public:
  // The count is static, so a value set here holds for later dialogs too, not just the one open
  // now.
  void SetRemainVideoCount(int count) override { BubbleBuyDialog::remainVideoCount = count; }
};

}  // namespace

ContinueVideos& BubbleBuyDialog::Videos() {
  static LevelStartVideos videos;
  return videos;
}

void BubbleBuyDialog::OnShow() {
  Dialog::OnShow();
  levelOrder = PrefsHelper::Instance().GetCurrentLevelId();
  currentLevel = GameData::Instance().OrderToLevel(levelOrder + 1);
  LevelEndLinks::ShowCoinCounter(*this);
  gameView = world().FindObjectOfType<GameView>();
  ReleaseControl();
}

void BubbleBuyDialog::OnTranslucentShow() {
  Dialog::OnTranslucentShow();
  LevelEndLinks::ShowCoinCounter(*this);
  // Buy keeps control when it opens the store for missing coins, so control is given back here for
  // the buttons to answer again.
  ReleaseControl();
}

bool BubbleBuyDialog::HandleMessage(const Message& msg) {
  // The content is set before the base handles the message, so the base already works with the new
  // kind and price.
  SetContent(msg);
  return Dialog::HandleMessage(msg);
}

void BubbleBuyDialog::SetContent(const Message& msg) {
  type = msg.arg1;
  TextLocalizer::Apply(dialogTitle.get(), LanguageKey::BUBBLEBUY_TITLE);
  TextLocalizer::Apply(descriptionTitle.get(), MathHelper::BubbleBuyTypeToString(type));
  TextLocalizer::Apply(descriptionText.get(), MathHelper::DescriptionTypeToString(type));
  const Kind* kind = KindOf(type);
  if (!kind) engine::Log::Error("BubbleBuyDialog: unknown purchase kind ", type, "; nothing can be bought");
  if (engine::Image* image = bubbleImg.get()) {
    // A kind without a picture keeps the template's picture rather than reading past the list.
    if (kind && bubbleImages[static_cast<std::size_t>(type)]) {
      image->SetSprite(bubbleImages[static_cast<std::size_t>(type)]);
      image->SetNativeSize();
    }
  }
  price = msg.arg2;
  if (engine::Text* text = priceText.get()) text->SetText(std::to_string(price));
  LevelEndLinks::SetCoinCounterEntry(kind ? kind->storeEntry : 0, currentLevel + 1);
  // A second message would otherwise leave the earlier timer running beside the new one.
  CancelInvoke(kRefreshName);
  // The timer holds a handle instead of the bare pointer, so a tick after the dialog is gone does
  // nothing.
  engine::Handle<BubbleBuyDialog> self(this);
  InvokeRepeating(kRefreshName, 0.0, kVideoRefreshSeconds, [self] {
    if (BubbleBuyDialog* dialog = self.get()) dialog->ShowVideoButton();
  });
  // Sets the button and canWatchVideo within this call, without relying on when the timer first
  // fires.
  ShowVideoButton();
}

void BubbleBuyDialog::OnDisable() {
  Dialog::OnDisable();
  // Only SetContent starts the timer again, so a dialog that is merely re-enabled does not refresh
  // its video button.
  CancelInvoke(kRefreshName);
}

// Brings the button and canWatchVideo up to date together. Kinds other than the continue hide the
// button and refuse videos. For a continue, one of two rules applies: by count, the button shows
// while videos remain and the cool-down is ignored; otherwise it stays visible but refuses until
// the cool-down reaches 0.
void BubbleBuyDialog::ShowVideoButton() {
  const int coolDown = TimeHelper::CountDownTime();
  engine::GameObject* button = videoBtn.get();
  if (!IsContinue(type)) {
    if (button) button->SetActive(false);
    canWatchVideo = false;
    return;
  }
  engine::Image* picture = button ? button->GetComponent<engine::Image>() : nullptr;
  engine::Text* caption = videoBtnText.get();
  if (ABTestRemoteConfig::CanShowVideoCount()) {
    if (button) button->SetActive(remainVideoCount > 0);
  } else {
    if (button) button->SetActive(true);
    if (coolDown > 0) {
      // A missing picture leaves the current one in place; the caption and the refusal still
      // apply.
      if (picture && videoBtnImages[kVideoCoolingImage]) picture->SetSprite(videoBtnImages[kVideoCoolingImage]);
      if (caption) {
        caption->SetText(Clock(coolDown));
        caption->SetColor(cannotShadowColor);
      }
      canWatchVideo = false;
      return;
    }
  }
  if (picture && videoBtnImages[kVideoReadyImage]) picture->SetSprite(videoBtnImages[kVideoReadyImage]);
  if (caption) {
    TextLocalizer::Apply(caption, LanguageKey::BUBBLEBUY_BTN_FREE);
    caption->SetColor(canShadowColor);
  }
  canWatchVideo = true;
}

void BubbleBuyDialog::OnClick(engine::GameObject* go) {
  if (!go || !CanClick() || !CanClickButton()) return;
  // Control is taken before the name is looked at, so each branch has to end by dismissing,
  // handing over to another layer or releasing it; an unknown name releases it at once.
  GetControl();
  Dialog::OnClick(go);
  const std::string& name = go->name();
  if (name == "Buy") Buy();
  else if (name == "Video") WatchVideo();
  else if (name == "Exit") Exit();
  else ReleaseControl();
}

bool BubbleBuyDialog::CanGrant() const {
  if (!KindOf(type)) return false;
  const GameView* view = gameView.get();
  return view && view->emitter();
}

// Call only after CanGrant: the view, its launcher and the table row are used here without a test.
// A row with moves goes to Continue (5 moves) or AddBubbleCount (10 moves); a row with 0 moves is
// a booster, and one of that type is added.
void BubbleBuyDialog::Grant() {
  Emitter* launcher = gameView->emitter();
  const Kind& kind = *KindOf(type);
  if (kind.moves > 0) {
    if (IsContinue(type)) {
      launcher->Continue(kind.moves);
    } else {
      launcher->AddBubbleCount(kind.moves);
      if (BuyNormalBubbleTip* tip = BuyNormalBubbleTip::Instance()) tip->HideBuyButton(false);
    }
  } else {
    launcher->SetSpecialBubbleCount(type, 1, true);
  }
}

void BubbleBuyDialog::Buy() {
  // A purchase that cannot be granted takes no coins.
  if (!CanGrant()) {
    engine::Log::Error("BubbleBuyDialog: purchase kind ", type, " cannot be granted here; no coins are taken");
    ReleaseControl();
    return;
  }
  const Kind& kind = *KindOf(type);
  ContinueReports::Statistic(kind.clickCode, kind.clickObject, "", currentLevel);
  // The result decides everything that follows: the grant and the closing happen only when the
  // coins were taken, while a refusal reports the shortage and opens the store with the dialog
  // left in place.
  const bool paid = PrefsHelper::Instance().MinusCoins(price, kind.spend);
  if (paid) {
    if (IsContinue(type)) {
      ContinueReports::Relive(levelOrder, currentLevel, ContinueReports::kReliveObjectCoins, "1");
      ContinueReports::ReliveEvent(ContinueReports::kReliveByCoins, price);
    }
    ContinueReports::Statistic(kind.paidCode, kind.paidObject, "", currentLevel);
    ContinueReports::PropBuy(kind.label, true, price);
    Grant();
    Dismiss();
  } else {
    ContinueReports::Statistic("bubble_shop_enter", "", kind.shopEntrance, currentLevel);
    ContinueReports::PropBuy(kind.label, false, 0);
    ContinueReports::ShopEnter(kind.shortLabel);
    LevelEndLinks::OpenStore(*this, kind.shortLabel);
  }
  // Reported for both outcomes, with paid telling them apart; boosters are left out.
  if (IsMoves(type))
    ContinueReports::AddMoveClick(IsContinue(type) ? ContinueReports::kContinueLabel : ContinueReports::kTenMovesLabel,
                                  price, paid);
}

void BubbleBuyDialog::WatchVideo() {
  // The flag is tested again here because a press can arrive while the button is visible but
  // cooling down.
  if (!canWatchVideo) {
    ReleaseControl();
    return;
  }
  LevelEndLinks::PlayContinueVideo(*this, &BubbleBuyDialog::OnVideoFinish, &BubbleBuyDialog::OnVideoFail,
                                   descriptionText.get());
}

// Counterpart of the paid branch in Buy, reported with a price of 0. The count and the time are
// stored before the grant is tried, so a watched video is used up even when there is no launcher,
// and the dialog closes either way.
void BubbleBuyDialog::OnVideoFinish() {
  ContinueReports::Relive(levelOrder, currentLevel, ContinueReports::kReliveObjectVideo, "1");
  ContinueReports::ReliveEvent(ContinueReports::kReliveByVideo, 0);
  --remainVideoCount;
  Prefs::Instance().SetString(PrefsKeyDef::WATCHVIDEO_RECOVERTIME, std::to_string(TimeHelper::GetTimeNow()));
  if (CanGrant()) Grant();
  else engine::Log::Error("BubbleBuyDialog: the video paid for kind ", type, ", but there is no launcher to take it");
  Dismiss();
}

// Nothing is counted or stored for a failed video; the dialog stays open and the player can choose
// again.
void BubbleBuyDialog::OnVideoFail() { ReleaseControl(); }

void BubbleBuyDialog::Exit() {
  Dismiss();
  // For a booster or the ten moves, closing is all there is to do. A refused continue ends the
  // level, so OnADFinish follows to choose the closing screen. The type is read after Dismiss, so
  // this object must outlive that call.
  if (!IsContinue(type)) return;
  LevelEndLinks::AfterInterstitial(*this, &BubbleBuyDialog::OnADFinish);
}

// A boss level gets its own completion layer and hides the banner; other levels get the failed
// dialog and leave the banner alone.
void BubbleBuyDialog::OnADFinish() {
  if (LevelFlowHooks::Shared().isBossLevel()) {
    LevelEndLinks::Push(*this, LayerDef::LAYER_BOSSCOMPLETE);
    LevelEndLinks::HideBanner();
  } else {
    LevelEndLinks::Push(*this, LayerDef::LAYER_FAILEDDIALOG);
  }
}

}  // namespace bubble
