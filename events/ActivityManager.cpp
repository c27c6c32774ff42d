/*
 * Decides which live event has the turn and since when. The turn is an index into List, held in
 * currentActivity and stored with its start time, so a restart resumes it. InitActivity loads the
 * index and opens the next turn when there is none or the old one is over. The events compare
 * their own activityId with currentActivity and measure their time from StartSeconds, so both must
 * be set before an event is refreshed.
 */
#include "events/ActivityManager.h"

#include <string>

#include "board/LevelEvents.h"
#include "core/common/TimeHelper.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsKeyDef.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "events/ActivityBase.h"
#include "events/StarRankListController.h"
#include "events/item_collect/ItemCollectActivity.h"
#include "events/StoredTime.h"
#include "events/boss/BossChallengeActivity.h"
#include "events/challenge/ChallengeLevelActivity.h"
#include "events/golden_egg/GoldenEggActivity.h"
#include "events/item_collect/WinningStreakActivity.h"
#include "events/power_ball/PowerBallActivity.h"
#include "events/star_rank/StarRankActivity.h"

namespace bubble {
namespace {

std::vector<ActivityBase*>& List() {
  static std::vector<ActivityBase*> list;
  return list;
}

void BuildList() {
  if (!List().empty()) return;
  // The position here is the stored index, and it must equal the event's activityId. Reordering
  // would hand a stored turn to another event; a new event goes last, where GetNewActivity looks
  // for it.
  List() = {&ItemCollectActivity::Instance(), &WinningStreakActivity::Instance(), &ChallengeLevelActivity::Instance(),
            &BossChallengeActivity::Instance()};
}

// After a win unlocked the events, the rotation refreshes first and the item-collect event next.
class RotationRefresh : public LevelEvent {
 public:
  void OnEventsUnlocked() override {
    // The item-collect event reads as closed unless currentActivity names it, so the rotation has
    // to settle first.
    ActivityManager::InitActivity();
    ItemCollectActivity::Instance().InitActivity();
  }
};

}  // namespace

void ActivityManager::InitParam() {
  BuildList();
  CheckNewActivityAdd();
  initialised_ = true;
}

const std::vector<ActivityBase*>& ActivityManager::activities() {
  BuildList();
  return List();
}

ActivityBase* ActivityManager::CurrentEvent() {
  const std::vector<ActivityBase*>& list = activities();
  if (currentActivity < 0 || currentActivity >= static_cast<int>(list.size())) return nullptr;
  return list[static_cast<std::size_t>(currentActivity)];
}

// Also locked while the golden egg's HasOpen is true. InitActivity then leaves currentActivity and
// the stored turn untouched.
bool ActivityManager::ActivityLocked() {
  const bool eggOpen = GoldenEggActivity::Instance().HasOpen();
  engine::Log::Info("GoldenEggActivity.Instance.HasOpen ", eggOpen ? "True" : "False");
  return !Prefs::Instance().GetBool(PrefsKeyDef::CHALLENGE_ACTIVITY_UNLOCK, false) || eggOpen;
}

void ActivityManager::InitActivity() {
  if (ActivityLocked()) return;
  currentActivity = Prefs::Instance().GetInt(PrefsKeyDef::CURRENT_LIVE_ACTIVITY, kNoActivity);
  if (currentActivity >= static_cast<int>(activities().size())) {
    engine::Log::Error("Stored \"", PrefsKeyDef::CURRENT_LIVE_ACTIVITY, "\" ", currentActivity,
                       " names no event; the rotation starts again");
    currentActivity = kNoActivity;
  }
  // The negative test comes first because CurrentEvent is null for such an index. A pause answers
  // kClosed and keeps the turn: an event of 3 days with 1 day of pause gives way only after more
  // than 345600 seconds.
  if (currentActivity < 0 || CurrentEvent()->CheckRemainTime() == ActivityBase::kTurnOver) OpenNewActivity();
}

void ActivityManager::OpenNewActivity() {
  // GetNewActivity also sets currentActivity, which CurrentEvent reads below. The start time is
  // stored before OnActivityNew, so an event asking for its time there is measured against the new
  // turn.
  const int id = GetNewActivity();
  Prefs::Instance().SetInt(PrefsKeyDef::CURRENT_LIVE_ACTIVITY, id);
  SetStartTime();
  ActivityBase* event = CurrentEvent();
  engine::Log::Info("Live event ", id, " opens a new turn");
  event->newActivity = true;
  event->OnActivityNew();
}

int ActivityManager::GetNewActivity() {
  const int count = static_cast<int>(activities().size());
  Prefs& prefs = Prefs::Instance();
  // One-shot flag: the last event of the list takes this turn out of order, without being asked
  // IsActivityEnable. The rotation then goes on from it, back to index 0.
  if (prefs.GetBool(PrefsKeyDef::NEW_ACTIVITY_ADD, false)) {
    prefs.SetBool(PrefsKeyDef::NEW_ACTIVITY_ADD, false);
    currentActivity = count - 1;
    return currentActivity;
  }
  if (currentActivity < 0) currentActivity = kNoActivity;
  // Every event but one may be disabled for good; a rotation of disabled events still takes its
  // next turn rather than looping for ever.
  for (int tries = 0; tries < count; ++tries) {
    // With four events, 3 is followed by 0, and 1 by 3 when 2 is disabled. The last try returns to
    // the event that just had the turn, so it may follow itself.
    currentActivity = (currentActivity + 1) % count;
    if (List()[static_cast<std::size_t>(currentActivity)]->IsActivityEnable()) return currentActivity;
  }
  engine::Log::Error("No live event of the rotation is enabled; event ", currentActivity, " takes the turn");
  return currentActivity;
}

// The first key makes this run once per stored preferences; the second waits for GetNewActivity to
// use it up. Fresh preferences pass through here too, so their first turn goes to the last event.
void ActivityManager::CheckNewActivityAdd() {
  Prefs& prefs = Prefs::Instance();
  if (prefs.GetBool(PrefsKeyDef::VERSION_1_3_8_40, false)) return;
  prefs.SetBool(PrefsKeyDef::VERSION_1_3_8_40, true);
  prefs.SetBool(PrefsKeyDef::NEW_ACTIVITY_ADD, true);
}

std::string ActivityManager::GetStartTime() {
  return engine::SettingsStore::Shared().GetString(PrefsKeyDef::CURRENT_LIVE_ACTIVITY_START_TIME, "0");
}

// A start that is missing or does not parse counts as 0, so the whole of GetTimeNow is then taken
// as elapsed.
std::int64_t ActivityManager::StartSeconds() {
  return StoredTime::Parse(GetStartTime(), PrefsKeyDef::CURRENT_LIVE_ACTIVITY_START_TIME).value_or(0);
}

// An empty text means now. A date that cannot be read leaves the stored start as it was.
void ActivityManager::SetStartTime(const std::string& timer) {
  std::int64_t start = TimeHelper::GetTimeNow();
  if (!timer.empty()) {
    const std::optional<std::int64_t> day = StoredTime::FromDateText(timer, "The rotation's start");
    if (!day) return;
    start = *day;
  }
  engine::SettingsStore::Shared().SetString(PrefsKeyDef::CURRENT_LIVE_ACTIVITY_START_TIME, StoredTime::Text(start));
}

// With `normal`, events 2 and 3 add no label of their own. Index 1 with only the star rank open
// gives "连胜活动，排行榜，"; the trailing comma stays.
std::string ActivityManager::GetCurrentActivity(bool normal, bool map) {
  std::string label;
  switch (currentActivity) {
    case kNoActivity: break;
    case 0: label = "收集活动，"; break;
    case 1: label = "连胜活动，"; break;
    case 2: label = normal ? "" : "每周挑战，"; break;
    case 3: label = normal ? "" : "Boss挑战，"; break;
    default: label = std::to_string(currentActivity); break;
  }
  if (normal || map) {
    if (GoldenEggActivity::Instance().HasOpen()) label += "砸金蛋，";
    if (PowerBallActivity::Instance().HasOpen()) label += "双色球，";
    if (StarRankActivity::Instance().HasOpen()) label += "排行榜，";
  }
  return label.empty() ? "-1" : label;
}

void ActivityManager::RegisterForLevels() {
  // Static because the board's list keeps its address after this call returns.
  static RotationRefresh refresh;
  LevelEvents::Register(&refresh);
}

void ActivityManager::OnAppStart() {
  // Only the value in memory is cleared; the next unlocked InitActivity reads the stored index
  // again.
  currentActivity = kNoActivity;
  for (ActivityBase* event : activities()) event->OnAppStart();
  // These three are not in the rotation's list, so the loop above does not reach them.
  GoldenEggActivity::Instance().OnAppStart();
  StarRankActivity::Instance().OnAppStart();
  StarRankListController::Instance().OnAppStart();
}

}  // namespace bubble
