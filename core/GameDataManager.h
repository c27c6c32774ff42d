#pragma once
// The data hub: the first object of the game to run. It starts the maker's SDKs and records the
// first start, chooses the language, loads the event and design tables, grades the skill bubbles
// and hands over to "GameScene"; afterwards it holds the state most subsystems read (language,
// level maps, level count, play-mode flags, skill grades).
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

#include "core/DailyRewardType.h"
#include "core/InitBubbleColor.h"
#include "core/Language.h"
#include "core/TableLoadReport.h"
#include "engine/Component.h"
#include "engine/Routine.h"

namespace bubble {

class GameDataManager : public engine::Component {
 public:
  /// Answer of OrderToLevel for an order that no map knows.
  static constexpr std::int32_t kNoLevelId = -1;
  /// 1-based orders above this are challenge orders.
  static constexpr std::int32_t kChallengeOrderStart = 10000;
  /// 1-based orders above this are Christmas orders.
  static constexpr std::int32_t kChristmasOrderStart = 20000;
  /// The scene the start panel and the hub hand over to.
  static constexpr const char* kGameSceneName = "GameScene";
  /// Game-time seconds from the first frame to the design-table load.
  static constexpr double kTableLoadDelaySeconds = 4.0;
  /// The physics step the game runs at, in seconds.
  static constexpr double kFixedStepSeconds = 0.016666668;
  /// Skill bubbles graded at start-up.
  static constexpr int kSkillBubbleCount = 3;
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
  /// The hub the game reads: `instance`, or a detached hub with empty maps while none exists
  /// (tools and tests that build no start scene).
  static GameDataManager& Instance();

  std::map<std::int32_t, std::int32_t> levelDifficulty;      // level id -> difficulty
  std::map<std::int32_t, std::int32_t> levelPassRate;        // level id -> pass rate in percent
  std::map<std::int32_t, std::int32_t> levelGold;            // 1-based order -> treasure coins
  std::map<std::int32_t, InitBubbleColor> levelBubbleColor;  // level id -> first launcher colours
  std::map<std::int32_t, std::int32_t> levelOrder;           // 1-based order -> level id
  std::map<std::int32_t, DailyRewardType> dailyReward;       // day -> the day's two rewards
  std::array<std::int32_t, kSkillBubbleCount> skillBubbleGrade{};  // 0 locked, 1 unlocked
  bool needShowSkillBubble = false;  // set by the launcher's skill guide, read by the play loop
  std::int32_t total_levels_count = 0;  // normal levels
  // Paths of the older comma-separated tables; not loaded.
  static constexpr const char* path = "CSV/leveldata";
  static constexpr const char* orderPath = "CSV/levelorder";
  static constexpr const char* dailyPath = "CSV/dailyReward";
  bool isLoadingShow = false;  // the start panel shows its loading view and waits for the tables
  bool isLoaded = false;       // the design tables are loaded
  std::int64_t lastEnterTimeStamp = 0;  // game-clock seconds of the previous start
  std::int64_t enterTimeStamp = 0;      // game-clock seconds of this start
  bool enterGameByRecommend = false;    // opened through the re-engagement dialog
  std::int32_t bossMoves = 5;           // moves of a boss-event level
  bool needMoveUser = false;            // the map moves the player's marker to the new level
  bool showHomelandGuide = false;       // the map shows the homeland guide
  bool challengeLevel = false;          // playing the challenge map
  bool christmasLevel = false;          // playing the Christmas map
  // Test values set on the scene's hub; 0 is off. They act only in a debug build.
  std::int32_t level = 0;
  std::int32_t num = 0;
  std::int32_t coin = 0;
  std::int32_t timeSecond = 0;
  /// The language of the texts; the one value LanguageHelper reads too.
  static inline Language currentLanguage = Language::English;
  std::array<std::string, kLanguageCount> fonts;  // font file per language
  std::string currentFont;                         // fonts[currentLanguage]
  std::string font856;                             // second font of some dialog texts
  std::int32_t currentActivityID = -1;             // running timed offer
  std::array<std::int32_t, kSkillBubbleCount> unlockLevel = {5, 30, 50};  // orders unlocking skills
  bool skillBubbleSwitch = false;     // skill bubbles are graded
  std::int32_t currentUnlockType = -1;  // skill bubble being announced or taught; -1 none
  bool newEmitter = false;            // copy of the stored "user_new_emitter"
  std::int32_t index = 1;             // counts presses of the debug key

  /// The challenge event's map from 1-based challenge order to level id; the event fills it
  /// when it opens an edition, empty until then.
  std::map<std::int32_t, std::int32_t> challengeLevelOrder;
  /// The Christmas table's level ids by 1-based order - 1, taken from it when the tables load.
  std::map<std::int32_t, std::int32_t> christmasLevelID;
  /// Why loading cannot finish (the tables that failed, or the step that threw); empty while
  /// nothing went wrong.
  std::string loadError;

  GameDataManager();
  ~GameDataManager() override;

  /// The start panel's play hand-off: callback(false) at once when the tables are loaded (the
  /// caller loads "GameScene"); otherwise marks the loading view shown and calls callback(true)
  /// (the hub loads "GameScene" when the tables are ready).
  void OnButtonClick(const std::function<void(bool showLoading)>& callback);
  /// Makes a language current, with its font, and stores it under "game_language".
  void SetCurrentLanguage(Language language);
  /// The current language is Arabic.
  bool ArabicLanguage() const { return currentLanguage == Language::Arabic; }
  /// Asks the events for the running timed offer, keeps it in currentActivityID and returns it.
  std::int32_t UpdateActivity();
  /// 3 while `type` is the skill being announced, else its grade; 0 for a type outside 0..2.
  std::int32_t GetSkillBubbleGrade(std::int32_t type) const;
  /// Sets newEmitter and stores it.
  void SetNewEmitter(bool state);
  /// The store-less build flag.
  bool NeedHideShop() const;
  /// The device reports some internet reachability.
  bool NetworkEnable() const;
  /// The level id at a 1-based order (0-based order + 1): the challenge map in challenge mode or
  /// above 10000, the Christmas ids in Christmas mode or above 20000, else the normal order.
  /// An order no map knows is logged as an error and gives kNoLevelId, which names no asset.
  std::int32_t OrderToLevel(std::int32_t order) const;
  /// Whether the level id's difficulty is above 0; an unknown id is logged and counts as not hard.
  bool IsLevelHard(std::int32_t levelId) const;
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
