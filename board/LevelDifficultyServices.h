#pragma once
// What the level difficulty adjustments need of the rest of the game: stored settings, level
// progress, the level asset's moves, the level table's move columns, the payer type and the
// in-house statistics. The game's data hub supplies one; tests supply a fake.

#include <optional>
#include <string>

namespace bubble {

/// The move columns of one row of the level table.
struct LevelDifficultyRow {
  int victory = 0;   // moves added after a run of wins
  int failure = 0;   // moves added after a run of failures
  int payType1 = 0;  // extra moves for payer type 1 and for star-rank players
  int payType2 = 0;  // extra moves for payer type 2
};

class LevelDifficultyServices {
 public:
  virtual ~LevelDifficultyServices() = default;

  /// The highest unlocked level order of the current mode.
  virtual int MaxUnlockedLevelId() = 0;
  /// The number of normal levels.
  virtual int TotalLevelsCount() = 0;
  /// The move count of level n's asset; empty when the asset is missing or unreadable.
  virtual std::optional<int> LevelAssetMoves(int level) = 0;
  /// Row n of the level table; empty when the table has no such row.
  virtual std::optional<LevelDifficultyRow> LevelRow(int level) = 0;
  /// The payer type: 0 never paid, 1 paid a little, 2 paid at least the high mark.
  virtual int PayCountType() = 0;

  /// Whether the settings store holds the key (read directly, without listeners).
  virtual bool HasStoredKey(const std::string& key) = 0;
  virtual void SetStoredInt(const std::string& key, int value) = 0;
  virtual bool GetStoredBool(const std::string& key, bool defaultValue) = 0;
  virtual void SetStoredBool(const std::string& key, bool value) = 0;

  /// One protocol-103 operation record (the protocol's own function id is added by the sender).
  virtual void StatisticsFor103(const std::string& operationCode, const std::string& statisticsObject,
                                const std::string& entrance, const std::string& tabId) = 0;
};

}  // namespace bubble
