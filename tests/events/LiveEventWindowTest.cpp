// The running live event in the real window under a virtual display: the map's entry shows the
// winning streak with its time left counting down, and a tap opens the streak's screen. The window
// runs in a child process that reports through files and its exit code; without Xvfb and without
// a display the test is skipped. With BUBBLE_SHOT_DIR set, the screenshots are copied there
// (docs/ holds a small copy of the map's).

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/GameObject.h"
#include "engine/Stage.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "tests/engine/WindowRun.h"
#include "tests/events/EventWindowRun.h"

namespace bubble {
namespace {

namespace fs = std::filesystem;

std::string Caption(engine::World& world) {
  engine::GameObject* label = world.Find("/Canvas/Map/Challenge/Timer");
  return label ? label->GetComponent<engine::Text>()->text() : std::string();
}

// The child: a player at level 8 whose challenge levels began an hour ago closes their
// announcement, sees the entries around the map with the challenge's countdown (screenshot) two
// seconds later, then enters the challenge map from its entry (screenshot). Writes the two
// countdowns to `report`.
[[noreturn]] void RunLiveEvent(const fs::path& dir) {
  test::EventWindowRun run(2);
  std::ofstream report(dir / "report");
  if (!run.EnterMap()) ::_exit(2);
  if (!run.WaitForLayer("ChallengeTipDialog")) ::_exit(3);
  if (!run.stage->events().Tap("/Canvas/ChallengeTipDialog/Panel/Exit")) ::_exit(8);
  if (!run.WaitForLayer("Map")) ::_exit(9);
  report << Caption(run.world) << '\n';
  run.Frames(120);
  report << Caption(run.world) << '\n';
  if (!run.stage->SaveScreenshot((dir / "live-event.png").string())) ::_exit(4);
  run.Frames(1);
  if (!run.Tap("/Canvas/Map/Challenge")) ::_exit(5);
  if (!run.WaitForLayer("Map")) ::_exit(6);
  if (!run.stage->SaveScreenshot((dir / "challenge-map.png").string())) ::_exit(7);
  report.close();
  ::_exit(0);
}

TEST(LiveEventWindowTest, TheMapShowsTheRunningEventCountingDownAndOpensItsMap) {
  engine::testing::ScratchDir scratch("bubble_live_event_");
  const fs::path& dir = scratch.path;
  const engine::testing::WindowRun run = engine::testing::RunInWindow([&dir] { RunLiveEvent(dir); });
  if (run.skipped) GTEST_SKIP() << run.reason;
  ASSERT_EQ(run.exitCode, 0) << "the game run stopped early (see the exit codes in RunLiveEvent)";
  engine::testing::KeepScreenshots(dir);

  std::ifstream in(dir / "report");
  std::string first, later;
  std::getline(in, first);
  std::getline(in, later);
  EXPECT_EQ(first.rfind("7", 0), 0u) << first;
  EXPECT_NE(first, later) << "the time left counts down";

  engine::testing::Screenshot picture(dir / "challenge-map.png");
  ASSERT_NE(picture.surface, nullptr);
  const int w = picture.surface->w, h = picture.surface->h;
  const std::array<int, 3> ground = picture.At(w * 0.05f, h * 0.55f);
  EXPECT_GT(ground[2], ground[1] + 20) << "the challenge map's violet ground, not the world map's grass";
}

}  // namespace
}  // namespace bubble
