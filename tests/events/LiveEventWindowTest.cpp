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
#include "tests/engine/WindowRun.h"

namespace bubble {
namespace {

namespace fs = std::filesystem;

using engine::testing::kWindowSkipped;
constexpr std::int64_t kStartSeconds = 1710072000;  // 2024-03-10 12:00:00 UTC
constexpr int kClickFrames = 30;

std::string Caption(engine::World& world) {
  engine::GameObject* label = world.Find("/Canvas/Map/Challenge/Timer");
  return label ? label->GetComponent<engine::Text>()->text() : std::string();
}

// The child: a player at level 8 whose challenge levels began an hour ago closes their
// announcement, sees the entries around the map with the challenge's countdown (screenshot) two
// seconds later, then enters the challenge map from its entry (screenshot). Writes the two
// countdowns to `report`.
[[noreturn]] void RunLiveEvent(const fs::path& dir) {
  engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory());
  auto owned = std::make_unique<engine::ManualClock>(kStartSeconds * 1000);
  engine::ManualClock* clock = owned.get();
  engine::Clock::Install(std::move(owned));
  engine::Device::Install(std::make_unique<engine::Device>());
  engine::Device::Shared().SetSystemLanguage("en");
  engine::Random::Shared().Seed(7);
  PrefsHelper::SetMaxUnlockedLevelId(8);
  Prefs& prefs = Prefs::Instance();
  for (const char* key : {PrefsKeyDef::CHALLENGE_ACTIVITY_UNLOCK, PrefsKeyDef::WINNING_STREAK_UNLOCK,
                          PrefsKeyDef::BOSS_CHALLENGE_UNLOCK, PrefsKeyDef::ITEM_COLLECT_UNLOCK,
                          PrefsKeyDef::VERSION_1_3_8_40})
    prefs.SetBool(key, true);
  prefs.SetInt(PrefsKeyDef::CURRENT_LIVE_ACTIVITY, 2);
  engine::SettingsStore::Shared().SetString(PrefsKeyDef::CURRENT_LIVE_ACTIVITY_START_TIME,
                                            std::to_string(kStartSeconds - 3600));

  engine::World world;
  engine::Stage::Options o;
  o.mode = engine::Stage::Mode::Window;
  o.softwareRenderer = true;
  engine::Stage stage(world, o);
  if (!stage.ok() || !dynamic_cast<engine::SdlBackend*>(&stage.backend())) ::_exit(kWindowSkipped);
  std::ofstream report(dir / "report");
  // Frames at 60 a second, the game clock moving with them.
  auto frames = [&stage, clock](int n) {
    for (int i = 0; i < n; ++i) {
      stage.RunFrame(false);
      if (i % 60 == 59) clock->Advance(1000);
    }
  };
  auto framesUntil = [&stage](const std::function<bool()>& done, int most) {
    for (int i = 0; i < most && !done(); ++i) stage.RunFrame(false);
    return done();
  };
  auto idleOn = [](const char* layer) {
    GameMain* root = GameMain::Instance();
    LayerMain* top = root ? root->GetCurrentLayer() : nullptr;
    return top && top->name() == layer && !root->IsBusy();
  };

  GameScenes::Register(world);
  world.LoadSceneNow(std::string(GameScenes::kStartScene));
  frames(260);  // the hub reads its tables 4 s after it starts
  if (!stage.events().Tap("Button1")) ::_exit(2);
  if (!framesUntil([&] { return idleOn("ChallengeTipDialog"); }, 600)) ::_exit(3);
  if (!stage.events().Tap("/Canvas/ChallengeTipDialog/Panel/Exit")) ::_exit(8);
  if (!framesUntil([&] { return idleOn("Map"); }, 600)) ::_exit(9);
  report << Caption(world) << '\n';
  frames(120);
  report << Caption(world) << '\n';
  if (!stage.SaveScreenshot((dir / "live-event.png").string())) ::_exit(4);
  frames(1);
  if (!stage.events().Tap("/Canvas/Map/Challenge")) ::_exit(5);
  frames(kClickFrames);
  if (!framesUntil([&] { return idleOn("Map"); }, 600)) ::_exit(6);
  if (!stage.SaveScreenshot((dir / "challenge-map.png").string())) ::_exit(7);
  report.close();
  ::_exit(0);
}

TEST(LiveEventWindowTest, TheMapShowsTheRunningEventCountingDownAndOpensItsMap) {
  engine::testing::ScratchDir scratch("bubble_live_event_");
  const fs::path& dir = scratch.path;
  const engine::testing::WindowRun run = engine::testing::RunInWindow([&dir] { RunLiveEvent(dir); });
  if (run.skipped) GTEST_SKIP() << run.reason;
  ASSERT_EQ(run.exitCode, 0) << "the game run stopped early (see the exit codes in RunLiveEvent)";
  if (const char* copyTo = std::getenv("BUBBLE_SHOT_DIR"); copyTo && *copyTo)
    for (const char* name : {"live-event.png", "challenge-map.png"})
      fs::copy_file(dir / name, fs::path(copyTo) / name, fs::copy_options::overwrite_existing);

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
