/*
 * Answers the game's small rule questions: scores, stars, skill chances, prices, reward days, text
 * keys and version order. Most of them are lookups in constant tables through Pick or Find, which
 * turn an unknown index or name into a fallback instead of an error. Functions that take a store
 * read or write player values under fixed keys, and the random ones draw from the shared
 * generator, so each such call moves its sequence on. Score arithmetic is done in 64 bits and
 * brought back to int by Saturate.
 */
#include "core/common/MathHelper.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <limits>
#include <unordered_map>
#include <utility>

#include "core/levels/LevelUtils.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace bubble {

namespace {

using StringTable = std::span<const std::string_view>;

constexpr int kPercentDraw = 100;  // percent chances compare with a draw in [0, 100)
constexpr int kDropScorePerBubble = 100;
constexpr int kRemainScorePerMove = 300;
constexpr int kMaxStars = 3;
constexpr int kLevelsPerEndGrade = 46;
// These keys address saved player values; with a changed key the old values are no longer found
// and reads return their defaults.
constexpr std::string_view kCurrentLevelKey = "current_level_id";
constexpr std::string_view kLevelRecordPrefix = "level_record_";
constexpr std::string_view kDailyRewardDateKey = "daily_reward";
constexpr std::string_view kDailyRewardCountKey = "daily_reward_count";
constexpr std::int64_t kSecondsPerDay = 86400;

// Advert coins: a draw below 60 doubles nothing, below 90 doubles, else triples.
constexpr int kAdCoinsSingleBelow = 60;
constexpr int kAdCoinsDoubleBelow = 90;

// Piggy-bank capacity by bank level, and the raised limits of the A/B switch.
constexpr int kBankSmall = 30;
constexpr int kBankLevel2 = 110;
constexpr int kBankLevel3 = 200;
constexpr int kBankTop = 300;
// The raised limits replace only the capacities of level 3 and above; the two smaller ones have no
// raised form.
constexpr int kBankLevel3Raised = 400;
constexpr int kBankTopRaised = 600;

// Boss plays: the fewer plays left to buy, the dearer each one.
constexpr int kBossCheapFrom = 4;
constexpr int kBossMidFrom = 2;
constexpr int kBossCheapPrice = 5;
constexpr int kBossMidPrice = 10;
constexpr int kBossDearPrice = 15;

// Pins a value outside the int range to the nearest limit, so 3000000000 becomes 2147483647
// instead of wrapping to a negative number.
int Saturate(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The tables passed in hold string literals, so the returned views stay valid for the whole run.
// The negative check comes before the cast to an unsigned index.
std::string_view Pick(StringTable table, int index, std::string_view fallback = {}) {
  if (index < 0 || static_cast<std::size_t>(index) >= table.size()) return fallback;
  return table[static_cast<std::size_t>(index)];
}

bool IsSkillType(int type) { return type >= 0 && type < MathHelper::kSkillTypes; }

constexpr std::string_view kSkillNames[] = {"SkillBubble_Name1", "SkillBubble_Name2", "SkillBubble_Name3"};
constexpr std::string_view kSkillDescriptions[] = {"SkillBubble_Description1", "SkillBubble_Description2",
                                                   "SkillBubble_Description3"};
constexpr std::string_view kSkillUpgrades[] = {"SkillBubble_upgrade1", "SkillBubble_upgrade2", "SkillBubble_upgrade3"};
constexpr std::string_view kSkillUnlocks[] = {"SkillBubble_levelunlock1", "SkillBubble_levelunlock2",
                                              "SkillBubble_levelunlock3"};
constexpr std::string_view kSkillRewards[] = {"Reward_Bicolor", "Reward_Lightning", "Reward_Black_Hole"};
// Skill 0 has an empty entry, so its answer is the same as for an unknown type.
constexpr std::string_view kSkillTeach[] = {"", "Teach_Lightning", "Teach_Black_Hole"};
// These texts repeat the default unlock orders in GameData::unlockLevel, with a leading blank for
// joining to other text; change both together.
constexpr std::string_view kSkillLevels[] = {" 5", " 30", " 50"};

// Types 2 and 3 share a title but have separate descriptions in kBuyDescriptions, so the two
// tables must keep the same order.
constexpr std::string_view kBuyTitles[] = {
    "BubbleBuy_DescriptionTitle_Bomb",        "BubbleBuy_DescriptionTitle_Beam",
    "BubbleBuy_DescriptionTitle_ExtendedMag", "BubbleBuy_DescriptionTitle_ExtendedMag",
    "BubbleBuy_DescriptionTitle_Pinwheel",    "BubbleBuy_DescriptionTitle_Brush"};
constexpr std::string_view kBuyTitleFallback = "Dialog";
constexpr std::string_view kBuyDescriptions[] = {
    "BubbleBuy_Description_Bomb",        "BubbleBuy_Description_Beam",
    "BubbleBuy_Description_ExtendedMag", "BubbleBuy_Description_ExtendedMag_Recovery",
    "BubbleBuy_Description_Pinwheel",    "BubbleBuy_Description_Brush"};
constexpr std::string_view kRewardNotices[] = {"", "Reward_Developing", "Normal_adsnotready", "Reward_Get_newreward",
                                               "Wagmoor_loading"};

// The empty entry at 0 lets days 1 to 7 index the table directly.
constexpr std::string_view kDailyRewardDays[] = {"",                 "DailyReward_day1", "DailyReward_day2",
                                                 "DailyReward_day3", "DailyReward_day4", "DailyReward_day5",
                                                 "DailyReward_day6", "DailyReward_day7"};

constexpr std::pair<std::string_view, int> kCoinPacks[] = {{"1", 15},  {"2", 50},   {"3", 160},
                                                           {"4", 400}, {"5", 1200}, {"6", 2500}};
constexpr std::pair<std::string_view, std::string_view> kStatisticsCodes[] = {
    {"1", "1"},     {"2", "2"},     {"3", "3"},
    {"4", "4"},     {"5", "5"},     {"6", "6"},
    {"Pack1", "7"}, {"NoAds", "8"}, {"PackChristmas", "9"},
    {"PackChristmasDaily", "10"}};
constexpr std::string_view kNoStatisticsCode = "0";

// Lookups need the exact product id, and an id left out of this table is priced at 0.
constexpr std::pair<std::string_view, float> kProductPrices[] = {
    {"glenmarrow.iap1", 0.99f},
    {"glenmarrow.iap2", 2.99f},
    {"glenmarrow.iap3", 8.99f},
    {"glenmarrow.iap4", 17.99f},
    {"glenmarrow.iap5", 49.99f},
    {"glenmarrow.iap6", 94.99f},
    {"glenmarrow.pack1", 9.99f},
    {"glenmarrow.bank0", 1.99f},
    {"glenmarrow.bank1", 3.99f},
    {"glenmarrow.bank2", 6.99f},
    {"glenmarrow.bank3", 9.99f},
    {"glenmarrow.noads", 1.99f},
    // The Christmas offers of the win screen are sold too, so their revenue must be reported.
    {"glenmarrow.xmas1", 9.99f},
    {"glenmarrow.xmas2", 2.99f},
    {"brindlemoss.iap1", 0.99f},
    {"brindlemoss.iap2", 2.99f},
    {"brindlemoss.iap3", 8.99f},
    {"brindlemoss.iap4", 17.99f},
    {"brindlemoss.iap5", 49.99f},
    {"brindlemoss.iap6", 94.99f},
    {"corvellan.pack1", 9.99f},
    {"brindlemoss.pack2", 9.99f},
    {"brindlemoss.pack3", 2.99f},
    {"brindlemoss.socks1", 2.99f},
    {"brindlemoss.socks2", 17.99f},
    {"brindlemoss.bank0", 1.99f},
    {"brindlemoss.bank1", 3.99f},
    {"brindlemoss.bank2", 6.99f},
    {"brindlemoss.bank3", 9.99f},
    {"brindlemoss.bank0.sp", 1.99f},
    {"brindlemoss.bank1.sp", 3.99f},
    {"brindlemoss.bank2.sp", 6.99f},
    {"brindlemoss.bank3.sp", 9.99f},
    {"brindlemoss.christmas.pack1", 9.99f},
    {"brindlemoss.christmas.pack2", 2.99f},
};

// Runs parallel to kRecommendPrices: entry 1 here costs entry 1 there. The prices also repeat
// those in kProductPrices, so a price change touches both tables.
constexpr std::string_view kRecommendItems[] = {"glenmarrow.noads", "glenmarrow.pack1", "glenmarrow.iap2",
                                                "glenmarrow.xmas2", "glenmarrow.xmas1"};
constexpr float kRecommendPrices[] = {1.99f, 9.99f, 2.99f, 2.99f, 9.99f};

// Ordered from sixth place to first, so index 5 gives the first-place tip.
constexpr std::string_view kPowerBallTips[] = {"LuckyBall_Tips_6th", "LuckyBall_Tips_5th", "LuckyBall_Tips_4th",
                                               "LuckyBall_Tips_3rd", "LuckyBall_Tips_2nd", "LuckyBall_Tips_1st"};

// Scans from the front and copies out the first match. The table length N is deduced from the
// array, so added rows need no other change.
template <class Value, std::size_t N>
std::optional<Value> Find(const std::pair<std::string_view, Value> (&table)[N], std::string_view key) {
  for (const auto& [name, value] : table) {
    if (name == key) return value;
  }
  return std::nullopt;
}

// Splits a dotted decimal version into its parts without leading zeros, so parts of any length
// compare as numbers; none when the text is not a dotted decimal number.
std::optional<std::vector<std::string_view>> VersionParts(std::string_view text) {
  const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
  if (text.empty()) return std::nullopt;
  // The parts are views into the caller's text, which must outlive them.
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = text.find('.', start);
    std::string_view part = text.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    // An empty part fails the whole text, so "1..2" and "1." are refused, as are signs and
    // letters. "1.02.3" passes and yields 1, 2 and 3.
    if (part.empty() || !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      return std::nullopt;
    }
    while (part.size() > 1 && part.front() == '0') part.remove_prefix(1);
    parts.push_back(part);
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return parts;
}

int ComparePart(std::string_view a, std::string_view b) {
  // Without leading zeros the longer digit string is the larger number, so 10 beats 9. At equal
  // length, text order and numeric order agree, and no conversion can overflow.
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

}  // namespace

// --- Scores, stars and praise ---

int MathHelper::GetScoreByHit(int hitCount) {
  // Hits of 3, 4 and 5 score 30, 50 and 80: each hit beyond three adds 10 more than the one
  // before.
  const std::int64_t n = hitCount;
  return Saturate(n * (5 * n - 15) + 30);
}

int MathHelper::GetScoreByDrop(int dropCount) { return Saturate(std::int64_t{kDropScorePerBubble} * dropCount); }

int MathHelper::GetScoreByRemain(int remainCount) { return Saturate(std::int64_t{kRemainScorePerMove} * remainCount); }

int MathHelper::GetLevelStarsNum(int levelOrder, int currentScore, const GameData& hub) {
  // The order is 0-based here and OrderToLevel wants it 1-based; the largest int has no successor,
  // so it is answered before the addition.
  if (levelOrder == std::numeric_limits<int>::max()) return 0;
  const auto level = LevelUtils::LoadLevel(hub.OrderToLevel(levelOrder + 1));
  if (!level) return 0;
  // At most three thresholds count, however many the level lists. Thresholds of 1000, 2000 and
  // 3000 with a score of 2000 give 2 stars, since reaching a threshold exactly is enough.
  const std::size_t counted = std::min<std::size_t>(level->stars.size(), kMaxStars);
  return static_cast<int>(std::count_if(level->stars.begin(), level->stars.begin() + static_cast<std::ptrdiff_t>(counted),
                                        [&](int threshold) { return currentScore >= threshold; }));
}

namespace {

// The current level's record key, "level_record_" + its order, built in place.
struct RecordKey {
  // The member initialisers have already run when this body starts, so it writes into a zeroed
  // buffer. Order 12 gives "level_record_12".
  explicit RecordKey(const MathHelperStore& store) {
    const auto end = std::copy(kLevelRecordPrefix.begin(), kLevelRecordPrefix.end(), buffer.begin());
    length = static_cast<std::size_t>(
        std::to_chars(end, buffer.data() + buffer.size(), store.GetInt(kCurrentLevelKey, 0)).ptr - buffer.data());
  }
  // The view points into this object, so it may be used only while the key lives; a temporary key
  // lasts to the end of the full expression that makes it.
  std::string_view view() const { return {buffer.data(), length}; }

  // digits10 is one less than the longest int has digits; the 2 adds that digit and a minus sign.
  // No terminator is needed because the length is kept.
  std::array<char, kLevelRecordPrefix.size() + std::numeric_limits<int>::digits10 + 2> buffer{};
  std::size_t length = 0;
};

}  // namespace

// The version is taken before the read: a read that fails moves it, and is then read again.
void MathHelper::ReadRecord(MathHelperStore& store, std::uint64_t version) {
  store.record_ = store.GetInt(RecordKey(store).view(), 0);
  store.recordReadAt_ = version;
}

// Writes the count without comparing it with the stored record, so deciding that it is higher is
// up to the caller.
void MathHelper::RaiseRecord(int dropCount, MathHelperStore& store) { store.SetInt(RecordKey(store).view(), dropCount); }

// Integer division puts levels 0 to 45 in grade 0 and level 46 in grade 1.
int MathHelper::GetEndGrade(int level) { return level / kLevelsPerEndGrade; }

// --- Skills ---

bool MathHelper::CheckSkillLevel(int type, int grade) {
  // The draw comes before the argument check, so a call uses one random number even for an invalid
  // skill or grade. Moving it below the check would shift later draws of a seeded sequence.
  const int draw = engine::Random::Shared().Range(0, kPercentDraw);
  if (!IsSkillType(type) || grade < 0 || grade >= kSkillGrades) return false;
  // The table value is a percentage: 30 succeeds for draws 0 to 29.
  return draw < levels[static_cast<std::size_t>(type)][static_cast<std::size_t>(grade)];
}

int MathHelper::GetSkillPrice(int type, int grade) {
  // Prices have their own grade limit, separate from the one for chances. A bad pair is logged and
  // answered with kNoPrice, which callers must tell apart from a real price.
  if (!IsSkillType(type) || grade < 0 || grade >= kSkillPriceGrades) {
    engine::Log::Error("No upgrade price for skill ", type, " at grade ", grade);
    return kNoPrice;
  }
  return price[static_cast<std::size_t>(type)][static_cast<std::size_t>(grade)];
}

// Skill 0 maps to None, just like an unknown type, so None does not prove that the type was
// invalid.
SuperPower MathHelper::SkillTypeToPower(int type) {
  switch (type) {
    case 1: return SuperPower::Lightning;
    case 2: return SuperPower::BlackHole;
    default: return SuperPower::None;
  }
}

std::string_view MathHelper::SkillTypeToString(int type) { return Pick(kSkillNames, type); }
std::string_view MathHelper::SkillTypeToDescriptionString(int type) { return Pick(kSkillDescriptions, type); }
std::string_view MathHelper::SkillTypeToUpgradeString(int type) { return Pick(kSkillUpgrades, type); }
std::string_view MathHelper::SkillTypeToUnlockKey(int type) { return Pick(kSkillUnlocks, type); }
std::string_view MathHelper::SkillTypeToRewardKey(int type) { return Pick(kSkillRewards, type); }
std::string_view MathHelper::SkillTypeToTeachKey(int type) { return Pick(kSkillTeach, type); }
std::string_view MathHelper::SkillTypeToLevel(int type) { return Pick(kSkillLevels, type); }

// --- Purchase offers ---

std::string_view MathHelper::BubbleBuyTypeToString(int type) { return Pick(kBuyTitles, type, kBuyTitleFallback); }
std::string_view MathHelper::DescriptionTypeToString(int type) { return Pick(kBuyDescriptions, type); }
std::string_view MathHelper::RewardTypeToString(int type) { return Pick(kRewardNotices, type); }

// --- Store, piggy bank and rewards ---

int MathHelper::GetBuyCoin(std::string_view name) { return Find(kCoinPacks, name).value_or(0); }

std::string_view MathHelper::BuyIDToStatistics(std::string_view name) {
  return Find(kStatisticsCodes, name).value_or(kNoStatisticsCode);
}

float MathHelper::GetBuyPrice(std::string_view productId) {
  // Built once, on the first call, and kept for the run. Its keys are views of literals, so they
  // do not dangle.
  static const std::unordered_map<std::string_view, float> prices(std::begin(kProductPrices), std::end(kProductPrices));
  auto it = prices.find(productId);
  return it == prices.end() ? 0.f : it->second;
}

std::optional<std::string_view> MathHelper::GetRecommendItemID(int itemIndex) {
  if (itemIndex < 0 || static_cast<std::size_t>(itemIndex) >= std::size(kRecommendItems)) return std::nullopt;
  return kRecommendItems[itemIndex];
}

float MathHelper::GetRecommendItemPrice(int itemIndex) {
  if (itemIndex < 0 || static_cast<std::size_t>(itemIndex) >= std::size(kRecommendPrices)) return 0.f;
  return kRecommendPrices[itemIndex];
}

int MathHelper::GetBankTotalGems(int bankLevel, bool newLimitPiggyBank) {
  // Every level below 2, negative ones included, gets the smallest bank, and levels above 3 share
  // the top one: 300, or 600 with the raised limit.
  if (bankLevel < 2) return kBankSmall;
  if (bankLevel == 2) return kBankLevel2;
  if (bankLevel == 3) return newLimitPiggyBank ? kBankLevel3Raised : kBankLevel3;
  return newLimitPiggyBank ? kBankTopRaised : kBankTop;
}

int MathHelper::GetRnadomADCoins() {
  const int draw = engine::Random::Shared().Range(0, kPercentDraw);
  // The two thresholds split 100 equally likely draws into 60 for one coin, 30 for two and 10 for
  // three.
  if (draw < kAdCoinsSingleBelow) return 1;
  if (draw < kAdCoinsDoubleBelow) return 2;
  return 3;
}

int MathHelper::GetDailyRewardDay(const MathHelperStore& store, std::string_view today) {
  const int count = store.GetInt(kDailyRewardCountKey, 0);
  // Dates are compared as text, so the stored date and today must be written in the same format.
  // With a stored count of 3 the answer is 3 on the stored date and 4 on another; nothing is
  // written here.
  if (store.GetString(kDailyRewardDateKey, "") == today) return count;
  return Saturate(std::int64_t{count} + 1);
}

std::string_view MathHelper::DayToKey(int day) { return Pick(kDailyRewardDays, day); }

// --- Live events ---

int MathHelper::GetBuffBubbleCount(int level) {
  switch (level) {
    case 1: return 2;
    case 2: return 3;
    case 3: return 5;
    default: return 0;
  }
}

int MathHelper::GetBuyBossPrice(int canBuyCount) {
  engine::Log::Info("can buy count: ", canBuyCount);
  // Tested from the highest count down: 4 or more plays left cost 5, 3 or 2 cost 10, and 1 or
  // fewer cost 15.
  if (canBuyCount >= kBossCheapFrom) return kBossCheapPrice;
  if (canBuyCount >= kBossMidFrom) return kBossMidPrice;
  return kBossDearPrice;
}

std::string_view MathHelper::GetStarGroupKey(int group) {
  switch (group) {
    // This key holds a typographic apostrophe, and a lookup spelled with the plain ASCII one would
    // not match it.
    case 1: return "Tournament_King’s";
    case 2: return "Tournament_Heroes";
    case 3: return "Tournament_Wizards";
    case 4: return "Tournament_Knights";
    default: return "Tournament_Squires";
  }
}

std::string_view MathHelper::GetUpdateGroupKey(int state) {
  // State 1 is a promotion and -1 a demotion; other values count as unchanged, here and in the two
  // functions below.
  if (state == 1) return "Tournament_League_Promotion";
  if (state == -1) return "Tournament_League_Demotion";
  return "Tournament_League_Unchange";
}

std::string_view MathHelper::GetUpdateGroupTipKey(int state) {
  if (state == 1) return "Tournament_Promotion";
  if (state == -1) return "Tournament_Demotion";
  return "Tournament_Unchange";
}

std::string_view MathHelper::GetStatisticsGroupIndex(int state) {
  if (state == -1) return "2";
  if (state == 1) return "1";
  return "3";
}

// An index outside the table gets the sixth-place tip rather than an empty text.
std::string_view MathHelper::GetPowerBallMatchKey(int index) { return Pick(kPowerBallTips, index, kPowerBallTips[0]); }

std::string MathHelper::GetSomeDay(std::int64_t someDay, int offset) {
  using namespace std::chrono;
  // Floor division keeps times before 1970 on their own day.
  std::int64_t day = someDay / kSecondsPerDay;
  // C++ division rounds toward zero, so second -1 would land on day 0; the correction makes it day
  // -1, which is 12/31/1969.
  if (someDay % kSecondsPerDay < 0) --day;
  const year_month_day date{sys_days{days{day + offset}}};
  char text[32];
  // Month and day carry no leading zeros and the year has at least four digits: second 86400 with
  // offset 0 gives 1/2/1970. The offset counts whole days.
  std::snprintf(text, sizeof text, "%u/%u/%04d", static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(date.year()));
  return text;
}

// --- Random draws and collections ---

bool MathHelper::GetProbability(int rate) { return engine::Random::Shared().Range(0, kPercentDraw) < rate; }

int MathHelper::GetRandomIndex(std::span<const int> probabilitys) {
  std::int64_t sum = 0;
  // Negative weights count as zero, and the 64-bit sum keeps large weights from overflowing. The
  // loop below must treat them the same way, or its running total would not match the range of the
  // draw.
  for (int weight : probabilitys) sum += std::max(weight, 0);
  const int draw = engine::Random::Shared().Range(0, Saturate(sum));
  std::int64_t running = 0;
  for (std::size_t i = 0; i < probabilitys.size(); ++i) {
    running += std::max(probabilitys[i], 0);
    // The strict comparison keeps zero weights from being picked. Weights 10, 0 and 30 give index
    // 0 for draws 0 to 9 and index 2 for draws 10 to 39.
    if (running > draw) return static_cast<int>(i);
  }
  return 0;
}

// Keeps the order of src and drops every copy of a listed value: 1, 2, 2, 3 without 2 leaves 1, 3.
// Each element searches target from the start, so the cost grows with the product of both lengths.
std::vector<int> MathHelper::RemoveAll(std::span<const int> src, std::span<const int> target) {
  std::vector<int> kept;
  kept.reserve(src.size());
  for (int value : src) {
    if (std::find(target.begin(), target.end(), value) == target.end()) kept.push_back(value);
  }
  return kept;
}

// --- Device, version and language statistics ---

std::string MathHelper::GetDeviceModel() { return engine::Device::Shared().Model(); }

// The answer does not depend on the model; the call's one effect is the log line.
bool MathHelper::NeedAdjustForIPX() {
  engine::Log::Info("device model: ", GetDeviceModel());
  return false;
}

bool MathHelper::IsIpad() { return false; }

bool MathHelper::CheckNumStr(std::string_view remoteVersion, std::string_view version) {
  const auto remote = VersionParts(remoteVersion);
  const auto local = VersionParts(version);
  if (!remote || !local) {
    engine::Log::Warning("Version texts \"", remoteVersion, "\" and \"", version,
                         "\" are not both dotted numbers; no update is offered");
    // An unreadable version on either side counts as up to date.
    return true;
  }
  const std::size_t count = std::max(remote->size(), local->size());
  for (std::size_t i = 0; i < count; ++i) {
    // Missing parts read as 0, which makes 1.2 and 1.2.0 equal.
    const std::string_view r = i < remote->size() ? (*remote)[i] : "0";
    const std::string_view l = i < local->size() ? (*local)[i] : "0";
    // The first differing part decides, and later parts are not looked at.
    if (const int order = ComparePart(r, l); order != 0) return order < 0;
  }
  return true;
}

std::string_view MathHelper::GetStatisticsIndex(int index) {
  // Indexes 1 to 3 run backwards to 4, 3 and 2; other values, 0 included, share code 1.
  switch (index) {
    case 1: return "4";
    case 2: return "3";
    case 3: return "2";
    default: return "1";
  }
}

}  // namespace bubble
