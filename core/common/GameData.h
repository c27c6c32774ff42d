#pragma once
// The state most subsystems read: the interface language with its fonts, the level maps taken
// from the design tables, the level count, the play-mode flags and the skill grades. The data hub
// (the composition root's GameDataManager) fills it at start-up; every other folder reads and
// changes it here, so none of them needs the hub.
//
// One state per run: Instance() is the running hub's state, or the detached hub's while no hub
// runs (tools and tests that build no start scene), so GameData::Instance() and
// GameDataManager::Instance() always name one object. Calls take effect at once, on the main
// thread.

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "core/levels/LevelOrders.h"
#include "core/tables/DailyRewardType.h"
#include "core/tables/InitBubbleColor.h"
#include "core/texts/Language.h"

namespace bubble {

class GameData {
 public:
  /// Answer of OrderToLevel for an order that no map knows.
  static constexpr std::int32_t kNoLevelId = -1;
  /// 1-based orders above this are challenge orders.
  static constexpr std::int32_t kChallengeOrderStart = LevelOrders::kChallengeStart;
  /// 1-based orders above this are Christmas orders.
  static constexpr std::int32_t kChristmasOrderStart = LevelOrders::kChristmasStart;
  /// Skill bubbles graded at start-up.
  static constexpr int kSkillBubbleCount = 3;

  /// The state the game reads: the running hub's, else the detached hub's.
  static GameData& Instance();
  /// Where Instance() turns while no hub runs; the composition root sets it to its detached hub
  /// (a build without the root, such as the fuzz targets, keeps a plain detached state).
  static inline GameData& (*detachedState)() = nullptr;

  std::map<std::int32_t, std::int32_t> levelDifficulty;      // level id -> difficulty
  std::map<std::int32_t, std::int32_t> levelPassRate;        // level id -> pass rate in percent
  std::map<std::int32_t, std::int32_t> levelGold;            // 1-based order -> treasure coins
  std::map<std::int32_t, InitBubbleColor> levelBubbleColor;  // level id -> first launcher colours
  std::map<std::int32_t, std::int32_t> levelOrder;           // 1-based order -> level id
  std::map<std::int32_t, DailyRewardType> dailyReward;       // day -> the day's two rewards
  std::array<std::int32_t, kSkillBubbleCount> skillBubbleGrade{};  // 0 locked, 1 unlocked, 2 and 3 bought
  bool needShowSkillBubble = false;  // set by the launcher's skill guide, read by the play loop
  std::int32_t total_levels_count = 0;  // normal levels
  std::int64_t lastEnterTimeStamp = 0;  // game-clock seconds of the previous start
  std::int64_t enterTimeStamp = 0;      // game-clock seconds of this start
  bool enterGameByRecommend = false;    // opened through the re-engagement dialog
  std::int32_t bossMoves = 5;           // moves of a boss-event level
  bool needMoveUser = false;            // the map moves the player's marker to the new level
  bool showHomelandGuide = false;       // the map shows the homeland guide
  bool challengeLevel = false;          // playing the challenge map
  bool christmasLevel = false;          // playing the Christmas map
  /// The language of the texts; the one value LanguageHelper reads too.
  static inline Language currentLanguage = Language::English;
  std::array<std::string, kLanguageCount> fonts;  // font file per language
  std::string currentFont;                         // fonts[currentLanguage]
  std::string font856;                             // second font of some dialog texts
  std::int32_t currentActivityID = -1;             // running timed offer
  std::array<std::int32_t, kSkillBubbleCount> unlockLevel = {5, 30, 50};  // orders unlocking skills
  bool skillBubbleSwitch = false;     // skill bubbles are graded
  std::int32_t currentUnlockType = -1;  // skill bubble being announced or taught; -1 none
  bool newEmitter = false;            // copy of the stored "user_new_emitter"

  /// The challenge event's map from 1-based challenge order to level id; the event fills it
  /// when it opens an edition, empty until then.
  std::map<std::int32_t, std::int32_t> challengeLevelOrder;
  /// The Christmas table's level ids by 1-based order - 1, taken from it when the tables load.
  std::map<std::int32_t, std::int32_t> christmasLevelID;

  GameData();
  virtual ~GameData();
  GameData(const GameData&) = delete;
  GameData& operator=(const GameData&) = delete;

  /// Makes a language current, with its font, and stores it under "game_language".
  void SetCurrentLanguage(Language language);
  /// The current language is Arabic.
  bool ArabicLanguage() const { return currentLanguage == Language::Arabic; }
  /// 3 while `type` is the skill being announced, else its grade; 0 for a type outside 0..2.
  std::int32_t GetSkillBubbleGrade(std::int32_t type) const;
  /// Sets newEmitter and stores it.
  void SetNewEmitter(bool state);
  /// The store-less build flag.
  bool NeedHideShop() const;
  /// The device reports some internet reachability.
  bool NetworkEnable() const;
  /// The level id at a 1-based order (0-based order + 1): the challenge map in challenge mode or
  /// above 10000, the Christmas ids in Christmas mode or above 20000, else the normal order.
  /// An order no map knows is logged as an error and gives kNoLevelId, which names no asset.
  std::int32_t OrderToLevel(std::int32_t order) const;
  /// Whether the level id's difficulty is above 0; an unknown id is logged and counts as not hard.
  bool IsLevelHard(std::int32_t levelId) const;

 protected:
  /// Makes this the state Instance() returns, until it is destroyed (the first hub does at creation).
  void MakeCurrent() { current_ = this; }

 private:
  static inline GameData* current_ = nullptr;
};

}  // namespace bubble
