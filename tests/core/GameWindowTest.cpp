// The game in the real window under a virtual display, at three window shapes: the map must
// show whole (the 9:16 screen between black bars), a level is entered through its pre-level
// dialog and banner, and a resize during the level must show the same board, refitted to the
// new screen.
//
// The window runs in a child process that reports through files and its exit code; without Xvfb
// and without a display the test is skipped. With
// BUBBLE_SHOT_DIR set, the screenshots are copied there (docs/ holds small copies).

#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "board/Bubble.h"
#include "board/GameView.h"
#include "app/GameLayer.h"
#include "app/GameMain.h"
#include "app/GameScenes.h"
#include "engine/Camera.h"
#include "engine/Clock.h"
#include "engine/Device.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/ManualClock.h"
#include "engine/Random.h"
#include "engine/RectTransform.h"
#include "engine/SdlBackend.h"
#include "engine/SettingsStore.h"
#include "engine/Stage.h"
#include "engine/World.h"
#include "launcher/Emitter.h"
#include "level_flow/GameInfoDialog.h"
#include "tests/engine/WindowRun.h"

namespace bubble {
namespace {

namespace fs = std::filesystem;

using engine::testing::kWindowSkipped;
constexpr std::int64_t kStartMillis = 1710072000000;  // 2024-03-10 12:00:00 UTC

struct Shape {
  const char* name;
  int width, height;
};
constexpr std::array<Shape, 3> kShapes{{{"portrait", 540, 960}, {"wide", 720, 480}, {"tall", 400, 1000}}};
// Objects of the map that must show whole at every shape: its corners and edges.
constexpr std::array<const char*, 6> kMapParts{"/Canvas/Map/BottomBar/Setting", "/Canvas/Map/BottomBar/Evaluate",
                                               "/Canvas/Map/Top",  "/Canvas/Map/Homeland",
                                               "Level_0",          "Level_9"};

// The screen rectangle of an interface object: left, bottom, right, top in screen pixels.
std::array<float, 4> ScreenRect(engine::GameObject& o) {
  auto corners = o.GetComponent<engine::RectTransform>()->GetWorldCorners();
  const engine::Affine2D toScreen = engine::Camera::WorldToScreenMatrix(engine::Camera::main());
  const engine::Vec2 a = toScreen.Apply(corners[0]), b = toScreen.Apply(corners[2]);
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// The child: the game from its start scene, the map at each shape, then a level resized from
// portrait to wide. Writes "key value..." lines to `report`.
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
  std::ofstream report(dir / "report");
  auto frames = [&stage](int n) {
    for (int i = 0; i < n; ++i) stage.RunFrame(false);
  };
  auto framesUntil = [&stage](const std::function<bool()>& done, int most) {
    for (int i = 0; i < most && !done(); ++i) stage.RunFrame(false);
    return done();
  };
  auto resize = [&](const Shape& shape) {
    window->SetWindowSize(shape.width, shape.height);
    // The window manager's answer arrives as events; a few frames take it in.
    framesUntil(
        [&stage] {
          auto [w, h] = stage.backend().OutputSize();
          return w > 0 && h > 0;
        },
        5);
    frames(5);
  };

  GameScenes::Register(world);
  world.LoadSceneNow(std::string(GameScenes::kStartScene));
  frames(260);  // the hub reads its tables 4 s after it starts
  if (!stage.events().Tap("Button1")) ::_exit(2);
  if (!framesUntil([] { return GameMain::Instance() && !GameMain::Instance()->IsBusy(); }, 600)) ::_exit(3);
  frames(2);

  for (const Shape& shape : kShapes) {
    resize(shape);
    const std::string shot = std::string("map-") + shape.name + ".png";
    if (!stage.SaveScreenshot((dir / shot).string())) ::_exit(4);
    auto [w, h] = stage.backend().OutputSize();
    report << "screen " << shape.name << ' ' << w << ' ' << h << '\n';
    for (const char* part : kMapParts) {
      engine::GameObject* object = world.Find(part);
      if (!object) ::_exit(5);
      const std::array<float, 4> r = ScreenRect(*object);
      report << "part " << shape.name << ' ' << part << ' ' << r[0] << ' ' << r[1] << ' ' << r[2] << ' ' << r[3] << '\n';
    }
  }

  // A level entered as a player enters it, in the portrait window: the node, its pre-level
  // dialog, the level banner; then resized to the wide one while it plays.
  resize(kShapes[0]);
  if (!stage.events().Tap("Level_0")) ::_exit(6);
  auto settled = [](std::string_view layer) {
    return [layer] { return !GameMain::Instance()->IsBusy() && GameMain::Instance()->IsCurrentLayer(layer); };
  };
  if (!framesUntil(settled("GetInGameDialog"), 600)) ::_exit(9);
  frames(2);
  if (!stage.SaveScreenshot((dir / "pre-level.png").string())) ::_exit(8);
  report << "layer GetInGameDialog\n";
  if (!stage.events().Tap("Start")) ::_exit(10);
  if (!framesUntil(settled("GameInfoDialog"), 600)) ::_exit(11);
  if (!stage.SaveScreenshot((dir / "level-banner.png").string())) ::_exit(8);
  report << "layer GameInfoDialog\n";
  auto board = [] {
    auto* game = dynamic_cast<GameLayer*>(GameMain::Instance()->GetLayer("Game"));
    return game ? game->gameView() : nullptr;
  };
  auto playing = [&board] {
    GameView* view = board();
    return view && view->emitter() && view->emitter()->HasControl() && GameInfoDialog::IsInfoShowFinish() &&
           !GameMain::Instance()->IsBusy();
  };
  if (!framesUntil(playing, 60 * 15)) ::_exit(7);
  for (const Shape* shape : {&kShapes[0], &kShapes[1]}) {
    if (shape != &kShapes[0]) resize(*shape);
    if (!stage.SaveScreenshot((dir / (std::string("level-") + shape->name + ".png")).string())) ::_exit(8);
    auto [w, h] = stage.backend().OutputSize();
    const engine::Camera* camera = engine::Camera::main();
    report << "camera " << shape->name << ' ' << camera->orthographicSize() << '\n';
    // Every bubble of the grid as a share of the screen: the same picture at any size.
    GameView* view = board();
    for (int row = 0; row < view->rowCount(); ++row)
      for (int col = 0; col < view->colCount(); ++col)
        if (const Bubble* b = view->GetBubbleAtCell(row, col)) {
          const engine::Vec2 at = camera->WorldToScreenPoint(b->gameObject()->position());
          report << "bubble " << shape->name << ' ' << row << ' ' << col << ' ' << at.x / static_cast<float>(w) << ' '
                 << at.y / static_cast<float>(h) << '\n';
        }
  }
  report.close();
  ::_exit(0);
}

TEST(GameWindowTest, TheMapShowsWholeAtEveryWindowShapeAndAResizedLevelKeepsItsBoard) {
  engine::testing::ScratchDir scratch("bubble_window_");
  const fs::path& dir = scratch.path;
  const engine::testing::WindowRun run = engine::testing::RunInWindow([&dir] { RunGame(dir); });
  if (run.skipped) GTEST_SKIP() << run.reason;
  ASSERT_EQ(run.exitCode, 0) << "the game run stopped early (see the exit codes in RunGame)";
  engine::testing::KeepScreenshots(dir);

  std::map<std::string, std::array<float, 2>> screens;
  std::map<std::string, float> cameras;
  std::map<std::string, std::map<std::pair<int, int>, std::array<float, 2>>> bubbles;
  std::ifstream in(dir / "report");
  std::string line;
  std::vector<std::string> parts;
  std::vector<std::string> layers;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string kind, shape;
    fields >> kind >> shape;
    if (kind == "screen") {
      float w = 0, h = 0;
      fields >> w >> h;
      screens[shape] = {w, h};
    } else if (kind == "part") {
      std::string path;
      float l = 0, b = 0, r = 0, t = 0;
      fields >> path >> l >> b >> r >> t;
      const auto [w, h] = screens.at(shape);
      EXPECT_TRUE(l >= -0.5f && b >= -0.5f && r <= w + 0.5f && t <= h + 0.5f)
          << path << " is cut in the " << shape << " window: " << l << ' ' << b << ' ' << r << ' ' << t << " of " << w
          << " x " << h;
      parts.push_back(path);
    } else if (kind == "layer") {
      layers.push_back(shape);
    } else if (kind == "camera") {
      fields >> cameras[shape];
    } else if (kind == "bubble") {
      int row = 0, col = 0;
      float x = 0, y = 0;
      fields >> row >> col >> x >> y;
      bubbles[shape][{row, col}] = {x, y};
    }
  }
  ASSERT_EQ(parts.size(), kShapes.size() * kMapParts.size());
  EXPECT_EQ(layers, (std::vector<std::string>{"GetInGameDialog", "GameInfoDialog"}))
      << "a node opens the pre-level dialog, whose start opens the level under its banner";

  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(shape.name);
    const auto [w, h] = screens.at(shape.name);
    EXPECT_NEAR(w / h, 9.f / 16.f, 0.01f) << "the screen keeps the reference shape";
    EXPECT_TRUE(static_cast<int>(w) == shape.width || static_cast<int>(h) == shape.height) << "and fills one side";
    engine::testing::Screenshot map(dir / (std::string("map-") + shape.name + ".png"));
    ASSERT_NE(map.surface, nullptr);
    EXPECT_EQ(map.surface->w, shape.width);
    EXPECT_EQ(map.surface->h, shape.height);
    // A bar beside or above the screen is black; the map's green shows inside it.
    if (static_cast<int>(w) < shape.width) EXPECT_EQ(map.At(2, shape.height / 2), (std::array<int, 3>{0, 0, 0}));
    else if (static_cast<int>(h) < shape.height) EXPECT_EQ(map.At(shape.width / 2, 2), (std::array<int, 3>{0, 0, 0}));
    else EXPECT_GT(map.At(2, 2)[1], map.At(2, 2)[0]) << "the reference shape needs no bars";
    const std::array<int, 3> inside = map.At(shape.width / 2, shape.height / 2);
    EXPECT_GT(inside[1], inside[0]) << "the map's green in the middle";
  }

  // The level: refitted (the screen keeps its shape, so the camera keeps its size), and every
  // bubble stands at the same share of the screen as before the resize.
  EXPECT_FLOAT_EQ(cameras.at("portrait"), cameras.at("wide"));
  const auto& before = bubbles["portrait"];
  const auto& after = bubbles["wide"];
  ASSERT_FALSE(before.empty());
  ASSERT_EQ(before.size(), after.size());
  for (const auto& [cell, at] : before) {
    const auto moved = after.at(cell);
    EXPECT_NEAR(moved[0], at[0], 0.01f) << cell.first << "," << cell.second;
    EXPECT_NEAR(moved[1], at[1], 0.01f) << cell.first << "," << cell.second;
    EXPECT_TRUE(moved[0] > 0.f && moved[0] < 1.f && moved[1] > 0.f && moved[1] < 1.f) << "on the screen";
  }
}

}  // namespace
}  // namespace bubble
