/*
 * Paints the lottery's state on the map and picks the screen its button opens. ShowPanel does the
 * drawing: it stops the old countdown, reads the time left, selects an item with its texts and
 * starts Tick, which counts remainTime down and calls ShowPanel again once the day has run out.
 * ShowOn finds or builds a panel under a map entry before drawing it, while ShowDialog works from
 * the shared lottery objects and needs no panel.
 */
#include "events/power_ball/PowerBallPanel.h"

#include <string>

#include "core/common/GameData.h"
#include "core/common/KV.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsKeyDef.h"
#include "economy/RewardDialog.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TemplateLoader.h"
#include "engine/Text.h"
#include "events/ActivityCountdown.h"
#include "events/power_ball/BallPanel.h"
#include "events/power_ball/PowerBallActivity.h"
#include "events/power_ball/PowerBallChooseDialog.h"
#include "events/power_ball/PowerBallController.h"
#include "events/power_ball/PowerBallDialog.h"
#include "events/power_ball/PowerBallDrawDialog.h"
#include "services/analytics/GameSensorsDataHelper.h"
#include "services/sdk/WagmoorHelper.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {
namespace {

constexpr const char* kCountdown = "PowerBallPanelCountdown";

}  // namespace

void PowerBallPanel::Awake() {
  // Clearing first keeps a second wake from doubling the list. The order of the children matters:
  // ShowPanel picks an item by its position here.
  items.clear();
  if (engine::GameObject* parent = itemParent.get())
    for (int i = 0; i < parent->childCount(); ++i) items.emplace_back(parent->GetChild(i));
}

// Enabling the panel again does not resume the count; the next ShowPanel does, with a newly read
// time.
void PowerBallPanel::OnDisable() { CancelInvoke(kCountdown); }

void PowerBallPanel::ShowPanel(int index) {
  // Without this, a repeated call would leave two countdowns running and remainTime would fall
  // twice a second.
  CancelInvoke(kCountdown);
  remainTime = PowerBallActivity::Instance().CheckRemainTime();
  // A waiting draw or prize overrides the caller's index, so the switch and shownState below use
  // the replaced value.
  if (PowerBallActivity::Instance().NeedReward() || PowerBallController::Instance().GetPendingPrize())
    index = PowerBallController::kDrawWaiting;
  shownState = index;
  // States 1 and 2 share the numbers' item.
  const int item = index <= PowerBallController::kPickAvailable ? index : index - 1;
  // States 0, 1, 2, 3 and 4 map to items 0, 1, 1, 2 and 3; the loop also hides the item of the
  // previous state.
  for (std::size_t i = 0; i < items.size(); ++i)
    if (engine::GameObject* o = items[i].get()) o->SetActive(static_cast<int>(i) == item);
  PowerBallController& lottery = PowerBallController::Instance();
  switch (index) {
    case PowerBallController::kFirstLook:
      TextLocalizer::Apply(unlockTip.get(), "LuckyBall_UI_Start");
      break;
    case PowerBallController::kPickAvailable:
      if (BallPanel* panel = ballPanel.get()) panel->ShowBallNum(lottery.userChooseBall);
      TextLocalizer::Apply(chooseTip.get(), "LuckyBall_UI_PickNum");
      break;
    case PowerBallController::kWaitLevels:
      if (BallPanel* panel = ballPanel.get()) panel->ShowBallNum(lottery.userChooseBall);
      TextLocalizer::ApplyFormat(chooseTip.get(), "LuckyBall_UI_PassLevel", {std::to_string(lottery.GetNextBallLevel())});
      break;
    case PowerBallController::kAllPicked:
      TextLocalizer::Apply(CountDownTip.get(), "LuckyBall_UI_Ends");
      break;
    default:
      TextLocalizer::Apply(DrawTip1.get(), "LuckyBall_UI_Results");
      TextLocalizer::Apply(DrawTip2.get(), "LuckyBall_UI_RevealNow");
      break;
  }
  // A lottery that is not running (the clock before its start) has nothing to count down.
  if (remainTime <= 0) return;
  // The first repeat comes a full second later, so Tick is also called directly to fill the timer
  // at once.
  InvokeRepeating(kCountdown, kTickSeconds, kTickSeconds, [this] { Tick(); });
  Tick();
}

void PowerBallPanel::Tick() {
  // With remainTime at 1, this tick shows 1 and leaves 0; the next one leaves the text alone,
  // reaches -1 and redraws the panel. Zero itself is not painted.
  if (remainTime > 0)
    if (engine::Text* timer = CountDownTimer.get())
      timer->SetText(ActivityCountdown::FormatTime(remainTime, ActivityCountdown::Format::Dialog));
  --remainTime;
  // Past midnight: the clock opens the new day and the finished one waits for its draw.
  if (remainTime < 0) ShowPanel(PowerBallController::kDrawWaiting);
}

bool PowerBallPanel::ShowDialog() {
  // Called for its effect on the day, not its result; it has to precede the state read below.
  PowerBallActivity::Instance().CheckRemainTime();
  switch (PowerBallController::Instance().GetStateIndex()) {
    case PowerBallController::kDrawWaiting:
      if (WagmoorHelper::IsSDKReady() && GameData::Instance().NetworkEnable()) return PowerBallDrawDialog::Show() != nullptr;
      return RewardDialog::Show(0, RewardDialog::kCashLoading, false) != nullptr;
    case PowerBallController::kPickAvailable:
      return PowerBallChooseDialog::Show() != nullptr;
    default: {
      Prefs& prefs = Prefs::Instance();
      // A missing key reads as true, so the first opening is tracked as first; the flag is stored
      // as false after that.
      const bool first = prefs.GetBool(PrefsKeyDef::BUBBLE_EVENT_SHOW_POWERBALL, true);
      GameSensorsDataHelper::Track("bubble_event_show", {KV::New("event_type", "双色球"), KV::New("is_first", first),
                                                         KV::New("show_time", "主界面入口")});
      if (first) prefs.SetBool(PrefsKeyDef::BUBBLE_EVENT_SHOW_POWERBALL, false);
      return PowerBallDialog::Show() != nullptr;
    }
  }
}

}  // namespace bubble

namespace bubble {

PowerBallPanel* PowerBallPanel::ShowOn(engine::GameObject* entry) {
  if (!entry || !entry->activeInHierarchy()) return nullptr;
  PowerBallPanel* panel = nullptr;
  // The search covers direct children and stops at the first panel found, so later calls reuse the
  // one made below.
  for (int i = 0; i < entry->childCount() && !panel; ++i) panel = entry->GetChild(i)->GetComponent<PowerBallPanel>();
  if (!panel) {
    engine::GameObject* made = engine::TemplateLoader::Instantiate(entry->world(), kTemplate, entry);
    panel = made ? made->GetComponent<PowerBallPanel>() : nullptr;
    if (!panel) {
      engine::Log::Error("Map: the template ", kTemplate, " holds no PowerBallPanel");
      return nullptr;
    }
  }
  panel->ShowPanel(PowerBallController::Instance().PeekStateIndex());
  return panel;
}

}  // namespace bubble
