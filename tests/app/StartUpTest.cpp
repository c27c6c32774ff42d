// Start-up of the game: the data hub in the start scene, the start panel and the hand-off to
// "GameScene", on an injected clock, device and in-memory settings store.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ShippedAssets.h"
#include "app/GameDataManager.h"
#include "app/GameScenes.h"
#include "app/LoginPanel.h"
#include "core/common/GameConfig.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/texts/LanguageHelper.h"
#include "core/texts/LanguageKey.h"
#include "engine/Clock.h"
#include "engine/Device.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ManualClock.h"
#include "engine/Resources.h"
#include "engine/SettingsStore.h"
#include "engine/Stage.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "map/MapLayer.h"
#include "services/JavaBridge.h"
#include "services/sdk/NativeSdkStandIn.h"
#include "services/analytics/GameSensorsDataHelper.h"
#include "ui/animation/UIAnimationManager.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/fixtures/ShippedAssets.h"

namespace bubble {
namespace {

using engine::LogLevel;

// Every simulated duration below is counted in these steps, so one second is 60 calls of
// world.Step and a check can fall between two frames.
constexpr double kFrame = 1.0 / 60.0;
// 2024-03-10 12:00:00 UTC, in milliseconds.
constexpr std::int64_t kFirstStartMillis = 1710072000000;
constexpr std::int64_t kDayMillis = 86400000;

// One run of the game: a world with the start scene loaded (the hub's creation step has run).
class GameRun {
 public:
  GameRun() {
    // Registration comes first because the next call asks for a scene by its name.
    GameScenes::Register(world);
    world.LoadSceneNow(std::string(GameScenes::kStartScene));
  }
  // Dereferences the shared pointer without a check, so call it only while a hub exists. The
  // pointer is shared by all runs, which is why tests end one GameRun before they start the next.
  GameDataManager& hub() { return *GameDataManager::instance; }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Step(kFrame);
  }
  // Adding 0.5 rounds to the nearest whole frame: 3.9 s gives 234 frames and 0.2 s gives 12. Plain
  // truncation could lose a frame when the quotient lands just under a whole number.
  void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }

  // Destroying the run destroys this world, while the settings store, clock and device stay
  // installed. That is how a second GameRun in one test acts as a later start of the same game.
  engine::World world;
};

// Replaces the process-wide services before each test and clears the static state that a run
// leaves behind. Tests therefore begin as a first start on an English device, with nothing stored
// and no bridge calls recorded.
class StartUpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory());
    auto clock = std::make_unique<engine::ManualClock>(kFirstStartMillis);
    // The raw pointer is taken before ownership moves into Clock, since the local unique_ptr is
    // null after the move. Tests use it to shift the time that the running game reads.
    clock_ = clock.get();
    engine::Clock::Install(std::move(clock));
    engine::Device::Install(std::make_unique<engine::Device>());
    engine::Device::Shared().SetSystemLanguage("en");
    engine::Input::Reset();
    Prefs::Instance().ResetListeners();
    JavaBridge::Clear();
    GameSensorsDataHelper::Reset();
    GameConfig::debug_version = false;
    GameData::currentLanguage = Language::English;
  }
  void TearDown() override {
    GameConfig::debug_version = false;
    GameData::currentLanguage = Language::English;
    // After loading, the hooks answer from the hub's maps. Resetting them keeps a later test from
    // asking a hub that went away with its world.
    PrefsHelper::hooks = PrefsHelper::Hooks{};
    Prefs::Instance().ResetListeners();
    JavaBridge::Clear();
    GameSensorsDataHelper::Reset();
    // The fixture gave this clock away in SetUp, so clock_ must not be used from here on.
    engine::Clock::Install(nullptr);
    engine::Device::Install(nullptr);
    engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory());
  }

  // Flattens each recorded bridge call into one line of class, method and arguments, so tests can
  // compare plain strings. An empty method name keeps all calls.
  static std::vector<std::string> Calls(const std::string& method = {}) {
    std::vector<std::string> out;
    for (const JavaBridge::Call& call : JavaBridge::Calls()) {
      if (!method.empty() && call.method != method) continue;
      // Cuts the package part off the class name. A name without a dot stays whole, because rfind
      // then gives npos and adding 1 wraps it to 0.
      std::string line = call.className.substr(call.className.rfind('.') + 1) + "." + call.method;
      // The bar goes before every argument, so empty ones stay visible: "init|2069|420|||false"
      // holds two empty arguments between 420 and false.
      for (const std::string& arg : call.args) line += "|" + arg;
      out.push_back(line);
    }
    return out;
  }
  // Counts the calls whose line contains the fragment, not the occurrences within a line. A bar at
  // either end of the fragment pins it to an argument's edge, which keeps longer names from
  // matching.
  static int Count(const std::string& fragment) {
    const std::vector<std::string> all = Calls();
    return static_cast<int>(std::count_if(all.begin(), all.end(), [&](const std::string& line) {
      return line.find(fragment) != std::string::npos;
    }));
  }

  Prefs& prefs = Prefs::Instance();
  engine::ManualClock* clock_ = nullptr;
};

TEST_F(StartUpTest, CreationStartsTheSdksInOrderAndRecordsTheFirstStart) {
  // No frame is stepped in this test, so the whole list below comes from the creation step that
  // the constructor runs.
  GameRun run;
  const std::vector<std::string> expected = {
      "HalvikStatisticsManager.init",
      "HalvikBuySDKManager.init|2069|420|||false",
      "HalvikStatisticsManager.upload19Statistics|true|200",
      "HalvikABTestManager.init|420|510",
      "HalvikBuySDKManager.getUserType",
      "HalvikWagmoorSDK.init|420|412|510|-1|||false|false||",
      "GameSensorsAPI.init|https://analytics.quillomere.example/sa?project=production&token=|false",
      "GameSensorsAPI.registerSuperProperties|{\"game_version\":\"1.0.0\"}",
      "GameSensorsAPI.trackInstallation|{}",
      "HalvikStatisticsManager.upload103Statistics|2071|player_first_enter|3/10/2024|3/10/2024|",
      "StatisticsManager.getUserId|currentActivity",
      "GameSensorsAPI.profileSet|{\"device_ID\":\"\"}",
      "GameSensorsAPI.profileSet|{\"register_time\":1710072000}",
      "GameSensorsAPI.profileSet|{\"user_name\":\"you\"}",
      "GameSensorsAPI.profileSet|{\"level\":\"1\"}",
      "GameSensorsAPI.registerSuperProperties|{\"role_level\":1}",
      "GameSensorsAPI.profileSet|{\"recent_enter\":1710072000}",
      "GameSensorsAPI.profileSet|{\"last_enter\":1710072000}",
      "HalvikBuySDKManager.getUserType",  // the start panel's cash buttons follow the gate
  };

  // Comparing the full vectors fixes the order and also fails on any additional call.
  EXPECT_EQ(Calls(), expected);
  EXPECT_FALSE(prefs.GetBool(PrefsKeyDef::PLAYER_FIRST_ENTER, true));
  EXPECT_EQ(prefs.GetString(PrefsKeyDef::PLAYER_FIRST_ENTER_DATE), "2024-03-10");
  EXPECT_EQ(prefs.GetString(PrefsKeyDef::ENTER_GAME_TIMESTAMP), "1710072000");
  // Entry times are in seconds: 1710072000000 ms divided by 1000. With no earlier entry stored,
  // the first start reports its own time as the last one too.
  EXPECT_EQ(run.hub().enterTimeStamp, 1710072000);
  EXPECT_EQ(run.hub().lastEnterTimeStamp, 1710072000);
}

TEST_F(StartUpTest, DebugBuildsAlsoSwitchTheSdkLogsOn) {
  GameConfig::debug_version = true;
  GameRun run;
  const std::vector<std::string> calls = Calls();
  // Stops the test before the indexing below could run past the end of a shorter list.
  ASSERT_GE(calls.size(), 7u);
  // The first two calls are the two init calls of a normal start. Four log switches follow them,
  // which moves upload19Statistics from index 2 to index 6.
  EXPECT_EQ(calls[2], "HalvikBuySDKManager.SetDebugMode");
  EXPECT_EQ(calls[3], "HalvikStatisticsManager.enableLog|true");
  EXPECT_EQ(calls[4], "HalvikABTestManager.enableLog|true");
  EXPECT_EQ(calls[5], "HalvikBuySDKManager.setAFDebugLog|true");
  EXPECT_EQ(calls[6], "HalvikStatisticsManager.upload19Statistics|true|200");
}

TEST_F(StartUpTest, LaterStartsSendTheReturnEventOnceAndKeepThePreviousEntryTime) {
  { GameRun first; }
  // Three hours take the clock from 12:00 to 15:00 on the same day, and the stored settings stay.
  // The second start should thus read 1710072000 as the previous entry and write 1710082800 as its
  // own.
  clock_->Advance(3 * 3600 * 1000);
  JavaBridge::Clear();
  {
    GameRun second;
    // The first run stored PLAYER_FIRST_ENTER as false, and that keeps the first-start statistic
    // from going out again.
    EXPECT_EQ(Count("player_first_enter"), 0);
    EXPECT_EQ(Count("HalvikBuySDKManager.afStaitistic|||bubble_return"), 1);
    EXPECT_EQ(second.hub().lastEnterTimeStamp, 1710072000);
    EXPECT_EQ(second.hub().enterTimeStamp, 1710072000 + 3 * 3600);
  }
  JavaBridge::Clear();
  { GameRun third; }
  // The return event is spent by the second start, so a third one stays silent although it also
  // finds an earlier entry.
  EXPECT_EQ(Count("bubble_return"), 0);
}

TEST_F(StartUpTest, AnUnreadableEntryTimeOnlySkipsTheLastEnterProperty) {
  // Text that is no number stands where the previous entry's seconds should be. The start must go
  // on: last_enter is left out, the field stays 0, and the current time replaces the bad text so
  // that the next start can read it.
  prefs.SetString(PrefsKeyDef::ENTER_GAME_TIMESTAMP, "yesterday");
  test::LogCapture log;
  GameRun run;
  EXPECT_EQ(Count("last_enter"), 0);
  EXPECT_EQ(Count("recent_enter"), 1);
  EXPECT_EQ(run.hub().lastEnterTimeStamp, 0);
  EXPECT_EQ(prefs.GetString(PrefsKeyDef::ENTER_GAME_TIMESTAMP), "1710072000");
}

TEST_F(StartUpTest, ReturnDaysSendTheirStatisticOnceAndTheEnterEventEveryTime) {
  struct Case {
    int days;
    const char* operation;  // null: no return-day statistic
    const char* flag;
    const char* analytics;
  };
  // Days count from the first start, so 6 days later is which_day 7 and belongs to the week
  // statistic. The rows for 0 and 3 days check that the days around the special ones send no
  // statistic of their own.
  const Case cases[] = {
      {0, nullptr, nullptr, nullptr},
      {1, "bubble_nextday_enter", PrefsKeyDef::ANALYTICS_LOG_SECOND_DAY, "login_second_day"},
      {2, "bubble_3rdday_enter", PrefsKeyDef::ANALYTICS_LOG_THIRD_DAY, "login_third_day"},
      {3, nullptr, nullptr, nullptr},
      {6, "bubble_7thday_enter", PrefsKeyDef::ANALYTICS_LOG_WEEK, "login_week"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.days);
    engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory());
    // The previous case left the clock days ahead. It has to go back before the first run, because
    // that run stores the date from which the return days are counted.
    clock_->SetUtcMillis(kFirstStartMillis);
    { GameRun first; }
    clock_->SetUtcMillis(kFirstStartMillis + c.days * kDayMillis);
    // Both starts share one store and one clock time, so only the flag written by the first can
    // make the second behave differently.
    for (int start = 0; start < 2; ++start) {
      JavaBridge::Clear();
      GameRun later;
      // The enter event is not among the calls of the creation step, so frames must pass before it
      // can be counted.
      later.Frames(2);
      const std::string enters = "track|bubble_enters|{\"which_day\":" + std::to_string(c.days + 1) + ",\"is_push\":false}";
      EXPECT_EQ(Count(enters), 1);
      if (!c.operation) {
        // The closing bar matters: "bubble_enters|" has an s before its bar and does not match, so
        // the event sent on every start is not taken for a return-day statistic.
        EXPECT_EQ(Count("_enter|"), 0);
        continue;
      }
      // The second start of the same day finds the flag set.
      EXPECT_EQ(Count(std::string("|") + c.operation + "|$,0|0|1"), start == 0 ? 1 : 0);
      EXPECT_EQ(Count(std::string("logEvent|") + c.analytics + "|{\"level_id\":0,\"via_notification\":0}"),
                start == 0 ? 1 : 0);
      // Holds after both starts: the first sets the flag and the second leaves it set.
      EXPECT_TRUE(prefs.GetBool(c.flag, false));
    }
  }
}

TEST_F(StartUpTest, FirstRunTakesPortugueseOrThaiFromTheDeviceAndEnglishOtherwise) {
  struct Case {
    const char* system;
    Language language;
  };
  const Case cases[] = {
      {"pt", Language::Portuguese}, {"th", Language::Thai}, {"de", Language::English}, {"zh", Language::English}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.system);
    // An empty store is what makes this a first run. With a language already stored, the device
    // would not be asked.
    engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory());
    engine::Device::Shared().SetSystemLanguage(c.system);
    {
      JavaBridge::Clear();
      GameRun run;
      run.Frames(1);
      // The static language survives from one case to the next. The "de" case follows the Thai
      // one, so English here has to be set by the run and cannot be a leftover.
      EXPECT_EQ(GameData::currentLanguage, c.language);
      EXPECT_EQ(LanguageHelper::CurrentLanguage(), c.language);
      EXPECT_EQ(run.hub().currentFont, LanguageHelper::FontFor(c.language));
      // The default of -1 is no language's number, so this also proves that the choice was written
      // and not just held in memory.
      EXPECT_EQ(prefs.GetInt(PrefsKeyDef::GAME_LANGUAGE, -1), static_cast<int>(c.language));
      EXPECT_EQ(Count("|bubble_language_start|"), 1);
    }
    // A later start keeps the choice even when the device language changed, and reports nothing.
    engine::Device::Shared().SetSystemLanguage(c.language == Language::Thai ? "pt" : "th");
    // The device now names a supported language other than the stored one in every case, for
    // example "th" after "pt". Asking the device again would therefore show up as a changed
    // language.
    JavaBridge::Clear();
    GameRun later;
    later.Frames(1);
    EXPECT_EQ(GameData::currentLanguage, c.language);
    EXPECT_EQ(Count("bubble_language_start"), 0);
  }
}

TEST_F(StartUpTest, AStoredLanguageOutsideTheSixFallsBackToEnglish) {
  // Valid numbers run from 0 to 5, so -1 and 6 are the nearest values on either side and 99 is a
  // distant one.
  for (int stored : {-1, 6, 99}) {
    prefs.SetInt(PrefsKeyDef::GAME_LANGUAGE, stored);
    // Starting from Thai makes sure that the English seen below was set by the run.
    GameData::currentLanguage = Language::Thai;
    test::LogCapture log;
    GameRun run;
    run.Frames(1);
    EXPECT_EQ(GameData::currentLanguage, Language::English) << stored;
    // The fallback is written back as 0, the number of English, so the bad value does not return
    // at the next start.
    EXPECT_EQ(prefs.GetInt(PrefsKeyDef::GAME_LANGUAGE, -1), 0) << stored;
  }
}

TEST_F(StartUpTest, TheReEngagementDialogWaitsForEnglish) {
  engine::Device::Shared().SetSystemLanguage("pt");
  GameRun run;
  run.Frames(1);
  EXPECT_EQ(Count("SetFunction|FunctionKeyRecommenDialog|false"), 1);
  // The check repeats every ten seconds, and 10.1 s is 606 frames, just enough for one more round.
  // Calls are not cleared in between, so the counts add up: one "false" at the start and a second
  // one now.
  run.Seconds(10.1);
  EXPECT_EQ(Count("SetFunction|FunctionKeyRecommenDialog|false"), 2);
  // Changing the language is followed by another full interval, as the dialog is switched on by
  // the next repeated check.
  run.hub().SetCurrentLanguage(Language::English);
  run.Seconds(10.1);
  EXPECT_EQ(Count("SetFunction|FunctionKeyRecommenDialog|true"), 1);
  EXPECT_EQ(Count("SetRecommenDialogShowIntervalTime1|1440"), 1);
  EXPECT_EQ(Count("SetRecommenDialogShowIntervalTime2|2880"), 1);
}

TEST_F(StartUpTest, AnEntryThroughTheReEngagementDialogIsReportedOnceAndQueuesTheWheel) {
  // The flag is static and outlives every world, so it is cleared before the run and again at the
  // end for the tests that follow.
  MapLayer::NeedShowWagmoorBecauseOfRecommenDialog = false;
  GameRun run;
  NativeSdkStandIn::Script script;
  script.enteredByRecommenDialog = true;
  // The script goes in after the hub's creation but before the first frame, so the answer it gives
  // is picked up while frames run.
  NativeSdkStandIn::Install(run.world, script);
  run.Frames(3);
  EXPECT_EQ(Count("bubble_enter_push"), 1);
  EXPECT_TRUE(run.hub().enterGameByRecommend);
  EXPECT_TRUE(MapLayer::NeedShowWagmoorBecauseOfRecommenDialog) << "the next map show queues the wheel";
  // With the three frames above this reaches 15.05 s. That covers the heartbeats at 0 and 10 s and
  // ends before one at 20 s, while the entry report must not repeat.
  run.Seconds(15);
  EXPECT_EQ(Count("bubble_enter_push"), 1);
  EXPECT_EQ(Count("RecommenDialog.HeartBeat"), 2) << "at start and 10 s later";
  MapLayer::NeedShowWagmoorBecauseOfRecommenDialog = false;
}

TEST_F(StartUpTest, TheFirstFrameSetsTheFixedStepAndGivesThePinwheelAndBrushOnce) {
  // Starting from 2 tells a gift that is added from one that overwrites: one gift gives 3, a
  // second would give 4, and an overwrite would leave 1.
  prefs.SetInt(PrefsKeyDef::PINWHEEL_COUNT, 2);
  {
    GameRun run;
    run.Frames(1);
    EXPECT_DOUBLE_EQ(run.world.time().fixedDeltaTime, GameDataManager::kFixedStepSeconds);
    EXPECT_TRUE(prefs.GetBool(PrefsKeyDef::NEED_SHOW_ACTIVITY, false));
  }
  { GameRun again; again.Frames(1); }
  EXPECT_EQ(prefs.GetInt(PrefsKeyDef::PINWHEEL_COUNT, 0), 3);
  EXPECT_EQ(prefs.GetInt(PrefsKeyDef::BRUSH_COUNT, 0), 1);
}

TEST_F(StartUpTest, DesignTablesLoadFourSecondsAfterTheFirstFrame) {
  GameRun run;
  // 234 frames stop short of the four-second mark, and the 12 frames further down carry the run to
  // 4.1 s. Loading is thus pinned between the two.
  run.Seconds(3.9);
  EXPECT_FALSE(run.hub().isLoaded);
  EXPECT_TRUE(run.hub().levelOrder.empty());
  run.Seconds(0.2);
  // A fatal check, because levelOrder.at(1) below would throw on an empty map.
  ASSERT_TRUE(run.hub().isLoaded);
  EXPECT_TRUE(run.hub().loadError.empty());
  EXPECT_EQ(run.hub().total_levels_count, 76);
  EXPECT_EQ(run.hub().levelOrder.size(), 76u);
  EXPECT_FALSE(run.hub().levelDifficulty.empty());
  EXPECT_EQ(run.hub().skillBubbleGrade, (std::array<std::int32_t, 3>{0, 0, 0}));
  // The progress rules now read the hub's maps.
  EXPECT_EQ(PrefsHelper::hooks.totalLevelsCount(), 76);
  EXPECT_EQ(PrefsHelper::hooks.orderToLevel(1), run.hub().levelOrder.at(1));
  EXPECT_EQ(run.world.activeScene(), GameScenes::kStartScene) << "nobody pressed play";
}

TEST_F(StartUpTest, SkillGradesFollowTheHighestUnlockedOrder) {
  // Set before the run, as the grades are worked out when the tables load. Order 30 is enough for
  // the first two skills and not for the third, hence {1, 1, 0}.
  PrefsHelper::SetMaxUnlockedLevelId(30);
  GameRun run;
  run.Seconds(4.1);
  ASSERT_TRUE(run.hub().isLoaded);
  EXPECT_EQ(run.hub().skillBubbleGrade, (std::array<std::int32_t, 3>{1, 1, 0}));
  EXPECT_EQ(Count("|bubble_skill_unlock|1||"), 1);
  EXPECT_EQ(Count("|bubble_skill_unlock|2||"), 1);
  EXPECT_EQ(Count("track|bubble_skill_unlock|{\"skill_type\":\"闪电球\"}"), 1);

  // Unlocking order 50 raises the third skill at once, without a new start, because the loaded hub
  // takes part in the unlock.
  PrefsHelper::Instance().UnlockLevel(50);
  EXPECT_EQ(run.hub().skillBubbleGrade[2], 1);
  EXPECT_EQ(run.hub().currentUnlockType, 2);
  // The special reading applies to the skill being announced, whose index currentUnlockType holds.
  // The stored grade stays 1, as the next check shows, so the 3 must not be mistaken for saved
  // progress.
  EXPECT_EQ(run.hub().GetSkillBubbleGrade(2), 3) << "announced skill reads grade 3";
  EXPECT_EQ(prefs.GetInt("skill_bubble_grade_2", -1), 1);
}

TEST_F(StartUpTest, ACurrentLevelBeyondTheListIsBroughtBack) {
  PrefsHelper::SetMaxUnlockedLevelId(10);
  // Level 90 lies beyond the highest unlocked order of 10, so loading pulls it back to 10.
  PrefsHelper::Instance().SetCurrentLevelId(90);
  {
    GameRun run;
    run.Seconds(4.1);
  }
  EXPECT_EQ(PrefsHelper::Instance().GetCurrentLevelId(), 10);

  PrefsHelper::SetMaxUnlockedLevelId(90);
  PrefsHelper::Instance().SetCurrentLevelId(90);
  {
    GameRun run;
    run.Seconds(4.1);
  }
  // Here the unlocked order of 90 allows the level but the 76-entry list does not. The result is
  // 75, one less than the list's size.
  EXPECT_EQ(PrefsHelper::Instance().GetCurrentLevelId(), 75);
}

// Adds pointer taps on the start panel to the start-up fixture. A test makes a Stage over the
// run's world, and taps then go through its event system to the buttons.
class StartPanelTest : public StartUpTest {
 protected:
  /// Frames that the shared click animation of a button takes at most.
  static constexpr int kClickFrames = 30;
  /// Taps a button and waits out its click animation, at whose end its action runs.
  void Tap(GameRun& run, engine::Stage& stage, const char* name) {
    run.Frames(1);  // laid out
    // A failed ASSERT in this helper leaves only the helper, and the calling test carries on with
    // its next line.
    ASSERT_TRUE(stage.events().Tap(name));
    run.Frames(kClickFrames);
  }
  static bool Active(GameRun& run, const char* name) {
    // An object that does not exist reads the same as a hidden one. EXPECT_FALSE on this result
    // therefore does not prove that the object is there.
    engine::GameObject* o = run.world.Find(name);
    return o && o->activeInHierarchy();
  }
};

TEST_F(StartPanelTest, PlayBeforeLoadingShowsTheLoadingViewAndEntersWhenTheTablesAreReady) {
  GameRun run;
  engine::Stage stage(run.world);
  // The tap and its wait take 31 frames, about half a second, so the tables are still well over
  // three seconds away.
  Tap(run, stage, "Button1");
  EXPECT_TRUE(run.hub().isLoadingShow);
  EXPECT_TRUE(Active(run, "Loading"));
  EXPECT_FALSE(Active(run, "Login"));
  // Frame by frame: the scene changes in the frame in which the tables finish.
  while (!run.hub().isLoaded && run.world.time().time < 5.0) {
    // Checked before each step, while the hub is not yet loaded. The 5.0 s limit in the loop
    // condition ends the wait if the tables never finish.
    EXPECT_EQ(run.world.activeScene(), GameScenes::kStartScene);
    run.Frames(1);
  }
  // The pointer is tested first because hub() would dereference it. No frame runs between the loop
  // and the scene check below, so loading and scene change must share one frame.
  ASSERT_TRUE(GameDataManager::instance && run.hub().isLoaded);
  EXPECT_EQ(run.world.activeScene(), GameScenes::kGameScene);
  EXPECT_EQ(run.world.Find("LoginPanel"), nullptr);
  EXPECT_NE(run.world.Find("GameDataManager"), nullptr) << "the hub survives the scene change";
  EXPECT_NE(run.world.Find("GameAdsController"), nullptr);
}

TEST_F(StartPanelTest, PlayAfterLoadingEntersAtOnce) {
  GameRun run;
  engine::Stage stage(run.world);
  run.Seconds(4.2);
  ASSERT_TRUE(run.hub().isLoaded);
  // The button plays the shared click animation first; a second tap meanwhile is dropped.
  run.Frames(1);
  ASSERT_TRUE(stage.events().Tap("Button1"));
  // Two frames in, the animation is still playing and the button's action has not run, so the
  // start scene must still be active.
  run.Frames(2);
  EXPECT_TRUE(UIAnimationManager::IsAnimatingClick(run.world.Find("Button1")));
  EXPECT_EQ(run.world.activeScene(), GameScenes::kStartScene);
  // The event system still delivers this tap and returns true. It is the button that ignores it
  // while it animates.
  ASSERT_TRUE(stage.events().Tap("Button1"));
  run.Frames(kClickFrames);
  EXPECT_EQ(run.world.activeScene(), GameScenes::kGameScene);
  EXPECT_FALSE(run.hub().isLoadingShow);
  EXPECT_NE(run.world.Find("GameMain"), nullptr);
}

TEST_F(StartPanelTest, TheOtherButtonsOpenThePrivacyPageAndSwitchPages) {
  std::vector<std::string> opened;
  // The opener keeps a reference to the local list, so it may be called only while this test body
  // runs. TearDown then takes the device away.
  engine::Device::Shared().SetUrlOpener([&](const std::string& address) {
    opened.push_back(address);
    return true;
  });
  GameRun run;
  engine::Stage stage(run.world);
  // The cash-reward feature is not shown, so neither are its buttons.
  EXPECT_FALSE(Active(run, "Button3"));
  EXPECT_FALSE(Active(run, "Button4"));
  Tap(run, stage, "Button2");
  EXPECT_EQ(opened, std::vector<std::string>{"https://content.quillomere.example/bubble/quillomere_statement.html"});

  LoginPanel* panel = run.world.FindObjectOfType<LoginPanel>();
  ASSERT_NE(panel, nullptr);
  // Button4 is hidden and cannot be tapped, so its handler is called directly. That skips the
  // click animation, and the page has changed when the call returns.
  panel->OnButtonClick(run.world.Find("Button4"));
  EXPECT_TRUE(Active(run, "HowToWinParent"));
  EXPECT_FALSE(Active(run, "LoginParent"));
  Tap(run, stage, "Button");
  EXPECT_TRUE(Active(run, "LoginParent"));
  EXPECT_FALSE(Active(run, "HowToWinParent"));
}

TEST_F(StartPanelTest, ADamagedSettingsFileIsToldOnceOnTheStartPanelInTheCurrentLanguage) {
  // The process id in the name keeps test processes that run side by side out of each other's
  // folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("bubble_damaged_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  // The temporary stream closes at the end of this statement, so the text is in the file before
  // the store opens it.
  std::ofstream(folder / "settings.db") << "not a database";
  engine::SettingsStore::Install(engine::SettingsStore::OpenFile((folder / "settings.db").string()));
  // A set-aside path shows that the store noticed the damage, without which the notice would have
  // no cause. The store still takes values, as the German setting on the next line needs.
  ASSERT_FALSE(engine::SettingsStore::Shared().SetAsidePath().empty());
  prefs.SetInt(PrefsKeyDef::GAME_LANGUAGE, static_cast<int>(Language::German));
  {
    GameRun run;
    EXPECT_FALSE(Active(run, "StoreNotice"));
    run.Frames(2);  // the language table loads in the hub's first frame
    ASSERT_TRUE(Active(run, "StoreNotice"));
    auto* text = run.world.Find("StoreNotice")->GetComponent<engine::Text>();
    EXPECT_EQ(text->text(), LanguageHelper::GetLanguageText(LanguageKey::LOGIN_SAVED_PROGRESS_UNREADABLE));
    // Comparing with GetLanguageText alone would also pass if both sides used the wrong language.
    // A German word settles it.
    EXPECT_NE(text->text().find("Fortschritt"), std::string::npos) << text->text();
    // It follows a change of language while it shows.
    run.hub().SetCurrentLanguage(Language::Portuguese);
    EXPECT_NE(text->text().find("progresso"), std::string::npos) << text->text();
  }
  {
    GameRun again;  // the start panel once more in the same run
    // Same installed store and same number of frames as before, so the notice stays away only
    // because it has already been shown.
    again.Frames(2);
    EXPECT_FALSE(Active(again, "StoreNotice"));
  }
  // Another store is installed before the folder is removed, so the game's store no longer refers
  // to a file in it.
  engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory());
  std::filesystem::remove_all(folder);
}

TEST_F(StartPanelTest, NoNoticeForASoundStore) {
  GameRun run;
  run.Frames(2);
  EXPECT_FALSE(Active(run, "StoreNotice"));
}

TEST_F(StartPanelTest, AMissingTableIsNamedAndThePanelSaysWhyItCannotStart) {
  // A copy of the shipped content without one design table.
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("bubble_startup_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  // The folder name comes from the test seed, which can repeat, so leftovers of an earlier run are
  // cleared before copying.
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root);
  for (const char* folder : {"Excel2Json", "Configs", "Config"})
    std::filesystem::copy(testing::ShippedAssets() / folder, root / folder, std::filesystem::copy_options::recursive);
  std::filesystem::remove(root / "Excel2Json" / "Data_Spin.json");
  // The root has to change before the run starts, since the tables are read from it some seconds
  // later.
  engine::Resources::Shared().SetRoot(root);

  test::LogCapture log;
  {
    GameRun run;
    engine::Stage stage(run.world);
    Tap(run, stage, "Button1");
    // Together with the tap this passes the four-second mark, so loading has been tried and has
    // stopped at the removed table.
    run.Seconds(4.5);
    EXPECT_FALSE(run.hub().isLoaded);
    EXPECT_EQ(run.hub().loadError, "Data_Spin");
    EXPECT_EQ(run.world.activeScene(), GameScenes::kStartScene);
    auto* text = run.world.Find("LoadingText")->GetComponent<engine::Text>();
    EXPECT_NE(text->text().find("Data_Spin"), std::string::npos) << text->text();
  }
  const std::vector<std::string> errors = log.Texts(LogLevel::Error);
  EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& e) {
    return e.find("Table Data_Spin failed to load") != std::string::npos;
  }));
  // SetUp and TearDown leave the resource root alone. Without this line later tests would look for
  // their content in the folder deleted next.
  engine::Resources::Shared().SetRoot(testing::ShippedAssets());
  std::filesystem::remove_all(root);
}

TEST_F(StartUpTest, TheDebugKeyAndTheTestValuesActOnlyInADebugBuild) {
  for (bool debug : {false, true}) {
    SCOPED_TRACE(debug);
    engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory());
    GameConfig::debug_version = debug;
    GameRun run;
    engine::Stage stage(run.world);
    // Both values are set before the first frame, because that frame is the one that copies them
    // into the settings in a debug build.
    run.hub().coin = 500;
    run.hub().num = 4;
    run.Frames(1);
    EXPECT_EQ(prefs.GetInt(PrefsKeyDef::COINS_NUM, 0), debug ? 500 : 0);
    EXPECT_EQ(prefs.GetInt(PrefsKeyDef::BOMB_COUNT, 0), debug ? 4 : 0);
    // Key down, a frame, key up and another frame make one full press, which moves index from 1 to
    // 2 in a debug build. The release matters for the second pass too, as Input is not reset
    // inside the loop.
    engine::Input::InjectKeyDown(engine::KeyCode::A);
    run.Frames(1);
    engine::Input::InjectKeyUp(engine::KeyCode::A);
    run.Frames(1);
    EXPECT_EQ(run.hub().index, debug ? 2 : 1);
  }
}

TEST_F(StartUpTest, ASecondHubDestroysItselfAndStartsNothing) {
  GameRun run;
  GameDataManager* first = GameDataManager::instance;
  // Clears what the first hub sent at its creation, so an init call counted below could only come
  // from the second.
  JavaBridge::Clear();
  engine::GameObject* extra = run.world.CreateObject("SecondHub");
  extra->AddComponent<GameDataManager>();
  // Destroyed objects go away at the end of a frame, so one has to pass before Find can come back
  // empty.
  run.Frames(1);
  EXPECT_EQ(GameDataManager::instance, first);
  EXPECT_EQ(run.world.Find("SecondHub"), nullptr);
  EXPECT_EQ(Count("HalvikStatisticsManager.init"), 0);
}

}  // namespace
}  // namespace bubble
