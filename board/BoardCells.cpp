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
  cells_.clear();
}

void BoardCells::SetColumns(int cols) {
  cols = std::max(cols, 1);
  if (cols == cols_) return;
  std::vector<Cell> laid(rows_.size() * static_cast<std::size_t>(cols));
  const int kept = std::min(cols, cols_);
  for (std::size_t row = 0; row < rows_.size(); ++row)
    for (int col = 0; col < kept; ++col)
      laid[row * static_cast<std::size_t>(cols) + static_cast<std::size_t>(col)] =
          cells_[Index(static_cast<int>(row), col)];
  cells_ = std::move(laid);
  cols_ = cols;
}

void BoardCells::AddRow() {
  rows_.emplace_back();
  cells_.resize(cells_.size() + static_cast<std::size_t>(cols_));
}

void BoardCells::Store(int row, int col, Bubble* bubble) {
  Cell& cell = cells_[Index(row, col)];
  if (!bubble) {
    cell = {};
    return;
  }
  Bubble::CellLink& link = bubble->cellLink_;
  if (!(link.view == owner_)) {
    if (GameView* other = link.view.get(); other && (link.heldTwice || other->bubbleRows.CellOf(*bubble))) {
      engine::Log::Error("A bubble enters a cell of another board while one of its old board holds it; that one lets it go");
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
  cell = Summarise(*bubble);
}

void BoardCells::Empty(int row, int col) { cells_[Index(row, col)] = {}; }

std::optional<Vector2Int> BoardCells::CellOf(const Bubble& bubble) const {
  const Bubble::CellLink& link = bubble.cellLink_;
  if (!(link.view == owner_) || link.row < 0 || link.col < 0 || link.col >= cols_ ||
      static_cast<std::size_t>(link.row) >= rows_.size() || cells_[Index(link.row, link.col)].bubble != &bubble)
    return std::nullopt;
  return Vector2Int{link.row, link.col};
}

bool BoardCells::HeldTwice(const Bubble& bubble) { return bubble.cellLink_.heldTwice; }

void BoardCells::Each(const Bubble& bubble, auto&& action) {
  if (bubble.cellLink_.heldTwice) {
    for (Cell& cell : cells_)
      if (cell.bubble == &bubble) action(cell);
  } else if (const std::optional<Vector2Int> rc = CellOf(bubble)) {
    action(cells_[Index(rc->x, rc->y)]);
  }
}

void BoardCells::Refresh(Bubble& bubble) {
  if (GameView* view = bubble.cellLink_.view.get())
    view->bubbleRows.Each(bubble, [&bubble](Cell& cell) { cell = Summarise(bubble); });
}

void BoardCells::Forget(const Bubble& bubble) {
  if (GameView* view = bubble.cellLink_.view.get()) view->bubbleRows.Each(bubble, [](Cell& cell) { cell = {}; });
}

BoardCells::Cell BoardCells::Summarise(Bubble& bubble) {
  Cell cell;
  cell.bubble = &bubble;
  cell.object = bubble.gameObject();
  const auto& colors = bubble.bubbleModel().colors;
  if (colors.size() > cell.staged.size()) cell.marks |= kOddColors;
  for (std::size_t i = 0; i < colors.size() && i < cell.staged.size(); ++i) {
    const int value = static_cast<int>(colors[i]);
    if (value < 0 || value > BubbleModel::kLastRealColor) {
      cell.marks |= kOddColors;
      continue;
    }
    cell.staged[i] = static_cast<std::uint8_t>(value);
    if (value >= BubbleModel::kFirstRealColor) cell.colorMask |= static_cast<std::uint8_t>(1 << (value - 1));
  }
  if (const auto* list = bubble.obstacles(); list && !list->empty()) cell.marks |= kObstacles;
  if (bubble.coinFlag() || bubble.hammerFlag()) cell.marks |= kPiece;
  if (bubble.scorpionFlag()) cell.marks |= kScorpion;
  return cell;
}

}  // namespace bubble
