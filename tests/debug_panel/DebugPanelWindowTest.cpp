// The debug panel in the real window under a virtual display, as a debug build shows it over the
// map: its "Debug" button opens the grid of entries and buttons, and an entry typed and applied
// there changes the game (the coin counter shows the coins set). The game runs in a child process
// that reports through its exit code; without Xvfb and without a display the test is skipped.
// With BUBBLE_SHOT_DIR set, the screenshot is copied there (docs/ holds a small copy).

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/common/GameConfig.h"
#include "core/prefs/PrefsHelper.h"
#include "engine/GameObject.h"
#include "engine/InputField.h"
#include "services/debug/TestUI.h"
#include "tests/core/GameWindowChild.h"
#include "tests/engine/WindowRun.h"

namespace bubble {
namespace {

namespace fs = std::filesystem;

using engine::testing::kWindowSkipped;

[[noreturn]] void RunPanel(const fs::path& dir) {
  test::GameWindowChild game;
  if (!game.ok()) ::_exit(kWindowSkipped);
  GameConfig::debug_version = true;
  if (!game.EnterMap()) ::_exit(3);
  TestUI* panel = TestUI::Install(game.world);
  if (!panel) ::_exit(4);
  game.Frames(2);
  if (!game.Tap("Debug") || !panel->UI->activeSelf()) ::_exit(5);
  panel->coinField->SetText("1234");
  if (!game.Tap("/TestUI/UI/coins/Button")) ::_exit(6);
  if (PrefsHelper::Instance().GetCoins() != 1234) ::_exit(7);
  game.Frames(2);
  if (!game.stage.SaveScreenshot((dir / "debug-panel.png").string())) ::_exit(8);
  ::_exit(0);
}

TEST(DebugPanelWindowTest, TheDebugButtonOpensThePanelWhoseEntriesChangeTheGame) {
  engine::testing::ScratchDir scratch("bubble_debug_panel_");
  const fs::path& dir = scratch.path;
  const engine::testing::WindowRun run = engine::testing::RunInWindow([&dir] { RunPanel(dir); });
  if (run.skipped) GTEST_SKIP() << run.reason;
  ASSERT_EQ(run.exitCode, 0) << "the game run stopped early (see the exit codes in RunPanel)";
  engine::testing::KeepScreenshots(dir);
  engine::testing::Screenshot picture(dir / "debug-panel.png");
  ASSERT_NE(picture.surface, nullptr);
  // The panel's dark backing beside its grid, over the map.
  const std::array<int, 3> middle = picture.At(picture.surface->w * (0.5f + 512.f / 1080.f), picture.surface->h * 0.5f);
  EXPECT_LT(middle[0] + middle[1] + middle[2], 3 * 80);
}

}  // namespace
}  // namespace bubble
