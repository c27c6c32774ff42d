#pragma once
// The one place through which the game reads and changes the coin and donut balances and the
// player's level progress (current level, highest unlocked level per play mode, unlock flags,
// stars and best scores), with the rules that guard them, and shortcuts for listening to them.
//
// Every level argument is a level order: the 0-based position of the level on its map (normal
// levels from 0, challenge levels from 10000, Christmas levels from 20000). Writes go through
// Prefs, so listeners of a key run synchronously inside the write.
//
// The data hub, the level assets, the play-mode flags, the reward dialog and the analytics
// service are reached through `hooks`, which the hub fills at start-up; until then the defaults
// below answer (identity level ids, normal mode, no level assets, no dialog, no spend report).

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/levels/LevelOrders.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsKeyDef.h"

namespace bubble {

class PrefsHelper {
 public:
  using ListenerId = Prefs::ListenerId;
  using Callback = Prefs::Callback;
  template <class T>
  using Method = void (T::*)(const std::string& key);

  /// Why coins were spent; the value is reported to statistics as a number.
  enum class CoinMinusType {
    None = 0,
    BubbleBuy = 1,
    Revival = 2,
    Bomb = 3,
    Beam = 4,
    Skill = 5,
    Energy = 6,
    Boss = 7,
    Spin = 8,
    Pinwheel = 9,
    Brush = 10,
    Donuts = 11,
    Homeland = 12,
  };

  static constexpr int MaxDonuts = 99999;
  static constexpr int ChallengeLevelStartID = LevelOrders::kChallengeStart;
  static constexpr int ChristmasLevelStartID = LevelOrders::kChristmasStart;

  /// What progress needs to know of one level asset.
  struct LevelFacts {
    std::vector<int> starScores;  // the star thresholds, lowest first
    int animalCount = 0;
  };

  /// Links to the subsystems that progress consults; each may be replaced, none may be empty.
  struct Hooks {
    /// GameData::OrderToLevel: the level id of a 1-based order, -1 when it has none; may throw.
    std::function<int(int oneBasedOrder)> orderToLevel = [](int oneBasedOrder) { return oneBasedOrder; };
    /// GameData::challengeLevel and christmasLevel: the map being played (challenge wins).
    std::function<bool()> challengeMode = [] { return false; };
    std::function<bool()> christmasMode = [] { return false; };
    /// GameData::total_levels_count: the number of normal levels.
    std::function<int()> totalLevelsCount = [] { return 0; };
    /// The level asset named by a level id; empty when it is missing. May throw on a broken asset.
    std::function<std::optional<LevelFacts>(int levelId)> loadLevel = [](int) {
      return std::optional<LevelFacts>{};
    };
    /// RewardDialog::Show(coins, tip kind, offer a video to double them).
    std::function<void(int coins, int coinTipType, bool needVideo)> showRewardDialog = [](int, int, bool) {};
    /// Analytics::LogSpend(level order, spend reason, coins).
    std::function<void(int levelOrder, int itemType, int value)> logSpend = [](int, int, int) {};
  };
  static Hooks hooks;

  /// The two registrations of one snow listener (spent counter first, collected counter second).
  using SnowListenerIds = std::array<ListenerId, 2>;

  static PrefsHelper& Instance();

  // Coins.
  int GetCoins() const;
  /// Adds coins (the balance saturates at the int maximum) and, when asked, opens the reward
  /// dialog for them. A negative amount is refused with a logged error; returns whether it added.
  bool AddCoins(int num, bool showDialog = false, bool needVideo = false);
  /// Spends coins when the balance covers them and reports the spend; false, with nothing
  /// changed or reported, when it is short, when `num` is negative or the level look-up fails.
  bool MinusCoins(int num, CoinMinusType type);
  /// The text analytics reports for a spend reason.
  static std::string SwitchMinusType(CoinMinusType type);

  // Donuts.
  int GetDonuts() const;
  /// Adds donuts, never storing more than MaxDonuts; refuses a negative amount (returns false).
  bool AddDonuts(int num);
  /// Counts the spend and lowers the balance; false with nothing changed when short or negative.
  bool SpendDonuts(int num);
  bool DonutsEnough(int num) const;

  // Levels.
  int GetCurrentLevelId() const;
  void SetCurrentLevelId(int order);
  /// The highest unlocked order of the map being played (challenge, else Christmas, else normal).
  int GetMaxUnlockedLevelId() const;
  /// Stores the highest unlocked order and reports the player's level to analytics.
  static void SetMaxUnlockedLevelId(int order);
  /// Raises the highest unlocked order to `order` and sets its unlock flag; nothing when it is
  /// not above the current maximum.
  void UnlockLevel(int order);
  bool isLevelUnlocked(int order) const;

  int GetLevelStarsNum(int order) const;
  /// Stores stars (0..3) when higher than the stored count, or lower when `coverable`.
  void SetLevelStarsNum(int order, int starsNum, bool coverable);
  int GetLevelScore(int order) const;
  /// Records a won level's score when it beats the best: recounts its stars from the level asset
  /// and unlocks the next order.
  void SetLevelScore(int order, int score);
  /// Whether the level has animals to rescue; answers are cached per level id for the run.
  bool IsAnimalLevel(int order);
  /// Forgets the cached animal-level answers (tests, or after level assets change).
  void ClearAnimalLevelCache() { isAnimalLevel.clear(); }

  /// A numbered key: the prefix followed by the decimal number.
  static std::string NumberedKey(const char* prefix, int number) { return prefix + std::to_string(number); }

  // Listener shortcuts, in the two forms Prefs takes: receiver and member function (removed by
  // the same pair), or a plain function with an optional owner (removed by the returned id).
  template <class T>
  ListenerId AddCoinsNumListener(T* receiver, Method<T> method) { return Add(PrefsKeyDef::COINS_NUM, receiver, method); }
  template <class T>
  void RemoveCoinsNumListener(T* receiver, Method<T> method) { Remove(PrefsKeyDef::COINS_NUM, receiver, method); }
  ListenerId AddCoinsNumListener(Callback listener, const engine::Object* owner = nullptr);
  void RemoveCoinsNumListener(const ListenerId& id);

  template <class T>
  ListenerId AddDonutsNumListener(T* receiver, Method<T> method) { return Add(PrefsKeyDef::DONUTS_COUNT, receiver, method); }
  template <class T>
  void RemoveDonutsNumListener(T* receiver, Method<T> method) { Remove(PrefsKeyDef::DONUTS_COUNT, receiver, method); }
  ListenerId AddDonutsNumListener(Callback listener, const engine::Object* owner = nullptr);
  void RemoveDonutsNumListener(const ListenerId& id);

  template <class T>
  ListenerId AddUnlockLevelListener(int order, T* receiver, Method<T> method) {
    return Add(UnlockKey(order), receiver, method);
  }
  template <class T>
  void RemoveUnlockLevelListener(int order, T* receiver, Method<T> method) { Remove(UnlockKey(order), receiver, method); }
  ListenerId AddUnlockLevelListener(int order, Callback listener, const engine::Object* owner = nullptr);
  void RemoveUnlockLevelListener(int order, const ListenerId& id);

  /// The cash-reward level reward of `number` (map nodes pass their order + 1).
  template <class T>
  ListenerId AddWagmoorLevelRewardListener(int number, T* receiver, Method<T> method) {
    return Add(WagmoorKey(number), receiver, method);
  }
  template <class T>
  void RemoveWagmoorLevelRewardListener(int number, T* receiver, Method<T> method) {
    Remove(WagmoorKey(number), receiver, method);
  }
  ListenerId AddWagmoorLevelRewardListener(int number, Callback listener, const engine::Object* owner = nullptr);
  void RemoveWagmoorLevelRewardListener(int number, const ListenerId& id);

  template <class T>
  ListenerId AddStarsNumListener(int order, T* receiver, Method<T> method) { return Add(StarsKey(order), receiver, method); }
  template <class T>
  void RemoveStarsNumListener(int order, T* receiver, Method<T> method) { Remove(StarsKey(order), receiver, method); }
  ListenerId AddStarsNumListener(int order, Callback listener, const engine::Object* owner = nullptr);
  void RemoveStarsNumListener(int order, const ListenerId& id);

  /// One listener on both Christmas snow counters, the spent one first.
  template <class T>
  void AddSnowNumListener(T* receiver, Method<T> method) {
    Add(PrefsKeyDef::CHRISTMAS_TOTAL_SPEND_COUNT, receiver, method);
    Add(PrefsKeyDef::CHRISTMAS_TOTAL_COLLECT_COUNT, receiver, method);
  }
  template <class T>
  void RemoveSnowNumListener(T* receiver, Method<T> method) {
    Remove(PrefsKeyDef::CHRISTMAS_TOTAL_SPEND_COUNT, receiver, method);
    Remove(PrefsKeyDef::CHRISTMAS_TOTAL_COLLECT_COUNT, receiver, method);
  }
  SnowListenerIds AddSnowNumListener(const Callback& listener, const engine::Object* owner = nullptr);
  void RemoveSnowNumListener(const SnowListenerIds& ids);

 private:
  PrefsHelper() = default;

  // Challenge and Christmas maps as the events define them until they are built.

  static std::string UnlockKey(int order) { return NumberedKey(PrefsKeyDef::IS_LEVEL_UNLOCKED_PREFIX, order); }
  static std::string StarsKey(int order) { return NumberedKey(PrefsKeyDef::LEVEL_STARS_PREFIX, order); }
  static std::string ScoreKey(int order) { return NumberedKey(PrefsKeyDef::LEVEL_SCORE_PREFIX, order); }
  static std::string WagmoorKey(int number) { return NumberedKey(PrefsKeyDef::WAGMOOR_REWARD_GET_STATUS_PRE, number); }

  template <class T>
  static ListenerId Add(const std::string& key, T* receiver, Method<T> method) {
    return Prefs::Instance().AddOnValueChangeListener(key, receiver, method);
  }
  template <class T>
  static void Remove(const std::string& key, T* receiver, Method<T> method) {
    Prefs::Instance().RemoveOnValueChangeListener(key, receiver, method);
  }

  std::map<int, bool> isAnimalLevel;  // level id -> has animals
};

}  // namespace bubble
