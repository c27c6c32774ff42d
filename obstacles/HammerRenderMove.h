#pragma once
// The flying hammer of a freed hammer bubble: from where the released hammer ended it shows its
// trail, waits 0.1 s, flies into the score bar's hammer slot (GameScoreManager::hammer) in
// 0.5 s, then shows its arrival, lights the slot's hammer (GameScoreManager::AddHammer) and goes
// 1 s later. Without a score bar or a slot it goes without lighting anything.
//
// Made from GameView::hammerPrefab ("Prefabs/Game/HammerMove") by GameView::OnHammerMoveStart.
// Ownership: a component on the flying hammer's root, under the slot once it flies; it dies with
// that object. Main thread only.

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
}

namespace bubble {

class HammerRenderMove : public engine::Component {
 public:
  static constexpr double kStartDelaySeconds = 0.1;
  static constexpr double kFlightSeconds = 0.5;
  static constexpr double kLingerSeconds = 1.0;
  /// Drawn above the interface's top bar while it flies.
  static constexpr int kFlightSortingOrder = 10;

  // --- set by the template ---
  engine::Handle<engine::GameObject> moveEffect;
  engine::Handle<engine::GameObject> getEffect;

  void Start() override;

  /// The hammer reached its slot (tests read it).
  bool arrived() const { return arrived_; }

 private:
  engine::Routine Fly();
  void Arrive();

  bool arrived_ = false;
};

}  // namespace bubble
