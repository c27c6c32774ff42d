#pragma once
// One level asset: its moves, star scores, animals, random slime range, column count and the
// staged bubbles row by row from the top. The asset as loaded is shared and never played
// directly: play takes the copy that Instantiate makes.

#include <cstdint>
#include <optional>
#include <vector>

#include "core/levels/BubbleModel.h"

namespace bubble {

class LevelModel {
 public:
  /// A cell position: x is the column, y the row (row 0 at the top).
  struct Index2D {
    std::int32_t x = 0;
    std::int32_t y = 0;
    constexpr bool operator==(const Index2D&) const = default;
  };

  static constexpr std::int32_t kDefaultColCount = 11;
  /// A playable copy of an asset that gives no moves gets this many.
  static constexpr std::int32_t kUnlimitedMoves = 99;
  static constexpr std::int32_t kRandomLevelMoves = 30;

  std::int32_t moves = 0;              // launcher bubbles; 0 plays as kUnlimitedMoves
  std::vector<std::int32_t> stars;     // score thresholds of the stars, lowest first
  std::int32_t animals = 0;            // above 0: animals to rescue
  std::int32_t slimeRandomMin = 0;     // least cells that get Slime at start; 0 or less: none
  std::int32_t slimeRandomMax = 0;     // most cells that get Slime at start
  std::int32_t colCount = kDefaultColCount;
  std::vector<std::optional<BubbleModel>> stagedBubbles;  // x + colCount * y; empty cells hold none

  /// Whole rows of cells; an incomplete last row does not count.
  std::int32_t RowCount() const;

  /// The playable copy: every cell laid out with BubbleModel::Instantiate, 0 moves turned into 99,
  /// and the random Slime cells added. Cells of an incomplete last row stay empty.
  LevelModel Instantiate() const;

  /// A new level of rowCount * colCount random cells, 30 moves and stars 100, 200, 500.
  static LevelModel CreateRandomLevel(std::int32_t rowCount, std::int32_t colCount);

  /// x + colCount * y.
  static std::int32_t ConvertTo1D(Index2D index2d, std::int32_t colCount);
  /// (index mod colCount, index div colCount); a column count below 1 is treated as one long row.
  static Index2D ConvertTo2D(std::int32_t index1d, std::int32_t colCount);

 private:
  void AddRandomSlime(const std::vector<std::int32_t>& candidates);
};

}  // namespace bubble
