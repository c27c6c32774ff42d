#pragma once
// Adjusts the moves of the next locked level after runs of failures or first wins, gives extra
// moves by payer type and to star-rank players, and draws the colours of new launcher bubbles.

#include <span>
#include <vector>

#include "board/LevelDifficultyServices.h"
#include "core/levels/BubbleModel.h"

namespace bubble {

class LevelDifficultyHelper {
 public:
  using Color = BubbleModel::Color;

  /// Failures in a row after which the next level gets the table's Failure moves.
  static constexpr int kFailuresBeforeAdjust = 5;
  /// First wins in a row from which each next level gets the table's Victory moves.
  static constexpr int kWinsBeforeAdjust = 3;

  /// Hands in the game services used by the adjustments; not owned, and must stay alive until
  /// replaced or cleared with nullptr. Without them the adjustments log an error and do nothing.
  static void SetServices(LevelDifficultyServices* services);

  /// The remote switch of the run-based adjustment and the payer-type extra; off unless set.
  static void SetLevelDifficult(bool on);
  static bool IsLevelDifficult();

  /// Counts a lost or abandoned level; the fifth in a row adjusts the next level's moves.
  static void UpdateFailedCount();
  /// Counts a first win; the third and later in a row adjust the next level's moves.
  static void UpdateWinningCount();
  /// Extra moves of level n by the player's payer type; 0 while the switch is off.
  static int GetPayTypeToMoves(int level);
  /// Extra moves of level n for a player ranked in the star-rank event.
  static int GetStarRankLimitMoves(int level);
  /// Logs why level n was not adjusted.
  static void DebugLog(int level);

  /// One of the staged colours, drawn uniformly; the counts do not weight the draw.
  static Color GetRandomColor(std::span<const Color> stagingColors, std::span<const int> stagingColorCounts);
  /// Two different staged colours, each drawn uniformly; the counts do not weight the draws.
  static std::vector<Color> GetRandomColors(std::span<const Color> stagingColors,
                                            std::span<const int> stagingColorCounts);

  static int FailedCount();
  static int WinningCount();
  /// Starts both runs at 0, as at app start.
  static void ResetRunCounters();

 private:
  enum class Run { Failure, Victory };
  static void AdjustNextLevel(Run run, bool runLongEnough);
};

}  // namespace bubble
