#pragma once
// Slime on a bubble: it never shields, splashes when its bubble is hit and stays in the list
// while the bubble pops. On every bubble matched right next to a landing shot, it holds the
// whole match back.
//
// Ownership: the splash effect is made as a scene root at the slime's place and removes itself.

#include <string>

#include "engine/Object.h"
#include "obstacles/BubbleObstacle.h"

namespace bubble {

class SlimeObstacle : public BubbleObstacle {
 public:
  bool Shielding(Bubble* source) override;
  /// Splashes; false, so the slime stays in the list while its bubble blasts.
  bool EarlyTakeHit(Bubble* source) override;
  /// The splash: picture hidden, the splash effect at the slime's place, the sound.
  void SelfDestroy() override;
  bool BlocksColorMatch() const override { return true; }

  static void Read(SlimeObstacle& o, const nlohmann::json& f, const engine::TemplateContext& ctx);

  engine::Handle<engine::GameObject> render;
  std::string splashEffect;  // template of the splash
};

}  // namespace bubble
