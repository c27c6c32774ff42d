// The power ball in the real window under a virtual display, with the native stand-in playing a
// ready cash SDK: the map shows the lottery's entry with its panel; the entry opens the
// information on the first look, and after the day of six numbers is over it opens the draw,
// whose machine swings and whose animation ends with the prize. The window runs in a child
// process that reports through its exit code; without Xvfb and without a display the test is
// skipped. With BUBBLE_SHOT_DIR set, the screenshots are copied there (docs/ holds small copies).

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/GameMain.h"
#include "core/prefs/PrefsHelper.h"
#include "engine/Device.h"
#include "engine/ManualClock.h"
#include "engine/Stage.h"
#include "events/power_ball/PowerBallController.h"
#include "events/power_ball/PowerBallDrawDialog.h"
#include "services/sdk/NativeSdkStandIn.h"
#include "tests/engine/WindowRun.h"
#include "tests/events/EventWindowRun.h"

namespace bubble {
namespace {

namespace fs = std::filesystem;

/// The lottery opens from this many unlocked levels.
constexpr int kPowerBallLevels = 24;

[[noreturn]] void RunPowerBall(const fs::path& dir) {
  test::EventWindowRun run(1);
  engine::Stage& stage = *run.stage;
  PrefsHelper::SetMaxUnlockedLevelId(kPowerBallLevels);
  engine::Device::Shared().SetInternetReachable(true);  // the draw asks the cash SDK online
  NativeSdkStandIn::Script script;
  script.userType = 1;  // the cash feature is shown
  NativeSdkStandIn::Install(run.world, script);
  auto frames = [&run](int n) { run.Frames(n); };
  if (!run.EnterMap()) ::_exit(2);
  // The map's first show unlocks the lottery and pops up its first look.
  if (!run.Reach("PowerBallDialog", 1800)) ::_exit(3);
  frames(20);
  if (!stage.SaveScreenshot((dir / "power-ball-info.png").string())) ::_exit(4);
  if (!run.Reach("Map", 1800)) ::_exit(5);

  // Six numbers held, then the day ends: the panel turns to the draw and the entry opens it.
  PowerBallController& lottery = PowerBallController::Instance();
  lottery.userChooseBall = {3, 11, 19, 27, 35, 8};
  lottery.SaveData(true, false);
  run.clock->Advance(13 * 3600 * 1000LL);
  frames(90);
  if (!run.Tap("PowerBall")) ::_exit(6);
  if (!run.WaitForLayer("PowerBallDrawDialog")) ::_exit(7);
  auto* draw = dynamic_cast<PowerBallDrawDialog*>(GameMain::Instance()->GetCurrentLayer());
  if (!draw) ::_exit(8);
  if (!run.FramesUntil([&] { return draw->PrizeSettled(); }, 60 * 12)) ::_exit(9);  // the animation's end
  frames(60);
  // The prize's dialog sits above the draw; the draw is what the screenshot shows.
  run.CloseTop();
  if (!run.WaitForLayer("PowerBallDrawDialog")) ::_exit(10);
  frames(30);
  if (!stage.SaveScreenshot((dir / "power-ball-draw.png").string())) ::_exit(11);
  if (lottery.GetPendingPrize()) ::_exit(12);
  ::_exit(0);
}

TEST(PowerBallWindowTest, TheMapOpensThePowerBallAndADrawPlays) {
  engine::testing::ScratchDir scratch("bubble_power_ball_");
  const fs::path& dir = scratch.path;
  const engine::testing::WindowRun run = engine::testing::RunInWindow([&dir] { RunPowerBall(dir); });
  if (run.skipped) GTEST_SKIP() << run.reason;
  ASSERT_EQ(run.exitCode, 0) << "the game run stopped early (see the exit codes in RunPowerBall)";
  if (const char* copyTo = std::getenv("BUBBLE_SHOT_DIR"); copyTo && *copyTo)
    for (const char* name : {"power-ball-info.png", "power-ball-draw.png"})
      fs::copy_file(dir / name, fs::path(copyTo) / name, fs::copy_options::overwrite_existing);
  engine::testing::Screenshot picture(dir / "power-ball-draw.png");
  ASSERT_NE(picture.surface, nullptr);
}

}  // namespace
}  // namespace bubble
