/*
 * Builds playable copies of level assets and whole random levels. Instantiate walks the complete
 * rows, lays out each filled cell in a fresh model and notes the flat index of each cell that can
 * take Slime; AddRandomSlime then draws from those indices without replacement. The source level
 * is const throughout, so the random changes land only in the copy. The flat index x + colCount *
 * y ties the grid, the candidate list and the log messages together.
 */
#include "core/levels/LevelModel.h"

#include <algorithm>
#include <limits>

#include "core/levels/RandomUtils.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace bubble {

namespace {

using Kind = BubbleModel::SpecialEffectType;

const std::int32_t kRandomLevelStars[] = {100, 200, 500};

// Slime may sit on a plain bubble or join a kind that shares its cell; it never doubles up.
bool IsSlimeCandidate(const BubbleModel& cell) {
  if (cell.HasObstacle(Kind::Slime)) return false;
  // Only the first effect decides whether Slime may join. The empty test has to come first,
  // because front() on an empty vector is undefined.
  return cell.specialEffectTypes.empty() || BubbleModel::IsObstacleCombinable(cell.specialEffectTypes.front());
}

}  // namespace

std::int32_t LevelModel::RowCount() const {
  if (colCount < 1) return 0;
  // With 11 columns, 25 cells give 2 rows, and the 3 cells left over belong to none.
  return static_cast<std::int32_t>(stagedBubbles.size() / static_cast<std::size_t>(colCount));
}

LevelModel LevelModel::Instantiate() const {
  LevelModel copy;
  copy.moves = moves == 0 ? kUnlimitedMoves : moves;
  copy.stars = stars;
  copy.animals = animals;
  copy.slimeRandomMin = slimeRandomMin;
  copy.slimeRandomMax = slimeRandomMax;
  copy.colCount = colCount;
  // Sized in full before the loop, so that flat indices match the source and cells the loop skips
  // stay empty.
  copy.stagedBubbles.assign(stagedBubbles.size(), std::nullopt);

  std::vector<std::int32_t> candidates;
  const std::int32_t rows = RowCount();
  for (std::int32_t y = 0; y < rows; ++y) {
    for (std::int32_t x = 0; x < colCount; ++x) {
      const std::int32_t index = ConvertTo1D({x, y}, colCount);
      const auto& record = stagedBubbles[static_cast<std::size_t>(index)];
      if (!record) continue;
      auto& cell = copy.stagedBubbles[static_cast<std::size_t>(index)];
      cell = record->Instantiate();
      // Tests the laid out cell rather than the record. Empty cells must stay out of the list,
      // since AddRandomSlime dereferences each candidate without a check.
      if (cell && IsSlimeCandidate(*cell)) candidates.push_back(index);
    }
  }
  copy.AddRandomSlime(candidates);
  return copy;
}

void LevelModel::AddRandomSlime(const std::vector<std::int32_t>& candidates) {
  if (slimeRandomMin < 1 || slimeRandomMax < slimeRandomMin) return;
  // Both ends are included; the top of the int range cannot be one past itself.
  const std::int32_t upper = slimeRandomMax == std::numeric_limits<std::int32_t>::max() ? slimeRandomMax
                                                                                        : slimeRandomMax + 1;
  // Range leaves out its upper end: a minimum of 2 and a maximum of 4 pass 5 and draw 2, 3 or 4.
  const std::int32_t count = engine::Random::Shared().Range(slimeRandomMin, upper);
  if (static_cast<std::size_t>(count) > candidates.size()) {
    engine::Log::Warning("Level asks for ", count, " Slime cells but only ", candidates.size(),
                         " cells can take Slime; every one of them gets it");
  }
  std::vector<std::int32_t> stack = RandomUtils::CreateStack(candidates);
  // Each draw takes its index out of the bag, so no cell is picked twice; a count of 5 with 3
  // candidates stops after 3.
  for (std::int32_t i = 0; i < count && !stack.empty(); ++i) {
    const std::int32_t index = RandomUtils::RandomDrawFromStack(stack);
    stagedBubbles[static_cast<std::size_t>(index)]->AddObstacle(Kind::Slime);
    engine::Log::Info("Add Slime to ", index);
  }
}

LevelModel LevelModel::CreateRandomLevel(std::int32_t rowCount, std::int32_t colCount) {
  LevelModel level;
  level.moves = kRandomLevelMoves;
  level.stars.assign(std::begin(kRandomLevelStars), std::end(kRandomLevelStars));
  level.colCount = colCount;
  // A size below 1 gives a level with moves and stars but no cells.
  if (rowCount < 1 || colCount < 1) return level;
  const std::size_t cells = static_cast<std::size_t>(rowCount) * static_cast<std::size_t>(colCount);
  level.stagedBubbles.reserve(cells);
  for (std::size_t i = 0; i < cells; ++i) level.stagedBubbles.emplace_back(BubbleModel::CreateRandomStagedBubbleModel());
  return level;
}

std::int32_t LevelModel::ConvertTo1D(Index2D index2d, std::int32_t colCount) {
  // Computed in 64 bits and then clamped, so extreme positions saturate instead of overflowing.
  // Column 3 of row 2 with 11 columns gives 25.
  const std::int64_t index = static_cast<std::int64_t>(index2d.x) + static_cast<std::int64_t>(colCount) * index2d.y;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(index, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

LevelModel::Index2D LevelModel::ConvertTo2D(std::int32_t index1d, std::int32_t colCount) {
  if (colCount < 1) return {index1d, 0};
  // Undoes ConvertTo1D for cells inside the grid: 25 with 11 columns gives x 3, y 2.
  return {index1d % colCount, index1d / colCount};
}

}  // namespace bubble
