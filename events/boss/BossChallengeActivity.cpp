/*
 * Keeps the boss event's state in two places: play counts, their date, the best score and the
 * reward flag in Prefs, and the current run in plain members that OnAppStart resets. Spending and
 * buying both go through GetFreeCount, so a new date refills the counts before anything is taken
 * from them. A run draws its column once, then GetBossLevel reads one table row per stage until
 * LastLevel reports the end.
 */
#include "events/boss/BossChallengeActivity.h"

#include <array>

#include "core/common/TimeHelper.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/tables/BossLevelOrderData.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "events/BossRankListController.h"
#include "events/boss/BossChallengeDialog.h"

namespace bubble {
namespace {

constexpr int kActivityId = 3;
constexpr int kDays = 3;

}  // namespace

BossChallengeActivity& BossChallengeActivity::Instance() {
  static BossChallengeActivity instance;
  return instance;
}

BossChallengeActivity::BossChallengeActivity()
    : ActivityBase({PrefsKeyDef::BOSS_CHALLENGE_UNLOCK, kActivityId, kDays, 0}) {
  canCollectReward = Prefs::Instance().GetBool(PrefsKeyDef::BOSS_COLLECT_REWARD_FLAG, false);
}

void BossChallengeActivity::OnAppStart() {
  ActivityBase::OnAppStart();
  canCollectReward = Prefs::Instance().GetBool(PrefsKeyDef::BOSS_COLLECT_REWARD_FLAG, false);
  bossLevelIndex = 0;
  levelOrder = 1;
  isBossLevel = false;
  needAutoPlayBossLevel = false;
}

// The stored day stays untouched without harm: if it is today, the counts written here stand, and
// if it is older, the next GetFreeCount writes the same 2 and 5 again.
void BossChallengeActivity::OnActivityNew() {
  Prefs& prefs = Prefs::Instance();
  prefs.SetInt(PrefsKeyDef::BOSS_SCORE_RECORD, 0);
  SetRewardFlag(true);
  prefs.SetInt(PrefsKeyDef::BOSS_FREE_PLAY_COUNT, kDailyFreePlays);
  prefs.SetInt(PrefsKeyDef::BOSS_BUY_PLAY_COUNT, kDailyBuyPlays);
  BossRankListController::Instance().RefreshData();
}

int BossChallengeActivity::GetFreeCount(int& canBuyPlayCount) {
  Prefs& prefs = Prefs::Instance();
  const std::string today = TimeHelper::GetDateNow();
  if (prefs.GetString(PrefsKeyDef::BOSS_FREE_PLAY_DAY) == today) {
    canBuyPlayCount = prefs.GetInt(PrefsKeyDef::BOSS_BUY_PLAY_COUNT, 0);
    engine::Log::Info("canBuyPlayCount ", canBuyPlayCount);
    return prefs.GetInt(PrefsKeyDef::BOSS_FREE_PLAY_COUNT, 0);
  }
  prefs.SetInt(PrefsKeyDef::BOSS_FREE_PLAY_COUNT, kDailyFreePlays);
  prefs.SetInt(PrefsKeyDef::BOSS_BUY_PLAY_COUNT, kDailyBuyPlays);
  // Storing the date ends the refill for today; without it every call would hand out full counts
  // again.
  prefs.SetString(PrefsKeyDef::BOSS_FREE_PLAY_DAY, today);
  canBuyPlayCount = kDailyBuyPlays;
  return kDailyFreePlays;
}

bool BossChallengeActivity::UseFreeCount(int count) {
  int canBuy = 0;
  // Called for its refill as well as its result: on a new date a stored 0 becomes 2 before the
  // check, so spending 1 leaves 1.
  const int left = GetFreeCount(canBuy);
  // A screen that shows a count from before midnight or from another screen may ask for a run
  // that is gone: checked here, so the stored count never goes below 0.
  if (count <= 0 || left < count) {
    engine::Log::Warning("Boss challenge: ", count, " free run(s) asked for with ", left, " left; nothing is spent");
    return false;
  }
  Prefs::Instance().SetInt(PrefsKeyDef::BOSS_FREE_PLAY_COUNT, left - count);
  return true;
}

int BossChallengeActivity::BuyPlayCount() {
  int canBuy = 0;
  GetFreeCount(canBuy);
  if (canBuy <= 0) {
    engine::Log::Warning("Boss challenge: a run bought with none left to buy; nothing is spent");
    // -1 is kept apart from 0, which means that the purchase succeeded and took the last buyable
    // run.
    return -1;
  }
  needAutoPlayBossLevel = true;
  Prefs::Instance().SetInt(PrefsKeyDef::BOSS_BUY_PLAY_COUNT, canBuy - 1);
  return canBuy - 1;
}

// The stage comes from bossLevelIndex, which must be set beforehand and is not advanced here. Pass
// `first` only at the start of a run, since it redraws the column and later stages would otherwise
// come from a different one.
int BossChallengeActivity::GetBossLevel(bool first) {
  // The upper bound is exclusive, so kColumns + 1 gives 1 to 6.
  if (first) levelOrder = engine::Random::Shared().Range(1, kColumns + 1);
  const BossLevelOrderData* row = BossLevelOrderData::Instance().dataMap.find(bossLevelIndex);
  if (!row) {
    engine::Log::Error("Boss challenge: \"", BossLevelOrderData::kFileName, "\" has no stage ", bossLevelIndex);
    return -1;
  }
  const std::array<int, kColumns> ids{row->one, row->two, row->three, row->four, row->five, row->six};
  if (levelOrder < 1 || levelOrder > kColumns) return kMissingLevel;
  // Columns count from 1 and the array from 0: levelOrder 3 reads ids[2], the row's `three`.
  return ids[static_cast<std::size_t>(levelOrder - 1)];
}

bool BossChallengeActivity::LastLevel() const {
  engine::Log::Info("bossLevelIndex ", bossLevelIndex);
  // With 10 rows, index 10 is still the last stage to play and 11 is past the end.
  return bossLevelIndex > StageCount();
}

int BossChallengeActivity::StageCount() { return static_cast<int>(BossLevelOrderData::Instance().dataMap.size()); }

int BossChallengeActivity::GetScoreRecord() const { return Prefs::Instance().GetInt(PrefsKeyDef::BOSS_SCORE_RECORD, 0); }

void BossChallengeActivity::SetScoreRecord(int scoreNum) { Prefs::Instance().SetInt(PrefsKeyDef::BOSS_SCORE_RECORD, scoreNum); }

void BossChallengeActivity::SetRewardFlag(bool state) {
  canCollectReward = state;
  Prefs::Instance().SetBool(PrefsKeyDef::BOSS_COLLECT_REWARD_FLAG, state);
}

bool BossChallengeActivity::ShowScreen(Screen screen, MapLayer* map) {
  if (screen != Screen::Main && screen != Screen::EndReward) return false;
  return BossChallengeDialog::Show(map) != nullptr;
}

bool BossChallengeActivity::ScreenDue(Screen screen) const {
  // The comparison is strict, as in the dialog's InitReward: at exactly 0 seconds left the reward
  // is not yet due.
  return screen == Screen::EndReward && canCollectReward && CheckRemainTime() < 0;
}

// Reports 2 on a new date but writes nothing, so drawing the badge leaves the refill to
// GetFreeCount.
int BossChallengeActivity::FreeRunsToday() const {
  const Prefs& prefs = Prefs::Instance();
  if (prefs.GetString(PrefsKeyDef::BOSS_FREE_PLAY_DAY) != TimeHelper::GetDateNow()) return kDailyFreePlays;
  return prefs.GetInt(PrefsKeyDef::BOSS_FREE_PLAY_COUNT, 0);
}

}  // namespace bubble
