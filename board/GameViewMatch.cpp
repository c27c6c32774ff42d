// The colour match of a landed shot: breadth-first rings of bubbles sharing a colour bit with
// the shot, through the closed-form neighbour lookup.

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <unordered_set>

#include "board/BoardMovement.h"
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

// The mask of one colour: bit (c - 1) of a real colour c; any other value as
// BubbleModel::GetColorMask has it.
int OneColorMask(BubbleModel::Color color) {
  const int value = static_cast<int>(color);
  if (value >= BubbleModel::kFirstRealColor && value <= BubbleModel::kLastRealColor) [[likely]]
    return 1 << (value - 1);
  return BubbleModel::GetColorMask(std::span(&color, 1));
}

// Whether an obstacle on the bubble keeps it out of a landing's match (slime does).
bool Slimed(const Bubble* b) {
  bool blocked = false;
  b->ForEachObstacle([&blocked](BubbleObstacle& o) { blocked = blocked || o.BlocksColorMatch(); });
  return blocked;
}

// A list kept on the stack up to N elements, and on the heap beyond: the match's working lists
// fit most boards, and the stack's memory is near at hand when the memory of a heap block may
// not be. The elements are left as they were; reading one means it was written.
template <class T, std::size_t N>
class ScratchList {
 public:
  T* data() { return heap_.empty() ? local_.data() : heap_.data(); }
  std::size_t capacity() const { return heap_.empty() ? N : heap_.size(); }
  /// Sets the first `n` elements to T{}; on the stack all of them, a fill of known size that
  /// needs no call.
  void Clear(std::size_t n) {
    if (heap_.empty())
      local_.fill(T{});
    else
      std::fill_n(heap_.data(), n, T{});
  }
  /// Makes room for `n` elements, keeping the first `kept`.
  void Reserve(std::size_t n, std::size_t kept) {
    if (n > capacity()) [[unlikely]]
      Grow(n, kept);
  }

 private:
  [[gnu::cold, gnu::noinline]] void Grow(std::size_t n, std::size_t kept) {
    std::vector<T> grown(std::max(n, 2 * capacity()));
    std::copy_n(data(), kept, grown.data());
    heap_ = std::move(grown);
  }

  std::array<T, N> local_;
  std::vector<T> heap_;
};

// A cell the match took, by row and column.
struct Found {
  int row;
  int col;
};

// What sends the match from a cell's summary to its bubble.
constexpr std::uint8_t kAskTheBubble = BoardCells::kOddColors | BoardCells::kObstacles;

// Whether the bubble of a cell its summary cannot answer for matches: by its own colours, and
// when its obstacles let the match through.
[[gnu::cold, gnu::noinline]] bool AskedBubbleMatches(const GameView& view, BoardCells::Summary summary,
                                                     const Bubble* b, int colorMask) {
  return (ColorMaskOf(summary, b) & colorMask) != 0 &&
         (!summary.Has(BoardCells::kObstacles) || view.CheckBubbleObstacle(b));
}

// Marks every cell holding the bubble, for one held by two cells at a time.
[[gnu::cold, gnu::noinline]] void MarkCellsOf(const Bubble* bubble, std::span<Bubble* const> bubbles,
                                              std::uint8_t* visited) {
  for (std::size_t i = 0; i < bubbles.size(); ++i) visited[i] |= static_cast<std::uint8_t>(bubbles[i] == bubble);
}

}  // namespace

[[gnu::hot]] std::optional<MatchRings> GameView::FindNewColorMatchedBubbles(Bubble* bubble, int rowFromTop,
                                                                         int colFromLeft) const {
  if (!bubble) return std::nullopt;
  const auto& colors = bubble->bubbleModel().colors;
  if (colors.empty()) return std::nullopt;
  const int first = OneColorMask(colors[0]);
  if (colors.size() == 1) return FindNewColorMatchedBubbles(bubble, rowFromTop, colFromLeft, first);
  // A two-colour shot matches each colour on its own: two reds and one blue pop the reds only.
  const int second = OneColorMask(colors[1]);
  return MergeList(FindNewColorMatchedBubbles(bubble, rowFromTop, colFromLeft, first),
                   FindNewColorMatchedBubbles(bubble, rowFromTop, colFromLeft, second));
}

[[gnu::hot]] MatchRings GameView::FindNewColorMatchedBubbles(Bubble* bubble, int /*rowFromTop*/, int /*colFromLeft*/,
                                                            int colorMask) const {
  // Breadth first through the cells: the shot from the cell its position gives, every other
  // bubble from the cell that holds it. A cell is visited once, also when its bubble fails.
  // The cells' summaries answer the colour question and their handles make the rings; only
  // bubbles with odd colours or obstacles are looked into. The summaries and handles are fetched
  // in one sweep first: met ring by ring, each would wait on memory in turn.
  bubbleRows.PrefetchSummaries();
  bubbleRows.PrefetchHandles();
  const BoardMovement* board = board_.get();
  const Vector2Int shotCell = GameViewHelper::LocateBubble(bubble, board ? board->gameObject() : nullptr, bubbleRadius_);
  const std::size_t cells = bubbleRows.cellCount();
  if (cells == 0) return {};  // nothing to match
  const int rows = rowCount(), cols = colCount_;
  const std::size_t stride = static_cast<std::size_t>(bubbleRows.cols());
  const BoardCells::Summary* const summaries = bubbleRows.summaries().data();
  Bubble* const* const bubbles = bubbleRows.bubbles().data();

  ScratchList<std::uint8_t, 512> marks;
  marks.Reserve(cells, 0);
  marks.Clear(cells);
  std::uint8_t* const visited = marks.data();
  // A cell holding the shot fails from anywhere: it is marked before the search.
  const Vector2Int shotRC{shotCell.y, shotCell.x};
  const bool shotOnGrid = static_cast<unsigned>(shotRC.x) < static_cast<unsigned>(rows) &&
                          static_cast<unsigned>(shotRC.y) < static_cast<unsigned>(cols);
  if (shotOnGrid && bubbles[bubbleRows.Index(shotRC.x, shotRC.y)] == bubble) visited[bubbleRows.Index(shotRC.x, shotRC.y)] = 1;
  if (const std::optional<Vector2Int> held = bubbleRows.CellOf(*bubble)) visited[bubbleRows.Index(held->x, held->y)] = 1;
  if (BoardCells::HeldTwice(*bubble)) [[unlikely]]
    MarkCellsOf(bubble, bubbleRows.bubbles(), visited);

  // The shot, then each ring in turn, in one list with room for a ring's neighbours past its end;
  // ringEnds[i] is where ring i ends.
  ScratchList<Found, 128> taken;
  taken.data()[0] = {shotRC.x, shotRC.y};
  std::size_t count = 1;
  ScratchList<std::size_t, 64> ringEnds;
  std::size_t ringCount = 0;
  // The steps to a cell's neighbours by row parity, each also as a step in the table's index (kept
  // here, where the search's other data is at hand).
  struct Step {
    int row, col;
    std::ptrdiff_t cell;
  };
  std::array<std::array<Step, GameViewHelper::kDirectionCount>, 2> steps;
  for (std::size_t parity = 0; parity < 2; ++parity)
    for (std::size_t d = 0; d < GameViewHelper::kDirectionCount; ++d) {
      const Vector2Int step = GameViewHelper::adjacentsOffset[parity][d];
      steps[parity][d] = {step.y, step.x, static_cast<std::ptrdiff_t>(step.y) * static_cast<std::ptrdiff_t>(stride) + step.x};
    }
  for (std::size_t ringStart = 0; ringStart < count;) {
    const std::size_t ringEnd = count;
    taken.Reserve(count + GameViewHelper::kDirectionCount * (ringEnd - ringStart), count);
    Found* const found = taken.data();
    for (std::size_t i = ringStart; i < ringEnd; ++i) {
      const int row = found[i].row, col = found[i].col;
      if (row < 0) continue;  // a shot above the top row has no neighbours in the grid
      const std::size_t at = static_cast<std::size_t>(row) * stride + static_cast<std::size_t>(col);
      for (const Step& step : steps[static_cast<std::size_t>(GameViewHelper::RowParity(row))]) {
        const int r = row + step.row, c = col + step.col;
        const bool onGrid = static_cast<unsigned>(r) < static_cast<unsigned>(rows) &&
                            static_cast<unsigned>(c) < static_cast<unsigned>(cols);
        const std::size_t cell = onGrid ? at + static_cast<std::size_t>(step.cell) : 0;
        // 1 for a cell on the grid not met before, and a mask of all ones then.
        const unsigned fresh = static_cast<unsigned>(onGrid) & (visited[cell] ^ 1u);
        const BoardCells::Summary summary = summaries[cell];
        visited[cell] |= static_cast<std::uint8_t>(onGrid);
        if ((summary.marks & kAskTheBubble & (0u - fresh)) != 0) [[unlikely]] {
          if (AskedBubbleMatches(*this, summary, bubbles[cell], colorMask)) found[count++] = {r, c};
          continue;
        }
        // The rest without a branch: which neighbours were met before and which fail is past
        // guessing. A failed cell is marked as well; an empty one fails alike from anywhere.
        found[count] = {r, c};
        count += fresh & static_cast<unsigned>((summary.colorMask & colorMask) != 0);
      }
    }
    if (count == ringEnd) break;
    ringEnds.Reserve(ringCount + 1, ringCount);
    ringEnds.data()[ringCount++] = count;
    ringStart = ringEnd;
  }
  if (count - 1 < kMinOthersToMatch) return {};
  const Found* const found = taken.data();
  // Slime on every direct match holds the whole group back; one clean direct match lets it pop,
  // slimed bubbles further out included.
  bool allSlimed = true;
  for (std::size_t i = 1; i < ringEnds.data()[0] && allSlimed; ++i) {
    const std::size_t cell = bubbleRows.Index(found[i].row, found[i].col);
    allSlimed = summaries[cell].Has(BoardCells::kObstacles) && Slimed(bubbles[cell]);
  }
  if (allSlimed) return {};

  const engine::Handle<Bubble>* const handles = bubbleRows.handles().data();
  MatchRings rings;
  rings.Reserve(count - 1, ringCount);
  for (std::size_t r = 0, i = 1; r < ringCount; ++r) {
    for (const std::size_t end = ringEnds.data()[r]; i < end; ++i)
      rings.Add(handles[bubbleRows.Index(found[i].row, found[i].col)]);
    rings.EndRing();
  }
  return rings;
}

MatchRings GameView::MergeList(MatchRings list1, MatchRings list2) {
  const bool firstIsLonger = list1.size() >= list2.size();
  const MatchRings& longer = firstIsLonger ? list1 : list2;
  const MatchRings& shorter = firstIsLonger ? list2 : list1;
  std::unordered_set<const Bubble*> present;
  for (const auto& b : longer.all()) present.insert(b.get());
  MatchRings merged;
  merged.Reserve(longer.all().size() + shorter.all().size(), longer.size());
  for (std::size_t i = 0; i < longer.size(); ++i) {
    for (const auto& b : longer[i]) merged.Add(b);
    if (i < shorter.size())
      for (const auto& b : shorter[i])
        if (present.insert(b.get()).second) merged.Add(b);
    merged.EndRing();
  }
  return merged;
}

bool GameView::CheckBubbleObstacle(const Bubble* neighbor) const {
  const auto* list = neighbor->obstacles();
  if (!list) return true;
  for (const auto& o : *list)
    if (o && !o->LetsMatchThrough()) return false;
  return true;
}

}  // namespace bubble
