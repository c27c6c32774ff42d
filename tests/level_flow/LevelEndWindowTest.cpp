// The level's end in the real window under a virtual display: a lost level shows the continue
// offer over the board, and declining it shows the failure screen; a won level shows the win
// screen, which counts its score up, and "Next" returns to the map. Each game runs in a child
// process that reports through files and its exit code; without Xvfb and without a display the
// tests are skipped. With BUBBLE_SHOT_DIR set, the screenshots are copied there (docs/ holds
// small copies).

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
#include "core/common/GameConfig.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "launcher/Emitter.h"
#include "level_flow/GameInfoDialog.h"
#include "tests/core/GameWindowChild.h"
#include "tests/engine/WindowRun.h"

namespace bubble {
namespace {

namespace fs = std::filesystem;

using engine::testing::kWindowSkipped;

GameView* Board() {
  auto* layer = dynamic_cast<GameLayer*>(GameMain::Instance()->GetLayer("Game"));
  return layer ? layer->gameView() : nullptr;
}

// From the start scene through the pre-level dialog into level 1 until the player may shoot; 0,
// or the exit code of the step that failed (3 to 5).
int EnterFirstLevel(test::GameWindowChild& game) {
  if (!game.EnterMap()) return 3;
  if (!game.Tap("Level_0")) return 4;
  if (!game.WaitForLayer("GetInGameDialog") || !game.Tap("Start")) return 4;
  const auto playing = [] {
    GameView* view = Board();
    return view && view->emitter() && view->emitter()->IsReady() && GameInfoDialog::IsInfoShowFinish() &&
           !GameMain::Instance()->IsBusy();
  };
  return game.FramesUntil(playing, 60 * 15) ? 0 : 5;
}

void CopyShots(const fs::path& dir, std::initializer_list<const char*> shots) {
  if (const char* copyTo = std::getenv("BUBBLE_SHOT_DIR"); copyTo && *copyTo)
    for (const char* shot : shots) fs::copy_file(dir / shot, fs::path(copyTo) / shot, fs::copy_options::overwrite_existing);
}

// The child: level 1 lost with its last move; a screenshot of the offer, then "Exit" and a
// screenshot of the failure screen. Writes the layers it saw to `report`.
[[noreturn]] void RunLostLevel(const fs::path& dir) {
  test::GameWindowChild game;
  if (!game.ok()) ::_exit(kWindowSkipped);
  std::ofstream report(dir / "report");
  if (const int failed = EnterFirstLevel(game)) ::_exit(failed);

  // The last move misses: the level is lost with bubbles left.
  Emitter* launcher = Board()->emitter();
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

// The child: level 1 won with three stars by the debug entry; the score text during its count-up
// and at its end, a screenshot, then "Next". Writes what it saw to `report`.
[[noreturn]] void RunWonLevel(const fs::path& dir) {
  test::GameWindowChild game;
  if (!game.ok()) ::_exit(kWindowSkipped);
  std::ofstream report(dir / "report");
  if (const int failed = EnterFirstLevel(game)) ::_exit(failed);
  const auto score = [&game] {
    engine::GameObject* o = game.world.Find("/Canvas/CompleteWindow/Panel/Body/ScoreNumber");
    auto* text = o ? o->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : std::string("-");
  };

  GameConfig::debug_version = true;
  Board()->TestWin(true);
  GameConfig::debug_version = false;
  if (!game.WaitForLayer("CompleteWindow", 60 * 10)) ::_exit(6);
  // The body animation starts the count-up; a few frames in, the score is on its way.
  if (!game.FramesUntil([&] { return score() != "0"; }, 60 * 3)) ::_exit(7);
  game.Frames(10);
  report << "counting " << score() << '\n';
  game.Frames(90);
  report << "counted " << score() << '\n';
  if (!game.stage.SaveScreenshot((dir / "win-screen.png").string())) ::_exit(8);
  if (!game.Tap("/Canvas/CompleteWindow/Panel/Next")) ::_exit(9);
  if (!game.WaitForLayer("Map", 60 * 5)) ::_exit(10);
  report << "after " << GameMain::Instance()->GetCurrentLayer()->name() << '\n';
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
  CopyShots(dir, {"continue-offer.png", "failure-screen.png"});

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

TEST(LevelEndWindowTest, AWonLevelCountsItsScoreUpAndNextReturnsToTheMap) {
  engine::testing::ScratchDir scratch("bubble_win_screen_");
  const fs::path& dir = scratch.path;
  const engine::testing::WindowRun run = engine::testing::RunInWindow([&dir] { RunWonLevel(dir); });
  if (run.skipped) GTEST_SKIP() << run.reason;
  ASSERT_EQ(run.exitCode, 0) << "the game run stopped early (see the exit codes in RunWonLevel)";
  CopyShots(dir, {"win-screen.png"});

  std::ifstream in(dir / "report");
  std::string kind, value, counting, counted, after;
  while (in >> kind >> value) (kind == "counting" ? counting : kind == "counted" ? counted : after) = value;
  EXPECT_EQ(after, "Map");
  ASSERT_FALSE(counted.empty());
  EXPECT_GT(std::stoi(counted), 0);
  EXPECT_LT(std::stoi(counting), std::stoi(counted)) << "the score counts up";
  EXPECT_GT(std::stoi(counting), 0);

  engine::testing::Screenshot picture(dir / "win-screen.png");
  ASSERT_NE(picture.surface, nullptr);
  const int w = picture.surface->w, h = picture.surface->h;
  // The third star, gold, at the top of the panel (a three-star win).
  const std::array<int, 3> star = picture.At(w * (0.5f + 220.f / 1080.f), h * (0.5f - (120.f + 120.f + 250.f) / 1920.f));
  EXPECT_GT(star[0], 200);
  EXPECT_GT(star[1], 150);
  EXPECT_LT(star[2], 120) << "gold";
}

}  // namespace
}  // namespace bubble
