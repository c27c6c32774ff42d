#pragma once
// One level node of a map: it shows the level's number, a picture by kind and lock state, its
// stars and at most one reward icon (coins treasure, cash, or the golden-egg hint), and a tap on
// it opens the pre-level dialog of an unlocked level. The node on the highest unlocked level
// calls the avatar (MaxLevelEffect) to stand on it, or, after a won level, to walk there.
//
// A node is bound to a level order by the section or event map that owns it (m_LevelId) and may
// be bound again and again as sections are moved; it then follows that level's stored stars,
// unlock flag and cash reward through change listeners, and refreshes itself whenever the map
// posts "event_on_map_show". Its listeners and its event subscription go when it is destroyed.
//
// The node's parts are children of its object, found when it is created: "Stars" (its children
// are the star groups: group 0 two stars, group 1 the centre star and the two side stars),
// "Treasure", "MoneyIcon" and "GlodenEgg" (optional icons whose first child carries the
// animator and the animation event relay). The number text, the picture and the highlight are
// set in the template. Main thread only.

#include <string>
#include <vector>

#include "core/levels/LevelOrders.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace bubble {

class MapPartLevel : public engine::Component {
 public:
  /// Orders at and above these are challenge and Christmas levels.
  static constexpr int kChallengeStart = LevelOrders::kChallengeStart;
  static constexpr int kChristmasStart = LevelOrders::kChristmasStart;
  /// The last orders of the two event maps.
  static constexpr int kChallengeLast = kChallengeStart + LevelOrders::kChallengeLevels - 1;
  static constexpr int kChristmasLast = kChristmasStart + LevelOrders::kChristmasLevels - 1;
  /// The only order that may show the golden-egg hint.
  static constexpr int kGoldenEggHintOrder = 6;
  /// Every fifth challenge level has its own picture.
  static constexpr int kSpecialChallengeEvery = 5;
  /// The icon animations played once when the level becomes the newest.
  static constexpr const char* kTreasureUpAnimation = "Treasure1";
  static constexpr const char* kMoneyUpAnimation = "MoneyMove1";

  // --- set in the template ---
  engine::Handle<engine::Text> m_LevelIdText;
  engine::Handle<engine::Image> m_Bg;
  /// The highlight shown under the avatar.
  engine::Handle<engine::GameObject> locationEffect;

  // --- found when created ---
  std::vector<engine::Handle<engine::GameObject>> m_Stars;
  engine::Handle<engine::GameObject> treasure, moneyIcon, goldenEggIcon;
  engine::Handle<engine::Animator> treasureAnimator, moneyAnimator, goldenEggAnimator;
  /// Open the level when the icon's up animation ends.
  bool needPlayNextLevel = false;

  /// The bound order; -1 until bound.
  int m_LevelId() const { return mLevelId; }
  /// Binds the node to an order: moves its three stored-key listeners there, refreshes it,
  /// shows its stars, and shows it when the order is a level of the map shown.
  void SetLevelId(int order);
  int m_StarsNum() const { return mStarsNum; }
  /// Stores and shows a number of stars.
  void SetStarsNum(int stars);

  /// Number, picture, reward icon and the avatar's place for order `id`. `fromMapShow` is true
  /// when the map posted "event_on_map_show": only then does a pending walk to a won level start.
  void refreshLevel(int id, bool fromMapShow = false);
  /// 0 hides every star; 1 the centre star, 2 the pair, 3 the centre star with both side stars.
  void SetStars(int starsNum);
  /// The picture by level kind and lock state, at its own size.
  void SetLevelSprite();
  /// The level's reward icon has not flown up yet ("first_max_level_flag_" + levelId).
  static bool CanShowIcon(int levelId);
  /// Flies the shown reward icon up once for the level; true when one played. With `playNext`
  /// the level opens when the animation ends.
  bool PlayUpAnim(int levelId, bool playNext);
  /// Shows or hides an optional part.
  static void ShowEffect(engine::GameObject* part, bool state);
  /// A tap: opens the pre-level dialog of an unlocked level of the map shown.
  void OnClick(engine::GameObject* go);

  // --- listeners ---
  void OnStarsChange(const std::string& key);
  void OnUnlock(const std::string& key);
  void OnWagmoorLevelRewardChange(const std::string& key);
  void OnMapShow();
  void OnIconUpEnd();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void AddListeners(int order);
  void RemoveListeners(int order);
  void FindIcon(const char* name, engine::Handle<engine::GameObject>& icon, engine::Handle<engine::Animator>& animator);
  void RefreshRewardIcon(int id);
  void RefreshAvatar(int id, bool fromMapShow);

  int mLevelId = -1;
  int mStarsNum = 0;
  bool mListening = false;
};

}  // namespace bubble
