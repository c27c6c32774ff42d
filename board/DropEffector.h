#pragma once
// Knocks an object off the board: it gets a physics body, one push of random strength in a
// random downward direction, falls under gravity and is destroyed a few seconds later.
//
// Ownership: a component on the object it drops (placed by templates and animations; no game
// code calls it). The push acts over the next physics step; the destroy takes effect 4 s later.

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Renderer;
}

namespace bubble {

class Bubble;

class DropEffector : public engine::Component {
 public:
  static constexpr float kMinForce = 0.3f;   // strength of the one push
  static constexpr float kMaxForce = 0.8f;
  static constexpr double kLifetime = 4.0;   // seconds from the push to the destroy

  void Awake() override;

  /// Pushes the object off and destroys it; later calls do nothing.
  void Drop();

  bool isRunning() const { return isRunning_; }

 private:
  engine::Handle<Bubble> _bubble;
  std::vector<engine::Handle<engine::Renderer>> _renderers;
  bool isRunning_ = false;
};

}  // namespace bubble
