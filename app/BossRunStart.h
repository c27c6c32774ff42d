#pragma once
// `bubble --boss-run`: a test start straight into a boss run, as the boss event's dialog starts
// one (its boss-level flag set) without the event having to run; this component then presses the
// start panel's Play once the data hub has loaded, and pushes the game layer once the map shows,
// so the game layer starts a run of the boss stages.
//
// Ownership: a component on a root object kept across scene loads; it acts once per step and
// removes its object when the game layer is up. Main thread.

#include "engine/Component.h"

namespace engine {
class World;
}

namespace bubble {

class BossRunStart : public engine::Component {
 public:
  /// Makes the next level a boss run and starts it on its own.
  static void Install(engine::World& world);

  void Update() override;

 private:
  bool pressedPlay_ = false;
};

}  // namespace bubble
