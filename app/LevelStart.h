#pragma once
// `bubble --play-level ORDER`: a test start straight into one level. Once the data hub has
// loaded this component presses the start panel's Play, and once the map shows it makes ORDER
// the current level (a Christmas order 20000..20029 plays in Christmas mode) and pushes the game
// layer, which plays it. For looking at a level kind in the window without playing up to it.
//
// Ownership: a component on a root object kept across scene loads; it acts once per step and
// removes its object when the game layer is up. Main thread.

#include "engine/Component.h"

namespace engine {
class World;
}

namespace bubble {

class LevelStart : public engine::Component {
 public:
  /// Starts the level of that 0-based order as soon as the map shows.
  static void Install(engine::World& world, int order);

  void Update() override;
  /// Presses the start panel's Play once the data hub has loaded; true once pressed (then and on
  /// every later call). The test starts share it.
  static bool PressPlayWhenLoaded(engine::World& world, bool& pressed);

  int order = 0;

 private:
  bool pressedPlay_ = false;
};

}  // namespace bubble
