#pragma once
// What the data hub answers to the level difficulty adjustments: the level progress, the number
// of levels, a level asset's moves, the level table's move columns, the payer type, the stored
// settings and the in-house statistics. The hub installs one while it lives.

#include "board/LevelDifficultyServices.h"

namespace bubble {

class HubLevelDifficultyServices : public LevelDifficultyServices {
 public:
  int MaxUnlockedLevelId() override;
  int TotalLevelsCount() override;
  std::optional<int> LevelAssetMoves(int level) override;
  std::optional<LevelDifficultyRow> LevelRow(int level) override;
  int PayCountType() override;
  bool HasStoredKey(const std::string& key) override;
  void SetStoredInt(const std::string& key, int value) override;
  bool GetStoredBool(const std::string& key, bool defaultValue) override;
  void SetStoredBool(const std::string& key, bool value) override;
  void StatisticsFor103(const std::string& operationCode, const std::string& statisticsObject,
                        const std::string& entrance, const std::string& tabId) override;
};

}  // namespace bubble
