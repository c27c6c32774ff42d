// The debug panel's handlers on the stored values, in a world with the panel installed as a debug
// build installs it: entries that are no whole number change nothing, every handler writes what
// it says, the data folder it deletes is only the game's own, and the panel refuses to exist or
// act while the debug flag is off.

#include <algorithm>
#include "services/debug/TestUI.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>
#include <string>

#include "core/common/GameConfig.h"
#include "core/common/GameData.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "economy/PiggyBankHelper.h"
#include "engine/AppFolders.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/InputField.h"
#include "engine/SettingsStore.h"
#include "engine/Stage.h"
#include "engine/Toggle.h"
#include "engine/World.h"
#include "events/christmas/ChristmasActivity.h"
#include "tests/fixtures/LogCapture.h"

namespace bubble {
namespace {

namespace fs = std::filesystem;

class TestUITest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A store in memory gives each test empty settings and keeps real ones out of reach. It is
    // installed first because the steps below may already read stored values.
    engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory());
    // Prefs is a singleton, so listeners registered by an earlier test would otherwise still run
    // here.
    Prefs::Instance().ResetListeners();
    // Must come before Install, which returns null while the flag is off.
    GameConfig::debug_version = true;
    savedLevels = GameData::Instance().total_levels_count;
    // A known last level gives the level entry a fixed upper bound. The count lives in a
    // singleton, so TearDown restores the saved one.
    GameData::Instance().total_levels_count = 60;
    world.MakeCurrent();
    panel = TestUI::Install(world);
    ASSERT_NE(panel, nullptr);
    Step();
  }
  void TearDown() override {
    GameConfig::debug_version = false;
    GameData::Instance().total_levels_count = savedLevels;
    // Drops the path that the folder test sets, so later code does not point at a deleted scratch
    // folder.
    engine::AppFolders::SetPersistentDataPath({});
    engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory());
  }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) stage.RunFrame(false);
  }
  static void Enter(const engine::Handle<engine::InputField>& field, const std::string& text) { field->SetText(text); }
  bool Open() const { return panel->UI->activeSelf(); }
  // A missing key reads as -1, which keeps it apart from a stored 0.
  static int Int(const char* key) { return Prefs::Instance().GetInt(key, -1); }

  engine::World world;
  engine::Stage stage{world};
  TestUI* panel = nullptr;
  int savedLevels = 0;
};

TEST_F(TestUITest, AnEntryCountsOnlyAsADecimalWholeNumberFromZeroUp) {
  struct Case {
    const char* text;
    int value;  ///< -1: none
  };
  // 2147483647 is the largest int and is still accepted, while 99999999999 does not fit and gives
  // no value instead of a clamped one. Spaces, signs, hex, exponents and full-width digits are
  // refused as well; leading zeros are allowed, so "007" is 7.
  const Case cases[] = {{"12", 12}, {"0", 0}, {"007", 7}, {"2147483647", 2147483647}, {"", -1}, {" 12", -1},
                        {"12 ", -1}, {"+12", -1}, {"-1", -1}, {"1e3", -1}, {"0x10", -1}, {"12a", -1},
                        {"99999999999", -1}, {"１２", -1}};
  for (const Case& c : cases) {
    const std::optional<int> n = TestUI::ReadEntry(c.text, "test");
    // Turning "no value" into -1 is unambiguous because no negative entry is accepted.
    EXPECT_EQ(n.value_or(-1), c.value) << '"' << c.text << '"';
  }
  // Capturing starts after the table above, whose refused entries would otherwise add to the
  // count. Of the four texts below, three are errors and the empty one is not.
  test::LogCapture log;
  Prefs::Instance().SetInt(PrefsKeyDef::COINS_NUM, 40);
  for (const char* text : {"", "abc", "-5", "1.5"}) {
    Enter(panel->coinField, text);
    panel->SetCoins();
    EXPECT_EQ(Int(PrefsKeyDef::COINS_NUM), 40) << '"' << text << "\" changes nothing";
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 3) << "an empty entry is no error";
}

TEST_F(TestUITest, TheEntryHandlersWriteTheirStoredValues) {
  struct Case {
    const char* name;
    std::function<void()> act;
    std::function<void()> check;
  };
  PrefsHelper& progress = PrefsHelper::Instance();
  // The donut entry is added to the balance while the coin entry replaces it, so the balance is
  // read beforehand: an entry of 30 must give the old value plus 30.
  const int donuts = progress.GetDonuts();
  const Case cases[] = {
      {"coins", [&] { Enter(panel->coinField, "250"); panel->SetCoins(); },
       [&] { EXPECT_EQ(progress.GetCoins(), 250); }},
      {"boosters", [&] { Enter(panel->bombField, "7"); panel->SetBombNum(); },
       [&] {
         for (const char* key : {PrefsKeyDef::BOMB_COUNT, PrefsKeyDef::BEAM_COUNT, PrefsKeyDef::PINWHEEL_COUNT,
                                 PrefsKeyDef::BRUSH_COUNT})
           EXPECT_EQ(Int(key), 7) << key;
       }},
      {"donuts", [&] { Enter(panel->donutsField, "30"); panel->SetDonuts(); },
       [&] { EXPECT_EQ(progress.GetDonuts(), donuts + 30); }},
      {"hammers", [&] { Enter(panel->hammerField, "5"); panel->TestHammer(); },
       [&] { EXPECT_EQ(Int(PrefsKeyDef::HAMMER_COUNT), 5); }},
      {"A/B value", [&] { panel->SetABValue(2); }, [&] { EXPECT_EQ(Int(PrefsKeyDef::ABTestValueKey), 2); }},
      {"league king", [&] { panel->TestKing(); }, [&] { EXPECT_EQ(Int(PrefsKeyDef::STAR_RANK_USER_GROUP), 2); }},
      {"launcher", [&] { panel->emitterToggle->SetIsOnWithoutNotify(true); panel->TestEmitter(); },
       [&] {
         EXPECT_TRUE(GameData::Instance().newEmitter);
         EXPECT_TRUE(Prefs::Instance().GetBool(PrefsKeyDef::USER_NEW_EMITTER));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.act();
    c.check();
  }
  // The launcher choice is also held in the GameData singleton, which TearDown does not reset.
  GameData::Instance().SetNewEmitter(false);
}

TEST_F(TestUITest, SetMaxLevelMakesTheLevelCurrentAndUnlocksEveryOrderUpToIt) {
  std::vector<int> unlocked;
  PrefsHelper& progress = PrefsHelper::Instance();
  // Listeners below the entered level, exactly on it and one past it. For 12 the first two must
  // run, in ascending order, and the one for 13 must not.
  for (int order : {5, 12, 13})
    progress.AddUnlockLevelListener(order, [&unlocked, order](const std::string&) { unlocked.push_back(order); });
  Enter(panel->levelField, "12");
  panel->SetMaxLevel();
  EXPECT_EQ(progress.GetCurrentLevelId(), 12);
  for (int order = 0; order <= 12; ++order) EXPECT_TRUE(progress.isLevelUnlocked(order)) << order;
  EXPECT_FALSE(progress.isLevelUnlocked(13));
  EXPECT_EQ(unlocked, (std::vector<int>{5, 12})) << "their unlock listeners ran";

  // Past the map's last order nothing is written (a huge entry would loop for ever otherwise).
  test::LogCapture log;
  // Far above the 60 levels set in SetUp. The entry is refused as a whole, not cut down to 60, so
  // the current level stays 12 and one error is logged.
  Enter(panel->levelField, "2000000000");
  panel->SetMaxLevel();
  EXPECT_EQ(progress.GetCurrentLevelId(), 12);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(TestUITest, TheLivesTimerAndThePiggyBankStayWithinWhatTheyHold) {
  Prefs& prefs = Prefs::Instance();
  Enter(panel->timeField, "30");
  panel->SetCountDownTime();
  EXPECT_FALSE(prefs.ContainsKey(PrefsKeyDef::CHALLENGEHP_START_TIME)) << "no timer runs: nothing changes";
  // With a start time stored, the same entry of 30 moves it back by 30, from 1000 to 970, so the
  // timer appears to have run that much longer.
  prefs.SetString(PrefsKeyDef::CHALLENGEHP_START_TIME, "1000");
  panel->SetCountDownTime();
  EXPECT_EQ(prefs.GetString(PrefsKeyDef::CHALLENGEHP_START_TIME), "970");

  // The bank level is stored before the capacity is read, so the test and the handler work with
  // the same bank.
  prefs.SetInt(PrefsKeyDef::CURRENT_BANK_LEVEL, 1);
  const int capacity = PiggyBankHelper::GetTotalGems();
  // With a capacity of 0 the limit checked below would prove nothing.
  ASSERT_GT(capacity, 0);
  // An entry 500 above the capacity is cut to the capacity. The later entry of 3 replaces the
  // amount and is not added to it.
  Enter(panel->piggybankInput, std::to_string(capacity + 500));
  panel->TestPiggyBank();
  EXPECT_EQ(Int(PrefsKeyDef::CURRENT_BANK_GEMS), capacity);
  Enter(panel->piggybankInput, "3");
  panel->TestPiggyBank();
  EXPECT_EQ(Int(PrefsKeyDef::CURRENT_BANK_GEMS), 3);
}

TEST_F(TestUITest, EventTestsPickTheTurnAndExpireItsStartAndClose) {
  // The order matters: a test's position in this array is the activity number its handler is
  // expected to store.
  const std::function<void(TestUI&)> tests[] = {[](TestUI& ui) { ui.TestWinning(); },
                                                 [](TestUI& ui) { ui.TestChallengeLevel(); },
                                                 [](TestUI& ui) { ui.TestBoss(); }, [](TestUI& ui) { ui.TestCollect(); }};
  for (int activity = 0; activity < 4; ++activity) {
    // ShowUI flips the panel, so this opens it only if the previous handler really closed it. The
    // assertion after it also makes the closing check meaningful.
    panel->ShowUI();
    ASSERT_TRUE(Open());
    tests[activity](*panel);
    EXPECT_EQ(Int(PrefsKeyDef::CURRENT_LIVE_ACTIVITY), activity);
    EXPECT_NE(Prefs::Instance().GetString(PrefsKeyDef::CURRENT_LIVE_ACTIVITY_START_TIME), "");
    EXPECT_FALSE(Open()) << "closes";
  }
  // Snow is added to the total, so the total before the call is needed: an entry of 40 must raise
  // it by exactly 40.
  const int snow = ChristmasActivity::Instance().SnowTotalCount();
  Enter(panel->snowField, "40");
  panel->TestSnow();
  EXPECT_EQ(ChristmasActivity::Instance().SnowTotalCount(), snow + 40);
}

TEST_F(TestUITest, TheChristmasShopAndDateEntries) {
  Prefs& prefs = Prefs::Instance();
  // Each field goes to the key ending in its index. Two entries are valid, one is not a number and
  // the rest are empty; the bad and empty ones must leave their keys absent without holding back
  // the valid ones.
  Enter(panel->christmasStoreItemField[0], "3");
  Enter(panel->christmasStoreItemField[4], "2");
  Enter(panel->christmasStoreItemField[5], "x");
  panel->ShowUI();
  panel->TestChristmasStore();
  EXPECT_FALSE(Open()) << "closes";
  EXPECT_EQ(Int("christmas_store_item_0"), 3);
  EXPECT_FALSE(prefs.ContainsKey("christmas_store_item_1")) << "an empty entry is left out";
  EXPECT_EQ(Int("christmas_store_item_4"), 2);
  EXPECT_FALSE(prefs.ContainsKey("christmas_store_item_5"));

  panel->ShowUI();
  Enter(panel->christmasDateField[0], "2024");
  // One part that is not a number rejects the whole date, although year and day are fine.
  Enter(panel->christmasDateField[1], "dec");
  Enter(panel->christmasDateField[2], "24");
  {
    test::LogCapture log;
    panel->TestChristmasDate();
    // Only the last error is compared, so errors logged earlier for the single entry do not
    // matter.
    EXPECT_EQ(log.Texts(engine::LogLevel::Error).back(), "time format error!");
  }
  EXPECT_TRUE(Open()) << "the panel stays for a correction";
  // Correcting the month is enough, since the other two fields still hold their texts.
  Enter(panel->christmasDateField[1], "12");
  panel->TestChristmasDate();
  EXPECT_FALSE(Open());
}

TEST_F(TestUITest, TheClearHandlersRemoveTheirKeysAndNoOthers) {
  Prefs& prefs = Prefs::Instance();
  // Three groups of keys for three handlers. They cannot be told apart by a simple prefix:
  // "homeland_old_users_max_unlocked" goes with the first group, while "homeland_guide" has to
  // survive until the second handler.
  const char* homeland[] = {"component_level_and_style_House", "component_level_and_style_Trod", "component_start_time",
                            "role_hire_time_Dog", "user_emitter_skin", "component_upgrade_count_4",
                            "homeland_old_users_max_unlocked"};
  const char* guides[] = {"homeland_unlock", "homeland_guide"};
  const char* roleGuides[] = {"emitter_role_first_use_Fox", "emitter_role_first_charge"};
  for (const char* key : homeland) prefs.SetInt(key, 1);
  for (const char* key : guides) prefs.SetInt(key, 1);
  for (const char* key : roleGuides) prefs.SetInt(key, 1);
  // A bystander key: it must outlast the three selective handlers and go only with ClearData.
  prefs.SetInt(PrefsKeyDef::COINS_NUM, 9);

  panel->TestClearHomeland();
  for (const char* key : homeland) EXPECT_FALSE(prefs.ContainsKey(key)) << key;
  // After each handler a key of the next group is checked, so a handler that clears too much is
  // noticed at once.
  EXPECT_TRUE(prefs.ContainsKey("homeland_guide"));
  panel->TestClearHomelandGuide();
  for (const char* key : guides) EXPECT_FALSE(prefs.ContainsKey(key)) << key;
  EXPECT_TRUE(prefs.ContainsKey("emitter_role_first_charge"));
  panel->TestClearHomelandRoleGuide();
  for (const char* key : roleGuides) EXPECT_FALSE(prefs.ContainsKey(key)) << key;
  EXPECT_EQ(Int(PrefsKeyDef::COINS_NUM), 9);

  // With the toggle off the handler keeps the stored date. With it on, the date reads as empty
  // afterwards.
  panel->UpgradeToggle->SetIsOnWithoutNotify(false);
  prefs.SetString(PrefsKeyDef::UPDATE_DIALOG_SHOW_DATE, "20240310");
  panel->TestUpgradeToggle();
  EXPECT_EQ(prefs.GetString(PrefsKeyDef::UPDATE_DIALOG_SHOW_DATE), "20240310");
  panel->UpgradeToggle->SetIsOnWithoutNotify(true);
  panel->TestUpgradeToggle();
  EXPECT_EQ(prefs.GetString(PrefsKeyDef::UPDATE_DIALOG_SHOW_DATE), "");

  panel->ClearData();
  EXPECT_FALSE(prefs.ContainsKey(PrefsKeyDef::COINS_NUM));
}

TEST_F(TestUITest, ClearingAllDataDeletesOnlyTheGamesOwnFolder) {
  // The process id keeps parallel runs apart. The subfolder has to be called "bubble", because the
  // name of the data folder decides whether it may be deleted.
  const fs::path scratch = fs::temp_directory_path() / ("bubble_testui_" + std::to_string(::getpid()));
  fs::create_directories(scratch / "bubble" / "downloads");
  fs::create_directories(scratch / "other");
  std::ofstream(scratch / "bubble" / "downloads" / "x.bin") << "x";
  std::ofstream(scratch / "other" / "keep.txt") << "keep";
  Prefs::Instance().SetInt(PrefsKeyDef::COINS_NUM, 9);

  // The two refused folders are tried first and the accepted one last, as that call removes the
  // folder for good.
  engine::AppFolders::SetPersistentDataPath(scratch / "other");
  panel->TestClearData();
  EXPECT_TRUE(fs::exists(scratch / "other" / "keep.txt")) << "a folder not named as the game's stays";
  EXPECT_FALSE(Prefs::Instance().ContainsKey(PrefsKeyDef::COINS_NUM)) << "the keys go all the same";

  // A link named as the game's folder leads elsewhere: kept.
  fs::create_directories(scratch / "links");
  // The path ends in the right name, so a check of the name alone would pass and could empty the
  // folder the link leads to.
  fs::create_directory_symlink(scratch / "other", scratch / "links" / "bubble");
  engine::AppFolders::SetPersistentDataPath(scratch / "links" / "bubble");
  panel->TestClearData();
  EXPECT_TRUE(fs::exists(scratch / "other" / "keep.txt"));

  // A real folder with the right name goes with all it contains, and its neighbour stays.
  engine::AppFolders::SetPersistentDataPath(scratch / "bubble");
  panel->TestClearData();
  EXPECT_FALSE(fs::exists(scratch / "bubble"));
  EXPECT_TRUE(fs::exists(scratch / "other" / "keep.txt"));
  fs::remove_all(scratch);
}

TEST_F(TestUITest, TheBackKeyAndTheDebugButtonShowAndHideThePanel) {
  EXPECT_FALSE(Open());
  // An injected key is not handled on the spot; the frames that follow pick it up. The panel is
  // closed again by ShowUI, which flips it.
  engine::Input::InjectKeyDown(engine::KeyCode::Escape);
  engine::Input::InjectKeyUp(engine::KeyCode::Escape);
  Step(2);
  EXPECT_TRUE(Open());
  panel->ShowUI();
  EXPECT_FALSE(Open());
}

TEST_F(TestUITest, SetRankTakesItsRankFromTheRankEntry) {
  // Fills the neighbouring time entry, so a handler that read its rank from there would log
  // something and fail the next check.
  Enter(panel->timeField, "9");
  test::LogCapture log;
  panel->SetRank();
  EXPECT_TRUE(log.lines.empty()) << "an empty rank entry: nothing";
  Enter(panel->rankField, "7");
  panel->SetRank();
  const std::vector<std::string> infos = log.Texts(engine::LogLevel::Info);
  // Looks through all the info lines, since the handler may log others besides the one with the
  // rank.
  EXPECT_TRUE(std::any_of(infos.begin(), infos.end(),
                          [](const std::string& line) { return line.find("boss test rank 7") != std::string::npos; }))
      << "the item-collect event is closed, so the boss list takes the rank";
}

// A plain test without the fixture, whose SetUp turns the flag on and requires a panel.
TEST(TestUIRelease, WithoutTheDebugFlagThereIsNoPanelAndNoHandlerActs) {
  engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory());
  GameConfig::debug_version = false;
  engine::World world;
  world.MakeCurrent();
  EXPECT_EQ(TestUI::Install(world), nullptr);
  EXPECT_EQ(world.Find(TestUI::kObjectName), nullptr);
  // A panel made some other way still acts on nothing.
  auto* stray = world.CreateObject("Stray")->AddComponent<TestUI>();
  stray->SetABValue(2);
  stray->TestKing();
  stray->ClearData();
  // Coins are stored only now, so the second ClearData has something to remove. The two absent
  // keys alone could also be the result of a ClearData that worked; the surviving 5 rules that
  // out.
  Prefs::Instance().SetInt(PrefsKeyDef::COINS_NUM, 5);
  stray->ClearData();
  EXPECT_FALSE(Prefs::Instance().ContainsKey(PrefsKeyDef::ABTestValueKey));
  EXPECT_FALSE(Prefs::Instance().ContainsKey(PrefsKeyDef::STAR_RANK_USER_GROUP));
  EXPECT_EQ(Prefs::Instance().GetInt(PrefsKeyDef::COINS_NUM), 5);
}

}  // namespace
}  // namespace bubble
