#pragma once
// The homeland side game's model: the level and style of each component, the one build that may
// run (it takes time, and can be skipped for coins), the count of finished upgrades with its
// reward tiers, and the launcher characters hired for a time. Every value lives in the stored
// settings; the fields mirror them or are derived from them.
//
// One model per run, on its own object "HomelandManager" kept across scene loads, made by the
// first Instance() call in the current world. Making it runs the one-time gift to players from
// before the homeland, counts the finished upgrades and reads the chosen character; its first
// frame (and every LoadData after it) restores a build that was running when the app closed.
// Times are whole seconds of the game clock (TimeHelper::GetTimeNow), differences in 64 bits.
//
// The homeland screen registers itself as `layer` and is told when a component or a character
// changed; refusals and offers go to the homeland's message dialog. The three polls (build over,
// Hedgehog and Dog hireable again) are repeated calls on this component. Main thread only.
//
// Stored values are outside input: a stored level, style, start time or role that is out of
// range or unreadable is logged and read as the nearest sound value, and a missing table entry is
// logged and the component or character skipped; nothing here throws for them.

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "core/common/OrderedMap.h"
#include "core/tables/TableLoadReport.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Signal.h"
#include "launcher/EmitterRole.h"
#include "map/homeland/HomelandComponent.h"

namespace bubble {

class HomelandLayer;
class HomelandRole;

class HomelandManager : public engine::Component {
 public:
  /// The highest level of every component and of the Background.
  static constexpr int MaxLevel = 2;
  /// The level of a component that was never built.
  static constexpr int DefaultLevel = 0;
  /// Styles of a built level; 0 only at level 0.
  static constexpr int kStyleCount = 3;
  /// A skip with this much time left or less is free.
  static constexpr std::int64_t freeFastFinishTime = 300;
  /// A longer skip costs coinsPerInterval coins for every started timeInterval seconds.
  static constexpr float timeInterval = 600.f;
  static constexpr int coinsPerInterval = 5;
  /// Finished upgrades per reward tier, and the last tier.
  static constexpr int kUpgradesPerTier = 3;
  static constexpr int kLastTier = 2 * MaxLevel;
  /// The homeland opens at this 0-based level order.
  static constexpr int kUnlockOrder = 12;
  /// The gift per unlocked level order to a player from before the homeland.
  static constexpr int kOldPlayerDonutsPerOrder = 40;
  static constexpr double kPollSeconds = 1.0;

  /// A component's stored level (0 to MaxLevel) and style (0 to kStyleCount).
  struct LevelAndStyle {
    int level = DefaultLevel;
    int style = 0;
  };

  /// The model, made on first use in the current world (detached, without polls, when no world
  /// runs).
  static HomelandManager& Instance();
  /// The model when it was made, else null; makes nothing.
  static HomelandManager* Existing() { return instance_; }
  ~HomelandManager() override;

  void Awake() override;
  void Start() override;

  /// Loads "Data_Homeland" and "Data_HomelandRole" and builds their maps, then restores the
  /// running build when the first frame has passed; the report names a table that failed.
  TableLoadReport LoadData();
  /// True while the highest unlocked level order of the current map mode is below kUnlockOrder.
  bool IsLocked() const;

  // --- components ---
  LevelAndStyle GetComponentLevelAndStyle(HomelandComponent component) const;
  int GetComponentLevel(HomelandComponent component) const { return GetComponentLevelAndStyle(component).level; }
  /// Stores level * 100 + style.
  void SetComponentLevel(HomelandComponent component, int level, int style);
  /// The donut price of building `level` of the component; none (logged) when the table lacks it.
  std::optional<int> GetComponentLevelCost(HomelandComponent component, int level) const;
  /// The build time of `level` of the component in seconds; none (logged) when the table lacks it.
  std::optional<int> GetComponentLevelTime(HomelandComponent component, int level) const;
  /// Whether the Background's level is at least the component's level.
  bool UpgradeNextLevel(HomelandComponent component) const;
  /// Whether the Background's level is at least `level`.
  bool UpgradeNextLevel(int level) const;
  /// A buildable component below MaxLevel and not above the Background: its upgrade may show.
  bool CanUpgrade(HomelandComponent component) const;

  // --- the build cycle ---
  /// Whether the upgrade may start now; shows the refusal ("a build runs", "not enough donuts").
  bool UpgradeEnable(HomelandComponent component);
  /// Starts the build of the component's next level in a style (1 to kStyleCount) at the table's
  /// price and time. Refused (logged) for a component that cannot be upgraded.
  void UpgradeComponent(HomelandComponent component, int style);
  /// Spends the donuts and starts the build now; nothing when the donuts are short or a build
  /// already runs.
  void StartBuild(HomelandComponent component, int donuts, int buildTime, int style);
  /// Seconds left of the running build: 0 when none runs or it was skipped; never above its time.
  std::int64_t GetRemainTime() const;
  HomelandPartState GetPartState(HomelandComponent component) const;
  /// The build poll: once the time is over, stops itself and raises OnBuildUpgraded.
  void CheckBuildUpgraded();
  /// Skips the running build: free with freeFastFinishTime or less left, else for coins; the
  /// coin store opens when the coins are short.
  void FastBuild();
  /// The skip price in coins of `time` seconds left.
  static int GetFastBuildCost(std::int64_t time);
  bool FastFinish() const { return fastFinish; }
  /// Also stores "component_fast_build".
  void SetFastFinish(bool value);
  /// Collects the finished build: the component rises a level in the build's style. Nothing
  /// when no build runs or its time is not over.
  void BuildFinished();
  /// Raises the Background a level once no buildable component is left at its level.
  void CheckUpgradeBackground();
  /// The component's name for analytics.
  static std::string SwitchComponent(HomelandComponent component);
  /// Whether the map's homeland button shows its badge.
  bool GetHomelandTips() const;
  /// The reward tier reached: finished upgrades / kUpgradesPerTier.
  int RewardTier() const { return upgradeCount / kUpgradesPerTier; }

  // --- characters ---
  bool RoleLocked(EmitterRole role) const;
  /// Seconds left of the hire, or with `cooldown` until the character can be hired again.
  std::int64_t GetRemainTime(EmitterRole role, bool cooldown) const;
  /// Makes `role` the launcher character; with `refresh` the screen redraws both characters and
  /// the Hedgehog's or Dog's end-of-cool-down poll starts.
  void SwitchRole(EmitterRole role, bool refresh);
  /// The launcher character: the stored choice while its hire runs, else the Fox. Writes nothing.
  EmitterRole GetCurrentRole();
  /// A tap on a character's view (its role and hire price): the Fox and a hired character are
  /// chosen at once; else the hire offer opens when the donuts cover the price, the refusal when
  /// not.
  void HireRole(HomelandRole& view);
  void CheckHedgehogHireable();
  void CheckDogHireable();
  /// The name that builds the character's stored keys ("Hedgehog").
  static std::string RoleName(EmitterRole role);

  // --- state (mirrors of the stored keys) ---
  int buildTime = 0;
  HomelandComponent currentBuild = HomelandComponent::None;
  int currentStyle = 0;
  bool fastFinish = false;
  EmitterRole currentRole = EmitterRole::Fox;
  int upgradeCount = 0;
  /// The homeland screen while it exists; set by the screen.
  engine::Handle<HomelandLayer> layer;

  /// Raised when the running build's time runs out, and when the Hedgehog's or the Dog's hire
  /// plus cool-down ends.
  engine::Signal<> OnBuildUpgraded, OnHedgehogHireable, OnDogHireable;

  static constexpr const char* kBuildPoll = "CheckBuildUpgraded";
  static constexpr const char* kHedgehogPoll = "CheckHedgehogHireable";
  static constexpr const char* kDogPoll = "CheckDogHireable";

 private:
  void Init();
  void CheckOldPlayers();
  void InitUpgradeCount();
  void CheckLastBuild();
  void StartPoll(const char* name, void (HomelandManager::*check)());
  void ResetPartState(HomelandComponent component);
  void ResetPartsState();
  void ResetRoleState(EmitterRole role, EmitterRole current);
  /// The stored start of the running build; none when it is not decimal text.
  std::optional<std::int64_t> StoredStart() const;
  /// A component's price (or with `time` its build time) of a level; none (logged) when missing.
  std::optional<int> ComponentValue(HomelandComponent component, int level, bool time) const;
  using RoleColumn = OrderedMap<std::int32_t, std::int32_t>;
  /// A column of "Data_HomelandRole" for a role; none (logged) when the table lacks the role.
  std::optional<int> RoleValue(const RoleColumn& column, EmitterRole role) const;
  void ShowTips(std::string_view key, bool toMap);

  bool mStarted = false;
  mutable std::string mLoggedBadValue;  // the last bad stored value logged, so a poll logs it once

  static inline HomelandManager* instance_ = nullptr;
  static inline std::mutex lock_;
};

}  // namespace bubble
