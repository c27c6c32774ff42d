#pragma once
// The spider that decorates the boss event's screens: hidden when a screen opens and shown a
// quarter of a second later, playing the screen's own animation state when it has an animator.
//
// The delayed show is a timed call of the screen (`owner`), so it stops with the screen; a
// spider destroyed before it comes reads null and is skipped. Main thread only.

#include <string>

#include "engine/Object.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace bubble {

struct BossDecoration {
  static constexpr double kDelaySeconds = 0.25;

  /// Hides `spider` now and shows it after kDelaySeconds playing `state`.
  static void ShowLater(engine::Component& owner, const engine::Handle<engine::GameObject>& spider, std::string state);
};

}  // namespace bubble
