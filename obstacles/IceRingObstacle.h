#pragma once
// An ice ring around a bubble: it shields the bubble from plain hits, and a plain hit makes it
// jump to a free neighbour instead (the board's GameView::SpreadIceRingObstacle); a powered hit
// takes bubble and ring together.
//
// Ownership: the ring's parts are children of its object: one child (the ring) whose first
// three children are the pieces that shrink and regrow while the ring moves.

#include "engine/Object.h"
#include "obstacles/BubbleObstacle.h"

namespace bubble {

class IceRingObstacle : public BubbleObstacle {
 public:
  /// A ring on a board always starts at 1 (0 is only for editing previews).
  void InitFromBubble(Bubble& owner) override;
  /// Goes with the blasting bubble.
  bool EarlyTakeHit(Bubble* source) override;
  /// Jumps to a neighbour when one qualifies (then it leaves this bubble's list).
  bool LateTakeHit(Bubble* source) override;
  /// The ring's parameter (always 1 from a level) changes nothing.
  void InitParam(int param) override;
  /// The moving ring has arrived: its effect goes off and its object is destroyed.
  void SelfHide();

  static void Read(IceRingObstacle& o, const nlohmann::json& f, const engine::TemplateContext& ctx);

  engine::Handle<engine::GameObject> render;
  engine::Handle<engine::GameObject> iceEffect;
};

}  // namespace bubble
