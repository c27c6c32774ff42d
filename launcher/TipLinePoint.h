#pragma once
// One dot of the launcher's dotted lines (the aim line and the guide line): a ring and a
// picture. The aim-line dots share one look — rings on or off, their colour and the picture —
// set for the head bubble's power by ChangeLineColor; a plain bubble's line is a trail of small
// bubbles of its colour without rings, a power bubble's a trail of power pictures with rings in
// the power colour. Guide-line dots always show green rings and the power picture.
//
// A component on each dot object under a line; the launcher collects them when it wakes and
// places them anew each frame. Main thread only (the shared look is static).

#include <memory>

#include "core/levels/BubbleSuperPower.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class SortingGroup;
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace bubble {

class BubbleModel;

class TipLinePoint : public engine::Component {
 public:
  /// The guide line's ring colour.
  static constexpr engine::Color kGuideRingColor{0.f, 1.f, 0.f, 1.f};

  // --- set by the dot's template ---
  engine::Handle<engine::SpriteRenderer> circle;
  engine::Handle<engine::SpriteRenderer> point;
  /// The dot's drawing group, added on the first show when the template has none.
  engine::Handle<engine::SortingGroup> sortGroup;

  // --- the aim line's shared look ---
  static inline engine::Color lineColor{1.f, 1.f, 1.f, 1.f};
  static inline bool dotVisible = false;
  static inline std::shared_ptr<engine::Sprite> lineSprite;

  /// Shows the dot at a world position: dot `index` 0 sits under the bow and draws below the
  /// board; a beam's dots draw above the bubbles.
  void Show(int index, engine::Vec2 position, bool isBeam, bool isTrueLine);
  void Hide();
  /// Whether the dot shows now (shown, on a line that shows).
  bool shown() const;

  /// The shared aim-line look for a head of `power` and model `model`.
  static void ChangeLineColor(SuperPower power, const BubbleModel& model);
};

}  // namespace bubble
