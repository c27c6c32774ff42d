#pragma once
// The donut counter of the homeland screen: it shows the donut balance and follows every write
// of it ("donuts_count", through PrefsHelper's listener).
//
// A component on the root of the template "Layers/Prefab/Coins/Donuts"; it lives with the
// screen that made it. Main thread only.

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Canvas;
class GameObject;
class Text;
}  // namespace engine

namespace bubble {

class DonutsController : public engine::Component {
 public:
  static constexpr const char* kTemplatePath = "Layers/Prefab/Coins/Donuts";
  static constexpr int INITIAL_DONUTS_VALUE = 0;

  // --- set in the template ---
  /// The donut balance (the name is the template's).
  engine::Handle<engine::Text> m_CoinsNumText;
  engine::Handle<engine::Canvas> canvas;

  /// Makes the counter from its template under `parent`; null (logged) when the template is
  /// missing or holds no counter.
  static DonutsController* AddDonutsComponent(engine::GameObject* parent);

  /// Listens to the balance and shows it.
  void Start() override;
  void OnDestroy() override;
  /// The listener on "donuts_count": shows the new balance; other keys are ignored.
  void OnDonutsNumChange(const std::string& key);

 private:
  void ShowBalance();

  bool mListening = false;
};

}  // namespace bubble
