#pragma once
// Makes bubble objects (and the reindeer of Christmas levels) from the templates the scene gives
// it, naming each bubble "bubble" followed by a running number.
//
// Ownership: a component placed in the scene that survives scene changes once created; the
// objects it makes are scene roots owned by the world until their callers re-parent them.

#include <string>

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace bubble {

class Factory : public engine::Component {
 public:
  static constexpr const char* kDefaultBubblePrefab = "Bubbles/Bubble";

  /// The factory of the game; null when none exists.
  static Factory* Instance();

  void Awake() override;

  /// A new bubble object, named "bubble1", "bubble2"... The count is never reset.
  engine::GameObject* CreateBubble();
  /// A new reindeer object named "reindeer"; null (logged) without a reindeer template.
  engine::GameObject* CreateReindeer();

  std::string _bubblePrefab = kDefaultBubblePrefab;
  std::string _reindeerPrefab;
  int count = 0;
};

}  // namespace bubble
