#pragma once
// A colour-change bubble: at every round end it takes its model's next colour, in the level's
// colour order when it gives one, else a random change colour other than the current one. It
// never shields, and a hit destroys it.
//
// Ownership: it listens to "event_round_end" from its first frame until its object goes; the
// recolouring 0.5 s after the round end is a delayed call that dies with it.

#include "engine/Object.h"
#include "obstacles/BubbleObstacle.h"

namespace engine {
class Animator;
}  // namespace engine

namespace bubble {

class ColorChangeObstacle : public BubbleObstacle {
 public:
  /// Seconds from the round end to the new colour.
  static constexpr float kChangeDelaySeconds = 0.5f;
  static constexpr const char* kChangeAnim = "Discoloration";

  void Start() override;
  bool Shielding(Bubble* source) override;
  bool EarlyTakeHit(Bubble* source) override;
  /// The round end: the animation and the capped sound now, the new colour 0.5 s later.
  void ChangeColor();
  /// The bubble takes its model's next colour.
  void ChangeColorDelay();

  static void Read(ColorChangeObstacle& o, const nlohmann::json& f, const engine::TemplateContext& ctx);

  engine::Handle<engine::Animator> animator;
};

}  // namespace bubble
