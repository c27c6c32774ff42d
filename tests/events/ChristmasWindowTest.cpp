// The Christmas event in the real window under a virtual display, in the Christmas build's
// configuration with an edition that started two days ago: the announcement leading to the
// Christmas map, the leaderboard and the snow shop from its buttons, and a purchase in the shop. The window runs in a child process that reports
// through files and its exit code; without Xvfb and without a display the test is skipped. With
// BUBBLE_SHOT_DIR set, the screenshots are copied there (docs/ holds small copies).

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
#include "core/common/GameConfig.h"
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
#include "engine/World.h"
#include "events/christmas/ChristmasActivity.h"
#include "tests/engine/WindowRun.h"

namespace bubble {
namespace {

namespace fs = std::filesystem;

using engine::testing::kWindowSkipped;
constexpr std::int64_t kStartSeconds = 1710072000;  // 2024-03-10 12:00:00 UTC
constexpr int kClickFrames = 30;

// The child: a player at level 12 with 400 snow meets the event's announcement on the map, goes
// to the Christmas map (screenshot) past its help, opens the leaderboard from its button
// (screenshot), then the shop, and buys a half-price bomb (screenshot). Writes the snow left to
// `report`.
[[noreturn]] void RunChristmas(const fs::path& dir) {
  engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory());
  auto owned = std::make_unique<engine::ManualClock>(kStartSeconds * 1000);
  engine::ManualClock* clock = owned.get();
  engine::Clock::Install(std::move(owned));
  engine::Device::Install(std::make_unique<engine::Device>());
  engine::Device::Shared().SetSystemLanguage("en");
  engine::Random::Shared().Seed(7);
  GameConfig::christamas_version = true;
  PrefsHelper::SetMaxUnlockedLevelId(12);
  ChristmasActivity& christmas = ChristmasActivity::Instance();
  christmas.startTime = {2024, 3, 8};

  engine::World world;
  engine::Stage::Options o;
  o.mode = engine::Stage::Mode::Window;
  o.softwareRenderer = true;
  engine::Stage stage(world, o);
  if (!stage.ok() || !dynamic_cast<engine::SdlBackend*>(&stage.backend())) ::_exit(kWindowSkipped);
  std::ofstream report(dir / "report");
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
  christmas.SetSnowTotalCount(400);
  Prefs::Instance().SetBool(PrefsKeyDef::CHRISTMAS_REWARD_FLAG, true);  // the edition was opened before
  if (!stage.events().Tap("Button1")) ::_exit(2);
  // The map opens the event's announcement among its pop-ups; its OK leads to the Christmas map,
  // whose help comes first on the day's first visit.
  if (!framesUntil([&] { return idleOn("ChristmasTipDialog"); }, 900)) ::_exit(3);
  if (!stage.events().Tap("/Canvas/ChristmasTipDialog/Panel/btn_ok")) ::_exit(4);
  frames(kClickFrames);
  if (!framesUntil([&] { return idleOn("ChristmasHelpDialog"); }, 600)) ::_exit(5);
  if (!stage.events().Tap("/Canvas/ChristmasHelpDialog/Panel/Close")) ::_exit(6);
  frames(kClickFrames);
  if (!framesUntil([&] { return idleOn("Map"); }, 600)) ::_exit(7);
  frames(30);
  if (!stage.SaveScreenshot((dir / "christmas-map.png").string())) ::_exit(8);

  if (!stage.events().Tap("/Canvas/Map/ChristmasRank")) ::_exit(9);
  frames(kClickFrames);
  if (!framesUntil([&] { return idleOn("ChristmasDialog"); }, 600)) ::_exit(10);
  frames(30);
  if (!stage.SaveScreenshot((dir / "christmas-rank.png").string())) ::_exit(11);
  if (!stage.events().Tap("/Canvas/ChristmasDialog/Panel/Exit")) ::_exit(12);
  frames(kClickFrames);
  if (!framesUntil([&] { return idleOn("Map"); }, 600)) ::_exit(13);

  if (!stage.events().Tap("/Canvas/Map/ChristmasStore")) ::_exit(14);
  frames(kClickFrames);
  if (!framesUntil([&] { return idleOn("ChristmasStoreDialog"); }, 600)) ::_exit(15);
  if (!stage.events().Tap("/Canvas/ChristmasStoreDialog/Panel/Slots/Slot0/Button")) ::_exit(16);
  frames(kClickFrames);
  if (!framesUntil([&] { return idleOn("PackGetDialog"); }, 600)) ::_exit(17);
  if (!stage.events().Tap("/Canvas/PackGetDialog/Panel/btn_ok")) ::_exit(18);
  frames(kClickFrames);
  if (!framesUntil([&] { return idleOn("ChristmasStoreDialog"); }, 600)) ::_exit(19);
  frames(10);
  if (!stage.SaveScreenshot((dir / "christmas-shop.png").string())) ::_exit(20);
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
  if (const char* copyTo = std::getenv("BUBBLE_SHOT_DIR"); copyTo && *copyTo)
    for (const char* name : {"christmas-map.png", "christmas-rank.png", "christmas-shop.png"})
      fs::copy_file(dir / name, fs::path(copyTo) / name, fs::copy_options::overwrite_existing);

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
