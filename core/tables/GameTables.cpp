/*
 * Fills the static table objects from their files and gathers the outcome in a TableLoadReport.
 * The public loaders hand each table type to the Load template, with a builder where the table has
 * derived maps. Load turns a standard exception into a report entry instead of passing it on, so
 * callers must look at the report to learn of a failure. The tables are shared singletons: a
 * reload changes them for the whole program, and references to old rows should not be kept across
 * it.
 */
#include "core/tables/GameTables.h"

#include <exception>
#include <optional>
#include <string>

#include "core/tables/ActivityData.h"
#include "core/tables/BankData.h"
#include "core/tables/BossLevelOrderData.h"
#include "core/tables/BossRankData.h"
#include "core/tables/ChallengeLevelData.h"
#include "core/tables/ChristmasLevelData.h"
#include "core/tables/ChristmasStoreData.h"
#include "core/tables/DailyRewardData.h"
#include "core/tables/GoldenEggsRewardData.h"
#include "core/tables/HomelandData.h"
#include "core/tables/HomelandRolesData.h"
#include "core/tables/LanguageData.h"
#include "core/tables/LevelData.h"
#include "core/tables/LevelOrderData.h"
#include "core/tables/LuckyBallData.h"
#include "core/tables/ObstacleGuideData.h"
#include "core/tables/ObstacleTipData.h"
#include "core/tables/RankData.h"
#include "core/tables/RankListData.h"
#include "core/tables/RankRewardData.h"
#include "core/tables/ReturnSpin.h"
#include "core/tables/SpinData.h"
#include "core/tables/TournamentCashData.h"
#include "core/tables/TournamentRankData.h"
#include "core/tables/TournamentRewardData.h"
#include "core/tables/TournamentTopRankData.h"
#include "core/tables/UnlockTipData.h"
#include "core/tables/WagmoorRewardData.h"
#include "engine/Log.h"

namespace bubble {

namespace {

// Clears, loads and builds one table, then records it once in the report, under failed or under
// loaded. The builder is a member function pointer; null means the table has no maps to build.
template <class T>
void Load(TableLoadReport& report, void (T::*builder)() = nullptr) {
  T& table = T::Instance();
  // LoadData adds to whatever dataMap holds, so without this a second load would meet its first
  // row id again and fail as a repeat.
  table.Clear();
  std::optional<std::string> error;
  try {
    table.LoadData();
  } catch (const std::exception& e) {
    // The text is kept rather than reported at once, because the builder still has to run and may
    // add a fault of its own.
    error = e.what();
  }
  // Runs after a failed load too: if the fifth row repeats an id, the first four are in dataMap
  // and the maps are built from those four. Skipping it would leave maps from an earlier load
  // beside cleared rows.
  if (builder) {
    try {
      (table.*builder)();
    } catch (const std::exception& e) {
      // Both faults are kept, joined as "load fault; building its maps: builder fault"; when just
      // the builder fails, the text starts at "building its maps".
      error = (error ? *error + "; " : std::string()) + "building its maps: " + e.what();
    }
  }
  if (error) {
    engine::Log::Error("Table ", T::kFileName, " failed to load: ", *error);
    report.failed.push_back({T::kFileName, *error});
    // Leaving here keeps a table with a fault out of the loaded list, even if some of its rows
    // were read.
    return;
  }
  report.loaded.emplace_back(T::kFileName);
}

}  // namespace

const std::array<std::string_view, GameTables::kTableCount>& GameTables::TableNames() {
  // The order must follow the Load calls below, from LanguageData to ObstacleGuideData. A name too
  // many does not compile, but one too few leaves an empty name at the end, so change kTableCount
  // together with the list.
  static constexpr std::array<std::string_view, kTableCount> kNames = {
      LanguageData::kFileName,          ActivityData::kFileName,          HomelandData::kFileName,
      HomelandRolesData::kFileName,     LevelData::kFileName,             ChallengeLevelData::kFileName,
      LevelOrderData::kFileName,        DailyRewardData::kFileName,       ChristmasLevelData::kFileName,
      ChristmasStoreData::kFileName,    BankData::kFileName,              SpinData::kFileName,
      RankData::kFileName,              RankListData::kFileName,          RankRewardData::kFileName,
      ReturnSpin::kFileName,            ObstacleTipData::kFileName,       WagmoorRewardData::kFileName,
      GoldenEggsRewardData::kFileName,  UnlockTipData::kFileName,         TournamentRankData::kFileName,
      TournamentRewardData::kFileName,  TournamentTopRankData::kFileName, TournamentCashData::kFileName,
      LuckyBallData::kFileName,         BossLevelOrderData::kFileName,    BossRankData::kFileName,
      ObstacleGuideData::kFileName,
  };
  return kNames;
}

TableLoadReport GameTables::LoadLanguageTable() {
  TableLoadReport report;
  Load<LanguageData>(report, &LanguageData::BuildLanguageMap);
  return report;
}

TableLoadReport GameTables::LoadActivityTable() {
  TableLoadReport report;
  Load<ActivityData>(report);
  return report;
}

TableLoadReport GameTables::LoadHomelandTables() {
  TableLoadReport report;
  // A failure here ends up in the report and does not keep the roles table from loading.
  Load<HomelandData>(report, &HomelandData::InitDictionary);
  Load<HomelandRolesData>(report, &HomelandRolesData::InitDictionary);
  return report;
}

// Loads the 24 tables that the three loaders above leave out. LoadData does not build derived
// maps, so a table that has them must be given its builder here.
TableLoadReport GameTables::LoadDesignTables() {
  TableLoadReport report;
  Load<LevelData>(report, &LevelData::InitDictionary);
  Load<ChallengeLevelData>(report, &ChallengeLevelData::InitDictionary);
  Load<LevelOrderData>(report, &LevelOrderData::InitDictionary);
  Load<DailyRewardData>(report, &DailyRewardData::InitDictionary);
  Load<ChristmasLevelData>(report, &ChristmasLevelData::InitDictionary);
  Load<ChristmasStoreData>(report, &ChristmasStoreData::InitDictionary);
  Load<BankData>(report);
  Load<SpinData>(report);
  Load<RankData>(report);
  Load<RankListData>(report);
  Load<RankRewardData>(report);
  Load<ReturnSpin>(report);
  Load<ObstacleTipData>(report);
  Load<WagmoorRewardData>(report);
  Load<GoldenEggsRewardData>(report, &GoldenEggsRewardData::InitList);
  Load<UnlockTipData>(report);
  Load<TournamentRankData>(report, &TournamentRankData::InitGroup);
  Load<TournamentRewardData>(report, &TournamentRewardData::InitGroup);
  Load<TournamentTopRankData>(report);
  Load<TournamentCashData>(report, &TournamentCashData::InitList);
  Load<LuckyBallData>(report);
  Load<BossLevelOrderData>(report);
  Load<BossRankData>(report);
  // Loaded with the rest so the launcher's obstacle guide finds its rows.
  Load<ObstacleGuideData>(report);
  return report;
}

// Joins the four reports into one: 1 language, 1 activity, 2 homeland and 24 design tables make 28
// entries.
TableLoadReport GameTables::LoadAll() {
  TableLoadReport report = LoadLanguageTable();
  report.Append(LoadActivityTable());
  report.Append(LoadHomelandTables());
  report.Append(LoadDesignTables());
  return report;
}

}  // namespace bubble
