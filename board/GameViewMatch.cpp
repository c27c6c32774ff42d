// The colour match of a landed shot: breadth-first rings of bubbles sharing a colour bit with
// the shot, through the closed-form neighbour lookup.

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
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

// Closes every cell holding the bubble, for one held by two cells at a time; the open marks are
// bordered, `width` a row.
[[gnu::cold, gnu::noinline]] void CloseCellsOf(const Bubble* bubble, const BoardCells& table, std::uint8_t* open,
                                               std::size_t width) {
  const std::span<Bubble* const> bubbles = table.bubbles();
  const auto cols = static_cast<std::size_t>(table.cols());
  for (std::size_t i = 0; i < bubbles.size(); ++i)
    if (bubbles[i] == bubble) open[(i / cols + 1) * width + i % cols + 1] = 0;
}

// Where the shot stands: the cell its position gives and the cells that hold it (x = row, y = column).
struct ShotCells {
  const Bubble* bubble;
  Vector2Int located;
  std::optional<Vector2Int> held;
  bool heldTwice;
};

// The shot's cells, with the object its board hangs from (or none).
ShotCells LocateShot(const GameView& view, const Bubble* bubble, const engine::Handle<BoardMovement>& board) {
  const BoardMovement* movement = board.get();
  const Vector2Int cell =
      GameViewHelper::LocateBubble(bubble, movement ? movement->gameObject() : nullptr, view.bubbleRadius());
  return {bubble, {cell.y, cell.x}, view.bubbleRows.CellOf(*bubble), BoardCells::HeldTwice(*bubble)};
}

// What the search knows of a cell, one byte a cell over the grid and a border of one cell around
// it: whether it is still open to the match and holds a bubble of its colours (kOpen), or one the
// summary cannot answer for (kAsk). A cell is closed once met, and the border always is.
constexpr std::uint8_t kOpen = 1;
constexpr std::uint8_t kAsk = 2;

// The rings of one colour mask from the shot's cell: breadth first through the cells, the shot from
// the cell its position gives, every other bubble from the cell that holds it. A cell is met once,
// also when its bubble fails. The cells' summaries are read in one pass first, row by row, into
// the open marks, so that the search itself reads no summary; only bubbles with odd colours or
// obstacles are looked into, when the search meets them. The summaries and handles are fetched
// from memory in one sweep first.
[[gnu::hot]] MatchRings SearchRings(const GameView& view, const ShotCells& shot, int colorMask) {
  view.bubbleRows.PrefetchSummaries();
  view.bubbleRows.PrefetchHandles();
  const BoardCells& table = view.bubbleRows;
  if (table.cellCount() == 0) return {};  // nothing to match
  const int rows = view.rowCount(), cols = view.colCount();
  const std::size_t stride = static_cast<std::size_t>(table.cols());
  const BoardCells::Summary* const summaries = table.summaries().data();
  Bubble* const* const bubbles = table.bubbles().data();

  // The open marks, bordered: cell (r, c) is at (r + 1) * width + c + 1.
  const std::size_t width = static_cast<std::size_t>(cols) + 2;
  const auto at = [width](int r, int c) {
    return static_cast<std::size_t>(r + 1) * width + static_cast<std::size_t>(c + 1);
  };
  ScratchList<std::uint8_t, 640> marks;
  const std::size_t markCount = (static_cast<std::size_t>(rows) + 2) * width;
  marks.Reserve(markCount, 0);
  std::uint8_t* const open = marks.data();
  std::fill_n(open, width, std::uint8_t{0});
  std::fill_n(open + markCount - width, width, std::uint8_t{0});
  // A summary read as one word: the colour mask in its first byte, the marks in its last.
  static_assert(std::endian::native == std::endian::little && sizeof(BoardCells::Summary) == 4 &&
                offsetof(BoardCells::Summary, colorMask) == 0 && offsetof(BoardCells::Summary, marks) == 3);
  const std::uint32_t colorBits = static_cast<std::uint8_t>(colorMask);
  const std::uint32_t askBits = static_cast<std::uint32_t>(kAskTheBubble) << 24;
  for (int r = 0; r < rows; ++r) {
    const BoardCells::Summary* const summary = summaries + static_cast<std::size_t>(r) * stride;
    std::uint8_t* const row = open + at(r, 0);
    row[-1] = 0;
    row[cols] = 0;
    for (int c = 0; c < cols; ++c) {
      std::uint32_t word;
      std::memcpy(&word, &summary[c], sizeof word);
      row[c] = static_cast<std::uint8_t>(((word & colorBits) != 0 ? kOpen : 0) | ((word & askBits) != 0 ? kAsk : 0));
    }
  }
  // A cell holding the shot fails from anywhere: it is closed before the search.
  const Vector2Int shotRC = shot.located;
  const auto onGrid = [rows, cols](int r, int c) {
    return static_cast<unsigned>(r) < static_cast<unsigned>(rows) && static_cast<unsigned>(c) < static_cast<unsigned>(cols);
  };
  if (onGrid(shotRC.x, shotRC.y) && bubbles[table.Index(shotRC.x, shotRC.y)] == shot.bubble) open[at(shotRC.x, shotRC.y)] = 0;
  if (shot.held) open[at(shot.held->x, shot.held->y)] = 0;
  if (shot.heldTwice) [[unlikely]]
    CloseCellsOf(shot.bubble, table, open, width);

  // The shot, then each ring in turn, in one list with room for a ring's neighbours past its end;
  // ringEnds[i] is where ring i ends.
  ScratchList<Found, 128> taken;
  taken.data()[0] = {shotRC.x, shotRC.y};
  std::size_t count = 1;
  ScratchList<std::size_t, 64> ringEnds;
  std::size_t ringCount = 0;
  // The steps to a cell's neighbours by row parity, each also as a step between open marks (kept
  // here, where the search's other data is at hand).
  struct Step {
    int row, col;
    std::ptrdiff_t mark;
  };
  std::array<std::array<Step, GameViewHelper::kDirectionCount>, 2> steps;
  for (std::size_t parity = 0; parity < 2; ++parity)
    for (std::size_t d = 0; d < GameViewHelper::kDirectionCount; ++d) {
      const Vector2Int step = GameViewHelper::adjacentsOffset[parity][d];
      steps[parity][d] = {step.y, step.x, static_cast<std::ptrdiff_t>(step.y) * static_cast<std::ptrdiff_t>(width) + step.x};
    }
  // Meets the cell (r, c), whose open mark is `mark`, closing it; an open one is found, after
  // `count` others. Gives the count of found cells after it.
  const auto meet = [&](Found* found, std::size_t count, int r, int c, std::size_t mark) {
    const std::uint8_t was = open[mark];
    open[mark] = 0;
    found[count] = {r, c};
    if (was >= kAsk) [[unlikely]] {
      const std::size_t cell = table.Index(r, c);
      return count + static_cast<std::size_t>(AskedBubbleMatches(view, summaries[cell], bubbles[cell], colorMask));
    }
    // Without a branch: which neighbours are open is past guessing.
    return count + was;
  };
  // The shot's neighbours on the grid (the shot's own cell may lie off it, above the top row or
  // beside the grid).
  if (shotRC.x >= 0)
    for (const Step& step : steps[static_cast<std::size_t>(GameViewHelper::RowParity(shotRC.x))]) {
      const int r = shotRC.x + step.row, c = shotRC.y + step.col;
      if (onGrid(r, c)) count = meet(taken.data(), count, r, c, at(r, c));
    }
  // What was found since the last ring makes the next one. Its cells are on the grid, and their
  // neighbours on the grid or its border.
  for (std::size_t met = 1; count > met;) {
    ringEnds.Reserve(ringCount + 1, ringCount);
    ringEnds.data()[ringCount++] = count;
    const std::size_t ringStart = met, ringEnd = count;
    met = count;
    taken.Reserve(count + GameViewHelper::kDirectionCount * (ringEnd - ringStart), count);
    Found* const found = taken.data();
    for (std::size_t i = ringStart; i < ringEnd; ++i) {
      const int row = found[i].row, col = found[i].col;
      const std::size_t mark = at(row, col);
      for (const Step& step : steps[static_cast<std::size_t>(GameViewHelper::RowParity(row))])
        count = meet(found, count, row + step.row, col + step.col, mark + static_cast<std::size_t>(step.mark));
    }
  }
  const Found* const found = taken.data();
  if (count - 1 < kMinOthersToMatch) return {};
  // Slime on every direct match holds the whole group back; one clean direct match lets it pop,
  // slimed bubbles further out included.
  bool allSlimed = true;
  for (std::size_t i = 1; i < ringEnds.data()[0] && allSlimed; ++i) {
    const std::size_t cell = table.Index(found[i].row, found[i].col);
    allSlimed = summaries[cell].Has(BoardCells::kObstacles) && Slimed(bubbles[cell]);
  }
  if (allSlimed) return {};

  const engine::Handle<Bubble>* const handles = table.handles().data();
  MatchRings rings;
  rings.Reserve(count - 1, ringCount);
  for (std::size_t r = 0, i = 1; r < ringCount; ++r) {
    for (const std::size_t end = ringEnds.data()[r]; i < end; ++i)
      rings.Add(handles[table.Index(found[i].row, found[i].col)]);
    rings.EndRing();
  }
  return rings;
}

}  // namespace

[[gnu::hot]] std::optional<MatchRings> GameView::FindNewColorMatchedBubbles(Bubble* bubble, int /*rowFromTop*/,
                                                                         int /*colFromLeft*/) const {
  if (!bubble) return std::nullopt;
  const auto& colors = bubble->bubbleModel().colors;
  if (colors.empty()) return std::nullopt;
  const ShotCells shot = LocateShot(*this, bubble, board_);
  const int first = OneColorMask(colors[0]);
  if (colors.size() == 1) return SearchRings(*this, shot, first);
  // A two-colour shot matches each colour on its own: two reds and one blue pop the reds only.
  const int second = OneColorMask(colors[1]);
  return MergeList(SearchRings(*this, shot, first), SearchRings(*this, shot, second));
}

MatchRings GameView::FindNewColorMatchedBubbles(Bubble* bubble, int /*rowFromTop*/, int /*colFromLeft*/,
                                               int colorMask) const {
  return SearchRings(*this, LocateShot(*this, bubble, board_), colorMask);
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
