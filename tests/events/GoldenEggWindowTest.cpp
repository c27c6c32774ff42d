// The golden egg and the league's standings in the real window under a virtual display: for a
// player at level 8 with the cash feature shown and hammers held, the map opens the egg dialog
// (the first-hit guide points at an egg), the guided tap breaks it and its reward shows, and the
// league's dialog lists the group.
// The window runs in a child process that reports through its exit code; without Xvfb and
// without a display the test is skipped. With BUBBLE_SHOT_DIR set, the screenshots are copied
// there (docs/ holds small copies).

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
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
#include "engine/World.h"
#include "events/StarRankListController.h"
#include "events/golden_egg/GoldenEggActivity.h"
#include "events/golden_egg/GoldenEggDialog.h"
#include "events/star_rank/StarRankActivity.h"
#include "events/star_rank/StarRankDialog.h"
#include "services/JavaBridge.h"
#include "services/sdk/CompanySDKInterfaces.h"
#include "tests/engine/WindowRun.h"

namespace bubble {
namespace {

namespace fs = std::filesystem;

using engine::testing::kWindowSkipped;
constexpr std::int64_t kStartSeconds = 1710072000;  // 2024-03-10 12:00:00 UTC
constexpr int kClickFrames = 30;

[[noreturn]] void RunGoldenEgg(const fs::path& dir) {
  engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory());
  engine::Clock::Install(std::make_unique<engine::ManualClock>(kStartSeconds * 1000));
  engine::Device::Install(std::make_unique<engine::Device>());
  engine::Device::Shared().SetSystemLanguage("en");
  engine::Random::Shared().Seed(7);
  JavaBridge::SetAnswer(CompanySDKInterfaces::BuySDK::kClass, "getUserType", "1");
  PrefsHelper::SetMaxUnlockedLevelId(8);
  Prefs::Instance().SetBool(PrefsKeyDef::VERSION_1_3_8_40, true);

  engine::World world;
  engine::Stage::Options o;
  o.mode = engine::Stage::Mode::Window;
  o.softwareRenderer = true;
  engine::Stage stage(world, o);
  if (!stage.ok() || !dynamic_cast<engine::SdlBackend*>(&stage.backend())) ::_exit(kWindowSkipped);
  auto frames = [&stage](int n) {
    for (int i = 0; i < n; ++i) stage.RunFrame(false);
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
  // The event decided at the map's first show of an earlier run: three hammers, two eggs broken.
  GoldenEggActivity& egg = GoldenEggActivity::Instance();
  if (egg.InitActivity() <= 0) ::_exit(4);
  egg.TestHammer(3);
  for (int index : {0, 8}) egg.GetBreakReward(index, {}, false);
  if (!stage.events().Tap("Button1")) ::_exit(2);
  // With hammers held, the map opens the egg dialog by itself.
  if (!framesUntil([&] { return idleOn("GoldenEggDialog"); }, 900)) ::_exit(3);
  frames(40);
  if (!stage.SaveScreenshot((dir / "golden-egg-guide.png").string())) ::_exit(6);
  if (!stage.events().Tap("/Canvas/GoldenEggDialog/GuideMask")) ::_exit(7);
  frames(kClickFrames + 60);
  if (!framesUntil([&] { return idleOn("RewardDialog"); }, 600)) ::_exit(8);
  if (!stage.SaveScreenshot((dir / "golden-egg-reward.png").string())) ::_exit(9);
  if (!stage.events().Tap("btn_ok")) ::_exit(10);
  frames(kClickFrames);
  if (!framesUntil([&] { return idleOn("GoldenEggDialog"); }, 600)) ::_exit(11);
  frames(30);
  if (!stage.SaveScreenshot((dir / "golden-egg.png").string())) ::_exit(12);
  if (!stage.events().Tap("/Canvas/GoldenEggDialog/Panel/Exit")) ::_exit(13);
  frames(kClickFrames);
  if (!framesUntil([&] { return idleOn("Map"); }, 600)) ::_exit(5);

  Prefs::Instance().SetBool(PrefsKeyDef::STAR_RANK_UNLOCK, true);
  if (StarRankActivity::Instance().InitActivity() <= 0) ::_exit(14);
  StarRankListController::Instance().UserAddStar(3);
  StarRankListController::Instance().UserAddStar(2);
  StarRankDialog::Show();
  if (!framesUntil([&] { return idleOn("StarRankDialog"); }, 600)) ::_exit(16);
  frames(70);  // the standings and prizes come a second after the dialog
  if (!stage.SaveScreenshot((dir / "star-rank.png").string())) ::_exit(17);
  ::_exit(0);
}

TEST(GoldenEggWindowTest, TheEggDialogBreaksTheGuidedEggAndTheLeagueListShows) {
  engine::testing::ScratchDir scratch("bubble_golden_egg_");
  const fs::path& dir = scratch.path;
  const engine::testing::WindowRun run = engine::testing::RunInWindow([&dir] { RunGoldenEgg(dir); });
  if (run.skipped) GTEST_SKIP() << run.reason;
  ASSERT_EQ(run.exitCode, 0) << "the game run stopped early (see the exit codes in RunGoldenEgg)";
  if (const char* copyTo = std::getenv("BUBBLE_SHOT_DIR"); copyTo && *copyTo)
    for (const char* name : {"golden-egg-guide.png", "golden-egg-reward.png", "golden-egg.png", "star-rank.png"})
      fs::copy_file(dir / name, fs::path(copyTo) / name, fs::copy_options::overwrite_existing);

  engine::testing::Screenshot picture(dir / "golden-egg.png");
  ASSERT_NE(picture.surface, nullptr);
  const int w = picture.surface->w, h = picture.surface->h;
  const std::array<int, 3> middle = picture.At(w * 0.5f, h * 0.5f);
  EXPECT_GT(middle[0], middle[2] + 40) << "a golden egg or its shell in the middle of the panel";
}

}  // namespace
}  // namespace bubble
