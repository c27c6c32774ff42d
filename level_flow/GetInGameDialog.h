#pragma once
// The pre-level dialog "GetInGameDialog", pushed by a tap on an unlocked level of the map: it
// names the current level and its stars; "Play" starts it ("Game"), "Close" returns to the map.
// interim: the level number, its stars and two buttons; the level's target, the boosters to take
// along, the best score, the streak stage and the event content come with the level entry work.
//
// A scene dialog; `title`, `description` and `stars` (three star objects, each with a child "On")
// are set in the scene. Main thread only.

#include <vector>

#include "engine/Object.h"
#include "ui/layers/Dialog.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace bubble {

class GetInGameDialog : public Dialog {
 public:
  engine::Handle<engine::Text> title;
  engine::Handle<engine::Text> description;
  std::vector<engine::Handle<engine::GameObject>> stars;

  /// Shows the current level's number and stars.
  void OnShow() override;
  /// "Play" closes the dialog and starts the level; "Close" closes it.
  void OnClick(engine::GameObject* go) override;

 private:
  bool mLeaving = false;
};

}  // namespace bubble
