/*
 * Checks how a player's name and portrait number are cleaned, limited, stored and read back, and
 * how the pool of simulated players is read from JSON. LoadData copies the stored values into the
 * controller's fields and replaces bad ones only there, leaving the store as it was. SaveData
 * cleans its input before storing it and reports a name through JavaBridge only if it differs from
 * the current one. Settings, log sink, language and recorded bridge calls are shared by the
 * process, so the tests reset what they touch.
 */
#include "ui/profile/UserDataController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/prefs/JsonSerialization.h"
#include "engine/JsonRecord.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "tests/fixtures/ShippedAssets.h"
#include "ui/profile/UserData.h"

#include "core/common/GameData.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsKeyDef.h"
#include "engine/SettingsStore.h"
#include "engine/Utf8.h"
#include "engine/World.h"
#include "services/analytics/GameSensorsDataHelper.h"
#include "services/JavaBridge.h"

namespace bubble {
namespace {

class UserDataControllerTest : public ::testing::Test {
 protected:
  // The recorded calls must start empty, because tests count them to see how many names were
  // reported.
  void SetUp() override {
    engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory());
    GameSensorsDataHelper::Reset();
    GameSensorsDataHelper::Init();
    JavaBridge::Clear();
  }
  // One test switches the language, which decides the default name, so it is put back here. The
  // new store drops the names and portraits the test saved.
  void TearDown() override {
    GameData::currentLanguage = Language::English;
    GameSensorsDataHelper::Reset();
    JavaBridge::Clear();
    engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory());
  }
  engine::World world;
};

TEST_F(UserDataControllerTest, OneControllerLivesOnItsOwnObjectAcrossScenes) {
  UserDataController& controller = UserDataController::Instance();
  EXPECT_EQ(&UserDataController::Instance(), &controller);
  ASSERT_NE(world.Find("UserDataController"), nullptr);
  // Creating the controller loads nothing: the fields stay empty and 0 until LoadData is called.
  EXPECT_TRUE(controller.userName.empty());
  EXPECT_EQ(controller.userIcon, 0);
  world.RegisterScene("Other", [](engine::World&) {});
  world.LoadSceneNow("Other");
  EXPECT_NE(world.Find("UserDataController"), nullptr);
}

TEST_F(UserDataControllerTest, AFreshInstallShowsTheDefaultNameOfTheLanguageAndPortraitOne) {
  UserDataController& controller = UserDataController::Instance();
  controller.LoadData();
  EXPECT_EQ(controller.userName, "you");
  EXPECT_EQ(controller.userIcon, 1);
  GameData::currentLanguage = Language::ChineseSimplified;
  controller.LoadData();
  EXPECT_EQ(controller.userName, "你");
  // Storing the default would fix it in the first language. Left out of the store, it follows the
  // language at each load, from "you" to "你".
  EXPECT_FALSE(Prefs::Instance().ContainsKey(PrefsKeyDef::ITEM_COLLECT_RANK_USERNAME)) << "the default is not stored";
}

TEST_F(UserDataControllerTest, SavingKeepsTheNameWhenEmptyAndReportsOnlyANewName) {
  UserDataController& controller = UserDataController::Instance();
  controller.LoadData();
  // The first save brings a new name and is reported. The second changes only the portrait, and
  // the third has no name and keeps the old one, so one call is recorded for three saves.
  controller.SaveData("Ana", 3);
  controller.SaveData("Ana", 4);
  controller.SaveData("", 5);
  EXPECT_EQ(controller.userName, "Ana");
  EXPECT_EQ(controller.userIcon, 5);
  ASSERT_EQ(JavaBridge::Calls().size(), 1u);
  EXPECT_EQ(JavaBridge::Calls()[0].args, std::vector<std::string>{"{\"user_name\":\"Ana\"}"});
  // Emptying the field first proves that the next load takes the name from the store.
  controller.userName.clear();
  controller.LoadData();
  EXPECT_EQ(controller.userName, "Ana");
  EXPECT_EQ(controller.userIcon, 5);
}

TEST_F(UserDataControllerTest, StoredValuesOutsideTheProfilesRulesFallBackWithoutRewritingTheStore) {
  std::vector<std::string> warnings;
  // The sink writes to a local list by reference, so it has to be replaced before this function
  // returns.
  engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Warning) warnings.emplace_back(line);
  });
  Prefs& prefs = Prefs::Instance();
  UserDataController& controller = UserDataController::Instance();
  // Valid portraits run from 1 to 12. These values lie just outside both ends and far beyond them.
  for (int stored : {0, -3, 13, 2147483647}) {
    prefs.SetInt(PrefsKeyDef::ITEM_COLLECT_RANK_USERICON, stored);
    controller.LoadData();
    EXPECT_EQ(controller.userIcon, 1) << stored;
    EXPECT_EQ(prefs.GetInt(PrefsKeyDef::ITEM_COLLECT_RANK_USERICON), stored);
  }
  // The text is not converted to a number: the result is the default 1, not 7.
  prefs.SetString(PrefsKeyDef::ITEM_COLLECT_RANK_USERICON, "7");  // a value of the wrong kind
  controller.LoadData();
  EXPECT_EQ(controller.userIcon, 1);
  prefs.SetInt(PrefsKeyDef::ITEM_COLLECT_RANK_USERICON, 12);
  controller.LoadData();
  EXPECT_EQ(controller.userIcon, 12);

  // White space is trimmed, and a name with nothing left after cleaning becomes the default. The
  // 21 letters are cut to 16, which ends at P. The stored text stays as it was in each case.
  const std::vector<std::pair<std::string, std::string>> names = {
      {"  Ana\n", "Ana"}, {"", "you"}, {" \t\r\n", "you"}, {"\xff\xfe", "you"}, {"ABCDEFGHIJKLMNOPQRSTU", "ABCDEFGHIJKLMNOP"}};
  for (const auto& [stored, shown] : names) {
    prefs.SetString(PrefsKeyDef::ITEM_COLLECT_RANK_USERNAME, stored);
    controller.LoadData();
    EXPECT_EQ(controller.userName, shown) << stored;
    EXPECT_EQ(prefs.GetString(PrefsKeyDef::ITEM_COLLECT_RANK_USERNAME), stored);
  }
  prefs.SetInt(PrefsKeyDef::ITEM_COLLECT_RANK_USERNAME, 5);
  controller.LoadData();
  EXPECT_EQ(controller.userName, "you");
  engine::Log::SetSink({});
  EXPECT_FALSE(warnings.empty());
}

TEST(UserDataControllerNames, ANameIsCleanedAndCutByCharactersNotBytes) {
  // Controls are removed, not turned into spaces, so "A\nB\tC" closes up to "ABC". In
  // "ABCDEFGHIJKLMNO P" the space is the 16th character; the cut keeps it, and a trim after the
  // cut leaves 15 letters. The direction marks stand in separate literals because a hex escape
  // would take the "e" of "evil" as one more digit.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Ana", "Ana"},
      {"  Ana Lu  ", "Ana Lu"},
      {"\xE3\x80\x80Mei\xC2\xA0", "Mei"},                                       // ideographic and no-break spaces
      {"A\nB\tC\x7F", "ABC"},                                                     // controls, line breaks included
      {"Jo\xffn\xC3", "Jon"},                                                      // broken bytes
      {"\xE2\x80\xAE" "evil" "\xE2\x81\xA6", "evil"},                          // direction override, isolate
      {"\xE0\xB8\xAA\xE0\xB8\xA1\xE0\xB8\x8A\xE0\xB8\xB2\xE0\xB8\xA2", "สมชาย"},  // Thai, 5 characters, 15 bytes
      {"ABCDEFGHIJKLMNO P", "ABCDEFGHIJKLMNO"},                                   // a cut never ends in a space
      {"   ", ""},
  };
  for (const auto& [input, cleaned] : cases) EXPECT_EQ(UserDataController::CleanName(input), cleaned) << input;

  // Sixteen characters of three bytes each: a byte limit would cut inside the fourth character.
  std::string chinese;
  // Twenty characters make 60 bytes; keeping 16 of them leaves the 48 bytes checked below.
  for (int i = 0; i < 20; ++i) chinese += "泡";
  const std::string kept = UserDataController::CleanName(chinese);
  EXPECT_EQ(engine::Utf8::CodePointCount(kept), 16u);
  EXPECT_EQ(kept.size(), 48u);
}

TEST_F(UserDataControllerTest, SavingCleansTheNameAndRefusesAPortraitThatDoesNotExist) {
  std::vector<std::string> errors;
  engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error) errors.emplace_back(line);
  });
  UserDataController& controller = UserDataController::Instance();
  controller.LoadData();
  controller.SaveData(" Bia\n", 6);
  EXPECT_EQ(controller.userName, "Bia");
  EXPECT_EQ(Prefs::Instance().GetString(PrefsKeyDef::ITEM_COLLECT_RANK_USERNAME), "Bia");
  // The comparison is made after cleaning, so trailing spaces do not count as a new name and no
  // second report goes out.
  controller.SaveData("Bia  ", 6);
  EXPECT_EQ(JavaBridge::Calls().size(), 1u) << "the same name once cleaned is no new name";
  // Name and portrait are judged separately. An empty name is kept out silently, while a portrait
  // number that does not exist is also logged as an error.
  controller.SaveData(" \t ", 0);
  EXPECT_EQ(controller.userName, "Bia") << "a name of spaces keeps the old one";
  EXPECT_EQ(controller.userIcon, 6) << "portrait 0 keeps the current one";
  controller.SaveData("Bia", 99);
  EXPECT_EQ(Prefs::Instance().GetInt(PrefsKeyDef::ITEM_COLLECT_RANK_USERICON), 6);
  std::string longName(40, 'x');
  controller.SaveData(longName, 2);
  // The cut is made before storing, so the store never holds the 40 characters.
  EXPECT_EQ(Prefs::Instance().GetString(PrefsKeyDef::ITEM_COLLECT_RANK_USERNAME), std::string(16, 'x'));
  EXPECT_EQ(controller.userIcon, 2);
  engine::Log::SetSink({});
  EXPECT_EQ(errors, (std::vector<std::string>{"Portrait 0 does not exist; keeping portrait 6",
                                               "Portrait 99 does not exist; keeping portrait 6"}));
}

TEST(UserDataControllerIcons, PortraitSpritesExistForEveryNumberAndStrayNumbersShowTheDefault) {
  EXPECT_EQ(UserDataController::GetIconSpritePath(4), "Textures/RankPlayerIcon/Headportrait_4");
  // Numbers outside the range lead to portrait 1, so a caller can load the path without checking
  // the number first.
  EXPECT_EQ(UserDataController::GetIconSpritePath(0), "Textures/RankPlayerIcon/Headportrait_1");
  EXPECT_EQ(UserDataController::GetIconSpritePath(13), "Textures/RankPlayerIcon/Headportrait_1");
  const std::filesystem::path assets = testing::ShippedAssets();
  for (int icon = 1; icon <= UserDataController::kIconCount; ++icon)
    EXPECT_TRUE(std::filesystem::is_regular_file(assets / (UserDataController::GetIconSpritePath(icon) + ".png"))) << icon;
}

TEST(UserDataRecord, ThePlayerPoolReadsTolerantlyEntryByEntry) {
  // The bad entries below may be logged while reading, so the sink swallows the lines to keep the
  // test output short.
  engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  const auto pool = JsonSerialization<UserData>::FromJson(
      R"({"excel":[{"name":"Ana","icon":2},{"name":5,"icon":"x"},7,{"icon":99999999999},{"name":"Mei","icon":-1,"extra":true}]})")
                        .ToList();
  engine::Log::SetSink({});
  // A bad field falls back alone and a bad entry still takes its place, so the five entries stay
  // five. The 7 is no object and gives an empty record, and 99999999999 does not fit an int and
  // gives 0. The -1 is kept, because reading checks the type and not the portrait range.
  EXPECT_EQ(pool, (std::vector<UserData>{{"Ana", 2}, {"", 0}, {"", 0}, {"", 0}, {"Mei", -1}}));
  EXPECT_EQ(JsonSerialization<UserData>::FromJson(JsonSerialization<UserData>(pool).ToJson()).ToList(), pool);
  EXPECT_EQ(engine::JsonRecord::ToText(UserData{"Ana", 2}), R"({"name":"Ana","icon":2})");
}

TEST(UserDataRecord, EveryShippedSimulatedPlayerHasACleanNameAndAPortrait) {
  engine::Resources& resources = engine::Resources::Shared();
  // The resource root is shared by the process, so it is put back as soon as the pool has been
  // read, before a check can end the test.
  const auto saved = resources.root();
  resources.SetRoot(testing::ShippedAssets());
  const auto pool = JsonSerialization<UserData>::FromJson(resources.LoadTextUncached("Excel2Json/name_AI_game")).ToList();
  resources.SetRoot(saved);
  ASSERT_FALSE(pool.empty());
  for (const UserData& player : pool) {
    // A name that cleaning leaves unchanged has no stray spaces or controls and at most 16
    // characters, so simulated players keep to the same rules as real ones.
    EXPECT_EQ(UserDataController::CleanName(player.name), player.name);
    EXPECT_FALSE(player.name.empty());
    EXPECT_TRUE(UserDataController::IsValidIcon(player.icon)) << player.name << " " << player.icon;
  }
}

}  // namespace
}  // namespace bubble
