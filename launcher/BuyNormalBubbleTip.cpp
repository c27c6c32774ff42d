/*
 * Shows the ten-moves button once per reset and turns its click into a request to the purchase
 * dialog. The flag needShowBtn carries the state: ShowBuyButton uses it up, and HideBuyButton with
 * reset or ResetParam restores it.
 */
#include "launcher/BuyNormalBubbleTip.h"

#include "board/LevelFlowHooks.h"
#include "core/common/PlayAnalytics.h"
#include "engine/Button.h"
#include "engine/Graphic.h"
#include "engine/GameObject.h"
#include "launcher/BubbleBuyType.h"
#include "launcher/Emitter.h"
#include "launcher/LauncherReports.h"

namespace bubble {

BuyNormalBubbleTip* BuyNormalBubbleTip::Instance() { return sInstance.get(); }

void BuyNormalBubbleTip::Awake() {
  sInstance = this;
  engine::Button* button = buyBtn.get();
  if (!button) return;
  button->gameObject()->SetActive(false);
  // The listener holds a handle rather than this, so a click after the tip is gone does nothing.
  engine::Handle<BuyNormalBubbleTip> self(this);
  button->onClick().AddListener([self] {
    if (BuyNormalBubbleTip* tip = self.get()) tip->GoToBuyDialog();
  });
}

void BuyNormalBubbleTip::ShowBuyButton() {
  // Used up by the first call, so a later call cannot bring back a button that was hidden without
  // reset.
  if (!needShowBtn) return;
  if (engine::Button* button = buyBtn.get()) button->gameObject()->SetActive(true);
  needShowBtn = false;
}

void BuyNormalBubbleTip::HideBuyButton(bool reset) {
  if (engine::Button* button = buyBtn.get()) button->gameObject()->SetActive(false);
  if (reset) needShowBtn = true;
}

void BuyNormalBubbleTip::ResetParam() { needShowBtn = true; }

void BuyNormalBubbleTip::GoToBuyDialog() {
  PlayAnalytics& reports = PlayAnalytics::Shared();
  reports.Statistic("bubble_addmove_show", "1", "", LauncherReports::LevelTab());
  reports.TrackWithLevelInfo("bubble_addmove_show",
                             {KV::New("addmove_type", "+10步数泡泡补充弹窗"), KV::New("addmove_coin", kPrice)});
  msg.arg1 = static_cast<int>(BubbleBuyType::TenBubbles);
  msg.arg2 = kPrice;
  LevelFlowHooks::Shared().pushLayer(Emitter::kBuyDialogLayer, msg);
}

}  // namespace bubble
