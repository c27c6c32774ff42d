// The star-rank league in the real window under a virtual display, with the native stand-in
// playing a ready cash SDK: the map's first show starts the league and pops up its announcement;
// the league's entry opens its dialog with the top prizes, the group's badge and the standings
// with their reward badges; after the five days the entry opens the final reward, whose "Collect"
// pays it. The window runs in a child process that reports through its exit code; without Xvfb
// and without a display the test is skipped. With BUBBLE_SHOT_DIR set, the screenshots are
// copied there (docs/ holds a small copy; the league's dialog is pictured by GoldenEggWindowTest).

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsKeyDef.h"
#include "engine/Device.h"
#include "engine/ManualClock.h"
#include "engine/Stage.h"
#include "events/StarRankListController.h"
#include "services/sdk/NativeSdkStandIn.h"
#include "tests/engine/WindowRun.h"
#include "tests/events/EventWindowRun.h"

namespace bubble {
namespace {

namespace fs = std::filesystem;

constexpr std::int64_t kLeagueMillis = 5LL * 24 * 3600 * 1000;

[[noreturn]] void RunLeague(const fs::path& dir) {
  test::EventWindowRun run(1);
  engine::Stage& stage = *run.stage;
  Prefs::Instance().SetBool(PrefsKeyDef::STAR_RANK_UNLOCK, true);  // the golden egg is over
  NativeSdkStandIn::Script script;
  script.userType = 1;  // the cash feature is shown
  NativeSdkStandIn::Install(run.world, script);
  auto frames = [&run](int n) { run.Frames(n); };
  if (!run.EnterMap()) ::_exit(2);
  if (!run.Reach("StarRankUnlockDialog", 1800)) ::_exit(3);
  if (!run.Reach("Map", 1800)) ::_exit(5);

  // The entry opens the league's dialog; its standings come a second later.
  frames(1);
  if (!run.Tap("StarRank")) ::_exit(6);
  if (!run.Reach("StarRankDialog", 600)) ::_exit(7);
  frames(90);
  run.CloseTop();
  if (!run.Reach("Map", 600)) ::_exit(9);

  // A player who has climbed to the top group, ahead of it, when the league ends.
  StarRankListController& league = StarRankListController::Instance();
  league.userGroup = StarRankListController::kTopGroup;
  league.RefreshTopPlayerData();
  league.rankUserData.starCount = 180;
  league.CreateTopRankingDatas(0);
  league.SaveData();
  run.clock->Advance(kLeagueMillis);
  frames(1);
  if (!run.Tap("StarRank")) ::_exit(10);
  if (!run.Reach("StarRankFinalDialog", 600)) ::_exit(11);
  frames(30);
  if (!stage.SaveScreenshot((dir / "star-rank-final.png").string())) ::_exit(12);
  if (!run.TapInTop("Panel/Collect")) ::_exit(13);
  if (!run.Reach("PackGetDialog", 600)) ::_exit(14);
  if (Prefs::Instance().GetBool(PrefsKeyDef::STAR_RANK_NEED_REWARD, true)) ::_exit(15);
  ::_exit(0);
}

TEST(StarRankWindowTest, TheMapOpensTheLeagueAndItsFinalRewardPays) {
  engine::testing::ScratchDir scratch("bubble_star_rank_");
  const fs::path& dir = scratch.path;
  const engine::testing::WindowRun run = engine::testing::RunInWindow([&dir] { RunLeague(dir); });
  if (run.skipped) GTEST_SKIP() << run.reason;
  ASSERT_EQ(run.exitCode, 0) << "the game run stopped early (see the exit codes in RunLeague)";
  if (const char* copyTo = std::getenv("BUBBLE_SHOT_DIR"); copyTo && *copyTo)
    for (const char* name : {"star-rank-final.png"})
      fs::copy_file(dir / name, fs::path(copyTo) / name, fs::copy_options::overwrite_existing);
  engine::testing::Screenshot picture(dir / "star-rank-final.png");
  ASSERT_NE(picture.surface, nullptr);
}

}  // namespace
}  // namespace bubble
