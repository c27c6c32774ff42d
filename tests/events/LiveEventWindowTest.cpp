// The running live event in the real window under a virtual display: the map's entry shows the
// winning streak with its time left counting down, and a tap opens the streak's screen. The window
// runs in a child process that reports through files and its exit code; without Xvfb and without
// a display the test is skipped. With BUBBLE_SHOT_DIR set, the screenshots are copied there
// (docs/ holds a small copy of the map's).

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "app/GameMain.h"
#include "app/GameScenes.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "engine/Clock.h"
#include "engine/Device.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/ManualClock.h"
#include "engine/Random.h"
#include "engine/SdlBackend.h"
#include "engine/SettingsStore.h"
#include "engine/Stage.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "events/item_collect/WinningStreakActivity.h"
#include "tests/engine/WindowRun.h"
#include "tests/events/EventWindowRun.h"

namespace bubble {
namespace {

namespace fs = std::filesystem;

using engine::testing::kWindowSkipped;

std::string Caption(engine::World& world) {
  engine::GameObject* label = world.Find("/Canvas/Map/LiveEvent/Label");
  return label ? label->GetComponent<engine::Text>()->text() : std::string();
}

// The child: a player at level 8 whose winning streak began an hour ago with two first wins sees
// it on the map (screenshot), two seconds later, then opens its screen (screenshot). Writes the
// two captions to `report`.
[[noreturn]] void RunLiveEvent(const fs::path& dir) {
  test::EventWindowRun run(1);
  WinningStreakActivity::Instance().winningStreakLevel = 2;
  engine::World& world = run.world;
  engine::Stage& stage = *run.stage;
  std::ofstream report(dir / "report");
  if (!run.EnterMap()) ::_exit(3);
  report << Caption(world) << '\n';
  run.Frames(120);
  report << Caption(world) << '\n';
  if (!stage.SaveScreenshot((dir / "live-event.png").string())) ::_exit(4);
  run.Frames(1);
  if (!stage.events().Tap("/Canvas/Map/LiveEvent")) ::_exit(5);
  run.Frames(test::EventWindowRun::kClickFrames);
  if (!run.FramesUntil([] { return test::EventWindowRun::IdleOn("WinningStreakDialog"); }, 600)) ::_exit(6);
  if (!stage.SaveScreenshot((dir / "winning-streak.png").string())) ::_exit(7);
  report.close();
  ::_exit(0);
}

TEST(LiveEventWindowTest, TheMapShowsTheRunningEventCountingDownAndOpensItsScreen) {
  engine::testing::ScratchDir scratch("bubble_live_event_");
  const fs::path& dir = scratch.path;
  const engine::testing::WindowRun run = engine::testing::RunInWindow([&dir] { RunLiveEvent(dir); });
  if (run.skipped) GTEST_SKIP() << run.reason;
  ASSERT_EQ(run.exitCode, 0) << "the game run stopped early (see the exit codes in RunLiveEvent)";
  if (const char* copyTo = std::getenv("BUBBLE_SHOT_DIR"); copyTo && *copyTo)
    for (const char* name : {"live-event.png", "winning-streak.png"})
      fs::copy_file(dir / name, fs::path(copyTo) / name, fs::copy_options::overwrite_existing);

  std::ifstream in(dir / "report");
  std::string first, later;
  std::getline(in, first);
  std::getline(in, later);
  EXPECT_EQ(first.rfind("Winning Streak 7", 0), 0u) << first;
  EXPECT_NE(first, later) << "the time left counts down";

  engine::testing::Screenshot picture(dir / "winning-streak.png");
  ASSERT_NE(picture.surface, nullptr);
  const int w = picture.surface->w, h = picture.surface->h;
  const std::array<int, 3> panel = picture.At(w * 0.12f, h * 0.5f);
  EXPECT_GT(panel[0] + panel[1] + panel[2], 3 * 190) << "the cream margin of the streak's panel";
}

}  // namespace
}  // namespace bubble
