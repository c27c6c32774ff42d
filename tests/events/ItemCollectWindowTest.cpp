// The item-collect event in the real window under a virtual display: its screen shows the
// leaderboard scrolled to the player's row, and a level played while it runs carries its
// ladybugs. The game runs in a child process that reports through files and its exit code;
// without Xvfb and without a display the test is skipped. With BUBBLE_SHOT_DIR set, the
// screenshots are copied there (docs/ holds a small copy of the screen's).

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/GameLayer.h"
#include "app/GameMain.h"
#include "board/Bubble.h"
#include "board/GameView.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/SettingsStore.h"
#include "events/RankListController.h"
#include "events/RankListPanel.h"
#include "events/item_collect/ItemCollectActivity.h"
#include "events/item_collect/ItemCollectDialog.h"
#include "launcher/Emitter.h"
#include "obstacles/ScorpionRender.h"
#include "level_flow/GameInfoDialog.h"
#include "tests/core/GameWindowChild.h"
#include "tests/engine/WindowRun.h"
#include "tests/events/EventWindowRun.h"

namespace bubble {
namespace {

namespace fs = std::filesystem;

using engine::testing::kWindowSkipped;

GameView* Board() {
  auto* layer = dynamic_cast<GameLayer*>(GameMain::Instance()->GetLayer("Game"));
  return layer ? layer->gameView() : nullptr;
}

// The child: a player at level 8 in the second hour of the event, a little behind the twelfth
// simulated player, opens the event's screen (screenshot), then plays level 9 (screenshot).
// Writes the strip's offset and the ladybugs on the board to `report`.
[[noreturn]] void RunItemCollect(const fs::path& dir) {
  test::GameWindowChild game;
  if (!game.ok()) ::_exit(kWindowSkipped);
  PrefsHelper::SetMaxUnlockedLevelId(8);
  test::EventWindowRun::OpenTurn(0);
  std::ofstream report(dir / "report");
  if (!game.EnterMap()) ::_exit(3);

  RankListController& list = RankListController::Instance();
  list.InitNewRankList();
  list.CalculateRankList(false, false);
  ItemCollectActivity::Instance().SetTotalCollectCount(list.rankPlayerOrderScore.at(11) - 1);
  list.userRank = 300;
  list.CalculateRankList(false, false);
  if (!ItemCollectDialog::Show()) ::_exit(4);
  if (!game.WaitForLayer("ItemCollectDialog")) ::_exit(5);
  game.Frames(5);
  engine::GameObject* content = game.world.Find("/Canvas/ItemCollectDialog/Panel/RankList/Content");
  if (!content) ::_exit(6);
  report << "rank " << list.userRank << '\n';
  report << "offset " << content->GetComponent<engine::RectTransform>()->anchoredPosition().x << '\n';
  if (!game.stage.SaveScreenshot((dir / "item-collect.png").string())) ::_exit(7);
  if (!game.Tap("/Canvas/ItemCollectDialog/Panel/Exit")) ::_exit(8);
  if (!game.WaitForLayer("Map")) ::_exit(9);

  if (!game.Tap("Level_8")) ::_exit(10);
  if (!game.WaitForLayer("GetInGameDialog") || !game.Tap("Start")) {
    std::ofstream(dir / "stuck") << " on " << GameMain::Instance()->GetCurrentLayer()->name();
    ::_exit(11);
  }
  const auto playing = [] {
    GameView* view = Board();
    return view && view->emitter() && view->emitter()->IsReady() && GameInfoDialog::IsInfoShowFinish() &&
           !GameMain::Instance()->IsBusy();
  };
  if (!game.FramesUntil(playing, 60 * 15)) ::_exit(12);
  int marked = 0;
  GameView* view = Board();
  for (int row = 0; row < view->rowCount(); ++row)
    for (int col = 0; col < view->colCount(); ++col)
      if (Bubble* b = view->GetBubbleAtCell(row, col); b && b->scorpionFlag()) ++marked;
  int shown = 0;
  for (const auto* s : ItemCollectActivity::Instance().Scorpions()) shown += s->gameObject()->activeInHierarchy();
  report << "ladybugs " << marked << ' ' << shown << '\n';
  if (!game.stage.SaveScreenshot((dir / "collect-level.png").string())) ::_exit(13);
  report.close();
  ::_exit(0);
}

TEST(ItemCollectWindowTest, TheScreenScrollsToThePlayerAndALevelCarriesItsLadybugs) {
  engine::testing::ScratchDir scratch("bubble_item_collect_");
  const fs::path& dir = scratch.path;
  const engine::testing::WindowRun run = engine::testing::RunInWindow([&dir] { RunItemCollect(dir); });
  if (run.skipped) GTEST_SKIP() << run.reason;
  ASSERT_EQ(run.exitCode, 0) << "the game run stopped early (see the exit codes in RunItemCollect)"
                             << std::ifstream(dir / "stuck").rdbuf();
  engine::testing::KeepScreenshots(dir);

  std::ifstream in(dir / "report");
  std::string word;
  int rank = 0, marked = 0, shown = 0;
  float offset = 0.f;
  in >> word >> rank >> word >> offset >> word >> marked >> shown;
  EXPECT_GT(rank, 10) << "the player sits behind the top ten";
  EXPECT_LT(offset, -100.f) << "the strip scrolled towards the player's row";
  EXPECT_GE(marked, 4) << "a normal level carries four or five ladybugs";
  EXPECT_LE(marked, 5);
  EXPECT_EQ(shown, marked) << "shown once the level's play started";
}

}  // namespace
}  // namespace bubble
