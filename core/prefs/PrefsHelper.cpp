/*
 * Turns requests about coins, donuts and level progress into checked reads and writes of single
 * Prefs keys. Winning a level takes the longest path: SetLevelScore stores the score, counts stars
 * from the asset's thresholds, hands them to SetLevelStarsNum and then calls UnlockLevel, which
 * raises the maximum of the map the order belongs to and reports the player's level. Balances and
 * progress live in Prefs, so apart from `hooks` the only state held here is the animal-level
 * cache. Amounts are checked before a balance is written, and additions are widened to 64 bits so
 * that a full balance cannot wrap.
 */
#include "core/prefs/PrefsHelper.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <exception>

#include "core/common/PlayAnalytics.h"
#include "core/common/KV.h"
#include "engine/Log.h"

namespace bubble {

// The default links are set when this object is constructed during static initialisation. A
// constructor of a static object in another source file may run earlier, so it must not call
// through `hooks`.
PrefsHelper::Hooks PrefsHelper::hooks;

namespace {

// Bounds the stored star count and also the number of thresholds SetLevelScore looks at, so an
// asset with five thresholds still yields a count that SetLevelStarsNum accepts.
constexpr int kMaxStars = 3;
constexpr int kCoinTipTypeCoins = 0;  // the reward dialog's notice kind for coins

enum class LevelKind { Normal, Challenge, Christmas };

// Pairs a maximum's key with the value assumed until one is stored, which is the first order of
// that map.
struct MaxKey {
  const char* key;
  int defaultValue;
};

// Normal breaks out to the final return, which also serves a value outside the enum. With nothing
// stored the challenge maximum reads as 10000, so UnlockLevel first has something to do at 10001.
MaxKey MaxKeyOf(LevelKind kind) {
  switch (kind) {
    case LevelKind::Challenge:
      return {PrefsKeyDef::MAX_CHALLENGE_UNLOCKED_LEVEL_ID, PrefsHelper::ChallengeLevelStartID};
    case LevelKind::Christmas:
      return {PrefsKeyDef::MAX_CHRISTMAS_UNLOCKED_LEVEL_ID, PrefsHelper::ChristmasLevelStartID};
    case LevelKind::Normal:
      break;
  }
  return {PrefsKeyDef::MAX_UNLOCKED_LEVEL_ID, 0};
}

// Challenge play is tested first: both flags may be set while the challenge map shows.
LevelKind ModeKind() {
  if (PrefsHelper::hooks.challengeMode()) return LevelKind::Challenge;
  if (PrefsHelper::hooks.christmasMode()) return LevelKind::Christmas;
  return LevelKind::Normal;
}

// The highest range is tested first: 20003 also passes the challenge test, so with the two lines
// swapped it would count as a challenge order.
LevelKind KindOfOrder(int order) {
  if (order >= PrefsHelper::ChristmasLevelStartID) return LevelKind::Christmas;
  if (order >= PrefsHelper::ChallengeLevelStartID) return LevelKind::Challenge;
  return LevelKind::Normal;
}

// The maximum an order raises is the one of the map being played. An order of another map
// (a mode flag left stale) would otherwise write, say, 10001 into the normal map's maximum and
// unlock the whole campaign, so such an order raises its own map's maximum.
LevelKind KindForUnlock(int order) {
  const LevelKind mode = ModeKind();
  const LevelKind own = KindOfOrder(order);
  if (mode != own) {
    engine::Log::Warning("unlock of level order ", order, " outside the map being played; it raises its own map's maximum");
  }
  return own;
}

// Steps from a 0-based order to a 1-based number, or to the next order. INT_MAX stays as it is
// because adding one to it would be signed overflow, which is undefined.
int Next(int n) { return n == INT_MAX ? n : n + 1; }

// The sum is formed in 64 bits: 2147483600 + 100 gives 2147483700, which is above INT_MAX, so
// 2147483647 is returned. Only the upper end is checked; callers pass `num` through RefuseNegative
// first.
int SaturatingAdd(int balance, int num, const char* what) {
  const std::int64_t sum = static_cast<std::int64_t>(balance) + num;
  if (sum > INT_MAX) {
    engine::Log::Warning(what, " balance ", balance, " + ", num, " passes the largest storable value; kept at ", INT_MAX);
    return INT_MAX;
  }
  return static_cast<int>(sum);
}

// True means refused, so callers answer it with false. Zero passes. Without this check
// AddCoins(-50) would lower the balance without the cover test that MinusCoins makes.
bool RefuseNegative(const char* operation, int num) {
  if (num >= 0) return false;
  engine::Log::Error(operation, " refused a negative amount: ", num);
  return true;
}

// Writes without comparing; UnlockLevel does the comparing beforehand. The maximum is read back
// after the write so that the report can include it: order 11 on the map being played goes out as
// level 12.
void StoreMaxUnlocked(LevelKind kind, int order) {
  Prefs::Instance().SetInt(MaxKeyOf(kind).key, order);
  const int playerLevel = Next(PrefsHelper::Instance().GetMaxUnlockedLevelId());
  PlayAnalytics::Shared().ProfileSet({KV::New("level", std::to_string(playerLevel))});
  PlayAnalytics::Shared().RegisterSuperProperties({KV::New("role_level", playerLevel)});
}

}  // namespace

PrefsHelper& PrefsHelper::Instance() {
  static PrefsHelper instance;
  return instance;
}

// ---- Coins -------------------------------------------------------------------------------------

int PrefsHelper::GetCoins() const { return Prefs::Instance().GetInt(PrefsKeyDef::COINS_NUM, 0); }

// The balance is stored before the dialog opens, so a read made from the dialog gets the new
// total. Zero is accepted and still opens the dialog when one is asked for.
bool PrefsHelper::AddCoins(int num, bool showDialog, bool needVideo) {
  if (RefuseNegative("AddCoins", num)) return false;
  Prefs::Instance().SetInt(PrefsKeyDef::COINS_NUM, SaturatingAdd(GetCoins(), num, "coin"));
  if (showDialog) hooks.showRewardDialog(num, kCoinTipTypeCoins, needVideo);
  return true;
}

// The whole balance may be spent: 50 out of 50 leaves 0, while asking for 51 returns before the
// level look-up starts.
bool PrefsHelper::MinusCoins(int num, CoinMinusType type) {
  if (RefuseNegative("MinusCoins", num)) return false;
  const int before = GetCoins();
  if (before < num) return false;
  const int after = before - num;

  // Everything that may fail happens before the balance is written, so a failure leaves the
  // coins where they were and the caller grants nothing.
  const int order = GetCurrentLevelId();
  std::string tabId;
  try {
    // The inner Next makes the order 1-based for the hook and the outer one adds one to the id
    // that comes back. With the default identity hook, order 4 is looked up as 5 and reported as
    // "6"; an id of -1 becomes "0".
    tabId = std::to_string(Next(hooks.orderToLevel(Next(order))));
  } catch (const std::exception& e) {
    engine::Log::Error("MinusCoins: no level id for the current order ", order, " (", e.what(), "); nothing spent");
    return false;
  }
  const std::string entrance = std::to_string(static_cast<int>(type));
  const std::vector<KV> properties{KV::New("coin_remain", before), KV::New("expend_type", SwitchMinusType(type)),
                                   KV::New("expend_coin", num), KV::New("coin_remained", after)};

  // Once written, the spend has happened: a failing listener or report is logged and must not
  // turn it into a failure the caller would answer by withholding what was bought.
  try {
    Prefs::Instance().SetInt(PrefsKeyDef::COINS_NUM, after);
  } catch (const std::exception& e) {
    engine::Log::Error("MinusCoins: a coins listener failed after the spend was stored: ", e.what());
  }
  // A block of its own, so a coins listener that throws does not cost the reports. Inside it the
  // first call that throws skips those after it.
  try {
    PlayAnalytics::Shared().Statistic("bubble_coin_expend", std::to_string(num),
                                       entrance, tabId);
    PlayAnalytics::Shared().Statistic("bubble_coin_total", std::to_string(after), "",
                                       tabId);
    hooks.logSpend(order, static_cast<int>(type), num);
    PlayAnalytics::Shared().TrackWithLevelInfo("bubble_coin_expend", properties);
  } catch (const std::exception& e) {
    engine::Log::Error("MinusCoins: reporting the spend failed: ", e.what());
  }
  return true;
}

// The text goes out as expend_type, so rewording an entry changes the value reported for that
// reason. A number outside the enum, say 42, drops to the last line, which puts 42 into the text.
std::string PrefsHelper::SwitchMinusType(CoinMinusType type) {
  switch (type) {
    case CoinMinusType::BubbleBuy: return "+10泡泡补充";
    case CoinMinusType::Revival: return "+5死局弹框";
    case CoinMinusType::Bomb: return "购买炸弹道具";
    case CoinMinusType::Beam: return "购买激光道具";
    case CoinMinusType::Skill: return "技能升级消耗";
    case CoinMinusType::Energy: return "挑战模式能量（已废弃）";
    case CoinMinusType::Boss: return "购买BOSS挑战次数";
    case CoinMinusType::Spin: return "转动转盘";
    case CoinMinusType::Pinwheel: return "购买风车（飞刀，手里剑）道具";
    case CoinMinusType::Brush: return "购买大刷子（消除颜色）道具";
    case CoinMinusType::Donuts: return "兑换甜甜圈";
    case CoinMinusType::Homeland: return "加速家园建造时间";
    case CoinMinusType::None: return "未定义(None)";
  }
  return "未定义(" + std::to_string(static_cast<int>(type)) + ")";
}

// ---- Donuts ------------------------------------------------------------------------------------

int PrefsHelper::GetDonuts() const { return Prefs::Instance().GetInt(PrefsKeyDef::DONUTS_COUNT, 0); }

bool PrefsHelper::AddDonuts(int num) {
  if (RefuseNegative("AddDonuts", num)) return false;
  const std::int64_t sum = static_cast<std::int64_t>(GetDonuts()) + num;
  // The cap is applied while the sum is still 64 bits wide, so the cast back to int loses nothing:
  // 99990 + 20 gives 100010 and 99999 is stored.
  Prefs::Instance().SetInt(PrefsKeyDef::DONUTS_COUNT, static_cast<int>(std::min<std::int64_t>(sum, MaxDonuts)));
  return true;
}

bool PrefsHelper::SpendDonuts(int num) {
  if (RefuseNegative("SpendDonuts", num)) return false;
  const int balance = GetDonuts();
  if (balance < num) return false;
  Prefs& prefs = Prefs::Instance();
  // The spend counter is written before the balance, so a listener on the donut balance already
  // finds the spend counted.
  prefs.SetInt(PrefsKeyDef::DONUTS_SPEND_COUNT,
               SaturatingAdd(prefs.GetInt(PrefsKeyDef::DONUTS_SPEND_COUNT, 0), num, "donut spend"));
  prefs.SetInt(PrefsKeyDef::DONUTS_COUNT, balance - num);
  return true;
}

bool PrefsHelper::DonutsEnough(int num) const { return GetDonuts() >= num; }

// ---- Levels ------------------------------------------------------------------------------------

int PrefsHelper::GetCurrentLevelId() const { return Prefs::Instance().GetInt(PrefsKeyDef::CURRENT_LEVEL_ID, 0); }

void PrefsHelper::SetCurrentLevelId(int order) {
  engine::Log::Info("set current level id: ", order);
  Prefs::Instance().SetInt(PrefsKeyDef::CURRENT_LEVEL_ID, order);
}

// The mode flags are read on each call, so the answer can change with the map being played
// although nothing was written.
int PrefsHelper::GetMaxUnlockedLevelId() const {
  const MaxKey max = MaxKeyOf(ModeKind());
  return Prefs::Instance().GetInt(max.key, max.defaultValue);
}

// Stores without comparing: 5 replaces a stored 9, and no unlock flag is set. UnlockLevel is the
// call that only raises.
void PrefsHelper::SetMaxUnlockedLevelId(int order) { StoreMaxUnlocked(KindForUnlock(order), order); }

// With a maximum of 7, order 9 stores 9 and sets the flag of 9 alone; the flag of 8 stays as it
// was. The flag is written last, so its listeners find the maximum already raised.
void PrefsHelper::UnlockLevel(int order) {
  const LevelKind kind = KindForUnlock(order);
  const MaxKey max = MaxKeyOf(kind);
  if (order <= Prefs::Instance().GetInt(max.key, max.defaultValue)) return;
  StoreMaxUnlocked(kind, order);
  Prefs::Instance().SetBool(UnlockKey(order), true);
}

// UnlockLevel returns early for the first order of a map, since that is the default maximum, so no
// flag is written for it there. Orders 0 and 10000 therefore default to unlocked, and 20000 is
// answered without reading its flag.
bool PrefsHelper::isLevelUnlocked(int order) const {
  if (order == ChristmasLevelStartID) return true;
  const bool firstOfMap = order == 0 || order == ChallengeLevelStartID;
  return Prefs::Instance().GetBool(UnlockKey(order), firstOfMap);
}

int PrefsHelper::GetLevelStarsNum(int order) const { return Prefs::Instance().GetInt(StarsKey(order), 0); }

void PrefsHelper::SetLevelStarsNum(int order, int starsNum, bool coverable) {
  if (starsNum < 0 || starsNum > kMaxStars) {
    engine::Log::Error("SetLevelStarsNum: ", starsNum, " stars for level order ", order, " is out of 0..", kMaxStars,
                       "; kept ", GetLevelStarsNum(order));
    return;
  }
  // An equal count is not written again, with or without `coverable`.
  const int stored = GetLevelStarsNum(order);
  if (starsNum > stored || (coverable && starsNum < stored)) Prefs::Instance().SetInt(StarsKey(order), starsNum);
}

int PrefsHelper::GetLevelScore(int order) const { return Prefs::Instance().GetInt(ScoreKey(order), 0); }

void PrefsHelper::SetLevelScore(int order, int score) {
  // A score that does not beat the stored one ends the call here, so stars and unlocking are left
  // alone too.
  if (GetLevelScore(order) >= score) return;
  Prefs::Instance().SetInt(ScoreKey(order), score);

  std::optional<LevelFacts> level;
  try {
    const int levelId = hooks.orderToLevel(Next(order));
    // An id of -1 leaves `level` empty, which leads to the warning branch below instead of an
    // asset load.
    if (levelId >= 0) level = hooks.loadLevel(levelId);
  } catch (const std::exception& e) {
    engine::Log::Error("SetLevelScore: level asset of order ", order, " unreadable (", e.what(), ")");
    level.reset();
  }
  if (level && !level->starScores.empty()) {
    const std::size_t counted = std::min<std::size_t>(level->starScores.size(), kMaxStars);
    int stars = 0;
    // One star for each threshold reached: with 1000, 3000 and 6000, a score of 3500 gives 2.
    // Passing false for `coverable` keeps a better earlier count.
    for (std::size_t i = 0; i < counted; ++i) stars += score >= level->starScores[i] ? 1 : 0;
    SetLevelStarsNum(order, stars, false);
  } else {
    engine::Log::Warning("SetLevelScore: no star thresholds for level order ", order, "; stars unchanged");
  }
  // A missing asset must not strand the player: the next level opens regardless.
  UnlockLevel(Next(order));
}

bool PrefsHelper::IsAnimalLevel(int order) {
  if (order < 0) return false;
  // An event order counts only while its own map's flag is set. Otherwise it is measured against
  // the number of normal levels, so with 3000 of them order 10003 is turned down.
  const bool eventOrder = (hooks.challengeMode() && LevelOrders::IsChallengeOrder(order)) ||
                          (hooks.christmasMode() && LevelOrders::IsChristmasOrder(order));
  if (!eventOrder && order >= hooks.totalLevelsCount()) return false;

  int levelId = -1;
  try {
    levelId = hooks.orderToLevel(Next(order));
  } catch (const std::exception& e) {
    engine::Log::Error("IsAnimalLevel: no level id for order ", order, " (", e.what(), ")");
    return false;
  }
  if (levelId < 0) return false;

  // The cache is keyed by level id, not order, so orders that lead to the same id share one answer
  // and one asset load.
  auto cached = isAnimalLevel.find(levelId);
  if (cached != isAnimalLevel.end()) return cached->second;
  bool animals = false;
  try {
    const std::optional<LevelFacts> level = hooks.loadLevel(levelId);
    animals = level && level->animalCount > 0;
  } catch (const std::exception& e) {
    engine::Log::Error("IsAnimalLevel: level asset ", levelId, " unreadable (", e.what(), ")");
  }
  // A missing or unreadable asset is remembered as false until ClearAnimalLevelCache runs. A
  // failed id look-up has returned earlier and is tried again on the next call.
  isAnimalLevel[levelId] = animals;
  return animals;
}

// ---- Listener shortcuts ------------------------------------------------------------------------

PrefsHelper::ListenerId PrefsHelper::AddCoinsNumListener(Callback listener, const engine::Object* owner) {
  return Prefs::Instance().AddOnValueChangeListener(PrefsKeyDef::COINS_NUM, std::move(listener), owner);
}
void PrefsHelper::RemoveCoinsNumListener(const ListenerId& id) {
  Prefs::Instance().RemoveOnValueChangeListener(PrefsKeyDef::COINS_NUM, id);
}

PrefsHelper::ListenerId PrefsHelper::AddDonutsNumListener(Callback listener, const engine::Object* owner) {
  return Prefs::Instance().AddOnValueChangeListener(PrefsKeyDef::DONUTS_COUNT, std::move(listener), owner);
}
void PrefsHelper::RemoveDonutsNumListener(const ListenerId& id) {
  Prefs::Instance().RemoveOnValueChangeListener(PrefsKeyDef::DONUTS_COUNT, id);
}

PrefsHelper::ListenerId PrefsHelper::AddUnlockLevelListener(int order, Callback listener, const engine::Object* owner) {
  // The order is part of the key, so removal needs the same order as well as the id: a
  // registration for 12 sits under "is_level_unlocked_12".
  return Prefs::Instance().AddOnValueChangeListener(UnlockKey(order), std::move(listener), owner);
}
void PrefsHelper::RemoveUnlockLevelListener(int order, const ListenerId& id) {
  Prefs::Instance().RemoveOnValueChangeListener(UnlockKey(order), id);
}

PrefsHelper::ListenerId PrefsHelper::AddWagmoorLevelRewardListener(int number, Callback listener,
                                                                   const engine::Object* owner) {
  // `number` goes into the key unchanged; a caller holding a 0-based order adds the one itself.
  return Prefs::Instance().AddOnValueChangeListener(WagmoorKey(number), std::move(listener), owner);
}
void PrefsHelper::RemoveWagmoorLevelRewardListener(int number, const ListenerId& id) {
  Prefs::Instance().RemoveOnValueChangeListener(WagmoorKey(number), id);
}

PrefsHelper::ListenerId PrefsHelper::AddStarsNumListener(int order, Callback listener, const engine::Object* owner) {
  return Prefs::Instance().AddOnValueChangeListener(StarsKey(order), std::move(listener), owner);
}
void PrefsHelper::RemoveStarsNumListener(int order, const ListenerId& id) {
  Prefs::Instance().RemoveOnValueChangeListener(StarsKey(order), id);
}

PrefsHelper::SnowListenerIds PrefsHelper::AddSnowNumListener(const Callback& listener, const engine::Object* owner) {
  Prefs& prefs = Prefs::Instance();
  // Braced initialisers are evaluated left to right, so slot 0 holds the spend registration. The
  // listener is needed twice and is therefore not moved.
  return {prefs.AddOnValueChangeListener(PrefsKeyDef::CHRISTMAS_TOTAL_SPEND_COUNT, listener, owner),
          prefs.AddOnValueChangeListener(PrefsKeyDef::CHRISTMAS_TOTAL_COLLECT_COUNT, listener, owner)};
}
void PrefsHelper::RemoveSnowNumListener(const SnowListenerIds& ids) {
  Prefs& prefs = Prefs::Instance();
  // Each id must go back to the key it came from, so these indexes have to follow the order used
  // in AddSnowNumListener.
  prefs.RemoveOnValueChangeListener(PrefsKeyDef::CHRISTMAS_TOTAL_SPEND_COUNT, ids[0]);
  prefs.RemoveOnValueChangeListener(PrefsKeyDef::CHRISTMAS_TOTAL_COLLECT_COUNT, ids[1]);
}

}  // namespace bubble
