/*
 * Brings the game up and then holds the state that other features read, such as the level tables
 * and the skill grades. Awake claims the shared instance, connects the hooks and starts the SDKs;
 * Start loads the first tables and launches routines that finish the work over later frames. Table
 * failures gather in loadError, and isLoaded turns true when that text is still empty after the
 * design tables. Play may be pressed before or after that moment, and isLoaded and isLoadingShow
 * decide which side moves the game on. Stored flags keep one-time reports and gifts from
 * repeating.
 */
#include "app/GameDataManager.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <exception>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "app/FeatureWiring.h"
#include "app/HubLevelDifficultyServices.h"
#include "board/GameScoreManager.h"
#include "board/LevelDifficultyHelper.h"
#include "board/LevelFlowHooks.h"
#include "core/common/GameConfig.h"
#include "core/common/KV.h"
#include "core/common/MathHelper.h"
#include "core/common/OrderedMap.h"
#include "core/common/PlayAnalytics.h"
#include "core/common/TimeHelper.h"
#include "core/levels/LevelUtils.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/tables/ChallengeLevelData.h"
#include "core/tables/ChristmasLevelData.h"
#include "core/tables/DailyRewardData.h"
#include "core/tables/GameTables.h"
#include "core/tables/LevelData.h"
#include "core/tables/LevelOrderData.h"
#include "core/texts/LanguageHelper.h"
#include "economy/ADCoinHelper.h"
#include "economy/RewardDialog.h"
#include "engine/Clock.h"
#include "engine/Device.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "events/timed_offers/ActivityHelper.h"
#include "events/ActivityManager.h"
#include "events/BossRankListController.h"
#include "events/boss/BossChallengeActivity.h"
#include "events/christmas/ChristmasRankListController.h"
#include "events/PowerBallController.h"
#include "events/RankListController.h"
#include "events/StarRankListController.h"
#include "launcher/SkillUnlockDialog.h"
#include "level_flow/ObstacleGuideDialog.h"
#include "map/MapLayer.h"
#include "map/homeland/HomelandManager.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/GameSensorsDataHelper.h"
#include "services/analytics/GameSensorsModel.h"
#include "services/analytics/PlayAnalyticsService.h"
#include "services/sdk/ABTestRemoteConfig.h"
#include "services/sdk/CompanySDKHelper.h"
#include "services/sdk/HalvikProcessDaemonInterfaces.h"
#include "services/sdk/HalvikRecommenDialog.h"
#include "services/sdk/HalvikRecommenDialogInterfaces.h"
#include "services/sdk/WagmoorHelper.h"
#include "services/sdk/WagmoorSDK.h"
#include "ui/profile/UserDataController.h"

namespace bubble {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
// Return days that have their own statistic: the second, the third and the seventh day.
constexpr int kSecondDay = 1;
constexpr int kThirdDay = 2;
constexpr int kSeventhDay = 6;
// The analytics names of the three skill bubbles.
constexpr const char* kSkillTypeNames[GameDataManager::kSkillBubbleCount] = {"混色球", "闪电球", "黑洞球"};
constexpr int kMaxSkillGrade = 3;

// Copies a table into a std::map, which sorts by key, so the order of the source is lost. Because
// emplace does not overwrite, a key that came twice would keep its first value.
template <class K, class V>
std::map<K, V> ToMap(const OrderedMap<K, V>& source) {
  std::map<K, V> out;
  for (const auto& [key, value] : source) out.emplace(key, value);
  return out;
}

// Accepts the text only when all of it is one number that fits. "12x", " 12", an empty text and a
// number too large for 64 bits all give no value, so callers can tell damaged data from a real 0.
std::optional<std::int64_t> ParseInt64(const std::string& text) {
  std::int64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// "yyyy-MM-dd" at midnight, in game-clock seconds; none when the text is not such a date.
std::optional<std::int64_t> ParseIsoDate(const std::string& text) {
  int year = 0, month = 0, day = 0;
  char tail = 0;
  // The extra %c catches anything after the day. A clean date fills three items; the same date
  // followed by even one more character fills four and is refused.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &year, &month, &day, &tail) != 3) return std::nullopt;
  if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  engine::CalendarTime t;
  t.year = year;
  t.month = month;
  t.day = day;
  return engine::Clock::FromCalendar(t);
}

std::string SkillGradeKey(int i) { return PrefsHelper::NumberedKey(PrefsKeyDef::SKILL_BUBBLE_GRADE_PREFIX, i); }

// A stored grade outside 0..3 (a damaged or edited store) reads as the nearest grade.
int StoredSkillGrade(Prefs& prefs, const std::string& key) {
  const int stored = prefs.GetInt(key, 0);
  const int grade = std::clamp(stored, 0, kMaxSkillGrade);
  if (grade != stored) engine::Log::Error("Stored ", key, " = ", stored, " is no skill grade; read as ", grade);
  return grade;
}

// Takes the zero-based skill index, which must lie below kSkillBubbleCount because it also picks
// the name. The first report counts from one, so index 0 is sent as "1".
void SendSkillUnlock(int i) {
  CompanySDKHelper::StatisticsFor103(CompanySDKID::IDForProtocol103, "bubble_skill_unlock", std::to_string(i + 1), "", "");
  GameSensorsDataHelper::Track(GameSensorsEvent::BUBBLE_SKILL_UNLOCK, {KV::New("skill_type", kSkillTypeNames[i])});
}

// The result is a zero-based level id. Reports that show a player's level add 1, so a highest id
// of 4 is sent as level 5.
int HighestUnlocked() { return PrefsHelper::Instance().GetMaxUnlockedLevelId(); }

}  // namespace

namespace {
// The hub's answers to the level difficulty adjustments; they keep no state of their own.
HubLevelDifficultyServices& DifficultyServices() {
  // Built on first use and kept until the program ends, so the pointer given to
  // LevelDifficultyHelper stays valid when one hub goes and another comes.
  static HubLevelDifficultyServices services;
  return services;
}
}  // namespace

// Gives the running hub, or a stand-alone object while there is none, so callers always get a
// usable reference. Awake copies nothing over from that object, so a reference taken before the
// hub exists should not be kept.
GameDataManager& GameDataManager::Instance() {
  if (instance) return *instance;
  static GameDataManager detached;
  return detached;
}

// While no hub runs, the shared state is the detached hub's, so both Instance() calls agree.
[[maybe_unused]] const bool kDetachedStateShared =
    (GameData::detachedState = []() -> GameData& { return GameDataManager::Instance(); }, true);

GameDataManager::GameDataManager() = default;

GameDataManager::~GameDataManager() {
  // A duplicate or the detached object may be destroyed while the real hub runs; the test keeps it
  // from clearing the pointer to that hub.
  if (instance == this) instance = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Creation: the SDK start sequence and the first-start records.

void GameDataManager::Awake() {
  if (instance && instance != this) {
    // Nothing loads the start scene twice; a stray second hub must not start the SDKs again.
    duplicate_ = true;
    world().Destroy(gameObject());
    return;
  }
  world().DontDestroyOnLoad(gameObject());
  // Set before the wiring below, so that any hook going through Instance() from here on reaches
  // this hub and not the detached one.
  instance = this;
  MakeCurrent();
  FeatureWiring::Connect();
  WirePrefsHooks();
  LevelDifficultyHelper::SetServices(&DifficultyServices());
  WireAnalytics();
  // The settings must be in place before InitCompanySDK, which passes ids and keys from them to
  // the SDK. InitWagmoor in turn takes the user type from that SDK, and HandlePlayerFirstEnter
  // comes last because it sends reports through everything started above.
  CompanySDKID::LoadSettings();
  InitCompanySDK();
  WagmoorHelper::InitWagmoor(CompanySDKHelper::BuyForGetUserType());
  InitSensorsData();
  HandlePlayerFirstEnter();
}

void GameDataManager::WirePrefsHooks() {
  // Through Instance(), not this: the hooks outlive any one hub.
  PrefsHelper::Hooks& hooks = PrefsHelper::hooks;
  hooks.orderToLevel = [](int oneBasedOrder) { return GameData::Instance().OrderToLevel(oneBasedOrder); };
  hooks.challengeMode = [] { return GameData::Instance().challengeLevel; };
  hooks.christmasMode = [] { return GameData::Instance().christmasLevel; };
  hooks.totalLevelsCount = [] { return GameData::Instance().total_levels_count; };
  // Hands over just the two facts that the progress store needs from a level. A level that cannot
  // be loaded gives no value, so the caller must be ready for that.
  hooks.loadLevel = [](int levelId) -> std::optional<PrefsHelper::LevelFacts> {
    std::shared_ptr<const LevelModel> model = LevelUtils::LoadLevel(levelId);
    if (!model) return std::nullopt;
    return PrefsHelper::LevelFacts{model->stars, model->animals};
  };
  hooks.logSpend = [](int levelOrder, int itemType, int value) {
    Analytics::Instance().LogSpend(levelOrder, itemType, value);
  };
  hooks.showRewardDialog = [](int coins, int coinTipType, bool needVideo) {
    RewardDialog::Show(coins, coinTipType, needVideo);
  };
}

void GameDataManager::WireAnalytics() {
  // The analytics model reads the level being played through these, and the play reports
  // through the services; both outlive any one hub, so they go through Instance().
  GameSensorsModel::LevelSource& source = GameSensorsModel::source;
  source.currentActivity = [](bool normal, bool map) { return ActivityManager::GetCurrentActivity(normal, map); };
  // Goes through the level flow hook, which FeatureWiring::Connect has filled earlier in Awake.
  // The hook is read at call time, so a replacement put there later is seen here too.
  source.isBossLevel = [] { return LevelFlowHooks::Shared().isBossLevel(); };
  source.bossLevelIndex = [] { return LevelFlowHooks::Shared().bossLevelIndex(); };
  source.bossLevelId = [] { return BossChallengeActivity::Instance().GetBossLevel(false); };
  source.challengeMode = [] { return GameData::Instance().challengeLevel; };
  source.orderToLevel = [](int oneBasedOrder) { return GameData::Instance().OrderToLevel(oneBasedOrder); };
  PlayAnalytics::Install(&PlayAnalyticsService::Shared());
}

void GameDataManager::InitCompanySDK() {
  CompanySDKHelper::StatisticsForInit();
  CompanySDKHelper::BuyForInit(CompanySDKID::IDForProtocol45, std::to_string(CompanySDKID::Cid),
                               CompanySDKID::ProductKey, CompanySDKID::AccessKey, false);
  CompanySDKHelper::CheckDebug();
  CompanySDKHelper::SdkInit(false);
  // The experiment values start here because FecthDataSuccess later asks them which level order to
  // use.
  ABTestRemoteConfig::InitABTest();
}

void GameDataManager::InitSensorsData() {
  GameSensorsDataHelper::Init();
  // Super properties go along with events tracked after they are registered, so the version is set
  // before the installation event is sent.
  GameSensorsDataHelper::RegisterSuperProperties({KV::New("game_version", engine::Device::Shared().AppVersion())});
  GameSensorsDataHelper::TrackInstallation({});
}

// Sorts the start into first or returning, then reports and renews the time of the last entry. The
// analytics must already be initialised, since both branches may send reports.
void GameDataManager::HandlePlayerFirstEnter() {
  Prefs& prefs = Prefs::Instance();
  // A stored false here marks a player who is already known. It is carried over to
  // PLAYER_FIRST_ENTER before that key is read, so such a player is not counted as new.
  if (!prefs.GetBool(PrefsKeyDef::NEED_STATISTICS_FOR_PLAYER_FIRST_ENTER, true))
    prefs.SetBool(PrefsKeyDef::PLAYER_FIRST_ENTER, false);
  if (prefs.GetBool(PrefsKeyDef::PLAYER_FIRST_ENTER, true)) {
    OnPlayerFirstEnterGame();
    prefs.SetBool(PrefsKeyDef::PLAYER_FIRST_ENTER, false);
  } else {
    OnPlayerNotFirstEnterGame();
  }

  const std::int64_t now = TimeHelper::GetTimeNow();
  GameSensorsDataHelper::ProfileSet({KV::New("recent_enter", TimeHelper::ToUtcTimeSecond(now))});
  std::int64_t last = 0;
  if (std::optional<std::int64_t> stored = ParseInt64(prefs.GetString(PrefsKeyDef::ENTER_GAME_TIMESTAMP, "0"))) {
    // A missing or zero time means there is no earlier entry, and the present time is sent in its
    // place. Unreadable text sends nothing and leaves last at 0. In all cases the present time is
    // stored next, so a damaged value lasts for one start at most.
    last = *stored == 0 ? now : *stored;
    GameSensorsDataHelper::ProfileSet({KV::New("last_enter", TimeHelper::ToUtcTimeSecond(last))});
  } else {
    engine::Log::Warning("Stored ", PrefsKeyDef::ENTER_GAME_TIMESTAMP, " is not a number; last_enter not sent");
  }
  prefs.SetString(PrefsKeyDef::ENTER_GAME_TIMESTAMP, std::to_string(now));
  lastEnterTimeStamp = last;
  enterTimeStamp = now;
}

void GameDataManager::OnPlayerFirstEnterGame() {
  engine::Log::Info("OnPlayerFirstEnterGame");
  const engine::Clock& clock = engine::Clock::Shared();
  const engine::CalendarTime deviceToday = engine::Clock::ToCalendar(clock.DeviceLocalSeconds());
  const engine::CalendarTime trustedToday = engine::Clock::ToCalendar(clock.TrustedLocalSeconds());
  CompanySDKHelper::StatisticsFor103(CompanySDKID::IDForProtocol103, "player_first_enter",
                                     TimeHelper::ShortDate(deviceToday), "", TimeHelper::ShortDate(trustedToday));
  // This date comes from the trusted clock, not the device's own, and is the day from which
  // LogEnterDate counts return days. The report above carries both dates, so a device clock that
  // is off can be seen.
  Prefs::Instance().SetString(PrefsKeyDef::PLAYER_FIRST_ENTER_DATE, TimeHelper::IsoDate(trustedToday));
  const int playerLevel = HighestUnlocked() + 1;
  GameSensorsDataHelper::ProfileSet({KV::New("device_ID", CompanySDKHelper::GetUserId())});
  GameSensorsDataHelper::ProfileSet({KV::New("register_time", TimeHelper::ToUtcTimeSecond(TimeHelper::GetTimeNow()))});
  GameSensorsDataHelper::ProfileSet({KV::New("user_name", UserDataController::GetUserDefaultName())});
  GameSensorsDataHelper::ProfileSet({KV::New("level", std::to_string(playerLevel))});
  GameSensorsDataHelper::RegisterSuperProperties({KV::New("role_level", playerLevel)});
}

void GameDataManager::OnPlayerNotFirstEnterGame() {
  Prefs& prefs = Prefs::Instance();
  // The flag is cleared after sending, so the return is reported on one later start and not on
  // those that follow.
  if (!prefs.GetBool(PrefsKeyDef::NEED_STATISTICS_BUBBLE_RETURN, true)) return;
  CompanySDKHelper::BuyForAFStaitistic("", "", "bubble_return");
  prefs.SetBool(PrefsKeyDef::NEED_STATISTICS_BUBBLE_RETURN, false);
}

// ---------------------------------------------------------------------------------------------
// First frame.

void GameDataManager::Start() {
  // Awake has already asked for a duplicate's destruction. Should its first frame still come, it
  // must not load tables, give items or start routines a second time.
  if (duplicate_) return;
  if (GameConfig::debug_version) ApplyTestValues();
  // A table that fails here is kept in loadError and the steps go on, so the start panel can
  // say what is wrong instead of waiting for a load that never starts.
  NoteTableFailures(InitLanguage());
  NoteTableFailures(InitActivity());
  ADCoinHelper::InitADCoinCount();
  // The rest of the tables load after a delay in this routine. It gives up when loadError holds
  // anything, so a failure noted above also keeps isLoaded false.
  StartRoutine(FecthDataSuccess(kTableLoadDelaySeconds));
  StartRoutine(InitHalvikRecommenDialog());
  StartRoutine(LogEnterDate());
  world().SetFixedDeltaTime(kFixedStepSeconds);
  InitFreeItem();
  NoteTableFailures(HomelandManager::Instance().LoadData());
  StartRoutine(TryGetChannel(kChannelTries));
  StartRoutine(WaitWagmoor(kCashCountryDelayRealSeconds));
}

// Applies the hub's test fields in debug builds; a field of 0 or less leaves the stored value
// alone. It runs before the tables and skill grades are set up, so those steps already see the
// changed progress.
void GameDataManager::ApplyTestValues() {
  Prefs& prefs = Prefs::Instance();
  PrefsHelper& progress = PrefsHelper::Instance();
  if (level > 0) {
    progress.SetCurrentLevelId(level);
    // Both ends are included: a level of 5 makes 5 the current level and unlocks the six orders 0
    // to 5.
    for (int order = 0; order <= level; ++order) progress.UnlockLevel(order);
  }
  if (num > 0) {
    prefs.SetInt(PrefsKeyDef::BOMB_COUNT, num);
    prefs.SetInt(PrefsKeyDef::BEAM_COUNT, num);
  }
  if (coin > 0) prefs.SetInt(PrefsKeyDef::COINS_NUM, coin);
  if (timeSecond > 0) {
    std::optional<std::int64_t> recover = ParseInt64(prefs.GetString(PrefsKeyDef::WATCHVIDEO_RECOVERTIME, "0"));
    // Moves the stored recovery time back by timeSecond, as if that much time had passed: 1000
    // with a timeSecond of 300 becomes 700. A stored 0 stays as it is and is not turned into a
    // negative time.
    if (recover && *recover != 0)
      prefs.SetString(PrefsKeyDef::WATCHVIDEO_RECOVERTIME, std::to_string(*recover - timeSecond));
  }
}

TableLoadReport GameDataManager::InitLanguage() {
  Prefs& prefs = Prefs::Instance();
  int stored = prefs.GetInt(PrefsKeyDef::GAME_LANGUAGE, static_cast<int>(Language::English));
  // With no language stored, the device's language picks Portuguese or Thai and anything else
  // stays English. The starting language is reported in this case alone, so a stored choice sends
  // nothing.
  if (!prefs.ContainsKey(PrefsKeyDef::GAME_LANGUAGE)) {
    const std::string& system = engine::Device::Shared().SystemLanguage();
    if (system == "pt") stored = static_cast<int>(Language::Portuguese);
    else if (system == "th") stored = static_cast<int>(Language::Thai);
    CompanySDKHelper::StatisticsFor103(CompanySDKID::IDForProtocol103, "bubble_language_start",
                                       std::string(MathHelper::GetStatisticsIndex(stored)), "", "");
  }
  // The number is cast to the enum below, so an out-of-range value must be replaced first.
  if (stored < 0 || stored >= kLanguageCount) {
    engine::Log::Warning("Stored ", PrefsKeyDef::GAME_LANGUAGE, " ", stored, " names no language; using English");
    stored = static_cast<int>(Language::English);
  }
  // The table first: setting the language tells every shown label, which then finds its text.
  TableLoadReport report = GameTables::LoadLanguageTable();
  SetCurrentLanguage(static_cast<Language>(stored));
  return report;
}

TableLoadReport GameDataManager::InitActivity() {
  Prefs::Instance().SetBool(PrefsKeyDef::NEED_SHOW_ACTIVITY, true);
  TableLoadReport report = GameTables::LoadActivityTable();
  // Runs even when the table failed to load; the report goes back to Start, which records the
  // failure.
  UpdateActivity();
  ActivityManager::InitParam();
  return report;
}

void GameDataManager::InitFreeItem() {
  Prefs& prefs = Prefs::Instance();
  // The flag makes this a single gift for each store. The items are added to the present counts,
  // so a player who already holds 2 brushes ends with 3.
  if (prefs.GetBool(PrefsKeyDef::FREE_PINWHEEL_AND_BRUSH, false)) return;
  prefs.SetBool(PrefsKeyDef::FREE_PINWHEEL_AND_BRUSH, true);
  prefs.SetInt(PrefsKeyDef::PINWHEEL_COUNT, prefs.GetInt(PrefsKeyDef::PINWHEEL_COUNT, 0) + 1);
  prefs.SetInt(PrefsKeyDef::BRUSH_COUNT, prefs.GetInt(PrefsKeyDef::BRUSH_COUNT, 0) + 1);
}

// Adds the failed tables to loadError as one comma-separated text. A report without failures
// leaves it unchanged, so an empty text means that nothing has failed so far.
void GameDataManager::NoteTableFailures(const TableLoadReport& report) {
  for (const TableLoadReport::Failure& failure : report.failed) {
    if (!loadError.empty()) loadError += ", ";
    loadError += failure.table;
  }
}

// ---------------------------------------------------------------------------------------------
// Start-up routines.

engine::Routine GameDataManager::FecthDataSuccess(double delayTime) {
  co_await engine::WaitForSeconds(delayTime);
  try {
    // An exception from the table builders is turned into an entry in loadError, so it ends in the
    // same logged stop as a failed table.
    InitCSVTable(ABTestRemoteConfig::GetLevelOrder());
  } catch (const std::exception& e) {
    engine::Log::Error("Loading the design tables stopped: ", e.what());
    if (!loadError.empty()) loadError += ", ";
    loadError += e.what();
  }
  if (!loadError.empty()) {
    engine::Log::Error("Game data is not loaded: ", loadError, " failed");
    co_return;
  }
  InitSkillBubbleGrade();
  FixCurrentLevelIndex();
  // Set after the grades and the current level are in order, because OnButtonClick lets the player
  // go on as soon as this is true.
  isLoaded = true;
  // True when Play was pressed while loading was still going on. The press could not open the game
  // then, so the scene is loaded here on its behalf.
  if (isLoadingShow) world().LoadScene(kGameSceneName);
}

engine::Routine GameDataManager::InitHalvikRecommenDialog() {
  // The dialog object is shared and may outlive this hub. The handle gives null once the hub is
  // gone, where a captured this would dangle.
  engine::Handle<GameDataManager> self(this);
  HalvikRecommenDialog::Instance().OnEnterGameByRecommenDialog = [self] {
    if (GameDataManager* hub = self.get()) hub->OnEnterGameByRecommenDialog();
  };
  HalvikRecommenDialogInterfaces::EnableLog(GameConfig::debug_version);
  HalvikRecommenDialogInterfaces::Set103ProtocolFunID(std::to_string(CompanySDKID::IDForProtocol103));
  // The feature is held off while the game is not in English, and the language is looked at again
  // after each wait. A player who switches to English later therefore gets it without a restart.
  while (currentLanguage != Language::English) {
    HalvikProcessDaemonInterfaces::SetFunction(HalvikProcessDaemonInterfaces::FunctionKeyRecommenDialog, false);
    co_await engine::WaitForSeconds(kRecommendLanguageRetrySeconds);
  }
  engine::Log::Info("Enable HalvikRecommenDialog");
  HalvikProcessDaemonInterfaces::SetFunction(HalvikProcessDaemonInterfaces::FunctionKeyRecommenDialog, true);
  HalvikRecommenDialogInterfaces::SetRecommenDialogShowIntervalTime1(kRecommendIntervalTime1Minutes);
  HalvikRecommenDialogInterfaces::SetRecommenDialogShowIntervalTime2(kRecommendIntervalTime2Minutes);
}

void GameDataManager::OnEnterGameByRecommenDialog() {
  engine::Log::Info("OnEnterGameByRecommenDialog");
  CompanySDKHelper::StatisticsFor103(CompanySDKID::IDForProtocol103, "bubble_enter_push", "", "", "");
  MapLayer::NeedShowWagmoorBecauseOfRecommenDialog = true;
  // Read later by the return-day reports and by the enter event, which use it to tell a start
  // through the dialog from an ordinary one.
  enterGameByRecommend = true;
}

engine::Routine GameDataManager::LogEnterDate() {
  co_await engine::NextFrame();
  const std::string first = Prefs::Instance().GetString(PrefsKeyDef::PLAYER_FIRST_ENTER_DATE, "");
  // Without a stored first day there is nothing to count from, and neither the return-day report
  // nor the enter event is sent.
  if (first.empty()) co_return;
  std::optional<std::int64_t> firstDay = ParseIsoDate(first);
  if (!firstDay) {
    engine::Log::Error("Stored ", PrefsKeyDef::PLAYER_FIRST_ENTER_DATE, " \"", first, "\" is not a yyyy-MM-dd date");
    co_return;
  }
  // Counts from midnight of the first day, so calendar days matter and not full 24-hour spans. A
  // first start at 20:00 and a return at 09:00 the next morning is 33 hours after that midnight,
  // and 118800 / 86400 gives 1, the second day.
  const int deltaDay = static_cast<int>((TimeHelper::GetTimeNow() - *firstDay) / kSecondsPerDay);
  if (deltaDay == kSecondDay || deltaDay == kThirdDay || deltaDay == kSeventhDay) {
    // The return-day report includes a cash amount, so with the cash feature on, the balance is
    // refreshed first and the report waits for the answer. Without the feature it goes out at
    // once.
    if (WagmoorHelper::CanShowWagmoor()) {
      co_await engine::WaitForSeconds(kReturnDayCashWaitSeconds);
      engine::Handle<GameDataManager> self(this);
      WagmoorSDK::UpdateUserInfo([self, deltaDay](bool success) {
        // A failed refresh leaves the day's flag unset, so the next start tries again.
        if (GameDataManager* hub = self.get(); hub && success) hub->OnLogEnterDate(deltaDay);
      });
    } else {
      OnLogEnterDate(deltaDay);
    }
  }
  // Sent on ordinary days as well, and without waiting for the refresh to answer. The day is sent
  // counting from one, so a deltaDay of 0 is day 1.
  GameSensorsDataHelper::Track(GameSensorsEvent::BUBBLE_ENTERS,
                               {KV::New("which_day", deltaDay + 1), KV::New("is_push", enterGameByRecommend)});
}

// Reports a return day once per store. The day selects a row with its own stored flag, its
// statistic name and the Analytics method to call; a day without a row is ignored.
void GameDataManager::OnLogEnterDate(int deltaDay) {
  struct ReturnDay {
    int deltaDay;
    const char* flag;
    const char* operation;
    void (Analytics::*log)(int levelID, bool notification);
  };
  static constexpr ReturnDay kReturnDays[] = {
      {kSecondDay, PrefsKeyDef::ANALYTICS_LOG_SECOND_DAY, "bubble_nextday_enter", &Analytics::LogSecondDay},
      {kThirdDay, PrefsKeyDef::ANALYTICS_LOG_THIRD_DAY, "bubble_3rdday_enter", &Analytics::LogThirdDay},
      {kSeventhDay, PrefsKeyDef::ANALYTICS_LOG_WEEK, "bubble_7thday_enter", &Analytics::LogWeek},
  };
  const ReturnDay* day = nullptr;
  for (const ReturnDay& d : kReturnDays)
    if (d.deltaDay == deltaDay) day = &d;
  if (!day) return;
  Prefs& prefs = Prefs::Instance();
  if (prefs.GetBool(day->flag, false)) return;
  // Set before the reports go out, so another call for the same day stops at the test above.
  prefs.SetBool(day->flag, true);
  const int highest = HighestUnlocked();
  Analytics& analytics = Analytics::Instance();
  CompanySDKHelper::StatisticsFor103(CompanySDKID::IDForProtocol103, day->operation, analytics.Get103CashDollar(),
                                     std::to_string(highest + 1), enterGameByRecommend ? "1" : "0");
  (analytics.*(day->log))(highest, enterGameByRecommend);
}

engine::Routine GameDataManager::TryGetChannel(int tryCount) {
  std::string channel;
  while (tryCount > 0) {
    channel = CompanySDKHelper::BuyForGetChannel();
    --tryCount;
    co_await engine::WaitForSecondsRealtime(kChannelRetryRealSeconds);
  }
  // The super property is registered again on each start, while the profile entry below is written
  // once and then guarded by its flag. With a tryCount of 0 the channel is an empty text.
  GameSensorsDataHelper::RegisterSuperProperties({KV::New("channel_type", channel)});
  Prefs& prefs = Prefs::Instance();
  if (!prefs.GetBool(PrefsKeyDef::FIRST_ENTER_CHANNEL, false)) {
    GameSensorsDataHelper::ProfileSet({KV::New("channel_type", channel)});
    prefs.SetBool(PrefsKeyDef::FIRST_ENTER_CHANNEL, true);
  }
}

// Waits in real time before asking for the country and currency. These go into the profile once,
// guarded by a flag, while the currency is also registered as a super property on each start.
engine::Routine GameDataManager::WaitWagmoor(double delay) {
  co_await engine::WaitForSecondsRealtime(delay);
  Prefs& prefs = Prefs::Instance();
  if (!prefs.GetBool(PrefsKeyDef::FIRST_ENTER_COUNTRY, false)) {
    GameSensorsDataHelper::ProfileSet(
        {KV::New("country", WagmoorSDK::GetCountry()), KV::New("wagmoor_money", WagmoorSDK::GetCurrencyFlag())});
    prefs.SetBool(PrefsKeyDef::FIRST_ENTER_COUNTRY, true);
  }
  GameSensorsDataHelper::RegisterSuperProperties({KV::New("wagmoor_money", WagmoorSDK::GetCurrencyFlag())});
}

// ---------------------------------------------------------------------------------------------
// The design tables.

void GameDataManager::InitCSVTable(int order) {
  engine::Log::Info("InitCSVTable order ", order);
  // Every table loads first, each followed by its builder; a failure is logged by the loader
  // naming the table, and loading stops after the maps of what did load are taken.
  const TableLoadReport report = GameTables::LoadDesignTables();

  const LevelData& levels = LevelData::Instance();
  levelDifficulty = ToMap(levels.levelDifficulty);
  levelPassRate = ToMap(levels.levelPassRate);
  levelBubbleColor = ToMap(levels.initBubbleColor);
  const ChallengeLevelData& challenge = ChallengeLevelData::Instance();
  // Challenge levels, and further down the Christmas levels, join the same three maps, so
  // difficulty, pass rate and bubble colour can be looked up by level without asking which mode it
  // belongs to.
  MathHelper::MergeDic(levelDifficulty, ToMap(challenge.levelDifficulty));
  MathHelper::MergeDic(levelPassRate, ToMap(challenge.levelPassRate));
  MathHelper::MergeDic(levelBubbleColor, ToMap(challenge.initBubbleColor));
  const LevelOrderData& orders = LevelOrderData::Instance();
  levelGold = ToMap(orders.levelGold);
  // Order 0 takes the A sequence, and any other number takes B, so an unexpected experiment value
  // still yields a usable order.
  levelOrder = ToMap(order == 0 ? orders.levelOrderA : orders.levelOrderB);
  total_levels_count = LevelUtils::GetTotalLevelsCount();
  dailyReward = ToMap(DailyRewardData::Instance().dailyReward);
  const ChristmasLevelData& christmas = ChristmasLevelData::Instance();
  MathHelper::MergeDic(levelDifficulty, ToMap(christmas.levelDifficulty));
  MathHelper::MergeDic(levelPassRate, ToMap(christmas.levelPassRate));
  MathHelper::MergeDic(levelBubbleColor, ToMap(christmas.initBubbleColor));
  christmasLevelID = ToMap(christmas.levelID);
  // Both modes start switched off, so the progress hooks, which read these flags, treat play as
  // ordinary until a mode is chosen.
  challengeLevel = false;
  christmasLevel = false;

  NoteTableFailures(report);
  // LoadData starts the controllers that keep rank lists and player data, and it is skipped when a
  // design table is missing. The failure noted just above then stops FecthDataSuccess too.
  if (!report.Ok()) return;
  LoadData();
}

void GameDataManager::LoadData() {
  RankListController::Instance().LoadRankList();
  UserDataController::Instance().LoadData();
  StarRankListController::Instance().InitData();
  PowerBallController::Instance().LoadData();
  BossRankListController::Instance().InitData();
  ObstacleGuideDialog::PreInitPref();
  ChristmasRankListController::Instance().InitData();
  newEmitter = Prefs::Instance().GetBool(PrefsKeyDef::USER_NEW_EMITTER, false);
}

// Gives each skill its stored grade and listens for the level that unlocks it. It needs the final
// progress, so it runs after the tables and any test values.
void GameDataManager::InitSkillBubbleGrade() {
  skillBubbleSwitch = true;
  skillBubbleGrade = {};
  const int max = HighestUnlocked();
  engine::Log::Info("InitSkillBubbleGrade max unlocked ", max);
  Prefs& prefs = Prefs::Instance();
  PrefsHelper& progress = PrefsHelper::Instance();
  for (int i = 0; i < kSkillBubbleCount; ++i) {
    const std::string key = SkillGradeKey(i);
    // A skill without a stored grade is judged by progress. With an unlock level of 20, a highest
    // level of 19 stores 0, while 20 stores 1 and reports the unlock. A stored grade is left alone
    // and sends no report.
    if (!prefs.ContainsKey(key)) {
      if (max < unlockLevel[i]) {
        prefs.SetInt(key, 0);
      } else {
        prefs.SetInt(key, 1);
        SendSkillUnlock(i);
      }
    }
    skillBubbleGrade[i] = StoredSkillGrade(prefs, key);
    progress.AddUnlockLevelListener(unlockLevel[i], this, &GameDataManager::UpdateSkillGrade);
  }
  // Tells OnDestroy that there are listeners to remove; when loading failed, this line is never
  // reached.
  listening_ = true;
}

// Called by the progress store with the key of a level that was just unlocked. The key is compared
// with the one built from each skill's unlock level, and skills already at grade 1 or more are
// passed over, so an unlock is neither reported nor shown twice.
void GameDataManager::UpdateSkillGrade(const std::string& key) {
  Prefs& prefs = Prefs::Instance();
  for (int i = 0; i < kSkillBubbleCount; ++i) {
    if (skillBubbleGrade[i] >= 1) continue;
    if (key != PrefsHelper::NumberedKey(PrefsKeyDef::IS_LEVEL_UNLOCKED_PREFIX, unlockLevel[i])) continue;
    prefs.SetInt(SkillGradeKey(i), 1);
    SendSkillUnlock(i);
    skillBubbleGrade[i] = StoredSkillGrade(prefs, SkillGradeKey(i));
    // Must be set before the dialog is shown, so that it already names the skill just unlocked.
    currentUnlockType = i;
    SkillUnlockDialog::Show();
  }
}

void GameDataManager::FixCurrentLevelIndex() {
  PrefsHelper& progress = PrefsHelper::Instance();
  const int current = progress.GetCurrentLevelId();
  const int max = progress.GetMaxUnlockedLevelId();
  engine::Log::Info("levelIndex ", current);
  engine::Log::Info("GetMaxUnlockedLevelId ", max);
  // Pulls a current level beyond the table back into range. With 100 levels the last id is 99: a
  // current 120 becomes 57 when 57 is the highest unlocked, and 99 when the highest is 100 or
  // more.
  if (current >= total_levels_count) progress.SetCurrentLevelId(max < total_levels_count ? max : total_levels_count - 1);
}

// ---------------------------------------------------------------------------------------------
// Each frame and on destruction.

void GameDataManager::Update() {
  if (!GameConfig::debug_version || !engine::Input::GetKeyDown(engine::KeyCode::A)) return;
  ObstacleGuideDialog::Show(kDebugGuidePage);
  ++index;
}

void GameDataManager::OnDestroy() {
  // A duplicate never installed the services, and clearing them on its way out would take them
  // from the hub that is still running.
  if (!duplicate_) LevelDifficultyHelper::SetServices(nullptr);
  if (!listening_) return;
  PrefsHelper& progress = PrefsHelper::Instance();
  for (int i = 0; i < kSkillBubbleCount; ++i)
    progress.RemoveUnlockLevelListener(unlockLevel[i], this, &GameDataManager::UpdateSkillGrade);
  listening_ = false;
}

// ---------------------------------------------------------------------------------------------
// Shared state.

void GameDataManager::OnButtonClick(const std::function<void(bool showLoading)>& callback) {
  // With the data ready, the callback is told that no loading display is needed, and no scene is
  // loaded here. Otherwise the press is remembered in isLoadingShow and FecthDataSuccess opens the
  // scene when it finishes. The callback may be empty in both cases.
  if (isLoaded) {
    if (callback) callback(false);
    return;
  }
  isLoadingShow = true;
  if (callback) callback(true);
}

std::int32_t GameDataManager::UpdateActivity() {
  const int id = ActivityHelper::CheckActivity();
  engine::Log::Info("UpdateActivity ", id);
  // Kept for readers of the shared state and also returned, so a caller that has just asked for
  // the check need not read the field.
  currentActivityID = id;
  return id;
}

}  // namespace bubble
