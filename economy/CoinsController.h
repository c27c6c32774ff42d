#pragma once
// The coin counter at the top of the screen: it shows the coin balance, follows every write of
// it ("coins_num", through PrefsHelper's listener) and its button opens the coin store with a
// note of where the player came from.
//
// There is one counter for the game scene: the level map makes it (AddCoinsComponent) and
// Instance() finds it. Every screen that wants the counter on top of itself re-parents it
// (SetParent) when it shows and when it is the top layer again, and sets the entry type a store
// visit from there reports. The counter dies with the object it sits on; Instance() then reads
// null, and every screen checks for that (a game started straight on the game screen has no
// counter at all).
//
// A component on the root of the template "Layers/Prefab/Coins/Coins". Main thread only.

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Button;
class Canvas;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace bubble {

class CoinsController : public engine::Component {
 public:
  /// Where a store visit from the counter comes from (reported with the visit).
  enum class EnterType {
    None = 0,
    Map = 1,
    Bomb = 2,
    Beam = 3,
    BubbleBuy = 4,
    Revival = 5,
    Skill = 6,
    Boss = 7,
    Collect = 8,
    Pinwheel = 9,
    Brush = 10,
  };

  static constexpr const char* kTemplatePath = "Layers/Prefab/Coins/Coins";
  static constexpr int INITIAL_COINS_VALUE = 0;
  /// The counter draws this far above the canvas of the screen it sits on.
  static constexpr int kSortingAboveParent = 10;
  /// `currentLevel` when a visit reports no level.
  static constexpr int kNoLevel = -1;

  // --- set in the template ---
  engine::Handle<engine::Text> m_CoinsNumText;
  /// The counter's own canvas, made when the counter wakes.
  engine::Handle<engine::Canvas> canvas;
  /// The store button (the counter itself); its click opens the store.
  engine::Handle<engine::Button> btn;
  engine::Handle<engine::Image> plusImg;

  EnterType typeOfEnterPage = EnterType::None;
  int currentLevel = kNoLevel;

  /// The game scene's counter, or null (none made yet, or destroyed with its screen).
  static CoinsController* Instance() { return sInstance.get(); }
  /// Makes the counter from its template under `parent` and returns it (null, logged, when
  /// the template is missing or holds no counter). It becomes Instance().
  static CoinsController* AddCoinsComponent(engine::GameObject* parent);

  void Awake() override;
  /// Shows the plus sign unless the store is hidden, listens to the balance and shows it.
  void Start() override;
  void OnDestroy() override;

  /// Puts the counter on `parent`, drawn kSortingAboveParent above the canvas that parent
  /// draws with; its button is switched off while it sits on the store. Nothing for null.
  void SetParent(engine::GameObject* parent);
  void SetStatisticsParam(EnterType type, int level);

  int GetEnterType() const { return static_cast<int>(typeOfEnterPage); }
  /// The reported level as decimal text, empty for kNoLevel.
  std::string GetEnterLevel() const;
  /// The analytics text of the entry type.
  std::string SwitchLogType() const { return SwitchLogType(typeOfEnterPage); }
  static std::string SwitchLogType(EnterType type);
  /// The entry type's name ("Map", "Bomb", ...), "None" for a value outside the enumeration.
  std::string EnterTypeName() const;

  /// Reports the visit, stores its shop entrance and pushes "StoreDialog".
  void GoToStore();
  /// The listener on "coins_num": shows the new balance; other keys are ignored.
  void OnCoinsNumChange(const std::string& key);

  /// The counter of the scene on `parent` with the entry type and level of that screen;
  /// nothing when there is no counter.
  static void ShowOn(engine::GameObject* parent, EnterType type, int level);

 private:
  void ShowBalance();

  static inline engine::Handle<CoinsController> sInstance;
  bool mListening = false;
};

}  // namespace bubble
