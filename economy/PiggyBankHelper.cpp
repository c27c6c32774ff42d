/*
 * Keeps the bank's level and content in preferences and works out capacity, fullness, look and
 * analytics level from them on each call. Newly earned stars are turned into coins through the
 * per-level table lookup, capped and written back. Once the content reaches the capacity, adding
 * returns -1 until BankLevelUp empties the bank and raises its level.
 */
#include "economy/PiggyBankHelper.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/common/MathHelper.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/resources/AudioManager.h"
#include "core/tables/BankData.h"
#include "engine/Log.h"
#include "services/sdk/ABTestRemoteConfig.h"

namespace bubble {
namespace {

// Capacities and the analytics levels they stand for.
constexpr std::array<std::pair<int, int>, 5> kStatisticsLevels{{{30, 1}, {110, 2}, {200, 3}, {300, 4}, {400, 6}}};
constexpr int kStatisticsLevelOther = 7;

// The bank coins of a level's three stars and the coins one flying coin stands for; none (logged)
// for a level without a row.
struct LevelBank {
  std::array<int, 3> stars{};
  int oneCoinGems = 1;
};

std::optional<LevelBank> LookUp(int levelIndex) {
  const auto& rows = BankData::Instance().dataMap;
  if (!rows.contains(levelIndex)) {
    engine::Log::Error("Data_Bank has no row for level ", levelIndex, "; its stars add nothing to the piggy bank");
    return std::nullopt;
  }
  const BankData& row = rows.at(levelIndex);
  LevelBank bank;
  // The stars are cached at a level's first lookup and reused later, with negative table values
  // stored as 0 so that a star can't drain the bank. oneCoinGems isn't cached and is checked on
  // each call.
  auto cached = PiggyBankHelper::levelBankGems.find(levelIndex);
  if (cached == PiggyBankHelper::levelBankGems.end())
    cached = PiggyBankHelper::levelBankGems
                 .emplace(levelIndex, std::array<int, 3>{std::max(0, row.star1), std::max(0, row.star2),
                                                         std::max(0, row.star3)})
                 .first;
  bank.stars = cached->second;
  // A row that fails this test leaves the default 1 in place, which keeps
  // GetCurrentBankGemsByAddStar from dividing by zero.
  if (row.oneCoinGems > 0) bank.oneCoinGems = row.oneCoinGems;
  else engine::Log::Error("Data_Bank row ", levelIndex, " has oneCoinGems ", row.oneCoinGems, "; one coin flies per coin");
  return bank;
}

}  // namespace

int PiggyBankHelper::GetCurrentBankLevel() { return Prefs::Instance().GetInt(PrefsKeyDef::CURRENT_BANK_LEVEL, 0); }

int PiggyBankHelper::GetCurrentBankGems() { return Prefs::Instance().GetInt(PrefsKeyDef::CURRENT_BANK_GEMS, 0); }

int PiggyBankHelper::GetTotalGems() {
  return MathHelper::GetBankTotalGems(GetCurrentBankLevel(), ABTestRemoteConfig::NewLimitPiggyBank());
}

int PiggyBankHelper::GetCurrentBankGemsByAddStar(int addStar, int totalStar, int levelIndex,
                                                  std::array<int, 3>& starCoins) {
  int sum = 0;
  if (addStar > 0) {
    if (const std::optional<LevelBank> bank = LookUp(levelIndex)) {
      // Only real star indexes count, whatever the caller's numbers.
      const int first = std::max(0, totalStar - addStar);
      // With addStar 2 and totalStar 3, first is 1 and last is 3, so the second and third stars
      // count.
      const int last = std::min(static_cast<int>(starCoins.size()), totalStar);
      for (int k = first; k < last; ++k) {
        const int coins = bank->stars[static_cast<std::size_t>(k)];
        sum += coins;
        // Integer division: 5 coins at 2 per flying coin give 2 in flight, while sum still takes
        // all 5. Entries outside the loop keep the caller's values.
        starCoins[static_cast<std::size_t>(k)] = coins / bank->oneCoinGems;
      }
    }
  }
  const int content = GetCurrentBankGems();
  const int capacity = GetTotalGems();
  // Tested after the loop, so starCoins is filled in even when -1 is returned.
  if (content >= capacity) return -1;
  // A content of 25 plus 10 at capacity 30 stores 30; the surplus 5 is dropped.
  const int filled = std::min(content + sum, capacity);
  Prefs::Instance().SetInt(PrefsKeyDef::CURRENT_BANK_GEMS, filled);
  return filled;
}

bool PiggyBankHelper::IsFull() { return GetCurrentBankGems() >= GetTotalGems(); }

bool PiggyBankHelper::IsUnlock() { return Prefs::Instance().GetBool(PrefsKeyDef::PIGGY_BANK_UNLOCK, false); }

bool PiggyBankHelper::IsGoldPiggy() { return GetCurrentBankLevel() > 1; }

int PiggyBankHelper::GetPiggyLevel() {
  switch (GetCurrentBankLevel()) {
    case 1: return 0;
    case 2: return 1;
    default: return 2;
  }
}

void PiggyBankHelper::BankLevelUp() {
  levelUpFlag = true;
  Prefs& prefs = Prefs::Instance();
  prefs.SetInt(PrefsKeyDef::CURRENT_BANK_GEMS, 0);
  prefs.SetInt(PrefsKeyDef::CURRENT_BANK_LEVEL, GetCurrentBankLevel() + 1);
}

int PiggyBankHelper::GetStatisticsLevel() {
  const int capacity = GetTotalGems();
  // Only an exact capacity matches: 150 gives 7, not 2. Level 5 is absent here;
  // PiggyBankDialog::SwitchType uses it for the half-price offer.
  for (const auto& [gems, level] : kStatisticsLevels)
    if (capacity == gems) return level;
  return kStatisticsLevelOther;
}

void PiggyBankHelper::PlaySound(const std::string& name) { AudioManager::Play(std::string(soundDir) + name); }

}  // namespace bubble
