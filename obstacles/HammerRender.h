#pragma once
// The golden egg's hammer: a hammer inside one bubble of a level marked for it. It waits
// ("Hammer1") from the level's start; when its bubble leaves the board it is released
// ("Hammer2") and at that state's end the board sends a flying hammer to the score bar
// (GameView::OnHammerMoveStart, HammerRenderMove).
//
// Made from "Bubbles/HammerRender" by GameView::AddHammerBubble. Ownership as BubbleRender.

#include "obstacles/BubbleRender.h"

namespace bubble {

class HammerRender : public BubbleRender {
 public:
  static constexpr const char* kName = "HammerRender";
  static constexpr const char* kWaiting = "Hammer1";
  static constexpr const char* kReleased = "Hammer2";

  void OnGameStart() override;
  /// Stores the callback and plays the release out of the bubble.
  void OnBubbleRenderDestroy(EndCallback callback) override;
};

}  // namespace bubble
