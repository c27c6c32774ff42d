// The game scene's root driven headless: the first layer ("Map", or "Game" for a test start),
// the fresh board of every visit of "Game", the native messages, the back key and its exit
// confirmation, and whole levels played from the map with injected pointer events.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/GameDataManager.h"
#include "app/GameLayer.h"
#include "app/GameMain.h"
#include "app/GameScenes.h"
#include "board/Bubble.h"
#include "board/BubbleMovement.h"
#include "board/GameScoreManager.h"
#include "board/GameView.h"
#include "board/LevelDifficultyHelper.h"
#include "board/LevelFlowHooks.h"
#include "core/common/EventDef.h"
#include "core/common/EventDispatcher.h"
#include "core/common/GameConfig.h"
#include "core/levels/BubbleSuperPower.h"
#include "core/levels/LevelModel.h"
#include "core/levels/LevelUtils.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/resources/BackgroundManager.h"
#include "core/tables/LevelData.h"
#include "core/texts/Language.h"
#include "economy/CoinsController.h"
#include "economy/PayCountHelper.h"
#include "engine/AudioBackend.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Clock.h"
#include "engine/Device.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/ManualClock.h"
#include "engine/NullAudioBackend.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/SettingsStore.h"
#include "engine/Stage.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "launcher/Emitter.h"
#include "economy/RecommendItem.h"
#include "level_flow/CompleteWindow.h"
#include "level_flow/GameInfoDialog.h"
#include "map/MapLayer.h"
#include "map/MapPartLevel.h"
#include "map/MaxLevelEffect.h"
#include "engine/Animator.h"
#include "services/JavaBridge.h"
#include "services/analytics/GameSensorsDataHelper.h"
#include "services/analytics/GameSensorsModel.h"
#include "services/sdk/CompanySDKInterfacesWagmoor.h"
#include "services/sdk/HalvikRecommenDialogInterfaces.h"
#include "services/sdk/NativeSdkStandIn.h"
#include "tests/core/GameSceneFixture.h"
#include "tests/fixtures/LogCapture.h"
#include "ui/dialogs/ExitGameDialog.h"

namespace bubble {
namespace {

using test::kClickFrames;
using test::kFrame;
using test::kStartMillis;
using test::kTablesReadySeconds;
// Turns PickDirection's whole degrees into the radians that std::cos and std::sin take; 90 degrees
// would be straight up.
constexpr double kPi = 3.14159265358979;

// Adds nothing to the fixture; it gives these tests their own suite name and is the base
// PlayedLevel extends with its shooting helpers.
class GameSceneTest : public test::GameSceneFixture {};

// Node names carry level ids that count from 0, so "Level_1" is the second level. Stars for level
// 0 and the unlock of level 1 are stored before the scene is entered, which leaves level 2 as the
// locked one for the tap that must open nothing.
TEST_F(GameSceneTest, TheMapComesFirstAndStartsOnlyUnlockedLevels) {
  PrefsHelper::Instance().SetLevelStarsNum(0, 2, true);
  PrefsHelper::Instance().UnlockLevel(1);
  int mapShows = 0;
  // Registered before the scene is entered, because the map's first show happens during the entry
  // and the count of 1 below would otherwise miss it.
  EventDispatcher::AddEventListener(EventDef::EVENT_ON_MAP_SHOW, [&mapShows] { ++mapShows; });
  GameMain* root = EnterGameScene();
  ASSERT_NE(root, nullptr);
  Idle(root);
  EXPECT_EQ(Current(root), "Map");
  EXPECT_EQ(mapShows, 1);
  // A stored test level would have put "Game" first in the stack, so its absence belongs to the
  // conditions of this case.
  EXPECT_FALSE(engine::SettingsStore::Shared().HasKey(GameLayer::kTestLevelKey));

  ASSERT_NE(world.Find("Level_0"), nullptr);
  ASSERT_TRUE(Tap("Level_2"));
  Idle(root);
  EXPECT_EQ(Current(root), "Map") << "a locked level opens nothing";

  ASSERT_TRUE(Tap("Level_1"));
  Idle(root);
  EXPECT_EQ(Current(root), "GetInGameDialog") << "a node opens its level's pre-level dialog";
  EXPECT_EQ(Board(), nullptr) << "the level waits for its start";
  ASSERT_TRUE(Tap("Start"));
  Idle(root);
  EXPECT_EQ(Current(root), "GameInfoDialog") << "the level's info banner over the game layer";
  EXPECT_EQ(PrefsHelper::Instance().GetCurrentLevelId(), 1);
  ASSERT_NE(Board(), nullptr);
  EXPECT_GE(Board()->lastBusyRow(), 0) << "the level is laid out";
  EXPECT_TRUE(FramesUntil([] { return GameInfoDialog::IsInfoShowFinish(); }, 300)) << "the banner closes itself";
}

// Walks one scripted SDK through four states: gate open with 7.50, SDK switched off, cash paid
// elsewhere, and gate closed. The script is installed before the first scene entry; later states
// change the script or the stored prefs, and those that concern the map's own layout load the
// scene again so that the map is built from the new values.
TEST_F(GameSceneTest, WithTheCashGateOpenTheMapsCornerShowsTheBalanceAndTheCashLevels) {
  NativeSdkStandIn::Script script;
  script.userType = 1;
  script.cash = 7.5;
  NativeSdkStandIn* standIn = NativeSdkStandIn::Install(world, script);
  GameMain* root = EnterGameScene();
  ASSERT_NE(root, nullptr);
  Idle(root);
  // The three lookups run anew at each call, because the scene loads further down replace the
  // map's objects; a pointer kept from the first map would outlive its object.
  const auto slotOf = [this](const char* button) { return world.Find(button)->parent()->name(); };
  const auto part = [this](const char* object, const char* path) { return world.Find(object)->Find(path); };
  const auto balance = [&part] { return part("Under", "Balance")->GetComponent<engine::Text>()->text(); };
  ASSERT_TRUE(Active("Under"));
  EXPECT_EQ(slotOf("Under"), "TipSlot") << "the cash corner takes the catalogue's place";
  EXPECT_EQ(slotOf("Tip"), "UnderSlot");
  EXPECT_EQ(balance(), "$7.50");
  EXPECT_FALSE(part("Under", "Added")->activeInHierarchy()) << "no count-up without cash paid elsewhere";
  EXPECT_TRUE(part("Level_4", "MoneyIcon")->activeInHierarchy()) << "level 5 carries cash";
  EXPECT_FALSE(part("Level_3", "MoneyIcon")->activeInHierarchy());

  // Drops the calls recorded while the scene was entered, so the "openDetail" found below can only
  // come from this tap. The same is done again before the resume message.
  JavaBridge::Clear();
  ASSERT_TRUE(Tap("Under"));
  EXPECT_THAT(JavaBridge::MethodsOf(CompanySDKInterfacesWagmoor::Android::kClass),
              ::testing::Contains("openDetail"));
  JavaBridge::Clear();
  // Code 13 is the resume message, 12 the pause. One such message must reach two bridge classes,
  // which the next two expectations check separately.
  world.SendMessageTo("GameMain", "HandleAppMessage", R"({"what":13,"extra":"1000"})");
  EXPECT_THAT(JavaBridge::MethodsOf(HalvikRecommenDialogInterfaces::kClass), ::testing::ElementsAre("OnGameResume"))
      << "the app's resume reaches the native services";
  // ElementsAre fixes the order and the number of calls: readiness is asked first, then exactly
  // one user-info refresh follows. A second refresh for the same resume would fail here.
  EXPECT_THAT(JavaBridge::MethodsOf(CompanySDKInterfacesWagmoor::Android::kClass),
              ::testing::ElementsAre("isSDKReady", "UpdateUserInfo"));
  // The script is changed while the map is up, and the very next tap has to notice it: readiness
  // is asked at the tap, not remembered from when the map was built.
  standIn->script.cashSdk = NativeSdkStandIn::Script::CashSdk::Off;
  ASSERT_TRUE(Tap("Under"));
  Idle(root);
  EXPECT_EQ(Current(root), "RewardDialog") << "the loading notice while the SDK is not ready";

  // Cash paid elsewhere: the next show counts up from the balance shown last.
  prefs.SetString(PrefsKeyDef::LAST_MAP_SHOW_WAGMOOR_CASH, "5");
  // The flag asks for the count-up and the stored "5" is where it starts: 7.50 in the account less
  // 5 shown last gives the "+2.50" expected below. Both are written before the scene load, because
  // the count-up belongs to the next show of the map.
  prefs.SetBool(PrefsKeyDef::NEED_PLAY_MAP_WAGMOOR_CASH_ANI, true);
  world.LoadSceneNow(std::string(GameScenes::kGameScene));
  root = GameMain::Instance();
  // Two frames instead of Idle catch the count-up while it is still running; waiting longer could
  // find the balance already at its final 7.50.
  Frames(2);
  EXPECT_EQ(part("Under", "Added/Text")->GetComponent<engine::Text>()->text(), "+2.50");
  EXPECT_NE(balance(), "$7.50") << "the count-up starts below the balance";
  Seconds(1.5);
  EXPECT_EQ(balance(), "$7.50");
  // The finished count-up clears its own flag, so the next show of the map does not play the same
  // gain again.
  EXPECT_FALSE(prefs.GetBool(PrefsKeyDef::NEED_PLAY_MAP_WAGMOOR_CASH_ANI));

  standIn->script.userType = -1;
  world.LoadSceneNow(std::string(GameScenes::kGameScene));
  root = GameMain::Instance();
  Idle(root);
  // Closing the gate undoes the whole swap from the start of the test: the cash corner is hidden,
  // "Tip" returns to its own slot and the level nodes lose their money icons.
  EXPECT_FALSE(Active("Under")) << "the gate closed: no cash on the map";
  EXPECT_EQ(slotOf("Tip"), "TipSlot");
  EXPECT_FALSE(part("Level_4", "MoneyIcon")->activeInHierarchy());
}

// Follows the board through a handle while "LoadGame" covers the game layer, then brackets the
// one-second delay: after 0.5 s the layer must still be there, and after a further 0.6 s, 1.1 s in
// all, it must have led back into a game.
TEST_F(GameSceneTest, ThePassThroughLayerLeadsBackIntoAFreshGameAfterASecond) {
  GameMain* root = EnterGameScene();
  ASSERT_NE(root, nullptr);
  Idle(root);
  ASSERT_TRUE(StartLevel("Level_0"));
  Idle(root);
  ASSERT_TRUE(FramesUntil([] { return GameInfoDialog::IsInfoShowFinish(); }, 300));
  Idle(root);
  // A handle turns false once its object is destroyed, which a raw GameView pointer could not
  // tell; the check after the push relies on it.
  engine::Handle<GameView> first(Board());
  ASSERT_TRUE(first);
  root->PushLayer("LoadGame");
  Idle(root);
  EXPECT_EQ(Current(root), "LoadGame");
  EXPECT_FALSE(first) << "the opaque pass-through hides the game layer";
  Seconds(0.5);
  EXPECT_EQ(Current(root), "LoadGame");
  Seconds(0.6);
  Idle(root);
  const std::string top = Current(root);
  // Either name is accepted because the fresh game opens the level's info banner over itself, and
  // the banner may or may not be on top at this moment.
  EXPECT_TRUE(top == "Game" || top == "GameInfoDialog") << top;
  ASSERT_NE(Board(), nullptr);
  EXPECT_GE(Board()->lastBusyRow(), 0);
}

// Plays two visits of the game layer in one scene. The first takes level id 3 from the settings
// store and deletes the key; the second, reached from the map, has to fall back to the player's
// current level on a newly made board.
TEST_F(GameSceneTest, ATestStartPlaysTheStoredLevelIdOnceThenTheCurrentLevel) {
  const int testId = 3;
  engine::SettingsStore::Shared().SetInt(GameLayer::kTestLevelKey, testId);
  GameMain* root = EnterGameScene();
  ASSERT_NE(root, nullptr);
  Frames(1);
  EXPECT_FALSE(engine::SettingsStore::Shared().HasKey(GameLayer::kTestLevelKey)) << "one-shot";
  Idle(root);
  // Looks at the bottom of the stack instead of Current, because the info banner may already lie
  // over the game layer.
  EXPECT_EQ(root->LayerStack().front()->name(), "Game");
  GameView* first = Board();
  ASSERT_NE(first, nullptr);
  // The staged bubbles form a full grid stored row by row, so their number divided by the columns
  // gives the rows: 40 entries in 10 columns would be 4 rows. The cast keeps the division unsigned
  // on both sides.
  const int testRows = LevelUtils::LoadLevel(testId)->Instantiate().stagedBubbles.size() /
                       static_cast<std::size_t>(LevelUtils::LoadLevel(testId)->colCount);
  EXPECT_EQ(first->rowCount(), testRows) << "the stored value is played as a level id";
  // One subscriber for each board: a second one left from an earlier visit would run the win
  // handling twice. The same count is checked on the second board.
  EXPECT_EQ(first->onWin.size(), 1u);

  // Away to the map and back: a fresh board with the current level, one mask callback.
  engine::Handle<GameView> old(first);
  FramesUntil([] { return GameInfoDialog::IsInfoShowFinish(); }, 300);
  Idle(root);
  root->PushLayer("Map");
  Idle(root);
  EXPECT_FALSE(old) << "hiding the game layer destroys its board";
  EXPECT_EQ(Board(), nullptr);
  ASSERT_TRUE(StartLevel("Level_0"));
  Idle(root);
  GameView* second = Board();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->onWin.size(), 1u);
  // Orders count from 1 and level ids from 0, so the first node, "Level_0", is order 1. The
  // expected rows are then worked out from that level's asset as above.
  const int id = GameData::Instance().OrderToLevel(1);
  auto level = LevelUtils::LoadLevel(id);
  EXPECT_EQ(second->rowCount(), static_cast<int>(level->Instantiate().stagedBubbles.size()) / level->colCount);
}

// The key holds text where a number is expected. The level must still start, the key must still
// go, so that the bad value is not met at each start, and one of the logged errors must name the
// key.
TEST_F(GameSceneTest, AStoredTestLevelThatIsNoNumberPlaysTheCurrentLevelAndIsDeleted) {
  engine::SettingsStore::Shared().SetString(GameLayer::kTestLevelKey, "level three");
  // Capturing starts before the scene is entered, since the stored value is read during the entry
  // and its error is logged there.
  test::LogCapture log;
  GameMain* root = EnterGameScene();
  ASSERT_NE(root, nullptr);
  Idle(root);
  EXPECT_FALSE(engine::SettingsStore::Shared().HasKey(GameLayer::kTestLevelKey));
  ASSERT_NE(Board(), nullptr);
  EXPECT_GE(Board()->lastBusyRow(), 0);
  bool named = false;
  for (const std::string& line : log.Texts(engine::LogLevel::Error)) named |= line.find("test_level") != std::string::npos;
  EXPECT_TRUE(named);
}

// There is one counter for the scene, and it moves: its parent is the map, the store or the
// level's corner slot, depending on what is on top. The test follows that parent through two store
// visits, while the coins go 5, then 20, then 220.
TEST_F(GameSceneTest, TheCoinCounterOpensTheStoreOnTheMapAndInALevelAndFollowsTheGrants) {
  PrefsHelper::Instance().AddCoins(5);
  GameMain* root = EnterGameScene();
  ASSERT_NE(root, nullptr);
  Idle(root);
  CoinsController* counter = CoinsController::Instance();
  ASSERT_NE(counter, nullptr) << "the map makes the scene's counter";
  const auto shown = [counter] { return counter->m_CoinsNumText->text(); };
  // Taps the counter by its present screen position and not by name. The point is worked out at
  // each call because the counter changes its parent, and with it its place, between the two uses.
  const auto tapCounter = [&] {
    Frames(1);
    stage.events().TapAt(engine::EventSystem::ScreenPointOf(*counter->gameObject()));
    Frames(kClickFrames);
    Idle(root);
  };
  EXPECT_EQ(counter->gameObject()->parent()->name(), "Map");
  EXPECT_EQ(shown(), "5");

  tapCounter();
  ASSERT_EQ(Current(root), "StoreDialog");
  EXPECT_EQ(counter->gameObject()->parent()->name(), "StoreDialog");
  // Inside the store the counter takes no taps, so it cannot open a second store over the first;
  // leaving the store turns the button on again.
  EXPECT_FALSE(counter->btn->interactable());
  ASSERT_TRUE(TapIn("StoreDialog", "Panel/Items/Item1/1"));
  Idle(root);
  ASSERT_EQ(Current(root), "RewardDialog") << "the coins bought show in the reward dialog";
  ASSERT_TRUE(TapIn("RewardDialog", "Panel/Buttons/btn_ok"));
  Idle(root);
  // 5 coins plus the 15 of the first item. The text changes only through the counter, so this also
  // shows that the counter followed the grant while it sat in the store.
  EXPECT_EQ(shown(), "20");
  ASSERT_TRUE(TapIn("StoreDialog", "Panel/Exit"));
  Idle(root);
  EXPECT_EQ(Current(root), "Map");
  EXPECT_EQ(counter->gameObject()->parent()->name(), "Map");
  EXPECT_TRUE(counter->btn->interactable());

  // In a level the counter waits in its corner and a store visit reports the level.
  ASSERT_TRUE(StartLevel("Level_0"));
  // Waits for "Game" itself on top, because the info banner covers the layer first and closes only
  // after a while; a tap on the counter before that would meet the banner.
  ASSERT_TRUE(FramesUntil([&] { return Current(root) == "Game" && !root->IsBusy(); }, 600));
  EXPECT_EQ(counter->gameObject()->parent()->name(), "CoinsSlot");
  // The store visit reports the level as players count it, one above the id: id 0 is reported as
  // "1".
  EXPECT_EQ(counter->GetEnterLevel(), std::to_string(GameDataManager::Instance().OrderToLevel(1) + 1));
  tapCounter();
  ASSERT_EQ(Current(root), "StoreDialog");
  ASSERT_TRUE(TapIn("StoreDialog", "Panel/Pack1Item/Pack1"));
  Idle(root);
  // The pack has to reach two places: the launcher of the level being played and the stored count
  // read by later levels. The next line checks the stored one. Its coins take the counter from 20
  // to 220.
  EXPECT_EQ(Board()->emitter()->BombCount(), 2) << "the running level's launcher takes the boosters";
  EXPECT_EQ(prefs.GetInt(PrefsKeyDef::BOMB_COUNT, 0), 2);
  EXPECT_EQ(shown(), "220");
  ASSERT_EQ(Current(root), "PackGetDialog");
  ASSERT_TRUE(TapIn("PackGetDialog", "Panel/btn_ok"));
  Idle(root);
  ASSERT_TRUE(TapIn("StoreDialog", "Panel/Exit"));
  Idle(root);
  EXPECT_EQ(Current(root), "Game");
  EXPECT_EQ(counter->gameObject()->parent()->name(), "CoinsSlot");
}

TEST_F(GameSceneTest, TheHomelandsDonutCounterFollowsAnExchange) {
  PrefsHelper::SetMaxUnlockedLevelId(12);
  GameMain* root = EnterGameScene();
  ASSERT_NE(root, nullptr);
  Idle(root);
  // Added with the map already up. The exchange then costs 1 coin for 100 donuts, so the counter
  // must end at "2".
  PrefsHelper::Instance().AddCoins(3);
  // Past the first visit's welcome and tutorial.
  prefs.SetBool(PrefsKeyDef::HOMELAND_WELCOME, true);
  prefs.SetBool(PrefsKeyDef::HOMELAND_GUIDE, true);
  ASSERT_TRUE(Tap("/Canvas/Map/Homeland"));
  Idle(root);
  ASSERT_EQ(Current(root), "Homeland");
  // Read before the exchange, so the expectations hold whatever stock the player starts with.
  const int donuts = PrefsHelper::Instance().GetDonuts();
  ASSERT_TRUE(TapIn("Homeland", "Donuts/Add"));
  Idle(root);
  ASSERT_EQ(Current(root), "DonutsExchangeDialog");
  ASSERT_TRUE(TapIn("DonutsExchangeDialog", "Panel/OK"));
  Idle(root);
  EXPECT_EQ(Current(root), "Homeland");
  EXPECT_EQ(PrefsHelper::Instance().GetDonuts(), donuts + 100);
  // Searched from the Homeland layer down, so that the text checked is the one this layer shows
  // and not another object of the same name elsewhere in the world.
  engine::GameObject* counter = root->GetLayer("Homeland")->gameObject()->Find("Donuts/DonutsSlot/Donuts");
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->Find("Num")->GetComponent<engine::Text>()->text(), std::to_string(donuts + 100));
  EXPECT_EQ(CoinsController::Instance()->m_CoinsNumText->text(), "2");
}

// The coin counter is made by the map, and a test start skips the map, so the store has no counter
// to update. The purchase must then go straight to the stored coins: 0 plus 15.
TEST_F(GameSceneTest, AGameStartedOnTheGameScreenHasNoCounterYetItsStoreStillGrants) {
  engine::SettingsStore::Shared().SetInt(GameLayer::kTestLevelKey, 3);
  GameMain* root = EnterGameScene();
  ASSERT_NE(root, nullptr);
  Idle(root);
  FramesUntil([] { return GameInfoDialog::IsInfoShowFinish(); }, 300);
  Idle(root);
  EXPECT_EQ(CoinsController::Instance(), nullptr);
  root->PushLayer("StoreDialog");
  Idle(root);
  ASSERT_TRUE(TapIn("StoreDialog", "Panel/Items/Item1/1"));
  Idle(root);
  ASSERT_EQ(Current(root), "RewardDialog") << "the coins bought show in the reward dialog";
  ASSERT_TRUE(TapIn("RewardDialog", "Panel/Buttons/btn_ok"));
  Idle(root);
  EXPECT_EQ(PrefsHelper::Instance().GetCoins(), 15);
  ASSERT_TRUE(TapIn("StoreDialog", "Panel/Exit"));
  Idle(root);
  EXPECT_EQ(Current(root), "Game");
}

TEST_F(GameSceneTest, PauseAndResumeMessagesReportWholeSecondsAway) {
  struct Case {
    const char* pause;
    const char* resume;
    float seconds;
  };
  // All cases run on one root, one after the other, so a time left over from the case before would
  // show. If "0" did not replace the earlier pause time of 1000, the third case would give (4500 -
  // 1000) / 1000 = 3 instead of 0.
  const Case cases[] = {
      {"1000", "4500", 3.f},  // 3500 / 1000 on integers
      {"1000", "900", 0.f},   // resumed before it paused
      {"0", "4500", 0.f},     // no pause time
      {"soon", "4500", 0.f},  // unreadable: time 0
      {" 2000 ", "7999", 5.f},
  };
  GameMain* root = EnterGameScene();
  ASSERT_NE(root, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pause) + " -> " + c.resume);
    // The raw literal ends just after the quote that opens "extra"; the time is appended as text
    // and the last piece closes the quote and the object. The times therefore travel as strings,
    // which is why blanks and words can occur in them.
    world.SendMessageTo("GameMain", "HandleAppMessage", std::string(R"({"what":12,"extra":")") + c.pause + "\"}");
    EXPECT_TRUE(root->IsAppPausing());
    world.SendMessageTo("GameMain", "HandleAppMessage", std::string(R"({"what":13,"extra":")") + c.resume + "\"}");
    EXPECT_FALSE(root->IsAppPausing());
    EXPECT_EQ(GameMain::PauseDuration(root->mPauseTime, root->mResumeTime), c.seconds);
  }
  // Unknown codes, an ad update and text that is no message change nothing.
  test::LogCapture log;
  world.SendMessageTo("GameMain", "HandleAppMessage", R"({"what":77,"extra":"1"})");
  world.SendMessageTo("GameMain", "HandleAppMessage", "not json");
  world.SendMessageTo("GameMain", "OnAdUpdate", "1");
  // Three messages and a single error: two of them pass without one. The unchanged pause state
  // shows that none of the three was taken for a pause.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  EXPECT_FALSE(root->IsAppPausing());
}

// The same command is sent twice, first with the debug flag off and then with it on, so the flag
// is the only thing that can explain the difference.
TEST_F(GameSceneTest, TheKeyDeletionCommandActsOnlyInADebugBuild) {
  GameMain* root = EnterGameScene();
  ASSERT_NE(root, nullptr);
  const std::string command = R"({"what":4104,"extra":"delete_key_coins_num"})";
  prefs.SetInt("coins_num", 250);
  world.SendMessageTo("GameMain", "HandleAppMessage", command);
  EXPECT_EQ(prefs.GetInt("coins_num"), 250) << "a release build keeps the player's coins";

  GameConfig::debug_version = true;
  int notified = 0;
  prefs.AddOnValueChangeListener("coins_num", [&notified](const std::string&) { ++notified; });
  // Two near misses that must delete nothing even in a debug build: the right prefix with no key
  // after it, and a full key behind a wrong prefix.
  world.SendMessageTo("GameMain", "HandleAppMessage", R"({"what":4104,"extra":"delete_key_"})");
  world.SendMessageTo("GameMain", "HandleAppMessage", R"({"what":4104,"extra":"remove_key_coins_num"})");
  EXPECT_TRUE(prefs.ContainsKey("coins_num"));
  world.SendMessageTo("GameMain", "HandleAppMessage", command);
  EXPECT_FALSE(prefs.ContainsKey("coins_num"));
  // The key is removed without telling its listeners, so whatever shows the coins is not refreshed
  // by this command.
  EXPECT_EQ(notified, 0) << "no listener runs";
}

TEST_F(GameSceneTest, TheBannerHeightReachesTheStackInInterfaceUnits) {
  GameMain* root = EnterGameScene();
  ASSERT_NE(root, nullptr);
  Frames(1);
  world.SendMessageTo("GameMain", "OnBannerShow", "156");
  EXPECT_EQ(root->BannerHeight(), 156) << "the reference screen has one unit per pixel";
  // An unreadable height is ignored and the last good one stays; taking it for 0 would let the
  // layers slide under a banner that is still on the screen. Only OnBannerHide brings the height
  // back to 0.
  world.SendMessageTo("GameMain", "OnBannerShow", "tall");
  EXPECT_EQ(root->BannerHeight(), 156);
  world.SendMessageTo("GameMain", "OnBannerHide", "");
  EXPECT_EQ(root->BannerHeight(), 0);
}

// The exit confirmation lives beside the layer stack and not on it, so its state is read from
// DidShow and from its panel, and frames are counted out where other tests use Idle. The key is
// pressed with the dialog closed, showing and closed again.
TEST_F(GameSceneTest, TheBackKeyOpensTheExitConfirmationOnlyWhenItIsClosed) {
  GameMain* root = EnterGameScene();
  ASSERT_NE(root, nullptr);
  Idle(root);
  ExitGameDialog* exit = ExitGameDialog::Instance();
  ASSERT_NE(exit, nullptr);
  EXPECT_FALSE(world.Find("/Canvas/ExitGameDialog/Panel")->activeSelf());

  SendBack();
  Frames(2);
  EXPECT_TRUE(exit->DidShow);
  EXPECT_TRUE(world.Find("ExitGameDialog")->Find("Panel")->activeSelf());
  EXPECT_EQ(Current(root), "Map") << "the stack is not told";

  SendBack();  // showing: nothing happens
  Frames(2);
  EXPECT_TRUE(exit->DidShow);

  ASSERT_TRUE(Tap("/Canvas/ExitGameDialog/Panel/No"));
  // DidShow falls only when the closing has finished, some frames after the tap, so it is waited
  // for. Pressing back earlier would find the dialog still showing and do nothing.
  ASSERT_TRUE(FramesUntil([exit] { return !exit->DidShow; }, 120));
  EXPECT_FALSE(world.Find("ExitGameDialog")->Find("Panel")->activeSelf());
  EXPECT_FALSE(engine::Device::Shared().QuitRequested());

  SendBack();
  Frames(2);
  EXPECT_TRUE(exit->DidShow);
  // A condition that is never true makes this a plain wait of 30 frames; its result is of no
  // interest.
  FramesUntil([] { return false; }, 30);  // enter animation over
  // RunFrame returns whether the loop should go on: true while the dialog is open, false once
  // "Yes" has asked the device to quit.
  EXPECT_TRUE(stage.RunFrame(false)) << "the frame loop runs on while the player decides";
  ASSERT_TRUE(Tap("/Canvas/ExitGameDialog/Panel/Yes"));
  EXPECT_TRUE(engine::Device::Shared().QuitRequested());
  EXPECT_FALSE(stage.RunFrame(false)) << "\"Yes\" ends the frame loop";
}

TEST_F(GameSceneTest, ThePassButtonExistsAndActsOnlyInADebugBuild) {
  GameMain* root = EnterGameScene();
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(world.Find("pass"), nullptr) << "a release build has no pass button";

  // The flag is set before the scene is loaded again, so that the game layer is built with it on;
  // the root is then fetched anew because the load has replaced it.
  GameConfig::debug_version = true;
  world.LoadSceneNow(std::string(GameScenes::kGameScene));
  root = GameMain::Instance();
  Idle(root);
  ASSERT_TRUE(StartLevel("Level_0"));
  Idle(root);
  ASSERT_TRUE(FramesUntil([] { return GameInfoDialog::IsInfoShowFinish(); }, 300));
  Idle(root);
  ASSERT_TRUE(Tap("pass"));
  Idle(root);
  EXPECT_EQ(Current(root), "Map");
  // Passing is recorded like a win with the token score 1: level 0 gets its score, level 1 is
  // unlocked and becomes the current level.
  EXPECT_EQ(PrefsHelper::Instance().GetLevelScore(0), 1);
  EXPECT_EQ(PrefsHelper::Instance().GetCurrentLevelId(), 1);
  EXPECT_TRUE(PrefsHelper::Instance().isLevelUnlocked(1));
}

TEST_F(GameSceneTest, ABackgroundTakesTheScreenSizeInPixels) {
  engine::Screen::SetSize(720, 1280);
  engine::GameObject* image = world.CreateObject("Background");
  image->AddComponent<engine::RectTransform>();
  // The RectTransform is added first because the background writes its size into it. No frame runs
  // before the check, so the size has to be set as the component is added.
  image->AddComponent<BackgroundManager>();
  EXPECT_EQ(image->GetComponent<engine::RectTransform>()->sizeDelta(), (engine::Vec2{720.f, 1280.f}));
  // The screen size is shared by the whole process; without this the tests that follow would lay
  // out and tap on a 720 by 1280 screen.
  engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
}

TEST_F(GameSceneTest, ButtonsAndDialogsPlayTheirSoundsThroughTheAudioManager) {
  engine::NullAudioBackend& audio = engine::AudioBackend::UseNull();
  GameMain* root = EnterGameScene();
  ASSERT_NE(root, nullptr);
  Idle(root);
  // Forgets the sounds of the scene's entry, so the counts below belong to the one tap on
  // "Setting" and the dialog it opens.
  audio.ClearRecords();
  ASSERT_TRUE(Tap("Setting"));
  Idle(root);
  EXPECT_EQ(Current(root), "SettingDialog");
  const std::vector<std::string> played = audio.PlayedClips();
  // Returns how often the exact clip was played, not a yes or no; comparing with 1 also catches a
  // sound that is started twice.
  auto playedOnce = [&played](const std::string& clip) { return std::count(played.begin(), played.end(), clip); };
  EXPECT_EQ(playedOnce("Audios/button"), 1) << "the map's button";
  EXPECT_EQ(playedOnce("Audios/windows"), 1) << "the dialog it opened";
  engine::AudioBackend::Shutdown();
}

// Takes one language choice through every place that shows text: the start panel, the map, the
// dialogs, the level's top bar and, after a scene load, the start panel again. It switches twice,
// to German from the map and to Portuguese from inside a level, because in both cases layers lying
// under the dialog have to follow.
TEST_F(GameSceneTest, TheLanguageDialogSwitchesTheTextsOfThePanelTheMapAndTheDialogs) {
  // A missing object or one without a text gives a string naming the path, so a wrong path fails
  // its comparison with a readable message instead of ending the run on a null pointer.
  auto text = [this](const char* path) {
    engine::GameObject* o = world.Find(path);
    const engine::Text* t = o ? o->GetComponent<engine::Text>() : nullptr;
    return t ? t->text() : std::string("(no text at ") + path + ")";
  };
  // Begins at the start scene and not through EnterGameScene, since the login panel's own label is
  // among the texts checked; the tables it draws its words from need time to load first.
  world.LoadSceneNow(std::string(GameScenes::kStartScene));
  Seconds(kTablesReadySeconds);
  EXPECT_EQ(text("/Canvas/LoginPanel/Login/LoginParent/Button1/Label"), "Play");
  ASSERT_TRUE(stage.events().Tap("Button1"));
  Frames(kClickFrames);
  GameMain* root = GameMain::Instance();
  ASSERT_NE(root, nullptr);
  Idle(root);
  EXPECT_EQ(text("/Canvas/Map/BottomBar/Setting/Label"), "Settings");
  EXPECT_EQ(text("/Canvas/Map/Top/Label"), "My level");

  // Map, settings, language: German.
  ASSERT_TRUE(Tap("Setting"));
  Idle(root);
  ASSERT_TRUE(Tap("/Canvas/SettingDialog/Panel/Language"));
  Idle(root);
  ASSERT_EQ(Current(root), "LanguageDialog");
  ASSERT_TRUE(Tap("/Canvas/LanguageDialog/Panel/2"));
  EXPECT_EQ(prefs.GetInt(PrefsKeyDef::GAME_LANGUAGE), static_cast<int>(Language::German));
  EXPECT_EQ(text("/Canvas/Map/Top/Label"), "Mein Level") << "the map's labels follow at once, under the dialogs";
  EXPECT_EQ(text("/Canvas/Map/BottomBar/Setting/Label"), "Einstellungen");
  ASSERT_TRUE(Tap("/Canvas/LanguageDialog/Panel/Exit"));
  Idle(root);
  ASSERT_TRUE(Tap("/Canvas/SettingDialog/Panel/Exit"));
  Idle(root);
  ASSERT_EQ(Current(root), "Map");
  EXPECT_EQ(text("/Canvas/Map/Homeland/Label"), "Zuhause") << "the hub's entries once the dialogs close";

  // Into a level: the pre-level dialog, the banner, the top bar and the leave confirmation.
  ASSERT_TRUE(Tap("Level_0"));
  Idle(root);
  EXPECT_EQ(text("/Canvas/GetInGameDialog/Panel/Title"), "Level 1");
  EXPECT_EQ(text("/Canvas/GetInGameDialog/Panel/StartPos3/Start/Label"), "Spielen");
  ASSERT_TRUE(Tap("Start"));
  Idle(root);
  EXPECT_EQ(text("/Canvas/GameInfoDialog/Body/Target"), "Lass alle Blasen platzen");
  EXPECT_EQ(text("/Canvas/Game/TopBar/MovesLabel"), "Züge");
  ASSERT_TRUE(FramesUntil([] { return GameInfoDialog::IsInfoShowFinish(); }, 300));
  Idle(root);

  // In the level, from the pause dialog: Portuguese.
  ASSERT_TRUE(Tap("PauseButton"));
  Idle(root);
  ASSERT_TRUE(Tap("/Canvas/GameSettingDialog/Panel/Language"));
  Idle(root);
  ASSERT_EQ(Current(root), "LanguageDialog");
  ASSERT_TRUE(Tap("/Canvas/LanguageDialog/Panel/3"));
  EXPECT_EQ(text("/Canvas/Game/TopBar/MovesLabel"), "Jogadas") << "the top bar follows under the dialogs";
  ASSERT_TRUE(Tap("/Canvas/LanguageDialog/Panel/Exit"));
  Idle(root);
  ASSERT_EQ(Current(root), "GameSettingDialog");
  ASSERT_TRUE(Tap("/Canvas/GameSettingDialog/Panel/Home"));
  Idle(root);
  ASSERT_EQ(Current(root), "QuitGameDialog");
  EXPECT_EQ(text("/Canvas/QuitGameDialog/Panel/Description"), "Sair deste nível? Você perderá seu progresso.");
  EXPECT_EQ(text("/Canvas/QuitGameDialog/Panel/Home/Label"), "Sair");

  // The start panel speaks the stored language.
  world.LoadSceneNow(std::string(GameScenes::kStartScene));
  Frames(2);
  EXPECT_EQ(text("/Canvas/LoginPanel/Login/LoginParent/Button1/Label"), "Jogar");
  EXPECT_EQ(text("/Canvas/LoginPanel/Login/LoginParent/Button2/Label"), "Privacidade");
}

TEST_F(GameSceneTest, FiveAbandonedLevelsGiveTheNextLevelTheTablesFailureMovesWhichItThenPlaysWith) {
  // The remote switch of the adjustment is on for this player.
  LevelDifficultyHelper::SetLevelDifficult(true);
  // The failure counters live in static state and may hold failures from an earlier test; counting
  // has to begin at 0 for the loop's expected numbers to fit.
  LevelDifficultyHelper::ResetRunCounters();
  // Puts the shared switch and counters back from a destructor, because a failing ASSERT returns
  // from the test at once and would skip any line written at its end.
  struct SwitchOff {
    ~SwitchOff() {
      LevelDifficultyHelper::SetLevelDifficult(false);
      LevelDifficultyHelper::ResetRunCounters();
    }
  } switchOff;
  GameMain* root = EnterGameScene();
  ASSERT_NE(root, nullptr);
  Idle(root);
  // Asks for the root at each call instead of capturing the local one: the scene is loaded again
  // below, and this same condition is used after it.
  auto playing = [this] {
    GameMain* main = GameMain::Instance();
    return main && Board() && Board()->emitter()->HasControl() && Current(main) == "Game" && !main->IsBusy();
  };
  const std::string nextKey = PrefsHelper::NumberedKey(PrefsKeyDef::LEVEL_MOVES_PREFIX, 1);
  // Each round starts level 0 and leaves it through the pause menu, which counts as one failure.
  // The stored moves for level 1 must be missing in every round but the last, where the counter
  // reaches kFailuresBeforeAdjust.
  for (int left = 1; left <= LevelDifficultyHelper::kFailuresBeforeAdjust; ++left) {
    SCOPED_TRACE(left);
    ASSERT_TRUE(StartLevel("Level_0"));
    ASSERT_TRUE(FramesUntil(playing, 60 * 10));
    ASSERT_TRUE(Tap("PauseButton"));
    Idle(root);
    ASSERT_TRUE(Tap("/Canvas/GameSettingDialog/Panel/Home"));
    Idle(root);
    ASSERT_TRUE(Tap("/Canvas/QuitGameDialog/Panel/Home"));
    Idle(root);
    ASSERT_EQ(Current(root), "Map");
    EXPECT_EQ(LevelDifficultyHelper::FailedCount(), left);
    EXPECT_EQ(engine::SettingsStore::Shared().HasKey(nextKey), left == LevelDifficultyHelper::kFailuresBeforeAdjust);
  }
  // Level 1, the one after the highest unlocked: its asset's moves and its Failure column.
  const std::shared_ptr<const LevelModel> asset = LevelUtils::LoadLevel(1);
  ASSERT_NE(asset, nullptr);
  const int adjusted = asset->moves + LevelData::Instance().Get(1).Failure;
  // Guards the test itself: with 0 in the table's column, the adjusted and the plain moves would
  // be equal and the checks that follow would prove nothing.
  EXPECT_NE(adjusted, asset->moves) << "the shipped table changes the moves";
  EXPECT_EQ(prefs.GetInt(nextKey), adjusted);

  ASSERT_EQ(GameDataManager::Instance().OrderToLevel(2), 1) << "order 1 plays level 1";
  PrefsHelper::Instance().UnlockLevel(1);
  // Ends the chain: the number stored under nextKey is read back when level 1 is started, and the
  // launcher must hold exactly that many moves.
  world.LoadSceneNow(std::string(GameScenes::kGameScene));  // the map shows the unlock
  root = GameMain::Instance();
  Idle(root);
  ASSERT_TRUE(StartLevel("Level_1"));
  ASSERT_TRUE(FramesUntil(playing, 60 * 10));
  EXPECT_EQ(Board()->emitter()->bubbleCount(), adjusted) << "the launcher gets the adjusted moves";
}

// Plays the level of the game layer by touch until it ends: each shot aims where the launcher's
// head bubble joins the largest group of its colour (or, with `toLose`, the smallest).
class PlayedLevel : public GameSceneTest {
 protected:
  /// The cell a shot coming to rest at `point` takes: its own when free, else the nearest free
  /// neighbour (x = column, y = row).
  static std::optional<Vector2Int> RestingCell(const GameView& view, engine::Vec2 point) {
    // LocateBubble gives the column in x and the row in y, while GetBubbleAtCell takes the row
    // first, hence the order of the arguments. If the own cell and all six neighbours are taken or
    // out of range, the result is empty and the direction is passed over.
    const Vector2Int own = view.LocateBubble(point);
    if (!view.GetBubbleAtCell(own.y, own.x)) return own;
    std::optional<Vector2Int> best;
    float bestDistance = 1e9f;
    for (int dir = 0; dir < 6; ++dir) {
      // GetNeighborRC answers the other way round, with the row in x and the column in y. The
      // bounds test below reads it that way, and the swap back to column and row happens where
      // best is assigned.
      const Vector2Int rc = GameView::GetNeighborRC(own.y, own.x, dir);
      // Rows have no upper limit here, because a shot may come to rest below the rows already in
      // use; columns are limited on both sides.
      if (rc.x < 0 || rc.y < 0 || rc.y >= view.colCount() || view.GetBubbleAtCell(rc.x, rc.y)) continue;
      const float d = engine::Vec2::Distance(view.GetCellCenterWorldPosition(rc.x, rc.y), point);
      if (d < bestDistance) {
        bestDistance = d;
        best = Vector2Int{rc.y, rc.x};
      }
    }
    return best;
  }
  /// The bubbles of the colour mask connected to the cell.
  static int Joined(const GameView& view, Vector2Int cell, int mask) {
    // A flood fill from the cell over neighbours that share a colour with the mask. The cell
    // itself is not counted: if it touches two matching bubbles and one of them leads to a third,
    // the result is 3.
    std::set<const Bubble*> seen;
    std::vector<Vector2Int> open{cell};
    while (!open.empty()) {
      const Vector2Int at = open.back();
      open.pop_back();
      for (int dir = 0; dir < 6; ++dir) {
        const Bubble* b = view.FindNeighbor(at.y, at.x, dir);
        // The order of the tests matters. The insert comes last and doubles as the check for a
        // bubble already visited, so bubbles of another colour never enter the set and the loop
        // ends once no new match is found. Masks are compared bit by bit, so a bubble carrying
        // several colours joins each of them.
        if (!b || (b->bubbleModel().colorMask() & mask) == 0 || !seen.insert(b).second) continue;
        const Vector2Int rc = GameView::GetNeighborRC(at.y, at.x, dir);
        open.push_back({rc.y, rc.x});
      }
    }
    return static_cast<int>(seen.size());
  }
  /// The direction the player picks for the head bubble, by the shot's own path prediction.
  std::optional<engine::Vec2> PickDirection(GameView& view, bool toLose) {
    Emitter* emitter = view.emitter();
    Bubble* head = emitter->firstBubble();
    const auto* movement = head ? head->gameObject()->GetComponent<BubbleMovement>() : nullptr;
    if (!movement) return std::nullopt;
    const int mask = head->bubbleModel().colorMask();
    std::optional<engine::Vec2> best;
    int bestScore = 0;
    // Tries 76 directions, 15 to 165 degrees in steps of 2. Starting from an odd number, the sweep
    // passes 89 and 91 but not 90, so an exactly vertical shot is not among them.
    for (int degrees = 15; degrees <= 165; degrees += 2) {
      const double a = degrees * kPi / 180.0;
      const engine::Vec2 dir{static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a))};
      // Scaled to the shooting velocity so that the prediction starts from the speed of a real
      // shot; its last point is where the bubble comes to rest.
      const std::vector<engine::Vec2> path = movement->PredictPath(dir * BubbleMovement::SHOOTING_VELOCITY);
      if (path.empty()) continue;
      const std::optional<Vector2Int> cell = RestingCell(view, path.back());
      if (!cell) continue;
      const int joined = Joined(view, *cell, mask);
      // Negating the count lets one comparison serve both aims: for groups of 0, 2 and 5 the
      // winner takes 5, while the loser sees 0, -2 and -5 and takes 0.
      const int score = toLose ? -joined : joined;
      // The test for an empty best is needed when losing: a first score of -3 is below the initial
      // 0 and would never be taken. The strict comparison keeps the earliest angle among equals,
      // so the same board gives the same shot.
      if (!best || score > bestScore) {
        best = dir;
        bestScore = score;
      }
    }
    return best;
  }

  /// Presses on the board along the direction, beside the launcher's buttons (a press on them
  /// never shoots), drags a little further along it and lets go.
  void ShootByTouch(const GameView& view, engine::Vec2 dir) {
    const engine::Camera* camera = engine::Camera::main();
    const engine::Vec2 origin = view.emitter()->BowPosition();
    auto clear = [this, camera, origin, dir](float along) {
      return engine::EventSystem::RaycastAll(world, camera->WorldToScreenPoint(origin + dir * along)).empty();
    };
    // Moves outwards from 3 units in steps of 0.25 until the press point and the release point one
    // unit further are both free of interface elements. If no such pair turns up, it stops at 12
    // and presses there.
    float along = 3.f;
    while (along < 12.f && !(clear(along) && clear(along + 1.f))) along += 0.25f;
    const engine::Vec2 press = camera->WorldToScreenPoint(origin + dir * along);
    const engine::Vec2 release = camera->WorldToScreenPoint(origin + dir * (along + 1.f));
    // Press, move and release are given a frame each, so that the launcher sees a press, then
    // aiming, then the release that fires; the two frames at the end let the shot leave.
    engine::Input::InjectPointerDown(press);
    Frames(1);
    engine::Input::InjectPointerMove(release);
    Frames(1);
    engine::Input::InjectPointerUp(release);
    Frames(2);
  }

  /// Shoots until the level's result dialog shows; returns its name (empty: no end in time).
  std::string PlayToTheEnd(GameMain* root, bool toLose) {
    for (int shot = 0; shot < 200; ++shot) {
      // Between shots there are two ways on: a result dialog, or a launcher ready to shoot with
      // the game layer on top and no transition running. Waiting for either one keeps the loop
      // from shooting into a closing level; 1200 frames without one of them count as a failure.
      const bool ready = FramesUntil(
          [root, this] {
            GameView* view = Board();
            const std::string top = Current(root);
            return top == "CompleteWindow" || top == "BubbleBuyDialog" || top == "WinningStopDialog" ||
                   (view && view->emitter()->IsReady() && !root->IsBusy() &&
                    top == "Game");
          },
          60 * 20);
      if (!ready) return {};
      const std::string top = Current(root);
      if (top != "Game") return top;
      GameView* view = Board();
      std::optional<engine::Vec2> dir = PickDirection(*view, toLose);
      if (!dir) return {};
      const int moves = view->emitter()->bubbleCount();
      ShootByTouch(*view, *dir);
      // An EXPECT and not an ASSERT, because GoogleTest's fatal assertions can only be used in
      // functions that return void. A shot swallowed by the interface or fired twice shows here,
      // at the shot that went wrong.
      EXPECT_EQ(view->emitter()->bubbleCount(), moves - 1) << "the release fired one shot";
    }
    return {};
  }
};

// Plays level 0 by touch to its win, then checks the result in three places: the stored progress,
// the win screen's display, and the map, where the avatar walks on to the next level.
TEST_F(PlayedLevel, AWonLevelIsRecordedAndLeadsBackToTheMapAtTheNextLevel) {
  GameMain* root = EnterGameScene();
  ASSERT_NE(root, nullptr);
  Idle(root);
  ASSERT_TRUE(StartLevel("Level_0"));
  ASSERT_EQ(PlayToTheEnd(root, false), "CompleteWindow");
  auto* window = dynamic_cast<CompleteWindow*>(root->GetCurrentLayer());
  ASSERT_NE(window, nullptr);
  const int score = window->levelScore();
  EXPECT_GT(score, 0);
  ASSERT_TRUE(window->recommendItem);
  EXPECT_TRUE(window->recommendItem->gameObject()->activeSelf()) << "the paid offer shows on every win screen";
  EXPECT_EQ(PrefsHelper::Instance().GetLevelScore(0), score);
  const int stars = PrefsHelper::Instance().GetLevelStarsNum(0);
  EXPECT_GE(stars, 1);
  EXPECT_TRUE(PrefsHelper::Instance().isLevelUnlocked(1));

  // The score and stars are animated, so the texts are read only after 180 frames; earlier the
  // number would still be on its way up.
  Frames(60 * 3);
  // The body animation has counted the score up and shown the stars won.
  EXPECT_EQ(world.Find("/Canvas/CompleteWindow/Panel/Body/ScoreNumber")->GetComponent<engine::Text>()->text(),
            std::to_string(score));
  // Stars fill from the left: with 2 won, Star0 and Star1 are active and Star2 is not.
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(world.Find("/Canvas/CompleteWindow/Panel/Body/Stars/Star" + std::to_string(i))->activeSelf(), i < stars);
  ASSERT_TRUE(Tap("/Canvas/CompleteWindow/Panel/Next"));
  Idle(root);
  EXPECT_EQ(Current(root), "Map");
  EXPECT_EQ(Board(), nullptr);

  // The newest level was won: the avatar walks on from level 1 to level 2 while the walk's cover
  // keeps taps off the map, and the new level's pre-level dialog opens when the walk ends.
  MaxLevelEffect* avatar = MaxLevelEffect::Instance();
  ASSERT_NE(avatar, nullptr);
  EXPECT_EQ(avatar->userAnimator->currentStateName(), "Avatar_Guidelines_1");
  EXPECT_TRUE(Active("/Canvas/Map/WalkMask"));
  ASSERT_TRUE(FramesUntil([this, root] { return Current(root) == "GetInGameDialog"; }, 120));
  EXPECT_FALSE(Active("/Canvas/Map/WalkMask"));
  EXPECT_EQ(PrefsHelper::Instance().GetCurrentLevelId(), 1) << "the walk made the next level current";
  // The walk uses up its request, so the next show of the map does not send the avatar off again.
  EXPECT_FALSE(GameData::Instance().needMoveUser);
  ASSERT_TRUE(avatar->currentLevel);
  EXPECT_EQ(avatar->currentLevel->m_LevelId(), 1);
  EXPECT_TRUE(avatar->currentLevel->locationEffect->activeInHierarchy()) << "the new level takes the highlight";
}

// Plays for the smallest groups until the moves run out. The offer comes as one of two dialogs,
// and since both have an "Exit" at the same place in their panel, the rest of the test builds its
// paths from the name PlayToTheEnd returned.
TEST_F(PlayedLevel, ALostLevelOffersTheContinueAndGivingUpLeadsThroughTheFailureScreenToTheMap) {
  GameMain* root = EnterGameScene();
  ASSERT_NE(root, nullptr);
  Idle(root);
  ASSERT_TRUE(StartLevel("Level_0"));
  const std::string end = PlayToTheEnd(root, true);
  ASSERT_TRUE(end == "BubbleBuyDialog" || end == "WinningStopDialog") << end;
  EXPECT_EQ(PrefsHelper::Instance().GetLevelScore(0), 0) << "nothing is recorded for a loss";

  Idle(root);
  ASSERT_TRUE(Tap(("/Canvas/" + end + "/Panel/Exit").c_str()));
  Idle(root);
  ASSERT_EQ(Current(root), "FailedDialog") << "declining the offer shows the failure screen";
  ASSERT_TRUE(Tap("/Canvas/FailedDialog/Panel/Exit"));
  Idle(root);
  EXPECT_EQ(Current(root), "Map");
  EXPECT_FALSE(PrefsHelper::Instance().isLevelUnlocked(1));
}

TEST_F(PlayedLevel, ABlackHoleShotGrowsToTheHubsSkillGrade) {
  // Stored before the scene is entered, because the grade is read on the way in; the ASSERT after
  // the entry makes sure it arrived before anything is played.
  prefs.SetInt(PrefsHelper::NumberedKey(PrefsKeyDef::SKILL_BUBBLE_GRADE_PREFIX, 2), 2);  // the black hole's
  GameMain* root = EnterGameScene();
  ASSERT_NE(root, nullptr);
  ASSERT_EQ(GameDataManager::Instance().GetSkillBubbleGrade(2), 2) << "the hub read the stored grade";
  Idle(root);
  ASSERT_TRUE(StartLevel("Level_0"));
  auto playing = [root, this] {
    return Board() && Board()->emitter()->HasControl() && Current(root) == "Game" && !root->IsBusy();
  };
  ASSERT_TRUE(FramesUntil(playing, 60 * 10));
  // The launcher refills its emptied queue with a black-hole skill bubble at its head.
  Emitter* emitter = Board()->emitter();
  // Walks over a copy of the queue, because destroying the bubbles can change the launcher's own
  // list during the loop. Entries that are already gone are skipped.
  for (const engine::Handle<Bubble>& queued : std::vector(emitter->bubbleList()))
    if (queued) world.DestroyImmediate(queued->gameObject());
  emitter->PushUpBubble(emitter->colorRange, true, false, SuperPower::BlackHole);
  engine::Handle<Bubble> shot(emitter->firstBubble());
  ASSERT_TRUE(shot && shot->superPower() == SuperPower::BlackHole);
  ASSERT_TRUE(FramesUntil([emitter] { return emitter->IsReady(); }, 60)) << "the refill's supply ends";
  ShootByTouch(*Board(), {0.f, 1.f});
  float largest = 0.f;
  // The growth lasts only part of the shot, so the scale is sampled each frame and the largest
  // value kept. The loop ends early when the handle turns false, that is when the bubble has been
  // destroyed.
  for (int f = 0; f < 70 && shot; ++f) {
    if (engine::GameObject* render = shot->renderObject()) largest = std::max(largest, render->localScale().x);
    Frames(1);
  }
  // The table is indexed from 0 and grades from 1, so grade 2 reads entry 1.
  EXPECT_NEAR(largest, BubbleMovement::blackHoleScale[1].x, 0.02f) << "grade 2: one and a half times its size";
  EXPECT_TRUE(FramesUntil(playing, 60 * 10)) << "the black hole ends its shot and play goes on";
}

// Takes the same offer twice: a video closed early must leave the launcher at 0 moves and the
// dialog open, and only one watched through may add the moves.
TEST_F(PlayedLevel, TheContinueOfferGivesFiveMovesForAVideoWatchedToItsEnd) {
  GameMain* root = EnterGameScene();
  ASSERT_NE(root, nullptr);
  Idle(root);
  ASSERT_TRUE(StartLevel("Level_0"));
  EXPECT_TRUE(FramesUntil([this] { return Active("AdvertBanner"); }, 10)) << "the banner shows during play";
  const std::string end = PlayToTheEnd(root, true);
  ASSERT_TRUE(end == "BubbleBuyDialog" || end == "WinningStopDialog") << end;
  Idle(root);
  const std::string video = "/Canvas/" + end + "/Panel/Video";
  ASSERT_TRUE(Active(video.c_str()));

  // Closed before its end: no moves, the offer stays.
  ASSERT_TRUE(Tap(video.c_str()));
  ASSERT_TRUE(Active("AdvertPanel"));
  ASSERT_TRUE(Tap("AdvertClose"));
  Seconds(1.0);
  EXPECT_EQ(Current(root), end);
  EXPECT_EQ(Board()->emitter()->bubbleCount(), 0);

  // Watched to its end once the next video has loaded: five more moves, and play goes on.
  Seconds(3.0);
  ASSERT_TRUE(Tap(video.c_str()));
  ASSERT_TRUE(Active("AdvertPanel"));
  // Lets the video run through before the close button is tapped; the difference from the first
  // try is this time alone.
  Seconds(15.0);
  ASSERT_TRUE(Tap("AdvertClose"));
  Seconds(1.0);
  Idle(root);
  EXPECT_EQ(Current(root), "Game");
  EXPECT_EQ(Board()->emitter()->bubbleCount(), Emitter::kContinueMoves);

  ASSERT_TRUE(Tap("PauseButton"));
  Idle(root);
  ASSERT_TRUE(Tap("/Canvas/GameSettingDialog/Panel/Home"));
  Idle(root);
  ASSERT_TRUE(Tap("/Canvas/QuitGameDialog/Panel/Home"));
  Idle(root);
  EXPECT_EQ(Current(root), "Map");
  EXPECT_FALSE(Active("AdvertBanner")) << "the map hides the banner";
}

// Starts the continue without coins, so the first tap on "Buy" leads to the store and the second,
// with 50 coins, pays. The one coin counter travels along: offer, store, offer, and at last the
// level's corner.
TEST_F(PlayedLevel, AContinueOfferShortOfCoinsSendsThePlayerToTheStoreAndBackToBuy) {
  GameMain* root = EnterGameScene();
  ASSERT_NE(root, nullptr);
  Idle(root);
  ASSERT_TRUE(StartLevel("Level_0"));
  const std::string end = PlayToTheEnd(root, true);
  ASSERT_TRUE(end == "BubbleBuyDialog" || end == "WinningStopDialog") << end;
  Idle(root);
  CoinsController* counter = CoinsController::Instance();
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->gameObject()->parent()->name(), end) << "the offer shows the coins";
  EXPECT_EQ(counter->GetEnterType(), static_cast<int>(CoinsController::EnterType::Revival));

  const std::string buy = "/Canvas/" + end + "/Panel/Buy";
  ASSERT_TRUE(Tap(buy.c_str()));
  Idle(root);
  ASSERT_EQ(Current(root), "StoreDialog") << "no coins for the continue";
  // The recorded entrance depends on which of the two offers the level ended with, so the expected
  // text is chosen by the same name.
  EXPECT_EQ(PayCountHelper::GetShopEntrance(), end == "WinningStopDialog" ? "失败弹框购买" : "购买+5复活金币不足");
  ASSERT_TRUE(TapIn("StoreDialog", "Panel/Items/Item2/2"));
  Idle(root);
  ASSERT_EQ(Current(root), "RewardDialog") << "the coins bought show in the reward dialog";
  ASSERT_TRUE(TapIn("RewardDialog", "Panel/Buttons/btn_ok"));
  Idle(root);
  ASSERT_TRUE(TapIn("StoreDialog", "Panel/Exit"));
  Idle(root);
  ASSERT_EQ(Current(root), end);
  EXPECT_EQ(counter->gameObject()->parent()->name(), end);
  EXPECT_EQ(counter->m_CoinsNumText->text(), "50");

  ASSERT_TRUE(Tap(buy.c_str()));
  Idle(root);
  EXPECT_EQ(Current(root), "Game");
  EXPECT_EQ(Board()->emitter()->bubbleCount(), Emitter::kContinueMoves);
  // The price comes off the 50 coins just bought, and the counter shows the rest once play goes
  // on.
  EXPECT_EQ(counter->m_CoinsNumText->text(), std::to_string(50 - Emitter::kContinuePrice));
  EXPECT_EQ(counter->gameObject()->parent()->name(), "CoinsSlot");
}

TEST_F(PlayedLevel, TouchesOnTheInterfaceNeverShoot) {
  GameMain* root = EnterGameScene();
  ASSERT_NE(root, nullptr);
  Idle(root);
  ASSERT_TRUE(StartLevel("Level_0"));
  ASSERT_TRUE(FramesUntil(
      [root, this] { return Board() && Board()->emitter()->HasControl() && Current(root) == "Game" && !root->IsBusy(); },
      60 * 10));
  Emitter* emitter = Board()->emitter();
  const int moves = emitter->bubbleCount();
  // Press on the pause button and let go over the board.
  const engine::Vec2 pause = engine::EventSystem::ScreenPointOf(*world.Find("PauseButton"));
  const engine::Vec2 board = engine::Camera::main()->WorldToScreenPoint(emitter->gameObject()->position() + engine::Vec2{0.f, 5.f});
  // A touch belongs to whatever it started on: pressed on the button and released over the board,
  // it must neither aim nor fire. The unchanged number of moves is the proof.
  engine::Input::InjectPointerDown(pause);
  Frames(1);
  engine::Input::InjectPointerMove(board);
  Frames(1);
  engine::Input::InjectPointerUp(board);
  Frames(3);
  EXPECT_EQ(emitter->bubbleCount(), moves);

  ASSERT_TRUE(Tap("PauseButton"));
  Idle(root);
  EXPECT_EQ(Current(root), "GameSettingDialog");
  // Beside the dialog's panel, over the board.
  const engine::Vec2 aside = engine::Camera::main()->WorldToScreenPoint(emitter->gameObject()->position() + engine::Vec2{-4.f, 9.f});
  // This press does lie over the board, to the left of the panel, but the pause dialog is open. It
  // tests the paused state, where the first touch tested the starting point.
  engine::Input::InjectPointerDown(aside);
  engine::Input::InjectPointerUp(aside);
  Frames(kClickFrames);
  EXPECT_EQ(emitter->bubbleCount(), moves) << "the paused level takes no shot";
  ASSERT_TRUE(Tap("/Canvas/GameSettingDialog/Panel/Resume"));
  Idle(root);
  EXPECT_EQ(Current(root), "Game");
  EXPECT_TRUE(emitter->HasControl()) << "play goes on";
}

// Fires one shot so that a restart has something to undo, then takes both ways out of the pause
// dialog, each through its own confirmation.
TEST_F(PlayedLevel, ThePauseDialogRestartsTheLevelOrLeavesItForTheMap) {
  GameMain* root = EnterGameScene();
  ASSERT_NE(root, nullptr);
  Idle(root);
  ASSERT_TRUE(StartLevel("Level_0"));
  auto playing = [root, this] {
    return Board() && Board()->emitter()->HasControl() && Current(root) == "Game" && !root->IsBusy();
  };
  ASSERT_TRUE(FramesUntil(playing, 60 * 10));
  GameView* board = Board();
  const int moves = board->emitter()->bubbleCount();
  ShootByTouch(*board, {0.f, 1.f});
  ASSERT_TRUE(FramesUntil(playing, 60 * 10));
  ASSERT_EQ(board->emitter()->bubbleCount(), moves - 1);

  ASSERT_TRUE(Tap("PauseButton"));
  Idle(root);
  ASSERT_TRUE(Tap("/Canvas/GameSettingDialog/Panel/Restart"));
  Idle(root);
  EXPECT_EQ(Current(root), "RestartGameDialog");
  ASSERT_TRUE(Tap("/Canvas/RestartGameDialog/Panel/Restart"));
  ASSERT_TRUE(FramesUntil(playing, 60 * 10));
  // A restart keeps the GameView and only lays the level out again, unlike a new visit of the game
  // layer, which makes a new board. The pointer taken before the restart therefore stays valid for
  // the next line.
  EXPECT_EQ(Board(), board) << "played again on the same board";
  EXPECT_EQ(board->emitter()->bubbleCount(), moves) << "with the level's moves again";

  ASSERT_TRUE(Tap("PauseButton"));
  Idle(root);
  ASSERT_TRUE(Tap("/Canvas/GameSettingDialog/Panel/Home"));
  Idle(root);
  EXPECT_EQ(Current(root), "QuitGameDialog");
  ASSERT_TRUE(Tap("/Canvas/QuitGameDialog/Panel/Home"));
  Idle(root);
  EXPECT_EQ(Current(root), "Map");
  EXPECT_EQ(Board(), nullptr);
}

// What a played level hands to analytics, as the game wires it: its start with the level
// context, its replay and its abandonment from the pause menu, each with its result event.
TEST_F(PlayedLevel, APlayedLevelReportsItsStartItsReplayAndItsQuit) {
  GameMain* root = EnterGameScene();
  ASSERT_NE(root, nullptr);
  Idle(root);
  // Cleared once the map is idle, so the exact list below begins with the start of the level and
  // holds nothing from the scene's entry.
  JavaBridge::Clear();
  ASSERT_TRUE(StartLevel("Level_0"));
  auto playing = [root, this] {
    return Board() && Board()->emitter()->HasControl() && Current(root) == "Game" && !root->IsBusy();
  };
  ASSERT_TRUE(FramesUntil(playing, 60 * 10));
  const int moves = Board()->emitter()->bubbleCount();
  ShootByTouch(*Board(), {0.f, 1.f});
  ASSERT_TRUE(FramesUntil(playing, 60 * 10));
  ASSERT_TRUE(Tap("PauseButton"));
  Idle(root);
  ASSERT_TRUE(Tap("/Canvas/GameSettingDialog/Panel/Restart"));
  Idle(root);
  ASSERT_TRUE(Tap("/Canvas/RestartGameDialog/Panel/Restart"));
  ASSERT_TRUE(FramesUntil(playing, 60 * 10));
  ASSERT_TRUE(Tap("PauseButton"));
  Idle(root);
  ASSERT_TRUE(Tap("/Canvas/GameSettingDialog/Panel/Home"));
  Idle(root);
  ASSERT_TRUE(Tap("/Canvas/QuitGameDialog/Panel/Home"));
  Idle(root);
  ASSERT_EQ(Current(root), "Map");

  // The level reports, each as "method|arguments", the level time cut off the result events.
  std::vector<std::string> reports;
  for (const JavaBridge::Call& call : JavaBridge::Calls()) {
    // Of the statistics uploads, all but "bubble_game_begin" are kept; the event name is the
    // second argument. Calls of other methods than the three listed drop out on the next line.
    const bool levelStat = call.method == "upload103Statistics" && call.args.at(1) != "bubble_game_begin";
    if (call.method != "track" && call.method != "logEvent" && !levelStat) continue;
    if (call.method == "track" && call.args.at(0).starts_with("bubble_ad_")) continue;  // the banner's own report
    std::string line = call.method;
    for (const std::string& arg : call.args) line += "|" + arg;
    // The elapsed time differs from run to run and cannot be compared, so the line is cut from
    // that field to its end. This is why the expected result events have no closing brace.
    if (const auto time = line.find(",\"game_time\":"); time != std::string::npos) line.erase(time);
    reports.push_back(line);
  }
  // The start of every level event's arguments, left open so that each expected line can add its
  // own fields or just the brace. For level id 0, begin_level is 1 and begin_level_number is 0.
  const std::string context = "{\"begin_event\":\"-1\",\"begin_level\":1,\"begin_level_number\":0";
  // The replay reports the moves left after the one shot, the quit those of the level played again.
  auto result = [](int movesLeft) {
    // For a level of 30 moves, the replay's result would report 29 and the quit's 30, since the
    // level played again was left without a shot. The other fields are the same in both events.
    return ",\"game_exhaust\":" + std::to_string(movesLeft) +
           ",\"dollar_get\":0,\"game_stars\":0,\"game_replay_way\":\"菜单界面重开\","
           "\"prop_receive_type\":\"空\",\"prop_receive_number\":0,\"game_step\":1";
  };
  const std::string noCoinBubble = "track|bubble_bonus_appear|" + context +
                                   ",\"bonus_appear_result\":false,\"bonus_appear_fail\":\"没解锁\",\"bonus_type\":0}";
  using ::testing::ElementsAre;
  // ElementsAre compares the whole sequence, so a report that is added, missing or moved fails the
  // test. The start reports come twice, once for each time the level was begun, and differ only in
  // level_count, 0 and then 1.
  EXPECT_THAT(reports,
              ElementsAre("upload103Statistics|2071|bubble_game_open||1|$,0", "track|bubble_game|" + context + "}",
                          // No coin bubble: the free-coin offer is not unlocked yet.
                          "upload103Statistics|2071|bubble_bonus_disappear|1|1|", noCoinBubble,
                          "logEvent|level_start|{\"level_id\":0,\"level_count\":0}",
                          // Leaving or restarting a level ends the winning streak, reported even
                          // without one.
                          "upload103Statistics|2071|bubble_blessing_fail|0|1|",
                          "upload103Statistics|2071|bubble_game_replay|1|1|",
                          "track|bubble_game_result|" + context + ",\"game_result\":\"重开\"" + result(moves - 1),
                          "upload103Statistics|2071|bubble_game_open||1|$,0", "track|bubble_game|" + context + "}",
                          "upload103Statistics|2071|bubble_bonus_disappear|1|1|", noCoinBubble,
                          "logEvent|level_start|{\"level_id\":0,\"level_count\":1}",
                          "upload103Statistics|2071|bubble_blessing_fail|0|1|",
                          "upload103Statistics|2071|bubble_game_quit||1|1",
                          "track|bubble_game_quit|{\"quit_page\":\"从暂停界面退出\"}",
                          "logEvent|level_end|{\"level_id\":0,\"level_result\":2}",
                          "track|bubble_game_result|" + context + ",\"game_result\":\"失败\"" + result(moves)));
  // -1 stands for no level; without the reset, events sent from the map would still carry the
  // level just left.
  const GameSensorsModel& model = GameSensorsModel::Instance();
  EXPECT_EQ(model.begin_level, -1) << "the map clears the level context";
  EXPECT_EQ(model.begin_level_number, -1);
}

}  // namespace
}  // namespace bubble
