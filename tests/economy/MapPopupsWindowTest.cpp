// The map's own pop-ups in the real window under a virtual display: the daily reward, opened by
// the map's "Daily" button, and the coin wheel that the map shows to a player who came back
// through the re-engagement dialog. The game runs in a child process that reports through its
// exit code; without Xvfb and without a display the test is skipped. With BUBBLE_SHOT_DIR set,
// the screenshots are copied there (docs/ holds small copies).

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/GameMain.h"
#include "app/GameScenes.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsKeyDef.h"
#include "map/MapLayer.h"
#include "tests/core/GameWindowChild.h"
#include "tests/engine/WindowRun.h"

namespace bubble {
namespace {

namespace fs = std::filesystem;

using engine::testing::kWindowSkipped;

// The child: the map, its "Daily" button and a screenshot of the daily reward; then the game scene
// once more for a returning player, and a screenshot of the wheel the map opens.
[[noreturn]] void RunMapPopups(const fs::path& dir) {
  test::GameWindowChild game;
  if (!game.ok()) ::_exit(kWindowSkipped);
  if (!game.EnterMap()) ::_exit(3);
  Prefs::Instance().SetString(PrefsKeyDef::DAILY_REWARD, "");  // today's reward not taken yet
  if (!game.Tap("Daily")) ::_exit(4);
  if (!game.WaitForLayer("DailyRewardDialog", 60 * 3)) ::_exit(5);
  game.Frames(30);
  if (!game.stage.SaveScreenshot((dir / "daily-reward.png").string())) ::_exit(6);

  MapLayer::NeedShowWagmoorBecauseOfRecommenDialog = true;
  game.world.LoadSceneNow(std::string(GameScenes::kGameScene));
  if (!game.WaitForLayer("RecommendTableDialog", 60 * 5)) ::_exit(7);
  game.Frames(30);
  if (!game.stage.SaveScreenshot((dir / "return-wheel.png").string())) ::_exit(8);
  ::_exit(0);
}

TEST(MapPopupsWindowTest, TheDailyRewardAndTheReturningPlayersWheelShowOverTheMap) {
  engine::testing::ScratchDir scratch("bubble_map_popups_");
  const fs::path& dir = scratch.path;
  const engine::testing::WindowRun run = engine::testing::RunInWindow([&dir] { RunMapPopups(dir); });
  if (run.skipped) GTEST_SKIP() << run.reason;
  ASSERT_EQ(run.exitCode, 0) << "the game run stopped early (see the exit codes in RunMapPopups)";
  engine::testing::KeepScreenshots(dir);
  for (const char* shot : {"daily-reward.png", "return-wheel.png"}) {
    SCOPED_TRACE(shot);
    engine::testing::Screenshot picture(dir / shot);
    ASSERT_NE(picture.surface, nullptr);
    // The dialog's cream panel over the middle of the map.
    const std::array<int, 3> panel = picture.At(picture.surface->w * 0.15f, picture.surface->h * 0.5f);
    EXPECT_GT(panel[0], 200);
    EXPECT_GT(panel[1], 190);
    EXPECT_LT(panel[2], 230);
  }
}

}  // namespace
}  // namespace bubble
