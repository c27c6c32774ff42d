// The event pieces in the real window under a virtual display: a level played while the golden
// egg runs and the free-coin offer may be made carries the coin bubble and the hammer, both
// drawn in their bubbles. The game runs in a child process that reports through files and its
// exit code; without Xvfb and without a display the test is skipped. With BUBBLE_SHOT_DIR set,
// the screenshot is copied there (docs/event-pieces.png is a copy).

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
#include "board/LevelFlowHooks.h"
#include "core/prefs/PrefsHelper.h"
#include "engine/GameObject.h"
#include "launcher/Emitter.h"
#include "level_flow/GameInfoDialog.h"
#include "obstacles/CoinRender.h"
#include "obstacles/HammerRender.h"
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

// How many bubbles carry a shown piece of this kind.
template <class Piece>
int Shown(GameView& view) {
  int n = 0;
  for (int row = 0; row < view.rowCount(); ++row)
    for (int col = 0; col < view.colCount(); ++col)
      if (Bubble* b = view.GetBubbleAtCell(row, col))
        for (const auto& child : b->gameObject()->children())
          if (child->GetComponent<Piece>() && child->activeInHierarchy()) ++n;
  return n;
}

// The child: a player at level 8 starts it with both events open; writes the pieces drawn.
[[noreturn]] void RunEventPieces(const fs::path& dir) {
  test::GameWindowChild game;
  if (!game.ok()) ::_exit(kWindowSkipped);
  PrefsHelper::SetMaxUnlockedLevelId(8);
  if (!game.EnterMap()) ::_exit(3);
  // The golden egg and the free-coin offer, as their wiring answers with both open.
  LevelFlowHooks& hooks = LevelFlowHooks::Shared();
  hooks.canShowCoinBubble = [] { return true; };
  hooks.canShowHammer = [](int) { return true; };

  if (!game.Tap("Level_8")) ::_exit(4);
  if (!game.WaitForLayer("GetInGameDialog") || !game.Tap("Start")) ::_exit(5);
  const auto playing = [] {
    GameView* view = Board();
    return view && view->emitter() && view->emitter()->IsReady() && GameInfoDialog::IsInfoShowFinish() &&
           !GameMain::Instance()->IsBusy();
  };
  if (!game.FramesUntil(playing, 60 * 15)) ::_exit(6);
  game.Frames(30);
  GameView* view = Board();
  std::ofstream(dir / "report") << Shown<CoinRender>(*view) << ' ' << Shown<HammerRender>(*view) << '\n';
  if (!game.stage.SaveScreenshot((dir / "event-pieces.png").string())) ::_exit(7);
  ::_exit(0);
}

TEST(EventPiecesWindowTest, ALevelWithBothEventsOpenShowsTheCoinBubbleAndTheHammer) {
  engine::testing::ScratchDir scratch("bubble_event_pieces_");
  const fs::path& dir = scratch.path;
  const engine::testing::WindowRun run = engine::testing::RunInWindow([&dir] { RunEventPieces(dir); });
  if (run.skipped) GTEST_SKIP() << run.reason;
  ASSERT_EQ(run.exitCode, 0) << "the game run stopped early (see the exit codes in RunEventPieces)";
  if (const char* copyTo = std::getenv("BUBBLE_SHOT_DIR"); copyTo && *copyTo)
    fs::copy_file(dir / "event-pieces.png", fs::path(copyTo) / "event-pieces.png", fs::copy_options::overwrite_existing);
  std::ifstream in(dir / "report");
  int coins = 0, hammers = 0;
  in >> coins >> hammers;
  EXPECT_EQ(coins, 1);
  EXPECT_EQ(hammers, 1);
}

}  // namespace
}  // namespace bubble
