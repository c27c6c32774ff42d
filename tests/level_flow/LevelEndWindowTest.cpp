// A lost level in the real window under a virtual display: the continue offer shows over the
// board, and declining it shows the failure screen. The window runs in a child process that
// reports through files and its exit code; without Xvfb and without a display the test is
// skipped. With BUBBLE_SHOT_DIR set, the screenshots are copied there (docs/ holds small copies).

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/GameLayer.h"
#include "app/GameMain.h"
#include "board/Bubble.h"
#include "board/GameView.h"
#include "launcher/Emitter.h"
#include "level_flow/GameInfoDialog.h"
#include "tests/core/GameWindowChild.h"
#include "tests/engine/WindowRun.h"

namespace bubble {
namespace {

namespace fs = std::filesystem;

using engine::testing::kWindowSkipped;

// The child: the game from its start scene through the pre-level dialog into level 1, which is lost with its last move; a
// screenshot of the offer, then "Exit" and a screenshot of the failure screen. Writes the layers
// it saw to `report`.
[[noreturn]] void RunLostLevel(const fs::path& dir) {
  test::GameWindowChild game;
  if (!game.ok()) ::_exit(kWindowSkipped);
  std::ofstream report(dir / "report");

  if (!game.EnterMap()) ::_exit(3);
  if (!game.Tap("Level_0")) ::_exit(4);
  if (!game.WaitForLayer("GetInGameDialog") || !game.Tap("Start")) ::_exit(4);
  auto board = [] {
    auto* layer = dynamic_cast<GameLayer*>(GameMain::Instance()->GetLayer("Game"));
    return layer ? layer->gameView() : nullptr;
  };
  auto playing = [&board] {
    GameView* view = board();
    return view && view->emitter() && view->emitter()->IsReady() &&
           GameInfoDialog::IsInfoShowFinish() && !GameMain::Instance()->IsBusy();
  };
  if (!game.FramesUntil(playing, 60 * 15)) ::_exit(5);

  // The last move misses: the level is lost with bubbles left.
  Emitter* launcher = board()->emitter();
  launcher->SetBubbleCount(1);
  if (!launcher->Aim(launcher->BowPosition() + engine::Vec2{-0.2f, 1.f}, true)) ::_exit(6);
  if (!game.WaitForLayer("BubbleBuyDialog", 60 * 20)) ::_exit(7);
  game.Frames(2);
  if (!game.stage.SaveScreenshot((dir / "continue-offer.png").string())) ::_exit(8);
  report << "offer " << GameMain::Instance()->GetCurrentLayer()->name() << '\n';

  if (!game.Tap("/Canvas/BubbleBuyDialog/Panel/Exit")) ::_exit(9);
  if (!game.WaitForLayer("FailedDialog", 60 * 5)) ::_exit(10);
  game.Frames(2);
  if (!game.stage.SaveScreenshot((dir / "failure-screen.png").string())) ::_exit(11);
  report << "failure " << GameMain::Instance()->GetCurrentLayer()->name() << '\n';
  report.close();
  ::_exit(0);
}

// The cream of the dialogs' panels, as the screenshot reads it.
bool IsPanel(const std::array<int, 3>& rgb) { return rgb[0] > 200 && rgb[1] > 190 && rgb[2] > 150 && rgb[2] < 230; }

TEST(LevelEndWindowTest, ALostLevelOffersTheContinueAndThenTheFailureScreen) {
  engine::testing::ScratchDir scratch("bubble_level_end_");
  const fs::path& dir = scratch.path;
  const engine::testing::WindowRun run = engine::testing::RunInWindow([&dir] { RunLostLevel(dir); });
  if (run.skipped) GTEST_SKIP() << run.reason;
  ASSERT_EQ(run.exitCode, 0) << "the game run stopped early (see the exit codes in RunLostLevel)";
  if (const char* copyTo = std::getenv("BUBBLE_SHOT_DIR"); copyTo && *copyTo)
    for (const char* shot : {"continue-offer.png", "failure-screen.png"})
      fs::copy_file(dir / shot, fs::path(copyTo) / shot, fs::copy_options::overwrite_existing);

  std::ifstream in(dir / "report");
  std::string kind, layer, offer, failure;
  while (in >> kind >> layer) (kind == "offer" ? offer : failure) = layer;
  EXPECT_EQ(offer, "BubbleBuyDialog");
  EXPECT_EQ(failure, "FailedDialog");

  for (const char* shot : {"continue-offer.png", "failure-screen.png"}) {
    SCOPED_TRACE(shot);
    engine::testing::Screenshot picture(dir / shot);
    ASSERT_NE(picture.surface, nullptr);
    const int w = picture.surface->w, h = picture.surface->h;
    // The panel in the middle of the screen, the darkened board beside it.
    EXPECT_TRUE(IsPanel(picture.At(w * 0.5f, h * 0.56f)));
    const std::array<int, 3> beside = picture.At(4.f, h * 0.5f);
    EXPECT_FALSE(IsPanel(beside));
    EXPECT_LT(beside[0] + beside[1] + beside[2], 3 * 150) << "the board lies darkened under the dialog";
  }
}

}  // namespace
}  // namespace bubble
