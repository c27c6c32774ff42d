#pragma once
// Small game formulas and constant tables shared by several subsystems: scores and stars, drop
// praise, skill chances and prices, text keys of offers, skills, leagues and lottery tips, store
// amounts and reporting prices, piggy-bank capacities, boss prices, the daily-reward day,
// weighted draws and version comparison.
//
// Formulas that need stored values take a MathHelperStore; those that need another subsystem's
// state (a skill's grade, an A/B switch, today's date) take it as an argument. Out-of-range
// indexes never read outside a table: they get the answer named on each operation.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/GameData.h"
#include "core/common/MathHelperStore.h"
#include "core/levels/BubbleSuperPower.h"

namespace bubble {

class MathHelper {
 public:
  static constexpr int kSkillTypes = 3;
  static constexpr int kSkillGrades = 4;       // grades 0..3
  static constexpr int kSkillPriceGrades = 3;  // upgrade prices exist for grades 0..2
  /// Answer of GetSkillPrice when there is nothing to buy: a negative price is never spent.
  static constexpr int kNoPrice = -1;

  /// Percent chance that a launcher bubble becomes a skill bubble, by skill type and grade.
  static constexpr std::array<std::array<int, kSkillGrades>, kSkillTypes> levels = {{
      {0, 5, 7, 9},
      {0, 7, 7, 7},
      {0, 5, 5, 5},
  }};
  /// Coin price of upgrading a skill, by skill type and current grade.
  static constexpr std::array<std::array<int, kSkillPriceGrades>, kSkillTypes> price = {{
      {0, 100, 150},
      {0, 120, 200},
      {0, 150, 250},
  }};

  // Scores, stars and praise.
  /// Score of one shot that pops hitCount bubbles: hitCount * (5 * hitCount - 15) + 30.
  static int GetScoreByHit(int hitCount);
  /// 100 per dropped bubble.
  static int GetScoreByDrop(int dropCount);
  /// 300 per unused move.
  static int GetScoreByRemain(int remainCount);
  /// How many of the first three star thresholds of the order's level the score reaches; 0 when
  /// the level has no asset or no thresholds.
  static int GetLevelStarsNum(int levelOrder, int currentScore, const GameData& hub = GameData::Instance());
  /// Raises the current level's stored drop record ("level_record_" + order) to dropCount when
  /// dropCount beats it; true when it did. Every landing asks, so the record is read again only
  /// once something stored changed (the store's Version), and the check is inline: a landing
  /// runs it from its own code and reads nothing but the store's version and what it kept.
  static bool CheckRecord(int dropCount, MathHelperStore& store) {
    if (const std::uint64_t version = store.Version(); version == 0 || store.recordReadAt_ != version) [[unlikely]]
      ReadRecord(store, version);
    if (store.record_ >= dropCount) return false;
    RaiseRecord(dropCount, store);
    return true;
  }
  /// Praise grade of one drop: 0 new record, 1 above 14, 2 above 9, 3 at 5 or more, -1 none.
  /// Checks the record first on every call.
  static int GetDropTip(int dropCount, MathHelperStore& store) {
    if (CheckRecord(dropCount, store)) return kNewRecordGrade;
    if (dropCount > kWonderfulAbove) return 1;
    if (dropCount > kAmazingAbove) return 2;
    if (dropCount >= kGreatFrom) return 3;
    return kNoPraise;
  }
  /// The stage picture of the map's end: level / 46.
  static int GetEndGrade(int level);

  // Skills.
  /// Draws once from the shared generator and answers whether the skill's chance at this grade
  /// succeeds; an unknown type or grade never succeeds.
  static bool CheckSkillLevel(int type, int grade);
  /// Upgrade price of a skill at its current grade 0..2; kNoPrice for anything else.
  static int GetSkillPrice(int type, int grade);
  static SuperPower SkillTypeToPower(int type);
  static std::string_view SkillTypeToString(int type);
  static std::string_view SkillTypeToDescriptionString(int type);
  static std::string_view SkillTypeToUpgradeString(int type);
  static std::string_view SkillTypeToUnlockKey(int type);
  static std::string_view SkillTypeToRewardKey(int type);
  static std::string_view SkillTypeToTeachKey(int type);
  /// The skill's unlock level as display text with a leading blank (" 5"); empty when unknown.
  static std::string_view SkillTypeToLevel(int type);

  // In-level purchase offers (0 bomb, 1 beam, 2 +10 moves, 3 +5 moves to continue, 4 pinwheel, 5 brush).
  static std::string_view BubbleBuyTypeToString(int type);
  static std::string_view DescriptionTypeToString(int type);
  /// Notice key of the reward dialog.
  static std::string_view RewardTypeToString(int type);

  // Store, piggy bank and rewards. An empty name or id stands for none.
  /// Coins of the coin packs "1" to "6"; 0 for any other name.
  static int GetBuyCoin(std::string_view name);
  /// Statistics code of a store item; "0" for any other name.
  static std::string_view BuyIDToStatistics(std::string_view name);
  /// US-dollar price of a store product for revenue reports; 0 when unknown.
  static float GetBuyPrice(std::string_view productId);
  /// Product of a recommended win-screen offer 0..4; none otherwise.
  static std::optional<std::string_view> GetRecommendItemID(int itemIndex);
  static float GetRecommendItemPrice(int itemIndex);
  /// Piggy-bank capacity by bank level; the raised limits apply when the A/B switch is on.
  static int GetBankTotalGems(int bankLevel, bool newLimitPiggyBank = false);
  /// Multiplier of an advert coin reward: 1 (60%), 2 (30%) or 3 (10%).
  static int GetRnadomADCoins();
  /// The daily-reward day to show: the stored count when "daily_reward" is today's date text,
  /// else that count + 1.
  static int GetDailyRewardDay(const MathHelperStore& store, std::string_view today);
  static std::string_view DayToKey(int day);

  // Live events.
  static int GetBuffBubbleCount(int level);
  static int GetBuyBossPrice(int canBuyCount);
  static std::string_view GetStarGroupKey(int group);
  static std::string_view GetUpdateGroupKey(int state);
  static std::string_view GetUpdateGroupTipKey(int state);
  static std::string_view GetStatisticsGroupIndex(int state);
  /// Cash prize of ranks 1 to 6 from a cash-table row (members one..six); 0 otherwise.
  template <class CashRow>
  static auto GetCashValue(int rank, const CashRow& cashdata) -> decltype(cashdata.one) {
    switch (rank) {
      case 1: return cashdata.one;
      case 2: return cashdata.two;
      case 3: return cashdata.three;
      case 4: return cashdata.four;
      case 5: return cashdata.five;
      case 6: return cashdata.six;
      default: return {};
    }
  }
  /// Lottery prize by matched balls 3 to 6 from a cash-table row (members luckball1..4); 0 otherwise.
  template <class CashRow>
  static auto GetPowerBallCashValue(int matchCount, const CashRow& cashdata) -> decltype(cashdata.luckball1) {
    switch (matchCount) {
      case 3: return cashdata.luckball4;
      case 4: return cashdata.luckball3;
      case 5: return cashdata.luckball2;
      case 6: return cashdata.luckball1;
      default: return {};
    }
  }
  static std::string_view GetPowerBallMatchKey(int index);
  /// The short date text (month/day/year) of a game-clock time moved by whole days.
  static std::string GetSomeDay(std::int64_t someDay, int offset);

  // Random draws and collections.
  /// A percent chance from one shared-generator draw.
  static bool GetProbability(int rate);
  /// A weighted draw: the first index whose running sum of weights exceeds a draw in [0, sum);
  /// 0 when no weight is above 0. Negative weights count as 0.
  static int GetRandomIndex(std::span<const int> probabilitys);
  /// The ints of src that are not in target, in src order.
  static std::vector<int> RemoveAll(std::span<const int> src, std::span<const int> target);
  /// Adds to src every entry of target whose key src lacks; src's own entries keep their values.
  template <class Map>
  static void MergeDic(Map& src, const Map& target) {
    for (const auto& [key, value] : target) src.try_emplace(key, value);
  }

  // Device, version and language statistics.
  /// The device model text of the platform (the engine's device facts).
  static std::string GetDeviceModel();
  /// Logs the device model; no device needs the notch layout.
  static bool NeedAdjustForIPX();
  static bool IsIpad();
  /// True when the remote version is not newer than the local one. Dotted decimal parts compare
  /// as numbers, a missing part counts as 0, and a text that is not a dotted number means there
  /// is no update (true).
  static bool CheckNumStr(std::string_view remoteVersion, std::string_view version);
  /// Statistics code of a language choice by language value.
  static std::string_view GetStatisticsIndex(int index);

 private:
  // Drop praise: a drop above these counts earns that grade.
  static constexpr int kNewRecordGrade = 0;
  static constexpr int kNoPraise = -1;
  static constexpr int kWonderfulAbove = 14;
  static constexpr int kAmazingAbove = 9;
  static constexpr int kGreatFrom = 5;

  /// Reads the current level's drop record into the store's kept one, as at `version`.
  static void ReadRecord(MathHelperStore& store, std::uint64_t version);
  /// Stores dropCount as the current level's drop record.
  static void RaiseRecord(int dropCount, MathHelperStore& store);
};

}  // namespace bubble
