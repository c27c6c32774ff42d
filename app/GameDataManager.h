#pragma once
// The data hub: the first object of the game to run. It starts the maker's SDKs and records the
// first start, chooses the language, loads the event and design tables, grades the skill bubbles
// and hands over to "GameScene"; afterwards its GameData part is the state most subsystems read
// (language, level maps, level count, play-mode flags, skill grades).
//
// One hub per run: a component of the start scene, kept across scene loads. Creation (Awake)
// runs the SDK start sequence and the first-start records; the first frame (Start) runs the
// language choice, the event table and the start-up routines; the design tables load 4 s of game
// time later. A second hub destroys its own object and starts nothing.
//
// Tables that fail to load are logged by name and kept in `loadError`; the hub then stays
// unloaded and the start panel says why instead of waiting.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "core/common/GameData.h"
#include "core/tables/TableLoadReport.h"
#include "engine/Component.h"
#include "engine/Routine.h"

namespace bubble {

class GameDataManager : public engine::Component, public GameData {
 public:
  /// The scene the start panel and the hub hand over to.
  static constexpr const char* kGameSceneName = "GameScene";
  /// Game-time seconds from the first frame to the design-table load.
  static constexpr double kTableLoadDelaySeconds = 4.0;
  /// The physics step the game runs at, in seconds.
  static constexpr double kFixedStepSeconds = 0.016666668;
  /// The guide page the debug key opens (the animals page).
  static constexpr int kDebugGuidePage = 16;

  // Re-engagement dialog: look again every 10 s of game time while the language is not English;
  // then show it 1440 and 2880 minutes apart.
  static constexpr double kRecommendLanguageRetrySeconds = 10.0;
  static constexpr int kRecommendIntervalTime1Minutes = 1440;
  static constexpr int kRecommendIntervalTime2Minutes = 2880;
  // Install channel: 15 tries, 2 s of real time apart.
  static constexpr int kChannelTries = 15;
  static constexpr double kChannelRetryRealSeconds = 2.0;
  /// Real-time seconds before the cash-reward country and currency are recorded.
  static constexpr double kCashCountryDelayRealSeconds = 5.0;
  /// Game-time seconds before a return-day statistic asks for fresh cash data.
  static constexpr double kReturnDayCashWaitSeconds = 1.0;

  /// The hub; set when the first hub is created, null once it is gone.
  static inline GameDataManager* instance = nullptr;
  /// The running hub, or a detached hub with empty maps while none exists (tools and tests that
  /// build no start scene). Its GameData part is GameData::Instance(), the state the game reads.
  static GameDataManager& Instance();

  // Paths of the older comma-separated tables; not loaded.
  static constexpr const char* path = "CSV/leveldata";
  static constexpr const char* orderPath = "CSV/levelorder";
  static constexpr const char* dailyPath = "CSV/dailyReward";
  bool isLoadingShow = false;  // the start panel shows its loading view and waits for the tables
  bool isLoaded = false;       // the design tables are loaded
  // Test values set on the scene's hub; 0 is off. They act only in a debug build.
  std::int32_t level = 0;
  std::int32_t num = 0;
  std::int32_t coin = 0;
  std::int32_t timeSecond = 0;
  std::int32_t index = 1;             // counts presses of the debug key
  /// Why loading cannot finish (the tables that failed, or the step that threw); empty while
  /// nothing went wrong.
  std::string loadError;

  GameDataManager();
  ~GameDataManager() override;

  /// The start panel's play hand-off: callback(false) at once when the tables are loaded (the
  /// caller loads "GameScene"); otherwise marks the loading view shown and calls callback(true)
  /// (the hub loads "GameScene" when the tables are ready).
  void OnButtonClick(const std::function<void(bool showLoading)>& callback);
  /// Asks the events for the running timed offer, keeps it in currentActivityID and returns it.
  std::int32_t UpdateActivity();
  /// The unlock listener of the skill orders: unlocks the skill of the unlocked order and
  /// announces it.
  void UpdateSkillGrade(const std::string& key);
  /// Run when the game was opened through the re-engagement dialog.
  void OnEnterGameByRecommenDialog();
  /// Fills the analytics model's level source and installs the play's analytics reports (at
  /// creation; tests of the play call it to see the reports reach the services).
  static void WireAnalytics();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void WirePrefsHooks();
  void InitCompanySDK();
  void InitSensorsData();
  void HandlePlayerFirstEnter();
  void OnPlayerFirstEnterGame();
  void OnPlayerNotFirstEnterGame();
  void ApplyTestValues();
  TableLoadReport InitLanguage();
  TableLoadReport InitActivity();
  void InitFreeItem();
  void InitCSVTable(int order);
  void LoadData();
  void InitSkillBubbleGrade();
  void FixCurrentLevelIndex();
  void NoteTableFailures(const TableLoadReport& report);
  void OnLogEnterDate(int deltaDay);

  engine::Routine FecthDataSuccess(double delayTime);
  engine::Routine InitHalvikRecommenDialog();
  engine::Routine LogEnterDate();
  engine::Routine TryGetChannel(int tryCount);
  engine::Routine WaitWagmoor(double delay);

  bool duplicate_ = false;  // a second hub, destroying itself
  bool listening_ = false;  // the three unlock listeners are registered
};

}  // namespace bubble
