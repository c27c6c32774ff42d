#pragma once
// The child side of the live events' window tests: a fresh store and a manual game clock at
// 2024-03-10 12:00 UTC, English and a seeded generator, the game in a window on the software
// renderer, and the steps that reach the map the player's way; optionally a player at level 8
// with the events unlocked and the rotation turn of one event opened an hour ago. The game clock
// moves one second with every 60 frames.

#include <unistd.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/GameMain.h"
#include "app/GameScenes.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "engine/Clock.h"
#include "engine/Device.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/ManualClock.h"
#include "engine/Random.h"
#include "engine/SdlBackend.h"
#include "engine/SettingsStore.h"
#include "engine/Stage.h"
#include "engine/World.h"
#include "tests/engine/WindowRun.h"
#include "ui/layers/Dialog.h"

namespace bubble::test {

class EventWindowRun {
 public:
  static constexpr std::int64_t kStartSeconds = 1710072000;  // 2024-03-10 12:00:00 UTC
  static constexpr int kClickFrames = 30;

  /// The services on a fresh store and the window; the test writes its own player. The child
  /// exits with kWindowSkipped when no window can be made.
  EventWindowRun() {
    engine::Stage::Options o;
    o.mode = engine::Stage::Mode::Window;
    o.softwareRenderer = true;
    stage = std::make_unique<engine::Stage>(world, o);
    if (!stage->ok() || !dynamic_cast<engine::SdlBackend*>(&stage->backend())) ::_exit(engine::testing::kWindowSkipped);
  }
  /// The same for a player at level 8 with rotation turn `turn` open (see OpenTurn).
  explicit EventWindowRun(int turn) : EventWindowRun() {
    PrefsHelper::SetMaxUnlockedLevelId(8);
    OpenTurn(turn);
  }

  /// The events unlocked and rotation turn `turn` opened an hour before the clock's start.
  static void OpenTurn(int turn) {
    Prefs& prefs = Prefs::Instance();
    for (const char* key : {PrefsKeyDef::CHALLENGE_ACTIVITY_UNLOCK, PrefsKeyDef::WINNING_STREAK_UNLOCK,
                            PrefsKeyDef::BOSS_CHALLENGE_UNLOCK, PrefsKeyDef::ITEM_COLLECT_UNLOCK,
                            PrefsKeyDef::VERSION_1_3_8_40})
      prefs.SetBool(key, true);
    prefs.SetInt(PrefsKeyDef::CURRENT_LIVE_ACTIVITY, turn);
    engine::SettingsStore::Shared().SetString(PrefsKeyDef::CURRENT_LIVE_ACTIVITY_START_TIME,
                                              std::to_string(kStartSeconds - 3600));
  }

  /// Frames at 60 a second, the game clock moving with them.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      stage->RunFrame(false);
      if (i % 60 == 59) clock->Advance(1000);
    }
  }
  bool FramesUntil(const std::function<bool()>& done, int most) {
    for (int i = 0; i < most && !done(); ++i) stage->RunFrame(false);
    return done();
  }
  /// `layer` is on top and the stack is at rest.
  static bool IdleOn(const char* layer) {
    GameMain* root = GameMain::Instance();
    LayerMain* top = root ? root->GetCurrentLayer() : nullptr;
    return top && top->name() == layer && !root->IsBusy();
  }
  /// Closes the dialog on top and waits out its closing.
  void CloseTop() {
    if (auto* dialog = dynamic_cast<Dialog*>(GameMain::Instance()->GetCurrentLayer())) dialog->Dismiss();
    Frames(kClickFrames);
  }
  /// Steps until `layer` is on top and at rest, closing the map's other pop-ups on the way.
  bool Reach(const char* layer, int most) {
    for (int i = 0; i < most && !IdleOn(layer); ++i) {
      GameMain* root = GameMain::Instance();
      LayerMain* top = root ? root->GetCurrentLayer() : nullptr;
      if (top && !root->IsBusy() && top->IsDialog() && top->name() != layer) CloseTop();
      else Frames(1);
    }
    return IdleOn(layer);
  }
  /// Taps the object at `path` under the top layer and waits out the click; false without one.
  bool TapInTop(const char* path) {
    LayerMain* top = GameMain::Instance()->GetCurrentLayer();
    engine::GameObject* target = top ? top->gameObject()->Find(path) : nullptr;
    if (!target) return false;
    stage->events().TapAt(engine::EventSystem::ScreenPointOf(*target));
    Frames(kClickFrames);
    return true;
  }
  /// The start scene, its tables, Play, and the map shown with the stack at rest (its pop-ups may
  /// stand above it).
  bool EnterMap() {
    GameScenes::Register(world);
    world.LoadSceneNow(std::string(GameScenes::kStartScene));
    Frames(260);  // the hub reads its tables 4 s after it starts
    if (beforePlay) beforePlay();
    if (!stage->events().Tap("Button1")) return false;
    return FramesUntil([] {
      GameMain* root = GameMain::Instance();
      LayerMain* map = root ? root->GetLayer("Map") : nullptr;
      return map && map->gameObject()->activeInHierarchy() && !root->IsBusy();
    }, 600);
  }

  /// Steps frames until `layer` is on top at rest, at most `most` frames; whether it is.
  bool WaitForLayer(const char* layer, int most = 600) {
    return FramesUntil([layer] { return IdleOn(layer); }, most);
  }
  /// Taps the object named or at the path `name` and waits out its click animation; whether it
  /// took the tap.
  bool Tap(const char* name) {
    const bool tapped = stage->events().Tap(name);
    Frames(kClickFrames);
    return tapped;
  }

  /// Run by EnterMap once the tables are read, before Play: what the test sets then.
  std::function<void()> beforePlay;

 private:
  // The services the world reads from its first frame, installed before it is made.
  struct Services {
    explicit Services(engine::ManualClock*& clock) {
      engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory());
      auto owned = std::make_unique<engine::ManualClock>(kStartSeconds * 1000);
      clock = owned.get();
      engine::Clock::Install(std::move(owned));
      engine::Device::Install(std::make_unique<engine::Device>());
      engine::Device::Shared().SetSystemLanguage("en");
      engine::Random::Shared().Seed(7);
    }
  };

 public:
  engine::ManualClock* clock = nullptr;

 private:
  Services services_{clock};

 public:
  engine::World world;
  std::unique_ptr<engine::Stage> stage;
};

}  // namespace bubble::test
