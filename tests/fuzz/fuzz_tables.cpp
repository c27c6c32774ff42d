// Fuzz target: the design tables. Any text is read as every table the game loads, each followed
// by the maps its loader builds; a text the tables refuse raises TableError (or, from a builder,
// another project error that the loader logs), never a crash or an out-of-range read.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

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
#include "core/tables/TableError.h"
#include "core/tables/TournamentCashData.h"
#include "core/tables/TournamentRankData.h"
#include "core/tables/TournamentRewardData.h"
#include "core/tables/TournamentTopRankData.h"
#include "core/tables/UnlockTipData.h"
#include "core/tables/WagmoorRewardData.h"
#include "engine/Log.h"

namespace {

using namespace bubble;

template <class T>
void Read(std::string_view text, void (T::*builder)() = nullptr) {
  T table;
  try {
    table.LoadFromText(text);
  } catch (const TableError&) {
  }
  if (!builder) return;
  // The game's loader logs what a builder raises and goes on: it must raise, not crash.
  try {
    (table.*builder)();
  } catch (const std::exception&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Read<LanguageData>(text, &LanguageData::BuildLanguageMap);
  Read<ActivityData>(text);
  Read<HomelandData>(text, &HomelandData::InitDictionary);
  Read<HomelandRolesData>(text, &HomelandRolesData::InitDictionary);
  Read<LevelData>(text, &LevelData::InitDictionary);
  Read<ChallengeLevelData>(text, &ChallengeLevelData::InitDictionary);
  Read<LevelOrderData>(text, &LevelOrderData::InitDictionary);
  Read<DailyRewardData>(text, &DailyRewardData::InitDictionary);
  Read<ChristmasLevelData>(text, &ChristmasLevelData::InitDictionary);
  Read<ChristmasStoreData>(text, &ChristmasStoreData::InitDictionary);
  Read<BankData>(text);
  Read<SpinData>(text);
  Read<RankData>(text);
  Read<RankListData>(text);
  Read<RankRewardData>(text);
  Read<ReturnSpin>(text);
  Read<ObstacleTipData>(text);
  Read<WagmoorRewardData>(text);
  Read<GoldenEggsRewardData>(text, &GoldenEggsRewardData::InitList);
  Read<UnlockTipData>(text);
  Read<TournamentRankData>(text, &TournamentRankData::InitGroup);
  Read<TournamentRewardData>(text, &TournamentRewardData::InitGroup);
  Read<TournamentTopRankData>(text);
  Read<TournamentCashData>(text, &TournamentCashData::InitList);
  Read<LuckyBallData>(text);
  Read<BossLevelOrderData>(text);
  Read<BossRankData>(text);
  Read<ObstacleGuideData>(text);
  return 0;
}
