#pragma once
// The snow counter of the Christmas event: it shows the snow left to spend
// (ChristmasActivity::SnowCurrentCount) and follows every write of the collected and the spent
// snow (PrefsHelper's snow listener). The game scene keeps one counter; the Christmas map shows it
// and the snow shop puts it above itself (SetParent), as the coin counter is.
//
// A component on the root of the template "Layers/Prefab/Coins/Snowflakes"; it dies with the
// object it sits on, and Instance() then reads null. Main thread only.

#include "core/prefs/PrefsHelper.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Canvas;
class GameObject;
class Text;
}  // namespace engine

namespace bubble {

class SnowflakesController : public engine::Component {
 public:
  static constexpr const char* kTemplatePath = "Layers/Prefab/Coins/Snowflakes";
  static constexpr int INITIAL_COINS_VALUE = 0;
  /// The counter draws this far above the canvas of the screen it sits on.
  static constexpr int kSortingAboveParent = 10;

  // --- set in the template ---
  engine::Handle<engine::Text> m_CoinsNumText;
  /// The counter's own canvas, made when it wakes.
  engine::Handle<engine::Canvas> canvas;

  /// The game scene's counter, or null.
  static SnowflakesController* Instance() { return sInstance.get(); }
  /// Makes the counter from its template under `parent` (null, logged, without the template);
  /// it becomes Instance().
  static SnowflakesController* AddSnowflakesComponent(engine::GameObject* parent);

  void Awake() override;
  /// Listens to both snow counters and shows the snow left.
  void Start() override;
  void OnDestroy() override;

  /// Puts the counter on `parent`, drawn kSortingAboveParent above the canvas that parent draws
  /// with. Nothing for null.
  void SetParent(engine::GameObject* parent);
  /// Shows the snow left.
  void ShowSnow();

 private:
  static inline engine::Handle<SnowflakesController> sInstance;
  PrefsHelper::SnowListenerIds mListeners{};
  bool mListening = false;
};

}  // namespace bubble
