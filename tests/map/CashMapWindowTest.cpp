// The map with the cash feature shown, in the real window under a virtual display: the cash
// button with its balance in the middle of the bottom bar, the obstacle catalogue on the left
// side and the cash levels' icons. The game runs in a child process that reports through its
// exit code; without Xvfb and without a display the test is skipped. With BUBBLE_SHOT_DIR set,
// the screenshot is copied there (docs/cash-map.png).

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "core/prefs/PrefsHelper.h"
#include "services/sdk/NativeSdkStandIn.h"
#include "tests/core/GameWindowChild.h"
#include "tests/engine/WindowRun.h"

namespace bubble {
namespace {

namespace fs = std::filesystem;

using engine::testing::kWindowSkipped;

[[noreturn]] void RunCashMap(const fs::path& dir) {
  test::GameWindowChild game;
  if (!game.ok()) ::_exit(kWindowSkipped);
  NativeSdkStandIn::Script script;
  script.userType = 1;  // the attribution SDK opens the cash gate
  script.cash = 7.5;
  NativeSdkStandIn::Install(game.world, script);
  for (int order = 0; order < 3; ++order) {
    PrefsHelper::Instance().SetLevelStarsNum(order, 3 - order, true);
    PrefsHelper::Instance().UnlockLevel(order + 1);
  }
  if (!game.EnterMap()) ::_exit(3);
  if (!game.WaitForLayer("Map")) ::_exit(4);
  game.Frames(30);
  if (!game.stage.SaveScreenshot((dir / "cash-map.png").string())) ::_exit(5);
  ::_exit(0);
}

TEST(CashMapWindowTest, TheCashButtonStandsInTheMiddleOfTheBottomBar) {
  engine::testing::ScratchDir scratch("bubble_cash_map_");
  const fs::path& dir = scratch.path;
  const engine::testing::WindowRun run = engine::testing::RunInWindow([&dir] { RunCashMap(dir); });
  if (run.skipped) GTEST_SKIP() << run.reason;
  ASSERT_EQ(run.exitCode, 0) << "the game run stopped early (see the exit codes in RunCashMap)";
  engine::testing::KeepScreenshots(dir);
  engine::testing::Screenshot picture(dir / "cash-map.png");
  ASSERT_NE(picture.surface, nullptr);
  // The cash button's green disc where the catalogue's purple one stands without the feature.
  const std::array<int, 3> button = picture.At(picture.surface->w * 0.5f, picture.surface->h * 0.915f);
  EXPECT_GT(button[1], button[0] + 40) << "green";
  EXPECT_GT(button[1], button[2] + 20);
}

}  // namespace
}  // namespace bubble
