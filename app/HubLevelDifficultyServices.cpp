/*
 * Answers the level difficulty code by forwarding each question to the singleton or helper that
 * owns the data. It keeps no state of its own, so every call reads or writes the current value.
 * Lookups that can miss return an empty optional.
 */
#include "app/HubLevelDifficultyServices.h"

#include "core/common/GameData.h"
#include "core/levels/LevelModel.h"
#include "core/levels/LevelUtils.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/tables/LevelData.h"
#include "economy/PayCountHelper.h"
#include "engine/SettingsStore.h"
#include "services/sdk/CompanySDKHelper.h"

namespace bubble {

int HubLevelDifficultyServices::MaxUnlockedLevelId() { return PrefsHelper::Instance().GetMaxUnlockedLevelId(); }

int HubLevelDifficultyServices::TotalLevelsCount() { return GameData::Instance().total_levels_count; }

// An empty result means the level could not be loaded, which keeps it apart from a level whose
// move count is 0.
std::optional<int> HubLevelDifficultyServices::LevelAssetMoves(int level) {
  std::shared_ptr<const LevelModel> model = LevelUtils::LoadLevel(level);
  if (!model) return std::nullopt;
  return model->moves;
}

// The row is filled by position, so these four columns must stay in the order of
// LevelDifficultyRow's fields.
std::optional<LevelDifficultyRow> HubLevelDifficultyServices::LevelRow(int level) {
  const LevelData* row = LevelData::Instance().dataMap.find(level);
  if (!row) return std::nullopt;
  return LevelDifficultyRow{row->Victory, row->Failure, row->Pay_Type1, row->Pay_Type2};
}

int HubLevelDifficultyServices::PayCountType() { return PayCountHelper::GetPayCountType(); }

// Asks whether the key exists rather than for its value, so a stored 0 or false still counts as
// present.
bool HubLevelDifficultyServices::HasStoredKey(const std::string& key) { return engine::SettingsStore::Shared().HasKey(key); }

void HubLevelDifficultyServices::SetStoredInt(const std::string& key, int value) { Prefs::Instance().SetInt(key, value); }

bool HubLevelDifficultyServices::GetStoredBool(const std::string& key, bool defaultValue) {
  return Prefs::Instance().GetBool(key, defaultValue);
}

void HubLevelDifficultyServices::SetStoredBool(const std::string& key, bool value) { Prefs::Instance().SetBool(key, value); }

void HubLevelDifficultyServices::StatisticsFor103(const std::string& operationCode, const std::string& statisticsObject,
                                                  const std::string& entrance, const std::string& tabId) {
  CompanySDKHelper::StatisticsFor103(CompanySDKID::IDForProtocol103, operationCode, statisticsObject, entrance, tabId);
}

}  // namespace bubble
