#pragma once
// The golden egg: a one-time, 24-hour event for new players. It is decided once, the first time
// the map sees the player at a highest unlocked order of 7 to 10 (past 10 it never runs), and
// counts as open only while the cash-reward feature is shown and its 24 hours last. Marked levels
// hide a hammer in one bubble; popping it and winning the level adds a hammer. Each hammer breaks
// one of nine eggs (GoldenEggDialog): coins, a bomb, a beam, another hammer, or once, for the
// ninth egg of a set, cash from the cash-reward SDK. A set is replaced when all nine are broken
// or 8 hours after it was laid. When the 24 hours are over, the next refresh closes the event
// for good and unlocks the star-rank league.
//
// Its clock is its own ("golden_egg_start_time"): the rotation's start is left alone, and the
// rotation stands still while the egg is open (ActivityManager::ActivityLocked asks HasOpen).
// A clock set back before the start leaves the event waiting (not ended).
//
// Breaking an egg is one step: once the egg's reward is decided (at once, or when the cash
// answer comes), the reward is paid, the egg stored broken with it and the hammer spent, before
// the dialog plays anything; so a break animation that never ends or a kill loses nothing.
//
//   GoldenEggActivity& egg = GoldenEggActivity::Instance();
//   if (egg.InitActivity() > 0) GoldenEggDialog::Show();          // the map
//   egg.GetBreakReward(index, [&] { /* play the break */ }, false);  // the dialog
//
// The board reaches it through LevelFlowHooks (canShowHammer, hammerPopped) and its LevelEvent
// slots (a level's start clears the popped hammers, a win grants them). Ownership: one instance
// for the run (Instance()); its stored state is read once per run by GetEggData. Main thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "board/LevelEvents.h"
#include "engine/JsonRecord.h"
#include "events/ActivityMapSlots.h"

namespace bubble {

class GoldenEggsRewardData;

class GoldenEggActivity : public LevelEvent, public ActivityMapSlots {
 public:
  /// One egg of the set: broken or whole, its position and what it gave.
  struct EggData {
    bool hitFlag = false;
    int index = 0;
    int rewardType = 0;
    float rewardValue = 0.f;
    /// The currency text of a cash prize; empty otherwise.
    std::string moneyType;

    static constexpr auto JsonFields() {
      return std::tuple{engine::JsonField{"hitFlag", &EggData::hitFlag}, engine::JsonField{"index", &EggData::index},
                        engine::JsonField{"rewardType", &EggData::rewardType},
                        engine::JsonField{"rewardValue", &EggData::rewardValue},
                        engine::JsonField{"moneyType", &EggData::moneyType}};
    }
    friend bool operator==(const EggData&, const EggData&) = default;
  };

  /// Reward types of "Data_GoldenEggsReward" and of the eggs.
  static constexpr int kRewardCoins = 1;
  static constexpr int kRewardBomb = 2;
  static constexpr int kRewardBeam = 3;
  static constexpr int kRewardHammer = 4;
  static constexpr int kRewardCash = 5;

  static constexpr int kEggCount = 9;
  static constexpr std::int64_t kDurationSeconds = 86400;
  static constexpr std::int64_t kRefreshSeconds = 28800;
  /// The decision is taken at a highest unlocked order in this range; above it, never.
  static constexpr int kFirstDecisionOrder = 7;
  static constexpr int kLastDecisionOrder = 10;
  /// The guided first hit gives this row (0-based) of group 1.
  static constexpr std::size_t kFirstHitRow = 2;
  /// InitActivity's answer while locked or waiting for the clock.
  static constexpr std::int64_t kLocked = -1;

  static GoldenEggActivity& Instance();
  ~GoldenEggActivity() override;

  /// Hammers popped in the level being played, not yet granted (raised by the board).
  int hammerCountFlag = 0;
  /// Eggs broken in the current set (recounted from the eggs when they load).
  int hitEggCount = 0;
  /// The nine eggs; none until loaded.
  std::optional<std::vector<EggData>> eggDatas;
  /// Position of the egg waiting for the cash answer; -1 when none waits.
  int moneyDataIndex = -1;
  /// Cash amount of the last cash answer.
  float moneyDataValue = 0.f;
  /// The dialog's receiver for the egg being broken; the guided first hit.
  std::function<void()> OnRewardGet;
  bool breakFirst = false;

  /// Hammers held ("hammer_count"), eggs broken in all ("total_hit_count"); a set stores.
  int HammerCount();
  void SetHammerCount(int count);
  int TotalHitCount();
  void SetTotalHitCount(int count);

  /// -1 while locked or while the clock reads before the start; otherwise the seconds left, after
  /// closing the event for good (and unlocking the league) when none are left, or loading its
  /// state when some are. Called on every show of the normal map.
  std::int64_t InitActivity() override;
  /// Takes the decision on its first call at the right level (see above), then answers whether
  /// the event is locked: the cash feature hidden, or the event not running.
  bool ActivityLocked();
  /// Seconds left of the 24 hours: -1 while the clock reads before the start (or no start is
  /// stored), 0 or less once they are over.
  std::int64_t CheckRemainTime() const override;
  /// The decision was taken, either way.
  bool HasUnlocked() const;
  /// The cash feature is shown, the event runs and its 24 hours are not over.
  bool HasOpen() const;

  /// Reads the hammers, the total and the eggs once per run.
  void GetEggData();
  void LoadEggData();
  static std::vector<EggData> InitEggData();
  void SaveEggData();
  /// Lays a fresh set of nine eggs now.
  void RefreshEggData();
  void UpdateRefreshTime();
  /// Seconds until the set is replaced (negative once its 8 hours are over).
  std::int64_t CheckRefreshTime() const;

  /// Whether the level at this order hides a hammer now.
  bool CanShowHammer(int levelOrder) const;
  void ClearHammerCountFlag() { hammerCountFlag = 0; }
  /// A won level: grants the hammers popped in it, once per level.
  void UpdateHammerCount(int levelOrder);
  /// Hammers held and the first-hit guide still due.
  bool NeedShowTip();

  /// Breaks the egg at `index` with one hammer: decides its reward (asking the cash SDK for the
  /// ninth egg of a set while the cash was never paid), pays it and stores it with the egg broken
  /// and the hammer spent, then runs `rewardGetCallBack`. False, with nothing spent, when there
  /// is no hammer, the index is not an egg, the egg is broken or another break waits for the SDK.
  bool GetBreakReward(int index, std::function<void()> rewardGetCallBack, bool hitFirst);
  /// The egg being broken now is the ninth of its set and the cash prize was never paid.
  bool NeedGetMoney() const;
  /// Whether a break waits for the cash SDK's answer.
  bool WaitingForCash() const { return moneyDataIndex >= 0; }
  /// Stops waiting for the cash answer: the waiting egg gets a table reward now (as on a failed
  /// answer); a late paid answer then only records the cash as paid.
  void GiveUpCashAnswer();

  /// The statistics index and label of a reward.
  int GetStatisticsIndex(int rewardType, float rewardValue) const;
  static std::string SwitchReward(int index);

  // --- the map's entry ---
  std::string TitleKey() const override { return "GodenEggs_btn"; }
  /// Main: the egg dialog.
  bool ShowScreen(Screen screen, MapLayer* map) override;
  /// The hammers held.
  int EntryBadge() const override;

  /// Debug panel: the hammers held.
  void TestHammer(int num) { SetHammerCount(num); }
  /// Back to the memory of a fresh start of the app (stored state kept).
  void OnAppStart();

  // --- the board's level slots ---
  void OnLevelStart(int levelOrder) override;
  void OnWin(int levelOrder) override;

 private:
  GoldenEggActivity() = default;

  /// The egg about to break counts as this one in its set (1..9).
  int BreakingEggNumber() const { return hitEggCount + 1; }
  void GetNormalReward(int index);
  const GoldenEggsRewardData* GetEggDataBasedGroup(int group) const;
  void GetWagmoorLevelRewardDollar(int eventNumber);
  void OnGetWagmoorLevelRewardDollarFinish(int request, bool success, int rewardType, const std::string& content);
  /// The one step of a break: pays, stores the egg and spends the hammer, then the callback.
  void CommitBreak(int index, int rewardType, float rewardValue, const std::string& moneyType);
  void PayReward(int rewardType, float rewardValue);
  void DataStatistics(int rewardType, float rewardValue);
  void ReportCashReceived();
  std::optional<std::int64_t> StartSeconds() const;

  int hammerCount = -1;
  int totalHitCount = -1;
  /// Numbers the cash requests, so an answer given up on is told apart.
  int cashRequest = 0;
};

}  // namespace bubble
