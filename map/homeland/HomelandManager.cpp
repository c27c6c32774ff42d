/*
 * Keeps the state of the homeland: which component is being built and until when, the level and
 * style of each component, and which character is chosen or hired. A build starts in
 * UpgradeComponent, which pays through StartBuild, is watched by a repeating poll until
 * GetRemainTime reaches 0, and is collected by BuildFinished, which raises the level and may lift
 * the Background. Progress is stored as start times in Prefs, so remaining time is worked out from
 * the clock on each call and survives a restart, when CheckLastBuild restores the build. The
 * homeland tables must be loaded before prices and times can be read. The screen is told of
 * changes through the layer, if there is one.
 */
#include "map/homeland/HomelandManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <vector>

#include "core/common/KV.h"
#include "core/common/TimeHelper.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/tables/GameTables.h"
#include "core/tables/HomelandData.h"
#include "core/tables/HomelandRolesData.h"
#include "core/texts/LanguageKey.h"
#include "economy/PayCountHelper.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "map/homeland/HomelandLayer.h"
#include "map/homeland/HomelandRole.h"
#include "map/homeland/HomelandTipsDialog.h"
#include "services/analytics/GameSensorsDataHelper.h"
#include "services/sdk/CompanySDKHelper.h"
#include "ui/layers/LayerDef.h"
#include "ui/layers/LayerManager.h"

namespace bubble {
namespace {

// Two numbers share one stored integer, so level 3 in style 2 is 302 and reads back as 302 / 100 =
// 3 and 302 % 100 = 2. The second number must stay below 100, or it would spill into the first.
constexpr int kStoredFactor = 100;  // stored level-and-style and current build: first * 100 + second
constexpr const char* kShopEntrance = "家园建造金币不足";

// The whole text has to be a number: "120" gives 120, while "120s", "" and a value too big for 64
// bits give nullopt. Callers can thus tell a damaged entry from a stored 0.
std::optional<std::int64_t> ParseSeconds(const std::string& text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

std::string Num(std::int64_t value) { return std::to_string(value); }

std::string LevelAndStyleKey(HomelandComponent component) {
  return PrefsKeyDef::COMPONENT_LEVEL_AND_STYLE_PREFIX + ComponentName(component);
}

// The text of RoleName is part of the storage key, so changing a name there would lose the running
// hires of players.
std::string HireTimeKey(EmitterRole role) {
  return PrefsKeyDef::ROLE_HIRE_TIME_PREFIX + HomelandManager::RoleName(role);
}

bool IsBuildable(HomelandComponent component) {
  return std::find(kBuildableComponents.begin(), kBuildableComponents.end(), component) != kBuildableComponents.end();
}

void Statistics103(const std::string& operation, const std::string& object, const std::string& entrance,
                   const std::string& tab) {
  CompanySDKHelper::StatisticsFor103(CompanySDKID::IDForProtocol103, operation, object, entrance, tab);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Creation.

HomelandManager& HomelandManager::Instance() {
  // The check is repeated under the lock because another thread may have created the instance
  // while this one waited. On both creation paths instance_ is set before Init runs, so a call of
  // Instance() made from within Init returns here and does not wait for the lock its own thread
  // holds.
  if (instance_) return *instance_;
  std::lock_guard guard(lock_);
  if (!instance_) {
    if (engine::World* world = engine::World::Current()) {
      engine::GameObject* object = world->CreateObject("HomelandManager");
      world->DontDestroyOnLoad(object);
      instance_ = object->AddComponent<HomelandManager>();  // Awake runs here
    } else {
      // No world runs (tools, tests of plain code): a model on no object, without polls.
      static std::unique_ptr<HomelandManager> detached;
      detached = std::make_unique<HomelandManager>();
      instance_ = detached.get();
      instance_->Init();
    }
  }
  return *instance_;
}

// Just the registered instance clears the pointer; the end of a second one leaves the registered
// one reachable.
HomelandManager::~HomelandManager() {
  if (instance_ == this) instance_ = nullptr;
}

void HomelandManager::Awake() {
  if (!instance_) instance_ = this;
  Init();
}

// Reads what needs no tables. The running build is left to CheckLastBuild, since its time comes
// from the tables.
void HomelandManager::Init() {
  CheckOldPlayers();
  InitUpgradeCount();
  // A stored number outside the characters starts as the Fox. Whether the hire has run out is not
  // looked at here; GetCurrentRole does that.
  const int stored = Prefs::Instance().GetInt(PrefsKeyDef::USER_EMITTER_SKIN, 0);
  currentRole = stored >= 0 && stored <= static_cast<int>(EmitterRole::Dog) ? static_cast<EmitterRole>(stored)
                                                                             : EmitterRole::Fox;
}

void HomelandManager::Start() {
  mStarted = true;
  CheckLastBuild();
}

// Before Start, the build check is left to Start itself. After it, or on an instance without a
// game object, the check runs here, this time with the tables at hand.
TableLoadReport HomelandManager::LoadData() {
  TableLoadReport report = GameTables::LoadHomelandTables();
  // The data hub loads the tables in its first frame, which may come after ours: the running
  // build's time needs them.
  if (mStarted || !gameObject()) CheckLastBuild();
  return report;
}

bool HomelandManager::IsLocked() const { return PrefsHelper::Instance().GetMaxUnlockedLevelId() < kUnlockOrder; }

// Gives players a one-time gift of donuts for the levels they had already unlocked. The flag is
// set before the gift is paid, so a second call returns at once and cannot pay again.
void HomelandManager::CheckOldPlayers() {
  Prefs& prefs = Prefs::Instance();
  if (prefs.GetBool(PrefsKeyDef::HOMELAND_OLD_USERS_CHECK, false)) return;
  prefs.SetBool(PrefsKeyDef::HOMELAND_OLD_USERS_CHECK, true);
  const int order = PrefsHelper::Instance().GetMaxUnlockedLevelId();
  prefs.SetInt(PrefsKeyDef::HOMELAND_OLD_USERS_MAX_UNLOCKED, order);
  // The product is taken in 64 bits and capped at MaxDonuts before it is narrowed to int, so a
  // very high order cannot overflow. An order below 0 counts as 0 and gives nothing.
  const std::int64_t gift = std::min<std::int64_t>(std::int64_t{kOldPlayerDonutsPerOrder} * std::max(order, 0),
                                                   PrefsHelper::MaxDonuts);
  if (gift > 0) PrefsHelper::Instance().AddDonuts(static_cast<int>(gift));
}

// The count is not stored but summed from the levels; BuildFinished then adds one for each build
// collected.
void HomelandManager::InitUpgradeCount() {
  upgradeCount = 0;
  for (HomelandComponent c : kBuildableComponents) upgradeCount += GetComponentLevel(c);
}

// Rebuilds the in-memory build from Prefs. It first resets all four fields, so it can run more
// than once, as it does when the tables arrive after Start.
void HomelandManager::CheckLastBuild() {
  Prefs& prefs = Prefs::Instance();
  const int stored = prefs.GetInt(PrefsKeyDef::COMPONENT_CURRENT_BUILD, 0);
  buildTime = 0;
  currentBuild = HomelandComponent::None;
  currentStyle = 0;
  fastFinish = false;
  if (stored == 0) return;
  // A stored 302 means component 3 in style 2. The number may be damaged, so the cast value has to
  // pass IsBuildable before it is used as a component.
  const auto component = static_cast<HomelandComponent>(stored / kStoredFactor);
  if (!IsBuildable(component)) {
    engine::Log::Error("Homeland: stored build ", stored, " names no buildable component; no build restored");
    return;
  }
  currentBuild = component;
  // A remainder of 0, as in 300, becomes style 1, and one above kStyleCount becomes the last
  // style. The build is kept, because its donuts are already spent.
  currentStyle = std::clamp(stored % kStoredFactor, 1, kStyleCount);
  if (currentStyle != stored % kStoredFactor)
    engine::Log::Warning("Homeland: stored build ", stored, " has no style 1 to ", kStyleCount, "; style ",
                         currentStyle, " used");
  fastFinish = prefs.GetBool(PrefsKeyDef::COMPONENT_FAST_BUILD, false);
  // Without its table entry the build counts as over, so it can still be collected.
  buildTime = GetComponentLevelTime(component, GetComponentLevel(component) + 1).value_or(0);

  // A start that is not a time, or lies ahead of the clock, would stretch the build beyond its
  // time: it starts again now.
  const std::int64_t now = TimeHelper::GetTimeNow();
  // Checked after currentBuild and buildTime are set, and corrected before GetRemainTime reads the
  // start again below.
  const std::optional<std::int64_t> start = StoredStart();
  if (!start || *start > now) {
    engine::Log::Warning("Homeland: stored build start \"", prefs.GetString(PrefsKeyDef::COMPONENT_START_TIME, ""),
                         "\" is ", start ? "in the future" : "not a time", "; the build restarts now");
    prefs.SetString(PrefsKeyDef::COMPONENT_START_TIME, Num(now));
  }
  // A build that runs across a restart still reports its end.
  if (GetRemainTime() > 0) StartPoll(kBuildPoll, &HomelandManager::CheckBuildUpgraded);
}

// ---------------------------------------------------------------------------------------------
// Components.

HomelandManager::LevelAndStyle HomelandManager::GetComponentLevelAndStyle(HomelandComponent component) const {
  // A component without an entry reads as DefaultLevel with style 0, meaning no style chosen yet.
  const int stored = Prefs::Instance().GetInt(LevelAndStyleKey(component), DefaultLevel * kStoredFactor);
  LevelAndStyle value{std::clamp(stored / kStoredFactor, DefaultLevel, MaxLevel),
                      std::clamp(stored % kStoredFactor, 0, kStyleCount)};
  // Putting the clamped parts together again shows whether anything was changed: if the result
  // differs from the stored number, some part was out of range. The stored entry itself is left as
  // it is.
  if (value.level * kStoredFactor + value.style != stored) {
    const std::string bad = LevelAndStyleKey(component) + "=" + Num(stored);
    // This getter runs often, so a bad value is logged when it differs from the last one logged.
    // The same field serves the start and hire times.
    if (mLoggedBadValue != bad) {
      mLoggedBadValue = bad;
      engine::Log::Warning("Homeland: stored ", bad, " is out of range; read as level ", value.level, ", style ",
                           value.style);
    }
  }
  return value;
}

// Writes without clamping, so callers pass a level and style already in range.
void HomelandManager::SetComponentLevel(HomelandComponent component, int level, int style) {
  Prefs::Instance().SetInt(LevelAndStyleKey(component), level * kStoredFactor + style);
}

// Finds the component's row first, then the level in its time or price column. A missing entry
// gives nullopt and not 0, since 0 is a valid free price or instant build; a negative entry is
// read as 0.
std::optional<int> HomelandManager::ComponentValue(HomelandComponent component, int level, bool time) const {
  const auto* data = HomelandData::Instance().componentDatas.find(static_cast<int>(component));
  const int* value = data ? (time ? data->time : data->donuts).find(level) : nullptr;
  if (!value) {
    engine::Log::Error("Homeland: Data_Homeland has no ", time ? "build time" : "price", " for ",
                       ComponentName(component), " level ", level);
    return std::nullopt;
  }
  return std::max(*value, 0);
}

std::optional<int> HomelandManager::GetComponentLevelCost(HomelandComponent component, int level) const {
  return ComponentValue(component, level, false);
}

std::optional<int> HomelandManager::GetComponentLevelTime(HomelandComponent component, int level) const {
  return ComponentValue(component, level, true);
}

bool HomelandManager::UpgradeNextLevel(HomelandComponent component) const {
  return UpgradeNextLevel(GetComponentLevel(component));
}

// A component may be at most one level ahead of the Background. With the Background at 2, a
// component at 2 may go to 3, but one at 3 waits until CheckUpgradeBackground has raised the
// Background.
bool HomelandManager::UpgradeNextLevel(int level) const {
  return GetComponentLevel(HomelandComponent::Background) >= level;
}

bool HomelandManager::CanUpgrade(HomelandComponent component) const {
  return IsBuildable(component) && GetComponentLevel(component) < MaxLevel && UpgradeNextLevel(component);
}

// ---------------------------------------------------------------------------------------------
// The build cycle.

bool HomelandManager::UpgradeEnable(HomelandComponent component) {
  // Tells the player why an upgrade is refused: another build is running, or donuts are short. A
  // missing price is refused without a message, having been logged by ComponentValue. Level limits
  // are not tested here but in CanUpgrade.
  if (currentBuild != HomelandComponent::None) {
    ShowTips(LanguageKey::HOMELAND_COMPONENT_UPGRADING, false);
    return false;
  }
  const std::optional<int> cost = GetComponentLevelCost(component, GetComponentLevel(component) + 1);
  if (!cost) return false;
  if (PrefsHelper::Instance().DonutsEnough(*cost)) return true;
  ShowTips(LanguageKey::DONUTS_NOT_ENOUGH, true);
  return false;
}

void HomelandManager::UpgradeComponent(HomelandComponent component, int style) {
  if (!CanUpgrade(component)) {
    engine::Log::Error("Homeland: ", ComponentName(component), " cannot be upgraded now");
    return;
  }
  const int next = GetComponentLevel(component) + 1;
  // Price and time are both looked up before StartBuild spends anything, so a gap in the table
  // costs the player nothing.
  const std::optional<int> donuts = GetComponentLevelCost(component, next);
  const std::optional<int> time = GetComponentLevelTime(component, next);
  if (!donuts || !time) return;
  StartBuild(component, *donuts, *time, style);
}

void HomelandManager::StartBuild(HomelandComponent component, int donuts, int time, int style) {
  if (currentBuild != HomelandComponent::None) {
    // A second build would overwrite the first, whose donuts are spent.
    engine::Log::Error("Homeland: ", ComponentName(currentBuild), " is being built; ", ComponentName(component),
                       " not started");
    return;
  }
  if (!IsBuildable(component)) {
    engine::Log::Error("Homeland: ", ComponentName(component), " is not buildable");
    return;
  }
  // The style goes into the stored build number, so it must be a real one before it is written
  // below.
  if (style < 1 || style > kStyleCount) {
    engine::Log::Warning("Homeland: build of ", ComponentName(component), " in style ", style, "; style 1 used");
    style = 1;
  }
  // Paying is the last step that can fail. Every refusal comes before it and every write after it,
  // so a failed payment leaves no half-started build.
  if (!PrefsHelper::Instance().SpendDonuts(donuts)) return;

  Prefs& prefs = Prefs::Instance();
  prefs.SetString(PrefsKeyDef::COMPONENT_START_TIME, Num(TimeHelper::GetTimeNow()));
  prefs.SetInt(PrefsKeyDef::COMPONENT_CURRENT_BUILD, static_cast<int>(component) * kStoredFactor + style);
  buildTime = std::max(time, 0);
  currentBuild = component;
  currentStyle = style;
  ResetPartState(component);

  const int background = GetComponentLevel(HomelandComponent::Background);
  Statistics103("bubble_homeland_upgrade", Num(donuts), Num(static_cast<int>(component) - 1), Num(background));
  GameSensorsDataHelper::Track("bubble_homeland_upgrade", {KV::New("homeland_level", background),
                                                           KV::New("donuts_cost", donuts),
                                                           KV::New("homeland_type", SwitchComponent(component))});
  // Needed even for a build time of 0: the first tick then reports the build as ready to collect.
  StartPoll(kBuildPoll, &HomelandManager::CheckBuildUpgraded);
}

std::optional<std::int64_t> HomelandManager::StoredStart() const {
  return ParseSeconds(Prefs::Instance().GetString(PrefsKeyDef::COMPONENT_START_TIME, "0"));
}

// Gives 0 when nothing is being built, when the build was skipped and when its time is over. With
// a build time of 600 and a start at 1000, the clock at 1200 leaves 400; at 900 the elapsed -100
// is raised to 0 and the full 600 remain.
std::int64_t HomelandManager::GetRemainTime() const {
  if (currentBuild == HomelandComponent::None || fastFinish) return 0;
  std::int64_t elapsed = 0;
  if (const std::optional<std::int64_t> start = StoredStart()) {
    elapsed = TimeHelper::GetTimeNow() - *start;
  } else {
    const std::string bad = "start " + Prefs::Instance().GetString(PrefsKeyDef::COMPONENT_START_TIME, "");
    if (mLoggedBadValue != bad) {
      mLoggedBadValue = bad;
      engine::Log::Error("Homeland: stored build ", bad, " is not a time; the build's whole time is left");
    }
  }
  // A start ahead of the clock leaves the whole time, never more.
  elapsed = std::max<std::int64_t>(elapsed, 0);
  return elapsed < buildTime ? buildTime - elapsed : 0;
}

// One build runs at a time, so at most one component is not Idle. Upgraded means finished but not
// yet collected through BuildFinished.
HomelandPartState HomelandManager::GetPartState(HomelandComponent component) const {
  if (currentBuild == HomelandComponent::None || currentBuild != component) return HomelandPartState::Idle;
  return GetRemainTime() > 0 ? HomelandPartState::Upgrading : HomelandPartState::Upgraded;
}

void HomelandManager::CheckBuildUpgraded() {
  if (GetRemainTime() != 0) return;
  // The poll is cancelled before the event goes out. A listener that collects and starts another
  // build can then start a new poll, which StartPoll would refuse while the old one still runs.
  CancelInvoke(kBuildPoll);
  OnBuildUpgraded.Invoke();
}

// Each begun interval is charged in full. If timeInterval were 60 and coinsPerInterval 5, a
// remaining 61 would be 1.02 intervals, rounded up to 2, for 10 coins. The cast to float keeps the
// fraction that ceil needs.
int HomelandManager::GetFastBuildCost(std::int64_t time) {
  if (time <= freeFastFinishTime) return 0;
  return static_cast<int>(std::ceil(static_cast<float>(time) / timeInterval)) * coinsPerInterval;
}

// Memory and Prefs change together, so a skip that was paid for still counts after a restart.
void HomelandManager::SetFastFinish(bool value) {
  fastFinish = value;
  Prefs::Instance().SetBool(PrefsKeyDef::COMPONENT_FAST_BUILD, value);
}

// Skipping does not collect the build. It makes GetRemainTime return 0, so the part shows as
// Upgraded, the running poll raises OnBuildUpgraded, and BuildFinished still has to be called.
void HomelandManager::FastBuild() {
  if (currentBuild == HomelandComponent::None) return;
  const std::int64_t remaining = GetRemainTime();
  // The same limit as in GetFastBuildCost, so the coin payment below is reached only with more
  // time left than the free span.
  if (remaining <= freeFastFinishTime) {
    SetFastFinish(true);
    ResetPartState(currentBuild);
    return;
  }
  const int cost = GetFastBuildCost(remaining);
  if (PrefsHelper::Instance().MinusCoins(cost, PrefsHelper::CoinMinusType::Homeland)) {
    SetFastFinish(true);
    ResetPartState(currentBuild);
    ShowTips(LanguageKey::HOMELAND_UPGRADE_SPEEDUP, false);
    return;
  }
  // The payment failed, so the build goes on unchanged and the player is led to the coin store.
  // The entrance is set before the store opens, so that it is in place for a purchase made there.
  GameSensorsDataHelper::TrackWithLevelInfo("bubble_shop_enter", {KV::New("shop_entrance", kShopEntrance)});
  PayCountHelper::SetShopEntrance(kShopEntrance);
  LayerManager* stack = LayerManager::Instance();
  if (stack && stack->GetLayer(LayerDef::LAYER_STOREDIALOG)) stack->PushLayer(LayerDef::LAYER_STOREDIALOG);
  else engine::Log::Warning("Homeland: coins short for the skip and no coin store to open");
}

void HomelandManager::BuildFinished() {
  // Copied because currentBuild is cleared before the part is redrawn; GetPartState must already
  // report Idle by then.
  const HomelandComponent built = currentBuild;
  if (built == HomelandComponent::None) return;
  if (GetRemainTime() > 0) {
    engine::Log::Error("Homeland: ", ComponentName(built), " is still being built; nothing collected");
    return;
  }
  // Must come before the reset below, since it still needs currentStyle.
  SetComponentLevel(built, std::min(GetComponentLevel(built) + 1, MaxLevel), currentStyle);
  Prefs& prefs = Prefs::Instance();
  prefs.SetString(PrefsKeyDef::COMPONENT_START_TIME, "0");
  prefs.SetInt(PrefsKeyDef::COMPONENT_CURRENT_BUILD, 0);
  buildTime = 0;
  currentBuild = HomelandComponent::None;
  currentStyle = 0;
  // StartBuild does not touch this flag, so it has to be cleared here; left set, it would make the
  // next build finish at once.
  SetFastFinish(false);
  // Without a build GetRemainTime is 0, so a poll left running would raise OnBuildUpgraded once
  // more for a build already collected.
  if (gameObject()) CancelInvoke(kBuildPoll);

  ++upgradeCount;
  ResetPartState(built);
  if (built != HomelandComponent::Background) CheckUpgradeBackground();
}

// Lifts the Background by one level when all buildable components are ahead of it. With the
// Background at 1, components at 2 lift it to 2, while a single one still at 1 stops it. The
// Background has no style, so 0 is stored.
void HomelandManager::CheckUpgradeBackground() {
  const int background = GetComponentLevel(HomelandComponent::Background);
  if (background >= MaxLevel) return;
  for (HomelandComponent c : kBuildableComponents)
    if (GetComponentLevel(c) <= background) return;
  SetComponentLevel(HomelandComponent::Background, background + 1, 0);
  // All parts are redrawn, not just the Background, because its new level allows the others their
  // next upgrade.
  ResetPartsState();
}

// StartBuild sends these texts to the analytics as "homeland_type"; a changed text would be
// counted there as a different type.
std::string HomelandManager::SwitchComponent(HomelandComponent component) {
  switch (component) {
    case HomelandComponent::House: return "小屋";
    case HomelandComponent::Pool: return "水池";
    case HomelandComponent::Door: return "门";
    case HomelandComponent::Garden: return "花园";
    case HomelandComponent::Mailbox: return "信箱";
    case HomelandComponent::Trod: return "小道";
    default: return ComponentName(component);
  }
}

// True when something waits for the player: a finished build to collect, an affordable upgrade
// while nothing is being built, or an affordable hire.
bool HomelandManager::GetHomelandTips() const {
  PrefsHelper& balances = PrefsHelper::Instance();
  if (currentBuild != HomelandComponent::None && GetRemainTime() == 0) return true;
  const int background = GetComponentLevel(HomelandComponent::Background);
  if (currentBuild == HomelandComponent::None && background < MaxLevel) {
    for (HomelandComponent c : kBuildableComponents) {
      // Components already ahead of the Background cannot be upgraded yet. For the others the next
      // level is the Background's plus one.
      if (GetComponentLevel(c) != background) continue;
      const std::optional<int> cost = GetComponentLevelCost(c, background + 1);
      if (cost && balances.DonutsEnough(*cost)) return true;
    }
  }
  // The Fox is left out because HireRole switches to it without a price. The others count once
  // unlocked and past both hire and cooldown.
  for (EmitterRole role : {EmitterRole::Hedgehog, EmitterRole::Dog}) {
    if (RoleLocked(role) || GetRemainTime(role, true) != 0) continue;
    const std::optional<int> cost = RoleValue(HomelandRolesData::Instance().roleCost, role);
    if (cost && balances.DonutsEnough(*cost)) return true;
  }
  return false;
}

// ---------------------------------------------------------------------------------------------
// Characters.

std::string HomelandManager::RoleName(EmitterRole role) {
  switch (role) {
    case EmitterRole::Fox: return "Fox";
    case EmitterRole::Hedgehog: return "Hedgehog";
    case EmitterRole::Dog: return "Dog";
  }
  return std::to_string(static_cast<int>(role));
}

std::optional<int> HomelandManager::RoleValue(const RoleColumn& column, EmitterRole role) const {
  const int* value = column.find(static_cast<int>(role));
  if (!value) {
    engine::Log::Error("Homeland: ", column.name(), " has no entry for the ", RoleName(role));
    return std::nullopt;
  }
  return *value;
}

bool HomelandManager::RoleLocked(EmitterRole role) const {
  const std::optional<int> unlock = RoleValue(HomelandRolesData::Instance().roleUnlock, role);
  // A character without an unlock entry stays locked, so a gap in the table does not give it away.
  return !unlock || RewardTier() < *unlock;
}

// Without cooldown this is the time left of the hire itself; with it, the time until the character
// can be hired again. For a hire time of 100, an interval of 50 and a start at 1000, the clock at
// 1120 gives 0 without cooldown and 30 with it.
std::int64_t HomelandManager::GetRemainTime(EmitterRole role, bool cooldown) const {
  const std::string stored = Prefs::Instance().GetString(HireTimeKey(role), "0");
  const std::optional<std::int64_t> start = ParseSeconds(stored);
  if (!start) {
    const std::string bad = HireTimeKey(role) + "=" + stored;
    if (mLoggedBadValue != bad) {
      mLoggedBadValue = bad;
      engine::Log::Error("Homeland: stored ", bad, " is not a time; read as never hired");
    }
    return 0;
  }
  // A start of 0, also the default for a missing entry, means never hired, so nothing is left to
  // wait for.
  if (*start == 0) return 0;
  std::int64_t length = RoleValue(HomelandRolesData::Instance().roleTime, role).value_or(0);
  if (cooldown) length += RoleValue(HomelandRolesData::Instance().roleInterval, role).value_or(0);
  length = std::max<std::int64_t>(length, 0);
  const std::int64_t left = *start + length - TimeHelper::GetTimeNow();
  // A start ahead of the clock leaves the whole length, never more.
  return std::clamp<std::int64_t>(left, 0, length);
}

// Stores the choice in any case; refresh adds the redraw of the old and new character and the poll
// that reports when the new one can be hired again. The Fox needs no poll.
void HomelandManager::SwitchRole(EmitterRole role, bool refresh) {
  const EmitterRole previous = currentRole;
  currentRole = role;
  Prefs::Instance().SetInt(PrefsKeyDef::USER_EMITTER_SKIN, static_cast<int>(role));
  if (!refresh) return;
  ResetRoleState(previous, role);
  ResetRoleState(role, role);
  if (role == EmitterRole::Hedgehog) StartPoll(kHedgehogPoll, &HomelandManager::CheckHedgehogHireable);
  else if (role == EmitterRole::Dog) StartPoll(kDogPoll, &HomelandManager::CheckDogHireable);
}

// Besides returning the character, this brings currentRole up to date, so a hire that ran out
// takes effect when it is called.
EmitterRole HomelandManager::GetCurrentRole() {
  const int stored = Prefs::Instance().GetInt(PrefsKeyDef::USER_EMITTER_SKIN, 0);
  if (stored < 0 || stored > static_cast<int>(EmitterRole::Dog)) {
    engine::Log::Warning("Homeland: stored ", PrefsKeyDef::USER_EMITTER_SKIN, " ", stored, " is no character; the Fox");
    currentRole = EmitterRole::Fox;
    return currentRole;
  }
  const auto role = static_cast<EmitterRole>(stored);
  // A hire that ran out falls back to the Fox. The stored choice stays: reading writes nothing,
  // and every later choice or hire stores its own.
  currentRole = role != EmitterRole::Fox && GetRemainTime(role, false) > 0 ? role : EmitterRole::Fox;
  return currentRole;
}

// Handles a tap in three ways: the Fox is chosen at once, a character whose hire still runs is
// chosen again at no cost, and any other leads to the hire offer or the message that donuts are
// short. No donuts are spent here.
void HomelandManager::HireRole(HomelandRole& view) {
  const EmitterRole role = view.role;
  if (role == EmitterRole::Fox) {
    SwitchRole(EmitterRole::Fox, true);
    Statistics103("bubble_homeland_animals", "0", "1", "");
    GameSensorsDataHelper::Track("bubble_homeland_animals",
                                 {KV::New("donuts_cost", 0), KV::New("animals_type", "狐狸")});
    return;
  }
  if (GetRemainTime(role, false) > 0) {
    SwitchRole(role, true);
    return;
  }
  if (PrefsHelper::Instance().DonutsEnough(view.cost)) {
    if (!HomelandTipsDialog::Show(LanguageKey::HOMELAND_ROLE_HIRE_DESC, view))
      engine::Log::Warning("Homeland: no message dialog for the hire offer of the ", RoleName(role));
    return;
  }
  ShowTips(LanguageKey::DONUTS_NOT_ENOUGH, true);
}

// Waits for hire and cooldown together. As with the build, the poll is cancelled before the event,
// so a listener can start it again.
void HomelandManager::CheckHedgehogHireable() {
  if (GetRemainTime(EmitterRole::Hedgehog, true) != 0) return;
  CancelInvoke(kHedgehogPoll);
  OnHedgehogHireable.Invoke();
}

void HomelandManager::CheckDogHireable() {
  if (GetRemainTime(EmitterRole::Dog, true) != 0) return;
  CancelInvoke(kDogPoll);
  OnDogHireable.Invoke();
}

// ---------------------------------------------------------------------------------------------
// The screen and the message dialog.

void HomelandManager::StartPoll(const char* name, void (HomelandManager::*check)()) {
  // An instance without a game object has no polls. A poll already running under this name is
  // kept, so repeated calls do not make the event fire twice.
  if (!gameObject() || IsInvoking(name)) return;
  // The first check comes after one full interval, not at once. The name is the handle for
  // CancelInvoke, so starting and cancelling must use the same constant.
  InvokeRepeating(name, kPollSeconds, kPollSeconds, [this, check] { (this->*check)(); });
}

void HomelandManager::ResetPartState(HomelandComponent component) {
  // The layer may be absent; the state kept here then changes without a redraw.
  if (HomelandLayer* screen = layer.get()) screen->ResetPartState(component);
}

void HomelandManager::ResetPartsState() {
  if (HomelandLayer* screen = layer.get()) screen->ResetPartsState(false);
}

void HomelandManager::ResetRoleState(EmitterRole role, EmitterRole current) {
  if (HomelandLayer* screen = layer.get()) screen->ResetRoleState(role, current);
}

void HomelandManager::ShowTips(std::string_view key, bool toMap) {
  if (!HomelandTipsDialog::Show(key, toMap)) engine::Log::Warning("Homeland: no message dialog for ", key);
}

}  // namespace bubble
