// The map layer in the game scene: its pop-ups one at a time on the layer stack with
// "event_on_map_show" last, the version check, the daily reward's first visit, the hub buttons,
// and what the map leaves behind when its scene goes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/common/EventDef.h"
#include "core/common/EventDispatcher.h"
#include "core/common/GameConfig.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsKeyDef.h"
#include "engine/Device.h"
#include "engine/ScrollRect.h"
#include "map/MapLayer.h"
#include "map/MapPartLevelHelper.h"
#include "map/MapScrollRectController.h"
#include "map/MaxLevelEffect.h"
#include "map/homeland/HomelandManager.h"
#include "tests/core/GameSceneFixture.h"
#include "ui/dialogs/RatingDialog.h"
#include "ui/layers/DialogHooks.h"

namespace bubble {
namespace {

class MapLayerTest : public test::GameSceneFixture {
 protected:
  void SetUp() override {
    test::GameSceneFixture::SetUp();
    savedVersion = DialogHooks::Shared().remoteAppVersion;
  }
  void TearDown() override {
    DialogHooks::Shared().remoteAppVersion = savedVersion;
    MapLayer::NeedShowWagmoorBecauseOfRecommenDialog = false;
    test::GameSceneFixture::TearDown();
  }
  void RemoteVersion(std::string version) {
    DialogHooks::Shared().remoteAppVersion = [version] { return version; };
  }
  /// The game scene again: the map shows anew.
  GameMain* ShowMapAgain() {
    world.LoadSceneNow(std::string(GameScenes::kGameScene));
    GameMain* root = GameMain::Instance();
    Idle(root);
    return root;
  }
  std::vector<std::string> Stack(GameMain* root) const {
    std::vector<std::string> names;
    for (LayerMain* layer : root->LayerStack()) names.push_back(layer->name());
    return names;
  }

  std::function<std::string()> savedVersion;
};

TEST_F(MapLayerTest, PopUpsComeOneAtATimeInTheirOrderAndTheMapShowIsPostedLast) {
  GameMain* root = EnterGameScene();
  Idle(root);
  int mapShows = 0;
  EventDispatcher::AddEventListener(EventDef::EVENT_ON_MAP_SHOW, [&mapShows] { ++mapShows; });
  // Due at this show: the returning player's wheel (which this game has no dialog for: it opens
  // nothing and must not hold up the rest) and the update notice.
  MapLayer::NeedShowWagmoorBecauseOfRecommenDialog = true;
  engine::Device::Shared().SetAppVersion("1.0.0");
  RemoteVersion("1.1.0");
  root = ShowMapAgain();
  EXPECT_EQ(Stack(root), (std::vector<std::string>{"Map", "UpdateGameDialog"}));
  EXPECT_EQ(mapShows, 0) << "the map show waits for the pop-ups";

  // A pop-up handed over meanwhile goes before the rest of the queue.
  MapLayer::AddNextDialog([] { RatingDialog::Show(); });
  ASSERT_TRUE(Tap("/Canvas/UpdateGameDialog/Panel/Close"));
  Idle(root);
  EXPECT_EQ(Stack(root), (std::vector<std::string>{"Map", "RatingDialog"}));
  EXPECT_EQ(mapShows, 0);
  ASSERT_TRUE(Tap("/Canvas/RatingDialog/Panel/Exit"));
  Idle(root);
  EXPECT_EQ(Stack(root), (std::vector<std::string>{"Map"}));
  EXPECT_EQ(mapShows, 1) << "posted once the last pop-up has closed";
  EXPECT_FALSE(MapLayer::NeedShowWagmoorBecauseOfRecommenDialog) << "the wheel comes once per entry";

  // A show with nothing due posts at once; a dialog closing later changes nothing.
  root = ShowMapAgain();
  EXPECT_EQ(mapShows, 2);
  EXPECT_EQ(Stack(root), (std::vector<std::string>{"Map"}));
}

TEST_F(MapLayerTest, TheUpdateNoticeComesOnceADayAndTheThanksOnceAfterAnUpdate) {
  GameMain* root = EnterGameScene();
  Idle(root);
  engine::Device::Shared().SetAppVersion("1.1.9");
  struct Case {
    const char* remote;
    const char* installed;
    bool update;
  };
  // Part counts that differ and texts that are no dotted numbers announce nothing.
  const Case cases[] = {{"-1", "1.1.9", false},    {"1.2.0", "1.1.9", true},  {"1.1.9", "1.1.9", false},
                        {"1.2", "1.1.9", false},    {"1.2.0.1", "1.1.9", false}, {"1.x.0", "1.1.9", false},
                        {"9999999999.0.0", "1.1.9", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.remote);
    prefs.SetString(PrefsKeyDef::UPDATE_DIALOG_SHOW_DATE, "");
    prefs.SetString(PrefsKeyDef::LAST_CHECK_VERSION, c.installed);
    engine::Device::Shared().SetAppVersion(c.installed);
    RemoteVersion(c.remote);
    root = ShowMapAgain();
    EXPECT_EQ(Current(root), c.update ? "UpdateGameDialog" : "Map");
    EXPECT_EQ(prefs.GetString(PrefsKeyDef::LAST_CHECK_VERSION), c.installed) << "written at every show";
  }

  // Once a day: the same day again shows nothing, the next day shows it again.
  RemoteVersion("1.2.0");
  root = ShowMapAgain();
  EXPECT_EQ(Current(root), "UpdateGameDialog");
  root = ShowMapAgain();
  EXPECT_EQ(Current(root), "Map");
  clock->Advance(24 * 3600 * 1000);
  root = ShowMapAgain();
  EXPECT_EQ(Current(root), "UpdateGameDialog");

  // Updated to 1.2.0: the first show thanks once, the next does not.
  engine::Device::Shared().SetAppVersion("1.2.0");
  root = ShowMapAgain();
  EXPECT_EQ(Current(root), "UpdateSuccessDialog");
  root = ShowMapAgain();
  EXPECT_EQ(Current(root), "Map");
}

TEST_F(MapLayerTest, TheFirstVisitNeverOpensTheDailyReward) {
  GameMain* root = EnterGameScene();
  Idle(root);
  auto* map = dynamic_cast<MapLayer*>(root->GetLayer("Map"));
  EXPECT_FALSE(prefs.GetBool(PrefsKeyDef::FIRST_PLAY_GAME, true));
  EXPECT_FALSE(map->needShowDailyReward) << "the first show only clears the first-play flag";
  root = ShowMapAgain();
  map = dynamic_cast<MapLayer*>(root->GetLayer("Map"));
  EXPECT_TRUE(map->needShowDailyReward);
  EXPECT_EQ(Current(root), "Map") << "this game has no daily reward dialog yet; the queue goes on";
}

TEST_F(MapLayerTest, TheHubButtons) {
  GameMain* root = EnterGameScene();
  Idle(root);
  EXPECT_EQ(world.Find("/Canvas/Map/Test"), nullptr) << "no test button in a release build";
  for (int order = 1; order <= 40; ++order) PrefsHelper::Instance().UnlockLevel(order);
  root = ShowMapAgain();
  auto* map = dynamic_cast<MapLayer*>(root->GetLayer("Map"));
  engine::ScrollRect* scroll = map->m_MapScrollRectController->mMapScrollRect.get();
  Frames(2);
  const float newest = scroll->verticalNormalizedPosition();
  scroll->SetVerticalNormalizedPosition(0.f);
  ASSERT_TRUE(Tap("/Canvas/Map/Top"));
  Seconds(1.6);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), newest, 1e-3f) << "back to the newest level";

  ASSERT_TRUE(Tap("Setting"));
  Idle(root);
  EXPECT_EQ(Current(root), "SettingDialog");
  ASSERT_TRUE(Tap("/Canvas/SettingDialog/Panel/Exit"));
  Idle(root);
  ASSERT_TRUE(Tap("Evaluate"));
  Idle(root);
  EXPECT_EQ(Current(root), "RatingDialog");
  ASSERT_TRUE(Tap("/Canvas/RatingDialog/Panel/Exit"));
  Idle(root);
  const bool locked = HomelandManager::Instance().IsLocked();
  // Past the first visit's welcome and tutorial.
  Prefs::Instance().SetBool(PrefsKeyDef::HOMELAND_WELCOME, true);
  Prefs::Instance().SetBool(PrefsKeyDef::HOMELAND_GUIDE, true);
  ASSERT_TRUE(Tap("/Canvas/Map/Homeland"));
  Idle(root);
  EXPECT_EQ(Current(root), locked ? "HomelandTipsDialog" : "Homeland") << "the homeland, or what unlocks it";

  GameConfig::debug_version = true;
  ShowMapAgain();
  EXPECT_NE(world.Find("/Canvas/Map/Test"), nullptr);
}

TEST_F(MapLayerTest, NothingOfTheMapOutlivesItsScene) {
  GameMain* root = EnterGameScene();
  Idle(root);
  Seconds(0.3);
  EXPECT_NE(MapPartLevelHelper::Instance(), nullptr);
  EXPECT_NE(MaxLevelEffect::Instance(), nullptr);
  EXPECT_GT(EventDispatcher::ListenerCount(EventDef::EVENT_ON_MAP_SHOW), 31u) << "the layer and its nodes listen";
  MapLayer::AddNextDialog([] {});
  world.LoadSceneNow(std::string(GameScenes::kStartScene));
  Frames(2);
  EXPECT_EQ(MapPartLevelHelper::Instance(), nullptr);
  EXPECT_EQ(MaxLevelEffect::Instance(), nullptr);
  EXPECT_EQ(EventDispatcher::ListenerCount(EventDef::EVENT_ON_MAP_SHOW), 0u);
  EXPECT_FALSE(MapLayer::nextDialog) << "a pop-up of the old scene is not run in the next";
  EventDispatcher::TriggerEvent(EventDef::EVENT_ON_MAP_SHOW);  // reaches nothing that is gone
}

}  // namespace
}  // namespace bubble
