#include <gtest/gtest.h>

#include <cmath>

#include "board/GameView.h"
#include "board/GameViewHelper.h"

namespace bubble {
namespace {

constexpr float kR = 0.5f;
const float kD = GameViewHelper::GetRowDistance(kR);

TEST(GameViewHelperTest, CellCentresShiftOddRowsByHalfACell) {
  struct Case {
    int row, col;
    float x, y;
  };
  const Case cases[] = {
      {0, 0, 0.5f, -0.5f},       {0, 10, 10.5f, -0.5f},          {1, 0, 1.0f, -0.5f - kD},
      {1, 10, 11.0f, -0.5f - kD}, {4, 3, 3.5f, -0.5f - 4 * kD}, {5, 3, 4.0f, -0.5f - 5 * kD},
  };
  for (const Case& c : cases) {
    engine::Vec2 p = GameViewHelper::GetCellCenterLocalPosition(c.row, c.col, kR);
    EXPECT_NEAR(p.x, c.x, 1e-5f) << c.row << "," << c.col;
    EXPECT_NEAR(p.y, c.y, 1e-5f) << c.row << "," << c.col;
  }
  EXPECT_NEAR(kD, 0.8660254f, 1e-6f);
}

TEST(GameViewHelperTest, EveryCellCentreAndNearbyPointLocatesToItsCell) {
  for (int row = 0; row < 8; ++row) {
    for (int col = 0; col < 11; ++col) {
      const engine::Vec2 c = GameViewHelper::GetCellCenterLocalPosition(row, col, kR);
      // Inside the inscribed circle, a little off centre in every direction.
      for (engine::Vec2 off : {engine::Vec2{0, 0}, {0.45f, 0}, {-0.45f, 0}, {0, 0.45f}, {0, -0.45f}, {0.3f, 0.3f}}) {
        const Vector2Int cell = GameViewHelper::LocateBubble(c + off, nullptr, kR);
        EXPECT_EQ(cell, (Vector2Int{col, row})) << "row " << row << " col " << col << " off " << off.x << "," << off.y;
      }
    }
  }
}

TEST(GameViewHelperTest, SlopesSendPointsToTheRowAbove) {
  const float bigR = kR / GameViewHelper::kCos30;
  // Row 1 (odd) cell 4: its top corner is bigR above its centre; just beside the corner, above
  // the slopes, lie the even row's cells 4 (up-left) and 5 (up-right).
  const engine::Vec2 c = GameViewHelper::GetCellCenterLocalPosition(1, 4, kR);
  const engine::Vec2 nearCorner{c.x, c.y + bigR - 0.02f};
  EXPECT_EQ(GameViewHelper::LocateBubble(nearCorner, nullptr, kR), (Vector2Int{4, 1}));
  EXPECT_EQ(GameViewHelper::LocateBubble({c.x - 0.3f, c.y + bigR - 0.02f}, nullptr, kR), (Vector2Int{4, 0}));
  EXPECT_EQ(GameViewHelper::LocateBubble({c.x + 0.3f, c.y + bigR - 0.02f}, nullptr, kR), (Vector2Int{5, 0}));
  // Row 2 (even) cell 4: up-left is row 1 cell 3, up-right row 1 cell 4.
  const engine::Vec2 e = GameViewHelper::GetCellCenterLocalPosition(2, 4, kR);
  EXPECT_EQ(GameViewHelper::LocateBubble({e.x - 0.3f, e.y + bigR - 0.02f}, nullptr, kR), (Vector2Int{3, 1}));
  EXPECT_EQ(GameViewHelper::LocateBubble({e.x + 0.3f, e.y + bigR - 0.02f}, nullptr, kR), (Vector2Int{4, 1}));
}

TEST(GameViewHelperTest, ThePointOnBothSlopesGoesToTheLowerCell) {
  // The top corner of cell (0, 0) lies on both slopes at once; the tests are strict.
  const float bigR = kR / GameViewHelper::kCos30;
  EXPECT_EQ(GameViewHelper::LocateBubble({kR, bigR - kR}, nullptr, kR), (Vector2Int{0, 0}));
}

TEST(GameViewHelperTest, UnclampedLookupGivesRowMinusOneAboveTheGrid) {
  EXPECT_EQ(GameViewHelper::LocateBubble({0.3f, 0.4f}, nullptr, kR).y, -1);
  EXPECT_LT(GameViewHelper::LocateBubble({-0.7f, -0.5f}, nullptr, kR).x, 0);
  EXPECT_GT(GameViewHelper::LocateBubble({12.0f, -0.5f}, nullptr, kR).x, 10);
}

TEST(GameViewHelperTest, NeighbourStepsDependOnRowParity) {
  // Column 4: row 2 up-left is row 1 column 3; row 3 up-left is row 2 column 4.
  EXPECT_EQ(GameView::GetNeighborRC(2, 4, 2), (Vector2Int{1, 3}));
  EXPECT_EQ(GameView::GetNeighborRC(3, 4, 2), (Vector2Int{2, 4}));
  const Vector2Int even[] = {{2, 5}, {1, 4}, {1, 3}, {2, 3}, {3, 3}, {3, 4}};
  const Vector2Int odd[] = {{3, 5}, {2, 5}, {2, 4}, {3, 3}, {4, 4}, {4, 5}};
  for (int dir = 0; dir < 6; ++dir) {
    EXPECT_EQ(GameView::GetNeighborRC(2, 4, dir), even[dir]) << "even row, direction " << dir;
    EXPECT_EQ(GameView::GetNeighborRC(3, 4, dir), odd[dir]) << "odd row, direction " << dir;
  }
  // Every neighbour's centre lies one cell diameter away, and offset2dir names the same steps.
  for (int row : {2, 3}) {
    const engine::Vec2 c = GameViewHelper::GetCellCenterLocalPosition(row, 4, kR);
    for (int dir = 0; dir < 6; ++dir) {
      const Vector2Int rc = GameView::GetNeighborRC(row, 4, dir);
      const engine::Vec2 n = GameViewHelper::GetCellCenterLocalPosition(rc.x, rc.y, kR);
      EXPECT_NEAR(engine::Vec2::Distance(c, n), 2 * kR, 1e-4f);
      const Vector2Int step = GameViewHelper::offset2dir[static_cast<std::size_t>(row % 2)][static_cast<std::size_t>(dir)];
      EXPECT_EQ((Vector2Int{row + step.x, 4 + step.y}), rc);
    }
  }
}

}  // namespace
}  // namespace bubble
