#pragma once
// The board's grid as one row-major table: for each cell the bubble it holds and a summary of
// what the board's searches ask of that bubble (its colour mask for the match, the colours its
// staging counts hold, a few marks), so that a search over the grid reads one compact array
// instead of reaching into every bubble.
//
// Ownership: a member of GameView (`bubbleRows`). A cell holds a plain pointer that never
// dangles: a bubble deleted while a cell holds it empties that cell itself (~Bubble), exactly as a
// weak handle would read null then (the row's count is left as it was). The summary is refreshed
// by every change to what it mirrors: the bubble's colours (SetBubbleModel and the Change*
// calls), its obstacle list and its coin, hammer and critter marks. A bubble remembers the cell
// that took it last; the remembered cell is only believed while it still holds that bubble.
// What may change without the bubble knowing (an obstacle's own state, such as an eye that
// opens) stays out of the summary: the mark kObstacles sends a search to the obstacles.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "board/Vector2Int.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace bubble {

class Bubble;
class GameView;

class BoardCells {
 public:
  /// One grid row: `count` occupied cells, kept by GameView::SetBubbleAtCell.
  struct Row {
    int count = 0;
  };

  /// What a cell's summary says of its bubble.
  enum Mark : std::uint8_t {
    kHeld = 1 << 0,       // the cell holds a bubble
    kObstacles = 1 << 1,  // its obstacle list is not empty: ask the obstacles themselves
    kPiece = 1 << 2,      // it carries a coin or a hammer, released when it leaves the board
    kScorpion = 1 << 3,   // a critter sits on it
    kOddColors = 1 << 4,  // more than two colours or one out of range: read the bubble's model
  };

  /// Four bytes a cell: what the searches ask of its bubble.
  struct Summary {
    std::uint8_t colorMask = 0;            // bit (c - 1) of every real colour c
    std::array<std::uint8_t, 2> staged{};  // the colour values the staging counts hold; 0 none
    std::uint8_t marks = 0;
    bool Has(Mark mark) const { return (marks & mark) != 0; }
  };

  /// The cell that took a bubble last, kept in the bubble (Bubble::cellLink); believed only
  /// while that cell still holds the bubble.
  struct Link {
    engine::Handle<GameView> view;
    int row = -1;
    int col = -1;
    bool heldTwice = false;  // once put in a second cell while a first still held it
  };

  /// One cell read whole.
  struct Cell {
    Bubble* bubble = nullptr;
    engine::GameObject* object = nullptr;  // the bubble's object
    Summary summary;
    bool Has(Mark mark) const { return summary.Has(mark); }
  };

  /// The table of `owner`'s grid, `cols` cells a row.
  BoardCells(GameView& owner, int cols);
  BoardCells(const BoardCells&) = delete;
  BoardCells& operator=(const BoardCells&) = delete;

  /// Rows held so far, and each row's count.
  std::size_t size() const { return rows_.size(); }
  bool empty() const { return rows_.empty(); }
  Row& operator[](std::size_t row) { return rows_[row]; }
  const Row& operator[](std::size_t row) const { return rows_[row]; }
  /// Forgets every row; the bubbles stay where they are.
  void clear();

  /// Cells per row. A change lays the rows out again, keeping the cells inside the new width.
  int cols() const { return cols_; }
  void SetColumns(int cols);
  /// Appends an empty row.
  void AddRow();

  /// The cells by index, row-major, in separate arrays: each search reads only the ones it needs.
  /// Valid until the next AddRow, SetColumns or clear.
  std::size_t Index(int row, int col) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) + static_cast<std::size_t>(col);
  }
  std::size_t cellCount() const { return bubbles_.size(); }
  std::span<Bubble* const> bubbles() const { return bubbles_; }
  std::span<engine::GameObject* const> objects() const { return objects_; }
  std::span<const Summary> summaries() const { return summaries_; }
  /// The cells' bubbles as handles, for results handed on without a look into each bubble.
  std::span<const engine::Handle<Bubble>> handles() const { return handles_; }
  /// Asks memory for the summaries or the handles at once, for a search that reads all of them:
  /// met cell by cell, each fetch would wait for the last.
  void PrefetchSummaries() const { Prefetch(summaries_); }
  void PrefetchHandles() const { Prefetch(handles_); }
  /// x = row, y = column; must be on the grid.
  Cell At(int row, int col) const {
    const std::size_t i = Index(row, col);
    return {bubbles_[i], objects_[i], summaries_[i]};
  }

  /// Puts a bubble in a cell on the grid (the counts are the caller's), or empties the cell.
  void Store(int row, int col, Bubble* bubble);
  void Empty(std::size_t index) {
    bubbles_[index] = nullptr;
    objects_[index] = nullptr;
    summaries_[index] = {};
    handles_[index] = nullptr;
  }
  /// Empties each cell a search found holding a bubble that it still holds: `found[i]` (x = row,
  /// y = column; off the table for none) is where `bubbles[i]` was found. Each row's count drops
  /// by the cells emptied in it. `emptied(summary, bubble)` sees each emptied cell's summary;
  /// `missed(bubble)` is called, in the bubbles' order, for each one whose cell no longer holds
  /// it. Neither may add rows or change the width.
  template <class Emptied, class Missed>
  void EmptyFound(std::span<Bubble* const> bubbles, std::span<const Vector2Int> found, Emptied&& emptied,
                  Missed&& missed) {
    // The arrays' places and the table's size held apart, so that no write to a cell reads them again.
    Row* const rows = rows_.data();
    Bubble** const cellBubbles = bubbles_.data();
    engine::GameObject** const objects = objects_.data();
    Summary* const summaries = summaries_.data();
    engine::Handle<Bubble>* const handles = handles_.data();
    const std::size_t rowCount = rows_.size();
    const std::size_t cols = static_cast<std::size_t>(cols_);
    for (std::size_t i = 0; i < bubbles.size(); ++i) {
      const Vector2Int rc = found[i];
      const std::size_t row = static_cast<std::size_t>(rc.x);
      const std::size_t cell = row * cols + static_cast<std::size_t>(rc.y);
      if (rc.x < 0 || row >= rowCount || cellBubbles[cell] != bubbles[i]) [[unlikely]] {
        missed(bubbles[i]);
        continue;
      }
      --rows[row].count;
      emptied(summaries[cell], bubbles[i]);
      cellBubbles[cell] = nullptr;
      objects[cell] = nullptr;
      summaries[cell] = {};
      handles[cell] = nullptr;
    }
  }
  /// The cell (x = row, y = column) of this table that the bubble entered last, while it still
  /// holds the bubble; none otherwise.
  std::optional<Vector2Int> CellOf(const Bubble& bubble) const;
  /// The index of that cell, from the bubble's link (`bubble` is the bubble itself): the cell's
  /// handle tells whether it still holds the bubble.
  std::optional<std::size_t> IndexOf(const Link& link, const engine::Object& bubble) const {
    if (!(link.view == owner_) || link.row < 0 || link.col < 0 || link.col >= cols_ ||
        static_cast<std::size_t>(link.row) >= rows_.size())
      return std::nullopt;
    const std::size_t i = Index(link.row, link.col);
    if (!handles_[i].MadeFrom(bubble)) return std::nullopt;
    return i;
  }
  /// Whether the bubble was ever put in a second cell while a first still held it.
  static bool HeldTwice(const Bubble& bubble);

  /// Sums up the bubble afresh in the cells that hold it; called by every change it mirrors.
  static void Refresh(Bubble& bubble);
  /// The bubble is being deleted: the cells that hold it read empty from now on.
  static void Forget(const Bubble& bubble);

 private:
  static Summary Summarise(const Bubble& bubble);
  template <class T>
  static void Prefetch(const std::vector<T>& cells) {
    constexpr std::size_t kLine = 64;  // bytes
    const char* bytes = reinterpret_cast<const char*>(cells.data());
    for (std::size_t at = 0; at < cells.size() * sizeof(T); at += kLine) __builtin_prefetch(bytes + at);
  }
  /// Calls `action` with the index of every cell that holds the bubble.
  void Each(const Bubble& bubble, auto&& action);

  engine::Handle<GameView> owner_;
  int cols_ = 0;
  std::vector<Row> rows_;
  std::vector<Bubble*> bubbles_;
  std::vector<engine::GameObject*> objects_;
  std::vector<Summary> summaries_;
  std::vector<engine::Handle<Bubble>> handles_;
};

}  // namespace bubble
