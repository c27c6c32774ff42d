#pragma once
// Swaps an image between a normal and a disabled sprite, so a button can look enabled or not.

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Sprite.h"

namespace bubble {

class SpriteGroup : public engine::Component {
 public:
  static constexpr int StateNormal = 0;
  static constexpr int StateDisabled = 1;

  std::vector<std::shared_ptr<engine::Sprite>> m_Sprites;  // template

  int State() const { return _state; }
  /// A different state shows its sprite on the object's image (when there is one).
  void SetState(int value);
  bool StateEnabled() const { return _state == StateNormal; }
  void SetStateEnabled(bool enabled) { SetState(enabled ? StateNormal : StateDisabled); }

 private:
  int _state = StateNormal;
};

}  // namespace bubble
