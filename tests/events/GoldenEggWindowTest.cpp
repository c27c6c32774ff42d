// The golden egg and the league's standings in the real window under a virtual display: for a
// player at level 8 with the cash feature shown and hammers held, the map opens the egg dialog
// (the first-hit guide points at an egg), the guided tap breaks it and its reward shows, and the
// league's dialog lists the group.
// The window runs in a child process that reports through its exit code; without Xvfb and
// without a display the test is skipped. With BUBBLE_SHOT_DIR set, the screenshots are copied
// there (docs/ holds small copies).

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/GameMain.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "engine/EventSystem.h"
#include "engine/Stage.h"
#include "events/StarRankListController.h"
#include "events/golden_egg/GoldenEggActivity.h"
#include "events/golden_egg/GoldenEggDialog.h"
#include "events/star_rank/StarRankActivity.h"
#include "events/star_rank/StarRankDialog.h"
#include "services/JavaBridge.h"
#include "services/sdk/CompanySDKInterfaces.h"
#include "tests/engine/WindowRun.h"
#include "tests/events/EventWindowRun.h"

namespace bubble {
namespace {

namespace fs = std::filesystem;


[[noreturn]] void RunGoldenEgg(const fs::path& dir) {
  test::EventWindowRun run;
  JavaBridge::SetAnswer(CompanySDKInterfaces::BuySDK::kClass, "getUserType", "1");
  PrefsHelper::SetMaxUnlockedLevelId(8);
  Prefs::Instance().SetBool(PrefsKeyDef::VERSION_1_3_8_40, true);
  engine::Stage& stage = *run.stage;
  auto frames = [&run](int n) { run.Frames(n); };
  auto framesUntil = [&run](const std::function<bool()>& done, int most) { return run.FramesUntil(done, most); };
  auto idleOn = [](const char* layer) { return test::EventWindowRun::IdleOn(layer); };
  const auto shot = [&stage, &dir](const char* name) { return stage.SaveScreenshot((dir / name).string()); };

  // The event decided at the map's first show of an earlier run: three hammers, two eggs broken.
  bool decided = false;
  run.beforePlay = [&decided] {
    GoldenEggActivity& egg = GoldenEggActivity::Instance();
    decided = egg.InitActivity() > 0;
    egg.TestHammer(3);
    for (int index : {0, 8}) egg.GetBreakReward(index, {}, false);
  };
  if (!run.EnterMap()) ::_exit(2);
  if (!decided) ::_exit(4);
  // With hammers held, the map opens the egg dialog by itself.
  if (!run.WaitForLayer("GoldenEggDialog", 900)) ::_exit(3);
  frames(40);
  if (!shot("golden-egg-guide.png")) ::_exit(6);
  if (!stage.events().Tap("/Canvas/GoldenEggDialog/GuideMask")) ::_exit(7);
  frames(test::EventWindowRun::kClickFrames + 60);
  if (!run.WaitForLayer("RewardDialog")) ::_exit(8);
  if (!shot("golden-egg-reward.png")) ::_exit(9);
  if (!run.Tap("btn_ok")) ::_exit(10);
  if (!run.WaitForLayer("GoldenEggDialog")) ::_exit(11);
  frames(30);
  if (!shot("golden-egg.png")) ::_exit(12);
  if (!run.Tap("/Canvas/GoldenEggDialog/Panel/Exit")) ::_exit(13);
  if (!run.WaitForLayer("Map")) ::_exit(5);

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
  engine::testing::KeepScreenshots(dir);

  engine::testing::Screenshot picture(dir / "golden-egg.png");
  ASSERT_NE(picture.surface, nullptr);
  const int w = picture.surface->w, h = picture.surface->h;
  const std::array<int, 3> middle = picture.At(w * 0.5f, h * 0.5f);
  EXPECT_GT(middle[0], middle[2] + 40) << "a golden egg or its shell in the middle of the panel";
}

}  // namespace
}  // namespace bubble
