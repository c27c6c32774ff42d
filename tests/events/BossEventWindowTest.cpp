// The boss challenge in the real window under a virtual display: the map shows the running boss
// challenge's dialog as its first look and its entry opens it again; "Start" plays the first stage
// of a boss run on the board, where a shot is aimed at the boss. The window runs in a child process that reports through its
// exit code; without Xvfb and without a display the test is skipped. With BUBBLE_SHOT_DIR set, the
// screenshots are copied there (docs/ holds small copies).

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/GameLayer.h"
#include "app/GameMain.h"
#include "app/GameScenes.h"
#include "board/Bubble.h"
#include "board/GameView.h"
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
#include "events/boss/BossChallengeActivity.h"
#include "launcher/Emitter.h"
#include "obstacles/BossObstacle.h"
#include "tests/engine/WindowRun.h"
#include "tests/events/EventWindowRun.h"

namespace bubble {
namespace {

namespace fs = std::filesystem;

using engine::testing::kWindowSkipped;
constexpr int kClickFrames = test::EventWindowRun::kClickFrames;

// The child: a player at level 8 whose boss challenge opened an hour ago opens it from the map
// (screenshot), starts a free run (screenshot of the stage) and shoots at the boss.
[[noreturn]] void RunBossEvent(const fs::path& dir) {
  test::EventWindowRun run(3);
  engine::Stage& stage = *run.stage;
  auto frames = [&run](int n) { run.Frames(n); };
  auto framesUntil = [&run](const std::function<bool()>& done, int most) { return run.FramesUntil(done, most); };
  auto idleOn = [](const char* layer) { return test::EventWindowRun::IdleOn(layer); };
  if (!run.EnterMap()) ::_exit(3);
  // The map's first look of the running event opens the dialog by itself; then its entry does.
  if (!framesUntil([&] { return idleOn("BossChallengeDialog"); }, 120)) ::_exit(4);
  LayerMain* first = GameMain::Instance()->GetCurrentLayer();
  engine::GameObject* exit = first->gameObject()->Find("Panel/Exit");
  if (!exit) ::_exit(4);
  stage.events().TapAt(engine::EventSystem::ScreenPointOf(*exit));
  frames(kClickFrames);
  if (!framesUntil([&] { return idleOn("Map"); }, 600)) ::_exit(4);
  frames(1);
  if (!stage.events().Tap("/Canvas/Map/Boss")) ::_exit(4);
  frames(kClickFrames);
  if (!framesUntil([&] { return idleOn("BossChallengeDialog"); }, 600)) ::_exit(5);
  frames(60);  // the spider comes a moment later and lets itself down its thread
  if (!stage.SaveScreenshot((dir / "boss-dialog.png").string())) ::_exit(6);

  LayerMain* dialog = GameMain::Instance()->GetCurrentLayer();
  engine::GameObject* start = dialog->gameObject()->Find("Panel/Start");
  if (!start) ::_exit(7);
  stage.events().TapAt(engine::EventSystem::ScreenPointOf(*start));
  frames(kClickFrames);
  if (!framesUntil([&] { return idleOn("Game"); }, 600)) ::_exit(8);
  auto* game = dynamic_cast<GameLayer*>(GameMain::Instance()->GetLayer("Game"));
  GameView* board = game ? game->gameView() : nullptr;
  if (!board || !board->IsBossRun() || BossChallengeActivity::Instance().BossLevelIndex() != 1) ::_exit(9);
  Emitter* launcher = board->emitter();
  if (!framesUntil([&] { return launcher && launcher->IsReady() && BossObstacle::Instance(); }, 600)) ::_exit(10);
  const BossObstacle* boss = BossObstacle::Instance();
  if (!boss->bubble || !launcher->Aim(boss->bubble->gameObject()->position(), true)) ::_exit(11);
  frames(20);
  if (!stage.SaveScreenshot((dir / "boss-stage.png").string())) ::_exit(12);
  ::_exit(0);
}

TEST(BossEventWindowTest, TheMapOpensTheBossChallengeWhoseStartPlaysABossStage) {
  engine::testing::ScratchDir scratch("bubble_boss_event_");
  const fs::path& dir = scratch.path;
  const engine::testing::WindowRun run = engine::testing::RunInWindow([&dir] { RunBossEvent(dir); });
  if (run.skipped) GTEST_SKIP() << run.reason;
  ASSERT_EQ(run.exitCode, 0) << "the game run stopped early (see the exit codes in RunBossEvent)";
  engine::testing::KeepScreenshots(dir);

  engine::testing::Screenshot picture(dir / "boss-dialog.png");
  ASSERT_NE(picture.surface, nullptr);
  const int w = picture.surface->w, h = picture.surface->h;
  const std::array<int, 3> panel = picture.At(w * 0.12f, h * 0.5f);
  EXPECT_GT(panel[0] + panel[1] + panel[2], 3 * 190) << "the cream margin of the boss dialog's panel";
}

}  // namespace
}  // namespace bubble
