/*
 * Turns runs of failures or wins into a stored move total for the level after the highest unlocked
 * one. Both run counters feed one adjustment step, which starts from the asset's moves, adds the
 * payer-type extra and the table's column for the run, then saves the sum through the services.
 * The switch, the counters and the services pointer are shared by the whole process; the counters
 * live in memory, while adjusted totals and first-use flags go to the settings store. The services
 * must be set before an adjustment can take effect. The colour draws use none of this state.
 */
#include "board/LevelDifficultyHelper.h"

#include <string>

#include "engine/Log.h"
#include "engine/Random.h"

namespace bubble {

namespace {

// The level number follows unshifted, so level 41 is stored under "level_moves_41". The key's mere
// presence marks the level as adjusted.
const std::string kLevelMovesKeyPrefix = "level_moves_";
const std::string kPayType1Key = "Pay_Type1";
const std::string kPayType2Key = "Pay_Type2";
const std::string kDifficultyOpenOperation = "bubble_difficulty_open";
// Statistics objects of "bubble_difficulty_open": what opened the extra moves.
const std::string kObjectVictory = "1";
const std::string kObjectFailure = "2";
const std::string kObjectPayType1 = "3";
const std::string kObjectPayType2 = "4";
const std::string kObjectStarRank = "5";
constexpr int kPayType1 = 1;
constexpr int kPayType2 = 2;

LevelDifficultyServices* gServices = nullptr;
bool gLevelDifficult = false;
int gFailedCount = 0;
int gWinningCount = 0;

// Statistics count levels from 1: level 41 is reported as "42", although its storage key and table
// row use 41.
std::string TabId(int level) { return std::to_string(level + 1); }

// May return null after logging, so each caller checks the result and gives up with no change or 0
// moves.
LevelDifficultyServices* Services(const char* operation) {
  if (gServices == nullptr) engine::Log::Error("LevelDifficultyHelper::", operation, ": no game services are set");
  return gServices;
}

std::optional<LevelDifficultyRow> Row(LevelDifficultyServices& services, int level) {
  auto row = services.LevelRow(level);
  if (!row) engine::Log::Error("LevelDifficultyHelper: the level table has no row ", level);
  return row;
}

// The first use of an extra is reported once ever: the flag is stored, so it survives restarts.
void ReportFirstUse(LevelDifficultyServices& services, const std::string& flagKey, const std::string& object,
                    int level) {
  // The default of true makes a flag that was never stored count as not yet reported.
  if (!services.GetStoredBool(flagKey, true)) return;
  services.StatisticsFor103(kDifficultyOpenOperation, object, "", TabId(level));
  services.SetStoredBool(flagKey, false);
}

}  // namespace

void LevelDifficultyHelper::SetServices(LevelDifficultyServices* services) { gServices = services; }
void LevelDifficultyHelper::SetLevelDifficult(bool on) { gLevelDifficult = on; }
bool LevelDifficultyHelper::IsLevelDifficult() { return gLevelDifficult; }
int LevelDifficultyHelper::FailedCount() { return gFailedCount; }
int LevelDifficultyHelper::WinningCount() { return gWinningCount; }

void LevelDifficultyHelper::ResetRunCounters() {
  gFailedCount = 0;
  gWinningCount = 0;
}

// A failure ends the winning run, and a win ends the failure run, so at most one counter is above
// 0. With the switch off, neither changes.
void LevelDifficultyHelper::UpdateFailedCount() {
  if (!gLevelDifficult) return;
  ++gFailedCount;
  engine::Log::Info("failedCount ", gFailedCount);
  gWinningCount = 0;
  // Exactly the fifth: a longer run of failures adjusts nothing more.
  AdjustNextLevel(Run::Failure, gFailedCount == kFailuresBeforeAdjust);
}

void LevelDifficultyHelper::UpdateWinningCount() {
  if (!gLevelDifficult) return;
  ++gWinningCount;
  engine::Log::Info("winningCount ", gWinningCount);
  gFailedCount = 0;
  AdjustNextLevel(Run::Victory, gWinningCount >= kWinsBeforeAdjust);
}

void LevelDifficultyHelper::AdjustNextLevel(Run run, bool runLongEnough) {
  LevelDifficultyServices* services = Services("AdjustNextLevel");
  if (services == nullptr) return;

  // The level after the highest unlocked one: its number names the asset, the row and the key.
  const int level = services->MaxUnlockedLevelId() + 1;
  const std::string key = kLevelMovesKeyPrefix + std::to_string(level);
  // With 100 levels, 99 is the last number that passes the bound. The stored key keeps the first
  // adjustment: a later run cannot add moves to the same level again.
  if (!(level < services->TotalLevelsCount() && runLongEnough && !services->HasStoredKey(key))) {
    DebugLog(level);
    return;
  }

  // The asset and the row are both read before anything is stored, so a failed read leaves the key
  // unset and the level open to a later adjustment.
  const std::optional<int> assetMoves = services->LevelAssetMoves(level);
  if (!assetMoves) {
    engine::Log::Error("LevelDifficultyHelper: level ", level, " has no readable asset; its moves are not adjusted");
    return;
  }
  const std::optional<LevelDifficultyRow> row = Row(*services, level);
  if (!row) return;

  int moves = *assetMoves;
  engine::Log::Info("level ", level, " moves before ", moves);
  moves += GetPayTypeToMoves(level);
  engine::Log::Info("moves after pay ", moves);
  if (run == Run::Failure) {
    moves += row->failure;
    engine::Log::Info("moves after Failure ", moves);
  } else {
    moves += row->victory;
    engine::Log::Info("moves after Victory ", moves);
  }
  // Stores the full total, not the difference: 30 asset moves, 2 for the payer type and 3 for the
  // failure run are saved as 35.
  services->SetStoredInt(key, moves);
  services->StatisticsFor103(kDifficultyOpenOperation, run == Run::Failure ? kObjectFailure : kObjectVictory, "",
                             TabId(level));
}

int LevelDifficultyHelper::GetPayTypeToMoves(int level) {
  if (!gLevelDifficult) return 0;
  LevelDifficultyServices* services = Services("GetPayTypeToMoves");
  if (services == nullptr) return 0;

  const int payType = services->PayCountType();
  if (payType != kPayType1 && payType != kPayType2) return 0;
  const std::optional<LevelDifficultyRow> row = Row(*services, level);
  if (!row) return 0;
  if (payType == kPayType1) {
    ReportFirstUse(*services, kPayType1Key, kObjectPayType1, level);
    return row->payType1;
  }
  ReportFirstUse(*services, kPayType2Key, kObjectPayType2, level);
  return row->payType2;
}

// Works whether the difficulty switch is on or off, unlike the payer-type extra.
int LevelDifficultyHelper::GetStarRankLimitMoves(int level) {
  LevelDifficultyServices* services = Services("GetStarRankLimitMoves");
  if (services == nullptr) return 0;
  const std::optional<LevelDifficultyRow> row = Row(*services, level);
  if (!row) return 0;
  // Shares its flag with payer type 1: whichever extra comes first is the one reported.
  ReportFirstUse(*services, kPayType1Key, kObjectStarRank, level);
  return row->payType1;
}

void LevelDifficultyHelper::DebugLog(int level) {
  LevelDifficultyServices* services = Services("DebugLog");
  if (services == nullptr) return;
  engine::Log::Info("level ", level, " total ", services->TotalLevelsCount());
  const bool stored = services->HasStoredKey(kLevelMovesKeyPrefix + std::to_string(level));
  engine::Log::Info("HasKey ", stored ? "True" : "False");
}

LevelDifficultyHelper::Color LevelDifficultyHelper::GetRandomColor(std::span<const Color> stagingColors,
                                                                   std::span<const int> /*stagingColorCounts*/) {
  return BubbleModel::GetRandomColor(stagingColors);
}

std::vector<LevelDifficultyHelper::Color> LevelDifficultyHelper::GetRandomColors(
    std::span<const Color> stagingColors, std::span<const int> /*stagingColorCounts*/) {
  std::vector<Color> rest(stagingColors.begin(), stagingColors.end());
  if (rest.size() < 2) {
    engine::Log::Error("LevelDifficultyHelper: two colours were asked of ", rest.size(), "; one colour is given");
    // The result then holds a single colour, so a caller must check the size before reading a
    // second one.
    return {BubbleModel::GetRandomColor(rest)};
  }
  engine::Random& random = engine::Random::Shared();
  const auto firstIndex = static_cast<std::size_t>(random.Range(0, static_cast<int>(rest.size())));
  const Color first = rest[firstIndex];
  // Removing the drawn entry from the local copy stops it being drawn twice: from A, B, C with
  // index 1, B comes first and the second draw is between A and C. The two differ as long as the
  // input lists each colour once.
  rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(firstIndex));
  const Color second = rest[static_cast<std::size_t>(random.Range(0, static_cast<int>(rest.size())))];
  return {first, second};
}

}  // namespace bubble
