#pragma once
// Small steps the pieces that ride on bubbles share (the event pieces, the flying hammer, the
// ladybug): changing parent without a jump on screen, the length of an animator state, and
// showing one effect of several.

#include <string_view>
#include <vector>

#include "engine/Object.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace bubble {

class PieceMoves {
 public:
  /// Puts `object` under `parent`, keeping its place and its size on screen (the interface
  /// canvas is scaled unlike the board). A null parent changes nothing.
  static void MoveUnder(engine::GameObject* object, engine::GameObject* parent);
  /// Seconds the animator's state lasts at its speed; 0 when the animator, its controller or the
  /// state is missing or the state does not advance.
  static double StateLength(const engine::Animator* animator, std::string_view state);
  /// Shows the effect at `index` and hides the others (an index past the end hides them all).
  static void ShowOnly(const std::vector<engine::Handle<engine::GameObject>>& effects, std::size_t index);
  /// Shows or hides an effect that may be missing.
  static void Show(const engine::Handle<engine::GameObject>& effect, bool shown);
};

}  // namespace bubble
