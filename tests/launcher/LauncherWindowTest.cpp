// The launcher in the real window under a virtual display, played with the mouse alone: a level
// entered from the map, the loaded bubble in front of the launcher's disc, a drag that draws the
// dotted aim line, the release that shoots a bubble of the board's cell size, and a click on the
// launcher that swaps, then a bomb bought, flown onto the bow, aimed with its preview and fired.
// With BUBBLE_SHOT_DIR set, the screenshots are copied there (docs/aim.png, docs/booster-preview.png).
//
// The window runs in a child process that reports through files and its exit code; without Xvfb
// and without a display the test is skipped.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "app/GameLayer.h"
#include "app/GameMain.h"
#include "board/Bubble.h"
#include "board/GameView.h"
#include "engine/Camera.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/RenderBackend.h"
#include "engine/Stage.h"
#include "core/prefs/PrefsHelper.h"
#include "engine/SpriteRenderer.h"
#include "launcher/BeamTipController.h"
#include "launcher/Emitter.h"
#include "launcher/TipLinePoint.h"
#include "level_flow/GameInfoDialog.h"
#include "tests/core/GameWindowChild.h"
#include "tests/engine/WindowRun.h"

namespace bubble {
namespace {

namespace fs = std::filesystem;

using engine::testing::kWindowSkipped;

int ShownDots(const Emitter& launcher) {
  int shown = 0;
  for (const auto& dot : launcher.tipLinePoints)
    if (dot && dot->shown()) ++shown;
  return shown;
}

// The child: the game from its start scene into level 1, then the launcher by mouse. Writes
// "key value..." lines to `report`.
[[noreturn]] void RunLauncher(const fs::path& dir) {
  test::GameWindowChild game;
  if (!game.ok()) ::_exit(kWindowSkipped);
  engine::Stage& stage = game.stage;
  std::ofstream report(dir / "report");
  auto frames = [&game](int n) { game.Frames(n); };
  auto framesUntil = [&game](const std::function<bool()>& done, int most) { return game.FramesUntil(done, most); };

  if (!game.EnterMap()) ::_exit(3);
  if (!game.Tap("Level_0")) ::_exit(4);
  if (!game.WaitForLayer("GetInGameDialog") || !game.Tap("Start")) ::_exit(4);
  auto board = [] {
    auto* layer = dynamic_cast<GameLayer*>(GameMain::Instance()->GetLayer("Game"));
    return layer ? layer->gameView() : nullptr;
  };
  auto ready = [&board] {
    GameView* view = board();
    return view && view->emitter() && view->emitter()->IsReady() && GameInfoDialog::IsInfoShowFinish() &&
           !GameMain::Instance()->IsBusy();
  };
  if (!framesUntil(ready, 60 * 15)) ::_exit(5);
  frames(2);
  GameView* view = board();
  Emitter* launcher = view->emitter();
  const engine::Camera* camera = engine::Camera::main();
  auto screen = [&stage, camera](engine::Vec2 world) {
    const engine::Vec2 at = camera->WorldToScreenPoint(world);
    return engine::Vec2{at.x, static_cast<float>(stage.backend().OutputSize().second) - at.y};
  };

  // The loaded bubble and the launcher's disc: the bubble's middle shows the bubble.
  if (!stage.SaveScreenshot((dir / "launcher.png").string())) ::_exit(8);
  const engine::Vec2 bow = screen(launcher->BowPosition());
  report << "bow " << bow.x << ' ' << bow.y << '\n';

  // A drag above the launcher: the aim line shows, and the picture is kept.
  const engine::Vec2 from = launcher->BowPosition() + engine::Vec2{-0.5f, 4.f};
  const engine::Vec2 to = launcher->BowPosition() + engine::Vec2{-2.2f, 5.f};
  engine::Input::InjectPointerDown(camera->WorldToScreenPoint(from));
  frames(3);
  engine::Input::InjectPointerMove(camera->WorldToScreenPoint(to));
  frames(3);
  if (!stage.SaveScreenshot((dir / "aim.png").string())) ::_exit(8);
  report << "dots " << ShownDots(*launcher) << '\n';
  const int moves = launcher->bubbleCount();

  // The release shoots: the shot flies and lands at the size of the board's bubbles.
  engine::Handle<Bubble> shot(launcher->firstBubble());
  const Bubble* boardBubble = view->GetBubbleAtCell(0, 0);
  report << "cell " << (boardBubble ? boardBubble->gameObject()->lossyScale().x : 0.f) << '\n';
  report << "loaded " << shot->gameObject()->lossyScale().x << '\n';
  engine::Input::InjectPointerUp(camera->WorldToScreenPoint(to));
  frames(4);
  report << "moves " << moves << ' ' << launcher->bubbleCount() << '\n';
  report << "flying " << (shot ? shot->gameObject()->lossyScale().x : 0.f) << '\n';
  if (!framesUntil([&] { return !shot || shot->gameObject()->parent() != launcher->gameObject(); }, 120)) ::_exit(9);
  if (shot) report << "landed " << shot->gameObject()->lossyScale().x << '\n';

  // A click on the launcher swaps the next two bubbles.
  if (!framesUntil(ready, 60 * 10)) ::_exit(10);
  const Bubble* head = launcher->firstBubble();
  const Bubble* second = launcher->secondBubble();
  if (!stage.events().Tap("SwapClassic")) ::_exit(11);
  if (!framesUntil([&] { return launcher->isSwapping; }, 10) || !framesUntil(ready, 60)) ::_exit(12);
  report << "swapped " << (launcher->firstBubble() == second && launcher->secondBubble() == head) << '\n';
  frames(2);
  if (!stage.SaveScreenshot((dir / "swapped.png").string())) ::_exit(8);

  // A bomb bought with coins flies onto the bow; an aim previews its blast; the release fires it.
  PrefsHelper::Instance().AddCoins(100);
  const int coins = PrefsHelper::Instance().GetCoins();
  if (!stage.events().Tap("BombBtn")) ::_exit(13);
  if (!game.WaitForLayer("BubbleBuyDialog") || !game.Tap("/Canvas/BubbleBuyDialog/Panel/Buy")) ::_exit(14);
  if (!framesUntil([&] { return launcher->firstBubble() && launcher->firstBubble()->superPower() == SuperPower::Bomb &&
                                ready(); }, 60 * 5))
    ::_exit(15);
  report << "bomb " << launcher->BombCount() << ' ' << coins - PrefsHelper::Instance().GetCoins() << '\n';
  const engine::Vec2 target = launcher->BowPosition() + engine::Vec2{0.6f, 6.f};
  engine::Input::InjectPointerDown(camera->WorldToScreenPoint(target));
  frames(3);
  report << "preview " << launcher->bombRange->gameObject()->activeSelf() << ' '
         << (BeamTipController::Existing() ? BeamTipController::Existing()->shownCount() : 0) << '\n';
  if (!stage.SaveScreenshot((dir / "booster-preview.png").string())) ::_exit(8);
  engine::Input::InjectPointerUp(camera->WorldToScreenPoint(target));
  frames(4);
  report << "fired " << launcher->bombUseCount << '\n';
  report.close();
  ::_exit(0);
}

struct ScratchDir {
  ScratchDir() : path(fs::temp_directory_path() / ("bubble_launcher_window_" + std::to_string(::getpid()))) {
    fs::create_directories(path);
  }
  ~ScratchDir() {
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  fs::path path;
};

TEST(LauncherWindowTest, ALevelIsPlayedWithTheMouseAlone) {
  ScratchDir scratch;
  const fs::path& dir = scratch.path;
  const engine::testing::WindowRun run = engine::testing::RunInWindow([&dir] { RunLauncher(dir); });
  if (run.skipped) GTEST_SKIP() << run.reason;
  if (const char* copyTo = std::getenv("BUBBLE_SHOT_DIR"); copyTo && *copyTo)
    for (const auto& entry : fs::directory_iterator(dir))
      if (entry.path().extension() == ".png")
        fs::copy_file(entry.path(), fs::path(copyTo) / entry.path().filename(), fs::copy_options::overwrite_existing);
  ASSERT_EQ(run.exitCode, 0) << "the game run stopped early (see the exit codes in RunLauncher)";

  std::map<std::string, std::vector<float>> values;
  std::ifstream in(dir / "report");
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string kind;
    fields >> kind;
    for (float v; fields >> v;) values[kind].push_back(v);
  }
  ASSERT_EQ(values["dots"].size(), 1u);
  EXPECT_GT(values["dots"][0], 5) << "the drag draws the dotted aim line";
  ASSERT_EQ(values["moves"].size(), 2u);
  EXPECT_EQ(values["moves"][1], values["moves"][0] - 1) << "the release shot once";
  const float cell = values["cell"].at(0);
  ASSERT_GT(cell, 0.f);
  EXPECT_NEAR(values["loaded"].at(0), cell, 1e-3f) << "the bubble on the bow is the board's cell size";
  EXPECT_NEAR(values["flying"].at(0), cell, 1e-3f) << "in flight";
  if (!values["landed"].empty()) {
    EXPECT_NEAR(values["landed"][0], cell, 1e-3f) << "and once landed";
  }
  EXPECT_EQ(values["swapped"].at(0), 1.f) << "a click on the launcher swaps the next two bubbles";
  ASSERT_EQ(values["bomb"].size(), 2u);
  EXPECT_EQ(values["bomb"][0], 0.f) << "the bomb bought went onto the bow";
  EXPECT_EQ(values["bomb"][1], 10.f) << "for its 10 coins";
  ASSERT_EQ(values["preview"].size(), 2u);
  EXPECT_EQ(values["preview"][0], 1.f) << "the blast's area shows";
  EXPECT_GT(values["preview"][1], 0.f) << "and the bubbles it would take are marked";
  EXPECT_EQ(values["fired"].at(0), 1.f) << "the release fired the bomb";

  // In front of the disc: the bow's middle shows the loaded bubble, not the disc's purple.
  engine::testing::Screenshot picture(dir / "launcher.png");
  ASSERT_NE(picture.surface, nullptr);
  const std::array<int, 3> middle = picture.At(values["bow"].at(0), values["bow"].at(1));
  const bool disc = std::abs(middle[0] - 80) < 30 && std::abs(middle[1] - 60) < 30 && std::abs(middle[2] - 120) < 30;
  EXPECT_FALSE(disc) << middle[0] << ' ' << middle[1] << ' ' << middle[2];
}

}  // namespace
}  // namespace bubble
