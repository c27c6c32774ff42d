// The colour match of a landed shot: breadth-first rings of bubbles sharing a colour bit with
// the shot, through the closed-form neighbour lookup.

#include <unordered_set>

#include "board/Bubble.h"
#include "board/GameView.h"
#include "board/GameViewHelper.h"
#include "obstacles/BubbleObstacle.h"

namespace bubble {
namespace {

constexpr std::size_t kMinOthersToMatch = 2;  // the shot and two more make a group

// The colour mask of a cell's bubble from the cell's summary; colours the summary does not hold
// go through BubbleModel::GetColorMask, which reports a colour out of range.
int ColorMaskOf(const BoardCells::Summary& summary, const Bubble* b) {
  if (summary.Has(BoardCells::kOddColors)) return BubbleModel::GetColorMask(b->bubbleModel().colors);
  return summary.colorMask;
}

// Whether an obstacle on the bubble keeps it out of a landing's match (slime does).
bool Slimed(const Bubble* b) {
  bool blocked = false;
  b->ForEachObstacle([&blocked](BubbleObstacle& o) { blocked = blocked || o.BlocksColorMatch(); });
  return blocked;
}

}  // namespace

std::optional<std::vector<GameView::BubbleList>> GameView::FindNewColorMatchedBubbles(Bubble* bubble, int rowFromTop,
                                                                                       int colFromLeft) const {
  if (!bubble) return std::nullopt;
  const auto& colors = bubble->bubbleModel().colors;
  if (colors.empty()) return std::nullopt;
  const int first = BubbleModel::GetColorMask(std::span(&colors[0], 1));
  if (colors.size() == 1) return FindNewColorMatchedBubbles(bubble, rowFromTop, colFromLeft, first);
  // A two-colour shot matches each colour on its own: two reds and one blue pop the reds only.
  const int second = BubbleModel::GetColorMask(std::span(&colors[1], 1));
  return MergeList(FindNewColorMatchedBubbles(bubble, rowFromTop, colFromLeft, first),
                   FindNewColorMatchedBubbles(bubble, rowFromTop, colFromLeft, second));
}

std::vector<GameView::BubbleList> GameView::FindNewColorMatchedBubbles(Bubble* bubble, int /*rowFromTop*/,
                                                                       int /*colFromLeft*/, int colorMask) const {
  // Breadth first through the cells: the shot from the cell its position gives, every other
  // bubble from the cell that holds it. A cell is visited once, also when its bubble fails.
  // The cells' summaries answer the colour question; only bubbles with obstacles are asked more.
  // The summaries and bubbles are fetched in one sweep first: met ring by ring, each would wait
  // on memory in turn.
  bubbleRows.PrefetchSummaries();
  bubbleRows.PrefetchBubbles();
  const int rows = rowCount(), cols = colCount_;
  const std::span<const BoardCells::Summary> summaries = bubbleRows.summaries();
  const std::span<Bubble* const> bubbles = bubbleRows.bubbles();
  std::vector<char> visited(summaries.size(), 0);
  auto mark = [&](Vector2Int rc) -> char& { return visited[bubbleRows.Index(rc.x, rc.y)]; };
  struct Found {
    Vector2Int rc;
    Bubble* bubble;
  };
  const Vector2Int shotCell = GameViewHelper::LocateBubble(bubble, boardObject(), bubbleRadius_);
  const Vector2Int shotRC{shotCell.y, shotCell.x};
  if (GetBubbleAtCell(shotRC.x, shotRC.y) == bubble) mark(shotRC) = 1;

  // The shot, then each ring in turn, in one list (room for most groups from the start);
  // ringEnds[i] is where ring i ends.
  std::vector<Found> found;
  found.reserve(64);
  found.push_back({shotRC, bubble});
  std::vector<std::size_t> ringEnds;
  ringEnds.reserve(32);
  for (std::size_t ringStart = 0; ringStart < found.size();) {
    const std::size_t ringEnd = found.size();
    for (std::size_t i = ringStart; i < ringEnd; ++i) {
      const Vector2Int from = found[i].rc;
      if (from.x < 0) continue;  // a shot above the top row has no neighbours in the grid
      const auto& steps = GameViewHelper::adjacentsOffset[static_cast<std::size_t>(GameViewHelper::RowParity(from.x))];
      for (const Vector2Int step : steps) {
        // The mark is read before the cell's bubble: most neighbours of a ring were met before.
        const Vector2Int rc{from.x + step.y, from.y + step.x};
        if (rc.x < 0 || rc.x >= rows || rc.y < 0 || rc.y >= cols || mark(rc)) continue;
        const std::size_t cell = bubbleRows.Index(rc.x, rc.y);
        const BoardCells::Summary summary = summaries[cell];
        if (!summary.Has(BoardCells::kHeld)) continue;
        // Another colour fails without a look at the bubble (the shot's own cell fails alike).
        if (!summary.Has(BoardCells::kOddColors) && (summary.colorMask & colorMask) == 0) {
          visited[cell] = 1;
          continue;
        }
        Bubble* n = bubbles[cell];
        if (n == bubble) continue;
        visited[cell] = 1;
        if ((ColorMaskOf(summary, n) & colorMask) != 0 && (!summary.Has(BoardCells::kObstacles) || CheckBubbleObstacle(n)))
          found.push_back({rc, n});
      }
    }
    if (found.size() == ringEnd) break;
    ringEnds.push_back(found.size());
    ringStart = ringEnd;
  }
  if (found.size() - 1 < kMinOthersToMatch) return {};
  // Slime on every direct match holds the whole group back; one clean direct match lets it pop,
  // slimed bubbles further out included.
  bool allSlimed = true;
  for (std::size_t i = 1; i < ringEnds.front() && allSlimed; ++i) {
    const Found& f = found[i];
    allSlimed = summaries[bubbleRows.Index(f.rc.x, f.rc.y)].Has(BoardCells::kObstacles) && Slimed(f.bubble);
  }
  if (allSlimed) return {};

  std::vector<BubbleList> rings(ringEnds.size());
  for (std::size_t r = 0, i = 1; r < ringEnds.size(); ++r) {
    rings[r].reserve(ringEnds[r] - i);
    for (; i < ringEnds[r]; ++i) rings[r].emplace_back(found[i].bubble);
  }
  return rings;
}

std::vector<GameView::BubbleList> GameView::MergeList(std::vector<BubbleList> list1, std::vector<BubbleList> list2) {
  const bool firstIsLonger = list1.size() >= list2.size();
  std::vector<BubbleList>& longer = firstIsLonger ? list1 : list2;
  const std::vector<BubbleList>& shorter = firstIsLonger ? list2 : list1;
  std::unordered_set<const Bubble*> present;
  for (const auto& ring : longer)
    for (const auto& b : ring) present.insert(b.get());
  for (std::size_t i = 0; i < shorter.size(); ++i)
    for (const auto& b : shorter[i])
      if (present.insert(b.get()).second) longer[i].push_back(b);
  return std::move(longer);
}

bool GameView::CheckBubbleObstacle(const Bubble* neighbor) const {
  const auto* list = neighbor->obstacles();
  if (!list) return true;
  for (const auto& o : *list)
    if (o && !o->LetsMatchThrough()) return false;
  return true;
}

}  // namespace bubble
