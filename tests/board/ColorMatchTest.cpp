// The colour match over many random boards against a plain search that asks every bubble
// itself: the same rings in the same order, for one- and two-colour shots in and out of cells,
// holes, colourless and many-coloured bubbles, obstacles that block the match or hold a group
// back, and boards of several widths.

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <utility>

#include "board/Bubble.h"
#include "board/GameView.h"
#include "board/GameViewHelper.h"
#include "obstacles/BubbleObstacle.h"
#include "tests/fixtures/FlightFixture.h"

namespace bubble::test {
namespace {

// Keeps its bubble out of the match while it is the only way in (as slime does).
class Holder : public BubbleObstacle {
 public:
  bool BlocksColorMatch() const override { return true; }
};

// Lets no match through its bubble (as a closed eye does).
class Gate : public BubbleObstacle {
 public:
  bool LetsMatchThrough() const override { return false; }
};

using Rings = std::vector<GameView::BubbleList>;

// The match of one colour mask as the board defines it, read from the bubbles themselves.
Rings PlainMatch(const GameView& view, Bubble* shot, int colorMask) {
  const Vector2Int at = GameViewHelper::LocateBubble(shot, view.boardObject(), view.bubbleRadius());
  std::set<std::pair<int, int>> visited;
  if (view.GetBubbleAtCell(at.y, at.x) == shot) visited.insert({at.y, at.x});
  std::vector<std::pair<int, int>> ring{{at.y, at.x}};
  std::vector<std::vector<std::pair<int, int>>> rings;
  std::size_t total = 0;
  while (true) {
    std::vector<std::pair<int, int>> next;
    for (auto [row, col] : ring) {
      if (row < 0) continue;
      for (Vector2Int step : GameViewHelper::adjacentsOffset[static_cast<std::size_t>(GameViewHelper::RowParity(row))]) {
        const std::pair<int, int> rc{row + step.y, col + step.x};
        Bubble* n = view.GetBubbleAtCell(rc.first, rc.second);
        if (!n || n == shot || visited.count(rc)) continue;
        visited.insert(rc);
        bool through = true;
        n->ForEachObstacle([&through](BubbleObstacle& o) { through = through && o.LetsMatchThrough(); });
        if ((BubbleModel::GetColorMask(n->bubbleModel().colors) & colorMask) != 0 && through) next.push_back(rc);
      }
    }
    if (next.empty()) break;
    total += next.size();
    rings.push_back(next);
    ring = std::move(next);
  }
  if (total < 2) return {};
  bool allHeld = true;
  for (auto [row, col] : rings.front()) {
    bool held = false;
    view.GetBubbleAtCell(row, col)->ForEachObstacle([&held](BubbleObstacle& o) { held = held || o.BlocksColorMatch(); });
    allHeld = allHeld && held;
  }
  if (allHeld) return {};
  Rings out;
  for (const auto& r : rings) {
    out.emplace_back();
    for (auto [row, col] : r) out.back().emplace_back(view.GetBubbleAtCell(row, col));
  }
  return out;
}

class ColorMatchTest : public FlightFixture {
 protected:
  template <class Kind>
  void Attach(Bubble* b) {
    auto* o = world.CreateObject("Obstacle")->AddComponent<Kind>();
    o->priority = 1;
    ASSERT_TRUE(b->AttachObstacle(o));
  }

  // Fills `rows` rows at random: mostly one of three colours (so that groups grow large), some
  // holes, two-colour, three-colour and colourless bubbles, and a few obstacles of each kind.
  void RandomBoard(std::mt19937& random, int rows) {
    view->ClearBubbles();
    StepFrames(1);
    std::uniform_int_distribution<int> percent(0, 99), color(1, 3);
    auto some = [&] { return static_cast<Color>(color(random)); };
    for (int row = 0; row < rows; ++row)
      for (int col = 0; col < view->colCount(); ++col) {
        const int p = percent(random);
        if (p < 12) continue;
        std::vector<Color> colors{some()};
        if (p < 17) colors.push_back(some());
        else if (p < 19) colors = {some(), some(), some()};
        else if (p < 21) colors = {Color::Random};
        Bubble* b = Place(row, col, colors);
        const int q = percent(random);
        if (q < 4) Attach<Holder>(b);
        else if (q < 6) Attach<Gate>(b);
      }
  }
};

TEST_F(ColorMatchTest, TheRingsAreThoseOfAPlainSearchOnRandomBoards) {
  std::mt19937 random(7);
  int groups = 0;
  for (int cols : {11, 5, 64, 70}) {
    view->SetTemplateValues(cols, view->bubbleRadius());
    for (int board = 0; board < 16; ++board) {
      const int rows = std::uniform_int_distribution<int>(1, 12)(random);
      RandomBoard(random, rows);
      for (int shotIndex = 0; shotIndex < 12; ++shotIndex) {
        // Anywhere from above the top row to below the last, a column beyond either wall.
        const int row = std::uniform_int_distribution<int>(-1, rows + 1)(random);
        const int col = std::uniform_int_distribution<int>(-1, cols)(random);
        const int kind = std::uniform_int_distribution<int>(0, 3)(random);
        std::vector<Color> colors{static_cast<Color>(1 + shotIndex % 3)};
        if (kind == 1) colors.push_back(static_cast<Color>(1 + (shotIndex + 1) % 3));
        Bubble* shot = MakeShot(colors, view->GetCellCenterWorldPosition(row, col));
        // Most shots take their cell, as a landing does; some stay out of the table.
        if (kind != 3 && row >= 0 && row < view->rowCount() && col >= 0 && col < cols && !view->GetBubbleAtCell(row, col))
          view->SetBubbleAtCell(row, col, shot, false, true);

        const auto mask = [&](std::size_t i) { return BubbleModel::GetColorMask(std::span(&colors[i], 1)); };
        const MatchRings expected = colors.size() == 1
                                        ? MatchRings(PlainMatch(*view, shot, mask(0)))
                                        : GameView::MergeList(MatchRings(PlainMatch(*view, shot, mask(0))),
                                                              MatchRings(PlainMatch(*view, shot, mask(1))));
        const auto found = view->FindNewColorMatchedBubbles(shot, row, col);
        ASSERT_TRUE(found.has_value());
        ASSERT_EQ(*found, expected) << cols << " columns, board " << board << ", shot " << shotIndex << " at ("
                                    << row << ", " << col << ")";
        if (!expected.empty()) ++groups;
        view->RemoveBubbleFromCell(shot);
        world.Destroy(shot->gameObject());
      }
    }
  }
  EXPECT_GT(groups, 50) << "the boards make groups to compare";
}

// A shot put in a second cell while the first still holds it, neither of them the cell its
// position gives: the match closes both, so that it never meets the shot itself.
TEST_F(ColorMatchTest, AShotHeldByTwoCellsIsInNoneOfItsRings) {
  view->ClearBubbles();
  StepFrames(1);
  for (int col = 0; col < view->colCount(); ++col) Place(0, col, {Color::Red});
  Bubble* shot = MakeShot({Color::Red}, view->GetCellCenterWorldPosition(1, 2));
  view->SetBubbleAtCell(1, 4, shot, false, true);
  view->SetBubbleAtCell(1, 8, shot, false, true);
  ASSERT_TRUE(BoardCells::HeldTwice(*shot));

  const auto found = view->FindNewColorMatchedBubbles(shot, 1, 2);
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(*found, MatchRings(PlainMatch(*view, shot, BubbleModel::GetColorMask(shot->bubbleModel().colors))));
  EXPECT_EQ(found->all().size(), static_cast<std::size_t>(view->colCount())) << "the whole red row, and no shot";
  for (const auto& b : found->all()) EXPECT_NE(b.get(), shot);
}

}  // namespace
}  // namespace bubble::test
