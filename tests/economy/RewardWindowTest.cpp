// The free-coin offer and the reward dialog in the real window under a virtual display: leaving
// the coin store with a video ready makes the offer, and its video watched to the end pays the
// coins that the reward dialog shows. The window runs in a child process that reports through
// files and its exit code; without Xvfb and without a display the test is skipped. With
// BUBBLE_SHOT_DIR set, the screenshots are copied there (docs/ holds small copies).

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/GameMain.h"
#include "core/prefs/PrefsHelper.h"
#include "services/ads/GameAdsController.h"
#include "tests/core/GameWindowChild.h"
#include "tests/engine/WindowRun.h"

namespace bubble {
namespace {

namespace fs = std::filesystem;

using engine::testing::kWindowSkipped;
constexpr int kVideoFrames = 60 * 16;  // the stand-in network's rewarded video runs 15 s

// The child: the game from its start scene to the map, the coin store and out of it; a
// screenshot of the offer, its video to the end and a screenshot of the coins' dialog. Writes
// the layers it saw and the balance to `report`.
[[noreturn]] void RunStoreOffer(const fs::path& dir) {
  test::GameWindowChild game;
  if (!game.ok()) ::_exit(kWindowSkipped);
  std::ofstream report(dir / "report");
  auto videoReady = [] { return GameAdsController::Instance() && GameAdsController::Instance()->IsRewardedVideoValid(); };

  if (!game.EnterMap() || !game.WaitForLayer("Map")) ::_exit(3);
  if (!game.Tap("Coins") || !game.WaitForLayer("StoreDialog")) ::_exit(4);
  if (!game.FramesUntil(videoReady, 60 * 10)) ::_exit(5);
  if (!game.Tap("/Canvas/StoreDialog/Panel/Exit") || !game.WaitForLayer("ADCoinDialog")) ::_exit(6);
  game.Frames(2);
  if (!game.stage.SaveScreenshot((dir / "free-coin-offer.png").string())) ::_exit(7);
  report << "offer " << GameMain::Instance()->GetCurrentLayer()->name() << '\n';

  if (!game.Tap("/Canvas/ADCoinDialog/Panel/Video")) ::_exit(8);
  game.Frames(kVideoFrames);
  if (!game.Tap("AdvertClose") || !game.WaitForLayer("RewardDialog")) ::_exit(9);
  game.Frames(30);  // the coin effect shows 0.3 s after the amount
  if (!game.stage.SaveScreenshot((dir / "reward-dialog.png").string())) ::_exit(10);
  report << "reward " << GameMain::Instance()->GetCurrentLayer()->name() << '\n';
  report << "coins " << PrefsHelper::Instance().GetCoins() << '\n';
  report.close();
  ::_exit(0);
}

// The cream of the dialogs' panels, as the screenshot reads it.
bool IsPanel(const std::array<int, 3>& rgb) { return rgb[0] > 200 && rgb[1] > 190 && rgb[2] > 150 && rgb[2] < 230; }

TEST(RewardWindowTest, LeavingTheStoreOffersFreeCoinsThatTheRewardDialogShows) {
  engine::testing::ScratchDir scratch("bubble_reward_window_");
  const fs::path& dir = scratch.path;
  const engine::testing::WindowRun run = engine::testing::RunInWindow([&dir] { RunStoreOffer(dir); });
  if (run.skipped) GTEST_SKIP() << run.reason;
  ASSERT_EQ(run.exitCode, 0) << "the game run stopped early (see the exit codes in RunStoreOffer)";
  if (const char* copyTo = std::getenv("BUBBLE_SHOT_DIR"); copyTo && *copyTo)
    for (const char* shot : {"free-coin-offer.png", "reward-dialog.png"})
      fs::copy_file(dir / shot, fs::path(copyTo) / shot, fs::copy_options::overwrite_existing);

  std::ifstream in(dir / "report");
  std::string kind, value, offer, reward;
  int coins = -1;
  while (in >> kind >> value) {
    if (kind == "offer") offer = value;
    else if (kind == "reward") reward = value;
    else if (kind == "coins") coins = std::stoi(value);
  }
  EXPECT_EQ(offer, "ADCoinDialog");
  EXPECT_EQ(reward, "RewardDialog");
  EXPECT_GE(coins, 1) << "the offer pays 1 to 3 coins";
  EXPECT_LE(coins, 3);

  for (const char* shot : {"free-coin-offer.png", "reward-dialog.png"}) {
    SCOPED_TRACE(shot);
    engine::testing::Screenshot picture(dir / shot);
    ASSERT_NE(picture.surface, nullptr);
    const int w = picture.surface->w, h = picture.surface->h;
    // The panel in the middle of the screen, the darkened map beside it.
    EXPECT_TRUE(IsPanel(picture.At(w * 0.15f, h * 0.5f)));
    const std::array<int, 3> beside = picture.At(4.f, h * 0.5f);
    EXPECT_FALSE(IsPanel(beside));
  }
}

}  // namespace
}  // namespace bubble
