// The world map played in the real window under a virtual display, the way a person does it:
// the map scrolls under a drag and under the mouse wheel (both sent as window events), a tap on
// level 1 opens its pre-level dialog, the level is played (a shot) and won (the debug build's
// win of the level), and back on the map the avatar walks from level 1 on to level 2, whose pre-level
// dialog then opens. The screenshots along the way must show the avatar where it stands.
//
// The window runs in a child process that reports through files and its exit code; without Xvfb
// and without a display the test is skipped. With BUBBLE_SHOT_DIR set, the screenshots are
// copied there (docs/map.png is one of them).

#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "app/GameLayer.h"
#include "app/GameMain.h"
#include "app/GameScenes.h"
#include "board/GameView.h"
#include "core/common/GameConfig.h"
#include "engine/Animator.h"
#include "engine/Camera.h"
#include "engine/Clock.h"
#include "engine/Device.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/ManualClock.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/SdlBackend.h"
#include "engine/SettingsStore.h"
#include "engine/Stage.h"
#include "engine/World.h"
#include "launcher/Emitter.h"
#include "level_flow/GameInfoDialog.h"
#include "map/MapLayer.h"
#include "map/MapPartLevel.h"
#include "map/MapScrollRectController.h"
#include "map/MaxLevelEffect.h"
#include "tests/engine/WindowRun.h"

namespace bubble {
namespace {

namespace fs = std::filesystem;

using engine::testing::kWindowSkipped;
constexpr std::int64_t kStartMillis = 1710072000000;  // 2024-03-10 12:00:00 UTC
constexpr int kWidth = 540, kHeight = 960;

void PushWheel(float notches, int x, int y) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.y = static_cast<Sint32>(notches);
  e.wheel.preciseY = notches;
  e.wheel.mouseX = x;
  e.wheel.mouseY = y;
  e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  SDL_PushEvent(&e);
}

void PushMouse(Uint32 type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
    e.motion.state = SDL_BUTTON_LMASK;
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
  }
  SDL_PushEvent(&e);
}

// The child: writes "key value..." lines to `report`, screenshots to `dir`.
[[noreturn]] void RunGame(const fs::path& dir) {
  engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory());
  engine::Clock::Install(std::make_unique<engine::ManualClock>(kStartMillis));
  engine::Device::Install(std::make_unique<engine::Device>());
  engine::Device::Shared().SetSystemLanguage("en");
  engine::Random::Shared().Seed(7);

  engine::World world;
  engine::Stage::Options o;
  o.mode = engine::Stage::Mode::Window;
  o.softwareRenderer = true;
  engine::Stage stage(world, o);
  auto* window = dynamic_cast<engine::SdlBackend*>(&stage.backend());
  if (!stage.ok() || !window) ::_exit(kWindowSkipped);
  window->SetWindowSize(kWidth, kHeight);
  std::ofstream report(dir / "report");
  auto frames = [&stage](int n) {
    for (int i = 0; i < n; ++i) stage.RunFrame(false);
  };
  auto framesUntil = [&stage](const std::function<bool()>& done, int most) {
    for (int i = 0; i < most && !done(); ++i) stage.RunFrame(false);
    return done();
  };
  auto shot = [&](const char* name) {
    if (!stage.SaveScreenshot((dir / name).string())) ::_exit(20);
  };
  auto idleOn = [&](const char* layer) {
    return framesUntil(
        [layer] {
          GameMain* root = GameMain::Instance();
          return root && root->IsCurrentLayer(layer) && !root->IsBusy();
        },
        60 * 10);
  };
  auto tap = [&](const char* name, int code) {
    frames(2);
    if (!stage.events().Tap(name)) ::_exit(code);
  };
  // The avatar's figure on the screen, in window pixels from the top-left.
  auto avatarAt = [&] {
    const engine::Animator* walker = MaxLevelEffect::Instance()->userAnimator.get();
    const engine::Vec2 at = engine::Camera::main()->WorldToScreenPoint(walker->gameObject()->position());
    return std::array<float, 2>{at.x, static_cast<float>(kHeight) - at.y};
  };
  auto nodeAt = [&](int order) {
    engine::GameObject* node = world.Find(MapLayer::kLevelNodePrefix + std::to_string(order));
    if (!node) ::_exit(21);
    const engine::Vec2 at = node->GetComponent<engine::RectTransform>()->ScreenCenter();
    return std::array<float, 2>{at.x, static_cast<float>(kHeight) - at.y};
  };

  GameScenes::Register(world);
  world.LoadSceneNow(std::string(GameScenes::kStartScene));
  frames(260);  // the hub reads its tables 4 s after it starts
  if (!stage.events().Tap("Button1")) ::_exit(2);
  if (!idleOn("Map")) ::_exit(3);
  frames(30);
  auto* map = dynamic_cast<MapLayer*>(GameMain::Instance()->GetLayer("Map"));
  engine::ScrollRect* scroll = map->m_MapScrollRectController->mMapScrollRect.get();
  shot("map.png");
  report << "start " << scroll->verticalNormalizedPosition() << '\n';

  // A drag down the screen shows later levels; the wheel turned toward the player brings the
  // earlier ones back.
  PushMouse(SDL_MOUSEBUTTONDOWN, 270, 300);
  frames(1);
  for (int y = 340; y <= 780; y += 40) {
    PushMouse(SDL_MOUSEMOTION, 270, y);
    frames(1);
  }
  PushMouse(SDL_MOUSEBUTTONUP, 270, 780);
  frames(60);
  report << "dragged " << scroll->verticalNormalizedPosition() << '\n';
  shot("map-dragged.png");
  PushWheel(-3.f, 270, 500);
  frames(2);
  report << "wheeled " << scroll->verticalNormalizedPosition() << '\n';
  for (int i = 0; i < 10; ++i) {
    PushWheel(-5.f, 270, 500);
    frames(2);
  }
  frames(30);
  report << "bottom " << scroll->verticalNormalizedPosition() << '\n';

  // Level 1: its pre-level dialog, the level, the win.
  tap("Level_0", 4);
  if (!idleOn("GetInGameDialog")) ::_exit(5);
  shot("prelevel.png");
  tap("Start", 6);
  auto playing = [] {
    auto* game = dynamic_cast<GameLayer*>(GameMain::Instance()->GetLayer("Game"));
    GameView* view = game ? game->gameView() : nullptr;
    return view && view->emitter() && view->emitter()->HasControl() && GameInfoDialog::IsInfoShowFinish() &&
           !GameMain::Instance()->IsBusy();
  };
  if (!framesUntil(playing, 60 * 15)) ::_exit(7);
  // One shot by touch above the launcher, then the debug build's win of the level.
  stage.events().TapAt({270.f, 700.f});
  frames(10);
  if (!framesUntil(playing, 60 * 15)) ::_exit(8);
  auto* game = dynamic_cast<GameLayer*>(GameMain::Instance()->GetLayer("Game"));
  GameConfig::debug_version = true;  // only for the debug win; the scenes are built as released
  game->gameView()->TestWin(false);
  GameConfig::debug_version = false;
  if (!idleOn("CompleteWindow")) ::_exit(9);
  frames(60 * 3);  // the win screen's buttons open at the end of its animation
  tap("Next", 10);

  // Back on the map: the avatar stands on level 1, walks, and stands on level 2.
  if (!framesUntil([] { return GameMain::Instance()->IsCurrentLayer("Map"); }, 60 * 5)) ::_exit(11);
  const auto from = nodeAt(0), to = nodeAt(1);
  report << "nodes " << from[0] << ' ' << from[1] << ' ' << to[0] << ' ' << to[1] << '\n';
  frames(8);
  const auto early = avatarAt();
  report << "walk-start " << early[0] << ' ' << early[1] << '\n';
  frames(24);
  shot("walk.png");
  if (!idleOn("GetInGameDialog")) ::_exit(12);
  shot("prelevel-next.png");
  tap("/Canvas/GetInGameDialog/Panel/Exit", 13);
  if (!idleOn("Map")) ::_exit(14);
  frames(2);
  const auto late = avatarAt();
  report << "walk-end " << late[0] << ' ' << late[1] << '\n';
  shot("walked.png");
  report.close();
  ::_exit(0);
}

TEST(WorldMapWindowTest, APlayerScrollsTapsALevelWinsItAndTheAvatarWalksOn) {
  engine::testing::ScratchDir scratch("bubble_map_window_");
  const fs::path& dir = scratch.path;
  const engine::testing::WindowRun run = engine::testing::RunInWindow([&dir] { RunGame(dir); });
  if (run.skipped) GTEST_SKIP() << run.reason;
  ASSERT_EQ(run.exitCode, 0) << "the game run stopped early (see the exit codes in RunGame)";
  engine::testing::KeepScreenshots(dir);

  std::map<std::string, std::vector<float>> values;
  std::ifstream in(dir / "report");
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string key;
    fields >> key;
    float v = 0;
    while (fields >> v) values[key].push_back(v);
  }
  ASSERT_EQ(values["nodes"].size(), 4u);
  EXPECT_GT(values["dragged"][0], values["start"][0] + 0.01f) << "the drag showed later levels";
  EXPECT_LT(values["wheeled"][0], values["dragged"][0]) << "the wheel brought earlier ones back";
  EXPECT_LT(values["bottom"][0], 0.001f);

  // The walk: the figure leaves level 1 above its node and arrives above level 2's.
  const std::vector<float>& nodes = values["nodes"];
  const std::vector<float>& early = values["walk-start"];
  const std::vector<float>& late = values["walk-end"];
  const auto near = [](float a, float b) { return std::abs(a - b) < 40.f; };
  EXPECT_TRUE(near(early[0], nodes[0]) && early[1] < nodes[1]) << early[0] << ',' << early[1];
  EXPECT_TRUE(near(late[0], nodes[2]) && late[1] < nodes[3] && late[1] > nodes[3] - 120.f) << late[0] << ',' << late[1];

  // And the screenshot shows it: the pin's red just above level 2.
  engine::testing::Screenshot walked(dir / "walked.png");
  ASSERT_NE(walked.surface, nullptr);
  int red = 0;
  for (int dy = 4; dy <= 20; dy += 2) {
    const std::array<int, 3> px = walked.At(late[0], late[1] - static_cast<float>(dy));
    if (px[0] > 150 && px[0] > px[1] + 60) ++red;
  }
  EXPECT_GE(red, 5) << "the avatar's pin above level 2";
}

}  // namespace
}  // namespace bubble
