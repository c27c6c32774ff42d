/*
 * Runs the user-data controller through first access, default loading, saving and reloading, and
 * checks its fields, the preferences and the calls recorded by the Java bridge. The settings
 * store, sensors helper, bridge and current language are shared static state, so the fixture
 * resets them between tests and gives each test its own world.
 */
#include "ui/UserDataController.h"

#include <gtest/gtest.h>

#include <string>

#include "core/GameDataManager.h"
#include "core/Prefs.h"
#include "core/PrefsKeyDef.h"
#include "engine/SettingsStore.h"
#include "engine/World.h"
#include "services/GameSensorsDataHelper.h"
#include "services/JavaBridge.h"

namespace bubble {
namespace {

class UserDataControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory());
    GameSensorsDataHelper::Reset();
    GameSensorsDataHelper::Init();
    // Cleared after Init, so a call recorded during initialisation cannot count towards the single
    // call the save test expects.
    JavaBridge::Clear();
  }
  void TearDown() override {
    // The language is static: the Chinese set by one test would otherwise change the default name
    // in the next.
    GameDataManager::currentLanguage = Language::English;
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
  GameDataManager::currentLanguage = Language::ChineseSimplified;
  controller.LoadData();
  EXPECT_EQ(controller.userName, "你");
  EXPECT_FALSE(Prefs::Instance().ContainsKey(PrefsKeyDef::ITEM_COLLECT_RANK_USERNAME)) << "the default is not stored";
}

TEST_F(UserDataControllerTest, SavingKeepsTheNameWhenEmptyAndReportsOnlyANewName) {
  UserDataController& controller = UserDataController::Instance();
  controller.LoadData();
  // The first save reports "Ana", the second repeats the name and reports nothing, and the empty
  // name keeps "Ana" while the portrait still goes to 5.
  controller.SaveData("Ana", 3);
  controller.SaveData("Ana", 4);
  controller.SaveData("", 5);
  EXPECT_EQ(controller.userName, "Ana");
  EXPECT_EQ(controller.userIcon, 5);
  ASSERT_EQ(JavaBridge::Calls().size(), 1u);
  EXPECT_EQ(JavaBridge::Calls()[0].args, std::vector<std::string>{"{\"user_name\":\"Ana\"}"});
  // Emptied in memory so that the reload has to bring the name back from the store.
  controller.userName.clear();
  controller.LoadData();
  EXPECT_EQ(controller.userName, "Ana");
  EXPECT_EQ(controller.userIcon, 5);
}

}  // namespace
}  // namespace bubble
