// The Christmas event in the real window under a virtual display, in the Christmas build's
// configuration with an edition that started two days ago: the announcement leading to the
// Christmas map, the leaderboard and the snow shop from its buttons, and a purchase in the shop. The window runs in a child process that reports
// through files and its exit code; without Xvfb and without a display the test is skipped. With
// BUBBLE_SHOT_DIR set, the screenshots are copied there (docs/ holds small copies).

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/common/GameConfig.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "engine/Stage.h"
#include "events/christmas/ChristmasActivity.h"
#include "tests/engine/WindowRun.h"
#include "tests/events/EventWindowRun.h"

namespace bubble {
namespace {

namespace fs = std::filesystem;

// The child: a player at level 12 with 400 snow meets the event's announcement on the map, goes
// to the Christmas map (screenshot) past its help, opens the leaderboard from its button
// (screenshot), then the shop, and buys a half-price bomb (screenshot). Writes the snow left to
// `report`.
[[noreturn]] void RunChristmas(const fs::path& dir) {
  test::EventWindowRun run;
  GameConfig::christamas_version = true;
  PrefsHelper::SetMaxUnlockedLevelId(12);
  ChristmasActivity& christmas = ChristmasActivity::Instance();
  christmas.startTime = {2024, 3, 8};
  std::ofstream report(dir / "report");
  const auto shot = [&run, &dir](const char* name) { return run.stage->SaveScreenshot((dir / name).string()); };
  run.beforePlay = [&christmas] {
    christmas.SetSnowTotalCount(400);
    Prefs::Instance().SetBool(PrefsKeyDef::CHRISTMAS_REWARD_FLAG, true);  // the edition was opened before
  };
  if (!run.EnterMap()) ::_exit(2);
  // The map opens the event's announcement among its pop-ups; its OK leads to the Christmas map,
  // whose help comes first on the day's first visit.
  if (!run.WaitForLayer("ChristmasTipDialog", 900)) ::_exit(3);
  if (!run.Tap("/Canvas/ChristmasTipDialog/Panel/btn_ok")) ::_exit(4);
  if (!run.WaitForLayer("ChristmasHelpDialog")) ::_exit(5);
  if (!run.Tap("/Canvas/ChristmasHelpDialog/Panel/Close")) ::_exit(6);
  if (!run.WaitForLayer("Map")) ::_exit(7);
  run.Frames(30);
  if (!shot("christmas-map.png")) ::_exit(8);

  if (!run.Tap("/Canvas/Map/ChristmasRank")) ::_exit(9);
  if (!run.WaitForLayer("ChristmasDialog")) ::_exit(10);
  run.Frames(30);
  if (!shot("christmas-rank.png")) ::_exit(11);
  if (!run.Tap("/Canvas/ChristmasDialog/Panel/Exit")) ::_exit(12);
  if (!run.WaitForLayer("Map")) ::_exit(13);

  if (!run.Tap("/Canvas/Map/ChristmasStore")) ::_exit(14);
  if (!run.WaitForLayer("ChristmasStoreDialog")) ::_exit(15);
  if (!run.Tap("/Canvas/ChristmasStoreDialog/Panel/Slots/Slot0/Button")) ::_exit(16);
  if (!run.WaitForLayer("PackGetDialog")) ::_exit(17);
  if (!run.Tap("/Canvas/PackGetDialog/Panel/btn_ok")) ::_exit(18);
  if (!run.WaitForLayer("ChristmasStoreDialog")) ::_exit(19);
  run.Frames(10);
  if (!shot("christmas-shop.png")) ::_exit(20);
  report << christmas.SnowCurrentCount() << '\n';
  report.close();
  ::_exit(0);
}

TEST(ChristmasWindowTest, TheChristmasMapLeadsToTheLeaderboardAndTheShop) {
  engine::testing::ScratchDir scratch("bubble_christmas_");
  const fs::path& dir = scratch.path;
  const engine::testing::WindowRun run = engine::testing::RunInWindow([&dir] { RunChristmas(dir); });
  if (run.skipped) GTEST_SKIP() << run.reason;
  ASSERT_EQ(run.exitCode, 0) << "the game run stopped early (see the exit codes in RunChristmas)";
  engine::testing::KeepScreenshots(dir);

  std::ifstream in(dir / "report");
  std::string snow;
  std::getline(in, snow);
  EXPECT_EQ(snow, "280") << "the half-price bomb cost 120 of the 400 snow";

  engine::testing::Screenshot picture(dir / "christmas-shop.png");
  ASSERT_NE(picture.surface, nullptr);
  const int w = picture.surface->w, h = picture.surface->h;
  const std::array<int, 3> panel = picture.At(w * 0.5f, h * 0.82f);
  EXPECT_GT(panel[0] + panel[1] + panel[2], 3 * 190) << "the light panel below the slots";
}

}  // namespace
}  // namespace bubble
