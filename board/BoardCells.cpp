/*
 * Stores a board's cells row by row in parallel arrays that share one flat index: bubble, object,
 * summary and handle. Each bubble also carries a link naming its view, row and column, so finding
 * its cell normally needs no search. Store writes both sides, and CellOf checks the link against
 * the table before using it. A bubble held by two cells is marked in its link, and Each then scans
 * the whole table.
 */
#include "board/BoardCells.h"

#include <algorithm>

#include "board/Bubble.h"
#include "board/GameView.h"
#include "engine/Log.h"

namespace bubble {

BoardCells::BoardCells(GameView& owner, int cols) : owner_(&owner), cols_(std::max(cols, 1)) {}

void BoardCells::clear() {
  // The bubbles' remembered cells now name cells that do not hold them; they are never believed.
  rows_.clear();
  bubbles_.clear();
  objects_.clear();
  summaries_.clear();
  handles_.clear();
}

namespace {
// The same rows at another width, keeping the cells inside it.
template <class T>
std::vector<T> LayOut(const std::vector<T>& cells, std::size_t rows, int oldCols, int newCols) {
  // Cells that the old width did not have start value-initialised. Going from 11 to 8 columns, row
  // 2 moves from index 22 to 16 and its last three cells are dropped.
  std::vector<T> laid(rows * static_cast<std::size_t>(newCols));
  const auto kept = static_cast<std::size_t>(std::min(oldCols, newCols));
  for (std::size_t row = 0; row < rows; ++row)
    std::copy_n(cells.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(oldCols)), kept,
                laid.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(newCols)));
  return laid;
}
}  // namespace

// Links hold row and column, not the flat index, so those of kept cells stay right. The width
// changes last because LayOut still reads the arrays at the old one.
void BoardCells::SetColumns(int cols) {
  cols = std::max(cols, 1);
  if (cols == cols_) return;
  bubbles_ = LayOut(bubbles_, rows_.size(), cols_, cols);
  objects_ = LayOut(objects_, rows_.size(), cols_, cols);
  summaries_ = LayOut(summaries_, rows_.size(), cols_, cols);
  handles_ = LayOut(handles_, rows_.size(), cols_, cols);
  cols_ = cols;
}

// The four arrays must grow together, or one index would no longer name the same cell in all of
// them.
void BoardCells::AddRow() {
  rows_.emplace_back();
  const std::size_t size = bubbles_.size() + static_cast<std::size_t>(cols_);
  bubbles_.resize(size);
  objects_.resize(size);
  summaries_.resize(size);
  handles_.resize(size);
}

// A null bubble empties the cell.
void BoardCells::Store(int row, int col, Bubble* bubble) {
  const std::size_t i = Index(row, col);
  if (!bubble) {
    Empty(i);
    return;
  }
  Link& link = bubble->cellLink_;
  if (!(link.view == owner_)) {
    if (GameView* other = link.view.get(); other && (link.heldTwice || other->bubbleRows.CellOf(*bubble))) {
      engine::Log::Error("A bubble enters a cell of another board while one of its old board holds it; that one lets it go");
      // Must run before the link is replaced below, since Forget reaches the old board's cells
      // through it.
      Forget(*bubble);
    }
    link = {owner_, row, col, false};
  } else if (link.row != row || link.col != col) {
    // A second cell while the first still holds it: both keep it, and only a search of the whole
    // table finds them.
    if (CellOf(*bubble)) link.heldTwice = true;
    link.row = row;
    link.col = col;
  }
  bubbles_[i] = bubble;
  objects_[i] = bubble->gameObject();
  summaries_[i] = Summarise(*bubble);
  handles_[i] = bubble;
}

// In the result x is the row and y the column. For a bubble held twice this is at most the cell
// stored last.
[[gnu::hot]] std::optional<Vector2Int> BoardCells::CellOf(const Bubble& bubble) const {
  const Link& link = bubble.cellLink_;
  if (!IndexOf(link, bubble)) return std::nullopt;
  return Vector2Int{link.row, link.col};
}

[[gnu::hot]] bool BoardCells::HeldTwice(const Bubble& bubble) { return bubble.cellLink_.heldTwice; }

// Passes the flat index of each cell holding the bubble; the action is not called when none does.
void BoardCells::Each(const Bubble& bubble, auto&& action) {
  if (bubble.cellLink_.heldTwice) {
    for (std::size_t i = 0; i < bubbles_.size(); ++i)
      if (bubbles_[i] == &bubble) action(i);
  } else if (const std::optional<Vector2Int> rc = CellOf(bubble)) {
    action(Index(rc->x, rc->y));
  }
}

// Summaries are copies, so a change to anything Summarise reads shows in the table only after this
// call. Without a view it does nothing.
void BoardCells::Refresh(Bubble& bubble) {
  if (GameView* view = bubble.cellLink_.view.get()) {
    BoardCells& table = view->bubbleRows;
    table.Each(bubble, [&](std::size_t i) { table.summaries_[i] = Summarise(bubble); });
  }
}

void BoardCells::Forget(const Bubble& bubble) {
  if (GameView* view = bubble.cellLink_.view.get()) {
    BoardCells& table = view->bubbleRows;
    table.Each(bubble, [&table](std::size_t i) { table.Empty(i); });
  }
}

// A real colour of value v sets bit v - 1 of the mask, so value 3 adds 4. Values out of range, or
// more colours than the staged slots, set kOddColors, which tells that the summary does not hold
// the full colour list.
BoardCells::Summary BoardCells::Summarise(const Bubble& bubble) {
  Summary summary;
  summary.marks = kHeld;
  const auto& colors = bubble.bubbleModel().colors;
  if (colors.size() > summary.staged.size()) summary.marks |= kOddColors;
  for (std::size_t i = 0; i < colors.size() && i < summary.staged.size(); ++i) {
    const int value = static_cast<int>(colors[i]);
    if (value < 0 || value > BubbleModel::kLastRealColor) {
      summary.marks |= kOddColors;
      continue;
    }
    summary.staged[i] = static_cast<std::uint8_t>(value);
    if (value >= BubbleModel::kFirstRealColor) summary.colorMask |= static_cast<std::uint8_t>(1 << (value - 1));
  }
  if (const auto* list = bubble.obstacles(); list && !list->empty()) summary.marks |= kObstacles;
  if (bubble.coinFlag() || bubble.hammerFlag()) summary.marks |= kPiece;
  if (bubble.scorpionFlag()) summary.marks |= kScorpion;
  return summary;
}

}  // namespace bubble
