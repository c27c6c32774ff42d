#pragma once
// The game in a real window, for the child process of a window test (see tests/engine/WindowRun.h):
// a fresh in-memory store, a manual game clock at a fixed date, English and a seeded generator,
// then the world and its window with the software renderer. Frames step the game; taps go
// through the event path and wait out the click animation.
//
// Made once in the child, which ends with _exit; ok() is false when no SDL window could be made
// (the child then exits with kWindowSkipped).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "app/GameMain.h"
#include "app/GameScenes.h"
#include "engine/Clock.h"
#include "engine/Device.h"
#include "engine/EventSystem.h"
#include "engine/ManualClock.h"
#include "engine/Random.h"
#include "engine/SdlBackend.h"
#include "engine/SettingsStore.h"
#include "engine/Stage.h"
#include "engine/World.h"

namespace bubble::test {

class GameWindowChild {
 public:
  static constexpr std::int64_t kStartMillis = 1710072000000;  // 2024-03-10 12:00:00 UTC
  /// Frames a tap waits: the click animation and its handler.
  static constexpr int kClickFrames = 30;

  GameWindowChild() : stage(world, WindowOptions()) {}

  bool ok() { return stage.ok() && dynamic_cast<engine::SdlBackend*>(&stage.backend()); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) stage.RunFrame(false);
  }
  /// Steps frames until `done` or `most` frames have passed; whether `done` holds.
  bool FramesUntil(const std::function<bool()>& done, int most) {
    for (int i = 0; i < most && !done(); ++i) stage.RunFrame(false);
    return done();
  }
  /// The top layer is `layer` and the stack is not animating.
  static bool IdleOn(const char* layer) {
    GameMain* root = GameMain::Instance();
    LayerMain* top = root ? root->GetCurrentLayer() : nullptr;
    return top && top->name() == layer && !root->IsBusy();
  }
  /// Steps frames until `layer` is the idle top layer, at most `most` frames; whether it is.
  bool WaitForLayer(const char* layer, int most = 600) {
    return FramesUntil([layer] { return IdleOn(layer); }, most);
  }
  /// Taps the object named or at the path `name`; whether it took the tap.
  bool Tap(const char* name) {
    Frames(1);
    const bool tapped = stage.events().Tap(name);
    Frames(kClickFrames);
    return tapped;
  }
  /// From the start scene through its play button to the game scene's idle map.
  bool EnterMap() {
    GameScenes::Register(world);
    world.LoadSceneNow(std::string(GameScenes::kStartScene));
    Frames(260);  // the hub reads its tables 4 s after it starts
    if (!stage.events().Tap("Button1")) return false;
    return FramesUntil([] { return GameMain::Instance() && !GameMain::Instance()->IsBusy(); }, 600);
  }

 private:
  // The services the world reads from its first frame, installed before it is made.
  struct Services {
    Services() {
      engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory());
      engine::Clock::Install(std::make_unique<engine::ManualClock>(kStartMillis));
      engine::Device::Install(std::make_unique<engine::Device>());
      engine::Device::Shared().SetSystemLanguage("en");
      engine::Random::Shared().Seed(7);
    }
  };
  static engine::Stage::Options WindowOptions() {
    engine::Stage::Options o;
    o.mode = engine::Stage::Mode::Window;
    o.softwareRenderer = true;
    return o;
  }
  Services services_;

 public:
  engine::World world;
  engine::Stage stage;
};

}  // namespace bubble::test
