/*
 * Draws the egg set and turns a click on an egg into a break carried out by GoldenEggActivity,
 * which owns the eggs and hammers. A break runs from OnClick through BreakEgg and OnRewardGet to
 * ShowRewardDialog, and ends in OnTranslucentShow, or at once when no reward dialog opened. Until
 * then currentIndex names the egg and holds back both a new set and the closing at the event's
 * end. The countdown runs beside this on seconds read from the activity.
 */
#include "events/golden_egg/GoldenEggDialog.h"

#include <charconv>
#include <string>
#include <vector>

#include "core/common/KV.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsKeyDef.h"
#include "economy/PackGetDialog.h"
#include "economy/RewardDialog.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "events/ActivityCountdown.h"
#include "events/golden_egg/EggItem.h"
#include "events/golden_egg/GoldenEggActivity.h"
#include "events/golden_egg/HammerTipDialog.h"
#include "services/analytics/GameSensorsDataHelper.h"
#include "services/sdk/CompanySDKHelper.h"
#include "services/sdk/CompanySDKID.h"
#include "services/sdk/WagmoorHelper.h"
#include "services/sdk/WagmoorSDK.h"
#include "ui/widgets/GuideMask.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {
namespace {

constexpr const char* kCountdown = "GoldenEggCountdown";
constexpr const char* kBreakEnd = "GoldenEggBreakEnd";
constexpr const char* kCashWait = "GoldenEggCashWait";
constexpr const char* kEndsKey = "GodenEggs_Ends";
constexpr const char* kReplaceKey = "GodenEggs_Replace";

// The 0-based egg of a button named "1" to "9"; -1 for any other name.
int EggIndexOf(const std::string& name) {
  // The whole name must be a number in range: "7" gives egg 6, while "7a", "10" and an empty name
  // give -1.
  int number = 0;
  auto [ptr, ec] = std::from_chars(name.data(), name.data() + name.size(), number);
  if (ec != std::errc() || ptr != name.data() + name.size() || number < 1 || number > GoldenEggActivity::kEggCount)
    return -1;
  return number - 1;
}

}  // namespace

GoldenEggDialog* GoldenEggDialog::Show() { return ShowDialog<GoldenEggDialog>(); }

void GoldenEggDialog::OnShow() {
  Dialog::OnShow();
  ReleaseControl();
  GoldenEggActivity& egg = GoldenEggActivity::Instance();
  egg.GetEggData();
  TextLocalizer::Apply(title.get(), "GodenEggs_Title");
  TextLocalizer::Apply(descriptionTitle.get(), "GodenEggs_Reward");
  TextLocalizer::Apply(descriptionText.get(), "GodenEggs_Description");
  ShowHammerCount();
  CollectEggs();
  // Both are reset before ShowEggs, because it ends in RefreshEggs, which reads them.
  needRefreshEgg = false;
  currentIndex = -1;
  ShowEggs();
  ShowTip();
  remainTime = egg.CheckRemainTime();
  refreshTime = egg.CheckRefreshTime();
  ShowTimers();
  InvokeRepeating(kCountdown, kFirstTickSeconds, kTickSeconds, [this] { CountDown(); });
  if (WagmoorHelper::IsSDKReady()) WagmoorSDK::UpdateUserInfo({});
}

void GoldenEggDialog::OnDisable() {
  CancelInvoke(kCountdown);
  Dialog::OnDisable();
}

// Egg 0 is the child named "1", the numbering EggIndexOf undoes on a click. A missing child leaves
// a null item, which the other methods skip.
void GoldenEggDialog::CollectEggs() {
  engine::GameObject* parent = eggParent.get();
  for (std::size_t i = 0; i < eggItems.size(); ++i) {
    engine::GameObject* egg = parent ? parent->Find(std::to_string(i + 1)) : nullptr;
    eggItems[i] = egg ? egg->GetComponent<EggItem>() : nullptr;
    if (!eggItems[i]) engine::Log::Error("GoldenEggDialog: egg ", i + 1, " is missing from its template");
  }
}

void GoldenEggDialog::ShowEggs() {
  const GoldenEggActivity& egg = GoldenEggActivity::Instance();
  if (egg.eggDatas) {
    for (std::size_t i = 0; i < eggItems.size() && i < egg.eggDatas->size(); ++i)
      if (EggItem* item = eggItems[i].get()) item->Show((*egg.eggDatas)[i]);
  }
  RefreshEggs();
}

// Replaces the set when its time has run out (needRefreshEgg) or all nine eggs are broken. A
// replacement held back by a break isn't lost: both conditions stay true, and OnTranslucentShow
// calls again.
void GoldenEggDialog::RefreshEggs() {
  GoldenEggActivity& egg = GoldenEggActivity::Instance();
  if (!needRefreshEgg && egg.hitEggCount < GoldenEggActivity::kEggCount) return;
  if (currentIndex >= 0) return;  // an egg is breaking: the set goes once its reward was shown
  const int broken = egg.hitEggCount;
  CompanySDKHelper::StatisticsFor103(CompanySDKID::IDForProtocol103,
                                     CompanySDKID::Protocol103OperationCode::BUBBLE_GOLDENEGG_REPLACE,
                                     std::to_string(broken), needRefreshEgg ? "1" : "2", "");
  GameSensorsDataHelper::Track("bubble_goldenegg_replace",
                               {KV::New("break_number", broken),
                                KV::New("replace_type", broken < GoldenEggActivity::kEggCount ? "倒计时结束" : "9个全砸完")});
  egg.RefreshEggData();
  // Cleared before ShowEggs, which calls this method again; left set, the two would call each
  // other without end.
  needRefreshEgg = false;
  ShowEggs();
  refreshTime = egg.CheckRefreshTime();
}

void GoldenEggDialog::ShowTip() {
  GuideMask* mask = guideMask.get();
  hitFirst = GoldenEggActivity::Instance().NeedShowTip();
  if (!mask) return;
  if (hitFirst) {
    mask->OnGuideMaskClickHandler = [this] { OnFirstBreakEgg(); };
    mask->gameObject()->SetActive(true);
    TextLocalizer::Apply(tipText.get(), "GodenEggs_Teach");
  } else {
    mask->OnGuideMaskClickHandler = nullptr;
    mask->gameObject()->SetActive(false);
  }
}

void GoldenEggDialog::ShowHammerCount() {
  if (engine::Text* count = hammerCountText.get())
    count->SetText(std::to_string(GoldenEggActivity::Instance().HammerCount()));
}

void GoldenEggDialog::ShowTimers() {
  ActivityCountdown::ShowTime(eventTimerText.get(), kEndsKey, remainTime, ActivityCountdown::Format::Dialog);
  ActivityCountdown::ShowTime(refreshTimerText.get(), kReplaceKey, refreshTime, ActivityCountdown::Format::Dialog);
}

// The event time is shown before it is counted down, so 0 still appears: from 2 the ticks show 2,
// 1 and 0, and the third one stops the countdown.
void GoldenEggDialog::CountDown() {
  ActivityCountdown::ShowTime(eventTimerText.get(), kEndsKey, remainTime, ActivityCountdown::Format::Dialog);
  --remainTime;
  if (remainTime < 0) {
    ActivityCountdown::ShowTime(refreshTimerText.get(), kReplaceKey, 0, ActivityCountdown::Format::Dialog);
    CancelInvoke(kCountdown);
    // The event is over: its eggs can no longer be broken. A break in progress ends first.
    if (currentIndex < 0) Dismiss();
    return;
  }
  if (refreshTime > 0)
    ActivityCountdown::ShowTime(refreshTimerText.get(), kReplaceKey, refreshTime, ActivityCountdown::Format::Dialog);
  --refreshTime;
  // From 1, the second tick reaches -1 and replaces the set. During a break refreshTime stays
  // negative, so later ticks try again.
  if (refreshTime < 0) {
    needRefreshEgg = true;
    RefreshEggs();
  }
}

void GoldenEggDialog::OnTranslucentShow() {
  Dialog::OnTranslucentShow();
  // Cleared before RefreshEggs, which refuses while an egg is breaking; the call then replaces a
  // set whose ninth egg just broke or whose time ran out meanwhile.
  currentIndex = -1;
  RefreshEggs();
  ReleaseControl();
  // If the event ended during the break, CountDown has already stopped itself, so the closing it
  // put off happens here.
  if (remainTime < 0) Dismiss();
}

void GoldenEggDialog::OnClick(engine::GameObject* go) {
  if (!go || !CanClick() || !CanClickButton()) return;
  // Paths that start no break give the control back before returning; a started break keeps it
  // until its reward was shown.
  GetControl();
  Dialog::OnClick(go);
  if (go->name() == "Exit") {
    ReleaseControl();
    Dismiss();
    return;
  }
  if (GuideMask* mask = guideMask.get(); mask && go == mask->gameObject()) {
    ReleaseControl();
    mask->HideMask();
    return;
  }
  const int index = EggIndexOf(go->name());
  if (index < 0) {
    ReleaseControl();
    return;
  }
  if (GoldenEggActivity::Instance().HammerCount() <= 0) {
    HammerTipDialog::Show("GodenEggs_NoHammer");
    ReleaseControl();
    return;
  }
  BreakEgg(index);
}

// Sends the guide's click through OnClick, so the name of firstHitObj picks the egg. hitFirst is
// cleared only afterwards, because BreakEgg passes it to GetBreakReward.
void GoldenEggDialog::OnFirstBreakEgg() {
  if (engine::GameObject* target = firstHitObj.get()) OnClick(target);
  Prefs::Instance().SetBool(PrefsKeyDef::FIRST_HIT_FLAG, false);
  hitFirst = false;
}

void GoldenEggDialog::BreakEgg(int index) {
  // Set before GetBreakReward, since a reward decided at once runs the callback inside that call
  // and OnRewardGet needs the index.
  currentIndex = index;
  mRewardShown = false;
  // The cash answer can come after the dialog is gone; the handle then gives null and the callback
  // does nothing.
  engine::Handle<GoldenEggDialog> self(this);
  GoldenEggActivity& egg = GoldenEggActivity::Instance();
  const bool breaking = egg.GetBreakReward(index, [self] {
    if (GoldenEggDialog* dialog = self.get()) dialog->OnRewardGet();
  }, hitFirst);
  if (!breaking) {
    currentIndex = -1;
    mRewardShown = true;
    ReleaseControl();
    return;
  }
  // Only a break still waiting for the cash SDK gets this time limit. Giving up commits a table
  // reward through the same callback, so the break goes on in OnRewardGet.
  if (egg.WaitingForCash()) Invoke(kCashWait, kCashWaitSeconds, [] { GoldenEggActivity::Instance().GiveUpCashAnswer(); });
}

void GoldenEggDialog::OnRewardGet() {
  CancelInvoke(kCashWait);
  ShowHammerCount();
  const GoldenEggActivity& egg = GoldenEggActivity::Instance();
  if (currentIndex < 0 || !egg.eggDatas || currentIndex >= static_cast<int>(egg.eggDatas->size())) return;
  if (EggItem* item = eggItems[static_cast<std::size_t>(currentIndex)].get()) {
    item->BreakEgg([this] { ShowRewardDialog(); });
    item->Show((*egg.eggDatas)[static_cast<std::size_t>(currentIndex)]);
  }
  // Backs up the animation's own end signal: whichever comes first opens the reward, and
  // mRewardShown turns the other away.
  Invoke(kBreakEnd, kBreakSeconds, [this] { ShowRewardDialog(); });
}

void GoldenEggDialog::ShowRewardDialog() {
  if (mRewardShown) return;
  mRewardShown = true;
  CancelInvoke(kBreakEnd);
  const GoldenEggActivity& egg = GoldenEggActivity::Instance();
  if (currentIndex < 0 || !egg.eggDatas || currentIndex >= static_cast<int>(egg.eggDatas->size())) return;
  const GoldenEggActivity::EggData& reward = (*egg.eggDatas)[static_cast<std::size_t>(currentIndex)];
  const int amount = static_cast<int>(reward.rewardValue);
  Dialog* shown = nullptr;
  switch (reward.rewardType) {
    case GoldenEggActivity::kRewardCoins: shown = RewardDialog::Show(amount, 0, false); break;
    case GoldenEggActivity::kRewardCash:
      shown = PackGetDialog::Show({0, 0, 0, 0}, {EggItem::ValueText(reward.rewardValue, reward.moneyType)});
      break;
    case GoldenEggActivity::kRewardBomb:
    case GoldenEggActivity::kRewardBeam:
    case GoldenEggActivity::kRewardHammer: {
      std::vector<int> rewards(4, 0);
      // Types 2 to 4 go to slots 1 to 3, so three bombs give {0, 3, 0, 0}.
      rewards[static_cast<std::size_t>(reward.rewardType - 1)] = amount;
      shown = PackGetDialog::Show(rewards);
      break;
    }
    default: break;
  }
  if (!shown) {
    // No reward dialog to wait for: the dialog takes clicks again at once.
    currentIndex = -1;
    RefreshEggs();
    ReleaseControl();
  }
}

}  // namespace bubble
