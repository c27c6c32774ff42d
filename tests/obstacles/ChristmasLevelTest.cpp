// Special Christmas levels: the reindeer's goals and path through empty cells, its walk with
// Santa following and the board scrolling after it, the row sweep, the see-through aim and the
// end run that ends even when Santa's clip never calls back.

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "board/BoardMovement.h"
#include "board/Bubble.h"
#include "board/GameScoreManager.h"
#include "board/GameView.h"
#include "board/GameViewHelper.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/SkeletonAnimation.h"
#include "engine/TemplateLoader.h"
#include "engine/Tween.h"
#include "obstacles/ChristmasView.h"
#include "obstacles/ReindeerMovement.h"
#include "obstacles/SantaMovement.h"
#include "tests/fixtures/BoardFixture.h"
#include "tests/fixtures/LogCapture.h"

namespace bubble::test {
namespace {

using Cell = std::pair<int, int>;  // row, column

std::vector<Cell> Cells(const std::vector<Vector2Int>& cells) {
  std::vector<Cell> out;
  for (Vector2Int c : cells) out.emplace_back(c.x, c.y);
  return out;
}

std::vector<Cell> Legs(const std::vector<Route>& routes) {
  std::vector<Cell> out;
  for (const Route& r : routes) out.emplace_back(r.pos.x, r.pos.y);
  return out;
}

class ChristmasLevelTest : public BoardFixture {
 protected:
  ChristmasLevelTest() {
    engine::Random::Shared().Seed(3);
    world.CreateObject("TopBar")->AddComponent<GameScoreManager>();
  }

  /// Rows 0..last full of blue, except the cells given.
  void FillExcept(int last, const std::set<Cell>& holes) {
    for (int row = 0; row <= last; ++row)
      for (int col = 0; col < view->colCount(); ++col)
        if (!holes.count({row, col})) Place(row, col, {Color::Blue});
  }

  /// The Christmas scene with the reindeer moved to a cell of the test's choice.
  ReindeerMovement* SetUpAt(int row, int col) {
    view->SetUpChristmasScene();
    ReindeerMovement* reindeer = view->christmas.reindeerMovement.get();
    if (!reindeer) return nullptr;
    reindeer->pos = {row, col};
    const engine::Vec2 at = view->GetCellCenterWorldPosition(row, col);
    reindeer->gameObject()->SetPosition(at);
    if (SantaMovement* santa = reindeer->santaMovement.get()) santa->SetInitPos(at.x);
    return reindeer;
  }

  bool Settled() const {
    return !view->christmas.reindeerMoveFlag && !view->christmas.christmasBoardMoveFlag &&
           !view->christmas.christmasClearFlag;
  }

  void StepUntilSettled(int maxFrames = 1200) {
    for (int i = 0; i < maxFrames && (i < 2 || !Settled()); ++i) StepFrames(1);
  }
};

// The flood's goals and the walk's legs (start, turns, goal) on boards full but for the holes.
TEST_F(ChristmasLevelTest, GoalsAndLegsFollowTheEmptyCells) {
  struct Case {
    const char* what;
    int lastRow;
    std::set<Cell> holes;
    Cell start;
    std::vector<Cell> goals;
    std::vector<Cell> legs;
  };
  const std::vector<Case> cases{
      {"a full row above keeps the reindeer where it is", 3, {}, {4, 5}, {}, {}},
      // Straight up zigzags between up-right and up-left: every cell is a turn.
      {"a shaft up to the top", 3, {{3, 5}, {2, 5}, {1, 5}, {0, 5}}, {4, 5}, {{0, 5}},
       {{4, 5}, {3, 5}, {2, 5}, {1, 5}, {0, 5}}},
      // From (4, 5) the flood reaches (3, 5) (up-right) before (3, 4) (up-left); both one step.
      {"two goals of one row and one length: the first the flood reaches", 3, {{3, 4}, {3, 5}}, {4, 5},
       {{3, 5}, {3, 4}}, {{4, 5}, {3, 5}}},
      {"up-left three times, then up-right twice: two straight legs", 4,
       {{4, 5}, {3, 4}, {2, 4}, {1, 4}, {0, 5}}, {5, 5}, {{0, 5}}, {{5, 5}, {2, 4}, {0, 5}}},
      // A shot landed in the reindeer's cell: it leaves for the highest cells it reaches, even
      // those of its own row.
      {"a filled start leaves for its own row", 3, {}, {3, 5},
       {{4, 5}, {4, 6}, {4, 4}, {4, 7}, {4, 3}, {4, 8}, {4, 2}, {4, 9}, {4, 1}, {4, 10}, {4, 0}}, {{3, 5}, {4, 5}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    view->ClearBubbles();
    view->bubbleRows.clear();
    FillExcept(c.lastRow, c.holes);
    EXPECT_EQ(Cells(view->FindAvailableEmptyNeighbor(c.start.first, c.start.second)), c.goals);
    EXPECT_EQ(Legs(view->FindChristmasPath({c.start.first, c.start.second})), c.legs);
  }
}

// The path simplification on its own: a climb up-left three times and up-right twice.
TEST_F(ChristmasLevelTest, APathBecomesItsStartTurnsAndEnd) {
  // (5,5) odd row: up-left is (4,5); from even row 4 up-left is (3,4); odd 3 -> (2,4); then
  // up-right from even 2 is (1,4), from odd 1 is (0,5).
  const std::vector<Vector2Int> path{{5, 5}, {4, 5}, {3, 4}, {2, 4}, {1, 4}, {0, 5}};
  const std::vector<Route> routes = GameViewHelper::SimplifyPath(path);
  EXPECT_EQ(Legs(routes), (std::vector<Cell>{{5, 5}, {2, 4}, {0, 5}}));
  ASSERT_EQ(routes.size(), 3u);
  EXPECT_EQ(routes[0].dir, -1);
  EXPECT_EQ(routes[1].dir, 2);  // it came in going up-left
  EXPECT_EQ(routes[2].dir, 1);  // and ends going up-right

  // Equal paths to two goals: the earlier goal's stays; a later one wins only when shorter.
  auto open = [](int row, int col) {
    std::vector<Vector2Int> n;
    for (int d = 0; d < 6; ++d) {
      const Vector2Int c = GameView::GetNeighborRC(row, col, d);
      if (c.x >= 0 && c.y >= 0 && c.y < 11) n.push_back(c);
    }
    return n;
  };
  EXPECT_EQ(Legs(GameViewHelper::FindMovePath({2, 5}, {{1, 4}, {1, 5}}, open)).back(), (Cell{1, 4}));
  EXPECT_EQ(Legs(GameViewHelper::FindMovePath({2, 5}, {{0, 0}, {1, 5}}, open)).back(), (Cell{1, 5}));
  EXPECT_TRUE(GameViewHelper::FindMovePath({2, 5}, {}, open).empty());
}

TEST_F(ChristmasLevelTest, TheReindeerClimbsToTheTopWithSantaFollowingWithinHisBounds) {
  FillExcept(3, {{3, 8}, {2, 8}, {1, 8}, {0, 8}});
  ReindeerMovement* reindeer = SetUpAt(4, 8);
  ASSERT_TRUE(reindeer);
  SantaMovement* santa = reindeer->santaMovement.get();
  ASSERT_TRUE(santa);
  // Two free columns at each side: the bounds are the centres of (0, 2) and (1, 8).
  EXPECT_NEAR(santa->minBorder, view->GetCellCenterWorldPosition(0, 2).x, 1e-4f);
  EXPECT_NEAR(santa->maxBorder, view->GetCellCenterWorldPosition(1, 8).x, 1e-4f);
  const float startX = santa->current;

  view->AdjustChristmasPostion();
  EXPECT_TRUE(view->christmas.reindeerMoveFlag);
  StepUntilSettled();
  EXPECT_TRUE(Settled());
  EXPECT_EQ(reindeer->pos, (Vector2Int{0, 8}));
  EXPECT_TRUE(view->christmas.reindeerMoveToTop);
  // Santa does not step for the shaft's small sideways shifts, and never leaves his bounds.
  EXPECT_GE(santa->current, santa->minBorder - 1e-3f);
  EXPECT_LE(santa->current, santa->maxBorder + 1e-3f);
  EXPECT_NEAR(santa->current, startX, GameViewHelper::GetRowDistance(view->bubbleRadius()));
}

TEST_F(ChristmasLevelTest, SantaSkipsShortStepsAndStaysInBounds) {
  FillExcept(1, {});
  ReindeerMovement* reindeer = SetUpAt(2, 5);
  ASSERT_TRUE(reindeer);
  SantaMovement* santa = reindeer->santaMovement.get();
  ASSERT_TRUE(santa);
  santa->SetInitPos(0.f);
  const float row = GameViewHelper::GetRowDistance(view->bubbleRadius());
  santa->Move(row * 0.5f);
  StepFrames(60);
  EXPECT_FLOAT_EQ(santa->current, 0.f);
  santa->Move(100.f);  // far right: only to the right bound, mirrored to face right
  StepFrames(180);
  EXPECT_NEAR(santa->current, santa->maxBorder, 0.05f);
  EXPECT_LT(santa->rotateObj->localScale().x, 0.f);
  santa->Move(-100.f);
  StepFrames(240);
  EXPECT_NEAR(santa->current, santa->minBorder, 0.05f);
  EXPECT_GT(santa->rotateObj->localScale().x, 0.f);
}

TEST_F(ChristmasLevelTest, TheStartColumnLiesInsideNarrowGrids) {
  for (int cols : {1, 3, 5, 11}) {
    view->ClearBubbles();
    view->bubbleRows.clear();
    view->SetTemplateValues(cols, view->bubbleRadius());
    Place(0, 0, {Color::Red});
    for (int i = 0; i < 12; ++i) {
      view->SetUpChristmasScene();
      const ReindeerMovement* reindeer = view->christmas.reindeerMovement.get();
      ASSERT_TRUE(reindeer);
      EXPECT_EQ(reindeer->pos.x, 1);
      EXPECT_GE(reindeer->pos.y, cols > 2 ? 2 : 0) << cols;
      EXPECT_LE(reindeer->pos.y, std::min(7, cols - 1)) << cols;
    }
  }
}

TEST_F(ChristmasLevelTest, AClimbFarAboveTheBubblesScrollsTheBoardAndSweepsTheLowRows) {
  // A shaft in column 3 through twelve full rows: climbing leaves more than seven rows below.
  std::set<Cell> shaft;
  for (int row = 0; row <= 11; ++row) shaft.insert({row, 3});
  FillExcept(11, shaft);
  ReindeerMovement* reindeer = SetUpAt(12, 3);
  ASSERT_TRUE(reindeer);
  const int before = GameScoreManager::Instance()->CurrentScore();
  const int bubbles = 12 * 10;
  view->AdjustChristmasPostion();
  bool scrolled = false;
  for (int i = 0; i < 1500 && (i < 2 || !Settled()); ++i) {
    StepFrames(1);
    scrolled = scrolled || view->christmas.christmasBoardMoveFlag;
  }
  ASSERT_TRUE(Settled());
  EXPECT_TRUE(scrolled);
  EXPECT_EQ(reindeer->pos.x, 0);
  // Every row left more than seven below the reindeer, or brought too near the launcher, went:
  // 200 points a bubble.
  const int last = view->lastBusyRow();
  EXPECT_LE(last - reindeer->pos.x, BoardMovement::kChristmasRowsAbove);
  int left = 0;
  for (int row = 0; row <= last; ++row)
    for (int col = 0; col < view->colCount(); ++col) left += view->GetBubbleAtCell(row, col) ? 1 : 0;
  EXPECT_EQ(GameScoreManager::Instance()->CurrentScore() - before, (bubbles - left) * GameView::kSweepScore);
  EXPECT_LT(left, bubbles);
}

TEST_F(ChristmasLevelTest, TheEndSweepTakesEveryBubbleColourlessOnesTooAndRaisesTheWin) {
  Place(0, 0, {Color::Red});
  Place(0, 1, {Color::Blue});
  BubbleModel stone;
  stone.colors = {Color::Random};
  stone.specialEffectTypes = {BubbleModel::SpecialEffectType::Stone};
  view->CreateBubbleAtCell(1, 0, stone);
  std::vector<bool> heard;
  view->onWin.push_back([&](bool v) { heard.push_back(v); });
  EXPECT_TRUE(view->BlastAllBubble());
  EXPECT_EQ(heard, std::vector<bool>{true});
  EXPECT_TRUE(view->round.blastAllBubbleFlag);
  StepFrames(10);
  EXPECT_FALSE(view->round.blastAllBubbleFlag);
  EXPECT_EQ(view->lastBusyRow(), -1);
  EXPECT_FALSE(view->HasStagedColoredBubbles());
  EXPECT_EQ(GameScoreManager::Instance()->CurrentScore(), 3 * GameView::kSweepScore);
  // Nothing left: nothing to wait for, and no flag left up.
  EXPECT_FALSE(view->BlastAllBubble());
  EXPECT_FALSE(view->round.blastAllBubbleFlag);
}

TEST_F(ChristmasLevelTest, AimingAtTheReindeersCellFadesItUntilTheAimMovesAway) {
  FillExcept(1, {});
  ReindeerMovement* reindeer = SetUpAt(2, 4);
  ASSERT_TRUE(reindeer);
  auto* skin = reindeer->gameObject()->GetComponent<engine::SkeletonAnimation>();
  ASSERT_TRUE(skin);
  view->SetReindeerTransparency(Vector2Int{4, 2});  // x = column, y = row
  StepFrames(15);
  EXPECT_NEAR(skin->alpha(), reindeer->alpha, 0.01f);
  view->SetReindeerTransparency(Vector2Int{5, 2});
  StepFrames(15);
  EXPECT_NEAR(skin->alpha(), 1.f, 0.01f);
  view->SetReindeerTransparency(Vector2Int{4, 2});
  StepFrames(15);
  view->SetReindeerTransparency(std::nullopt);  // the aim line hides
  StepFrames(15);
  EXPECT_NEAR(skin->alpha(), 1.f, 0.01f);
}

TEST_F(ChristmasLevelTest, TheEndRunLetsTheFinaleGoOnEvenWhenSantasClipNeverCallsBack) {
  FillExcept(1, {});
  ReindeerMovement* reindeer = SetUpAt(2, 4);
  ASSERT_TRUE(reindeer);
  ChristmasView* christmas = view->christmas.christmasView.get();
  ASSERT_TRUE(christmas);
  // The shipped run: both report in, the run plays and Santa's relay ends it.
  view->SetChristmasViewFlag(true);
  view->StartReindeerRun();
  int frames = 0;
  while (view->christmas.christmasViewFlag && frames < 900) {
    StepFrames(1);
    ++frames;
  }
  EXPECT_FALSE(view->christmas.christmasViewFlag);
  EXPECT_FALSE(reindeer->gameObject()->activeSelf());

  // A Santa whose run clip has no relay event: the run ends after the clip's length.
  const nlohmann::json silent = nlohmann::json::parse(R"({"name": "Silent", "components": [
      {"type": "ChristmasView", "fields": {"santa": "Christmas_Santa"}}], "children": [
      {"name": "Christmas_Santa", "components": [{"type": "SantaMovement"}, {"type": "Animator", "fields": {
        "controller": {"states": [{"name": "Idle", "clip": {"length": 1, "loop": true}},
                                  {"name": "Christmas_Santa_run_Left", "clip": {"length": 0.5}}]}}}]}]})");
  engine::GameObject* o = engine::TemplateLoader::InstantiateTree(world, silent, view->gameObject());
  auto* quiet = o->GetComponent<ChristmasView>();
  quiet->gameView = view;
  StepFrames(1);
  view->SetChristmasViewFlag(true);
  quiet->StartRun(ChristmasView::kRunReindeerIn);
  quiet->StartRun(ChristmasView::kRunSantaLeft);
  StepFrames(20);
  EXPECT_TRUE(view->christmas.christmasViewFlag);
  StepFrames(20);
  EXPECT_FALSE(view->christmas.christmasViewFlag);

  // Without a Christmas view at all the finale does not wait.
  LogCapture log;
  view->ClearChristmasView();
  view->SetChristmasViewFlag(true);
  view->StartReindeerRun();
  EXPECT_FALSE(view->christmas.christmasViewFlag);
}

}  // namespace
}  // namespace bubble::test
