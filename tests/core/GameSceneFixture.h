#pragma once
// The game scene's root driven headless, as a player reaches it: the start scene, the tables, the
// play button. A fresh store, a manual game clock, English, a seeded generator and reset hooks
// for each test; taps go through the event path and wait out the click animation.

#include <gtest/gtest.h>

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
#include "board/LevelFlowHooks.h"
#include "core/common/EventDef.h"
#include "core/common/EventDispatcher.h"
#include "core/common/GameConfig.h"
#include "core/levels/LevelModel.h"
#include "core/levels/LevelUtils.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/resources/BackgroundManager.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Clock.h"
#include "engine/Device.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/ManualClock.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/SettingsStore.h"
#include "engine/Stage.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "launcher/Emitter.h"
#include "level_flow/CompleteWindow.h"
#include "level_flow/GameInfoDialog.h"
#include "map/MapLayer.h"
#include "services/JavaBridge.h"
#include "services/analytics/GameSensorsDataHelper.h"
#include "tests/fixtures/DailyRewardTaken.h"
#include "tests/fixtures/FrameTime.h"
#include "tests/fixtures/LiveEvents.h"
#include "tests/fixtures/LogCapture.h"
#include "ui/dialogs/ExitGameDialog.h"

namespace bubble::test {

inline constexpr std::int64_t kStartMillis = 1710072000000;  // 2024-03-10 12:00:00 UTC
inline constexpr double kTablesReadySeconds = 4.2;
inline constexpr int kClickFrames = 30;

class GameSceneFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory());
    ResetLiveEvents();
    auto owned = std::make_unique<engine::ManualClock>(kStartMillis);
    clock = owned.get();
    engine::Clock::Install(std::move(owned));
    engine::Device::Install(std::make_unique<engine::Device>());
    engine::Device::Shared().SetSystemLanguage("en");
    engine::Input::Reset();
    engine::Random::Shared().Seed(7);
    Prefs::Instance().ResetListeners();
    LevelFlowHooks::Reset();
    EventDispatcher::Reset();
    JavaBridge::Clear();
    GameSensorsDataHelper::Reset();
    GameConfig::debug_version = false;
    GameScenes::Register(world);
    TakeTodaysDailyReward();
  }
  void TearDown() override {
    GameConfig::debug_version = false;
    PrefsHelper::hooks = PrefsHelper::Hooks{};
    Prefs::Instance().ResetListeners();
    LevelFlowHooks::Reset();
    EventDispatcher::Reset();
    JavaBridge::Clear();
    GameSensorsDataHelper::Reset();
    engine::Input::Reset();
    engine::Clock::Install(nullptr);
    engine::Device::Install(nullptr);
    engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory());
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Step(kFrame);
  }
  void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }
  /// Steps until the condition holds; false when it still does not after maxFrames.
  template <class Cond>
  bool FramesUntil(Cond cond, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
      if (cond()) return true;
      world.Step(kFrame);
    }
    return cond();
  }

  /// The way a player gets there: the start scene, the tables, the play button.
  GameMain* EnterGameScene() {
    world.LoadSceneNow(std::string(GameScenes::kStartScene));
    Seconds(kTablesReadySeconds);
    EXPECT_TRUE(GameDataManager::instance && GameDataManager::instance->isLoaded);
    EXPECT_TRUE(stage.events().Tap("Button1"));
    Frames(kClickFrames);
    EXPECT_EQ(world.activeScene(), GameScenes::kGameScene);
    return GameMain::Instance();
  }
  void Idle(GameMain* root) {
    ASSERT_TRUE(FramesUntil([root] { return !root->IsBusy(); }, 600));
    Frames(1);
  }
  std::string Current(GameMain* root) const {
    LayerMain* layer = root->GetCurrentLayer();
    return layer ? layer->name() : std::string();
  }
  /// Taps a button and waits out its click animation, at whose end the handler runs.
  bool Tap(const char* name) {
    Frames(1);  // laid out
    const bool tapped = stage.events().Tap(name);
    Frames(kClickFrames);
    return tapped;
  }
  /// A level entered as a player enters it: the map's node, then "Start" on the pre-level
  /// dialog it opens. False when a tap finds nothing or the dialog does not come.
  bool StartLevel(const char* node) {
    GameMain* root = GameMain::Instance();
    if (!root || !Tap(node)) return false;
    if (!FramesUntil([root] { return !root->IsBusy() && root->IsCurrentLayer("GetInGameDialog"); }, 600)) return false;
    return Tap("Start");
  }
  /// The text of the text object at `path`, or a line that names the missing one.
  std::string TextAt(const std::string& path) const {
    engine::GameObject* o = world.Find(path);
    const engine::Text* t = o ? o->GetComponent<engine::Text>() : nullptr;
    return t ? t->text() : "(no text at " + path + ")";
  }
  /// Taps the object at a path under a layer (names such as "OK" or "Exit" recur across layers).
  bool TapIn(const char* layer, const char* path) {
    LayerMain* found = GameMain::Instance() ? GameMain::Instance()->GetLayer(layer) : nullptr;
    engine::GameObject* target = found ? found->gameObject()->Find(path) : nullptr;
    if (!target) return false;
    Frames(1);
    stage.events().TapAt(engine::EventSystem::ScreenPointOf(*target));
    Frames(kClickFrames);
    return true;
  }
  GameView* Board() const {
    auto* game = dynamic_cast<GameLayer*>(GameMain::Instance()->GetLayer("Game"));
    return game ? game->gameView() : nullptr;
  }
  bool Active(const char* name) const {
    engine::GameObject* o = world.Find(name);
    return o && o->activeInHierarchy();
  }
  static void SendBack() {
    engine::Input::InjectKeyDown(engine::KeyCode::Escape);
    engine::Input::InjectKeyUp(engine::KeyCode::Escape);
  }

  engine::World world;
  engine::Stage stage{world};
  Prefs& prefs = Prefs::Instance();
  /// The game clock, moved by the test.
  engine::ManualClock* clock = nullptr;
};

/// The fixture with the game scene entered the player's way and its map shown.
class OnTheMap : public GameSceneFixture {
 protected:
  void SetUp() override {
    GameSceneFixture::SetUp();
    root = EnterGameScene();
    ASSERT_NE(root, nullptr);
    Idle(root);
  }

  /// The scene's layer stack.
  GameMain* root = nullptr;
};

}  // namespace bubble::test
