#pragma once
// The free-coin bubble's coin: a coin inside one bubble near the foot of the board. It waits
// ("Coin1", the first effect shown) from the level's start; when its bubble leaves the board it
// is released ("Coin2", the second effect shown) and at that state's end the board opens the
// free-coin offer (GameView::OnShowADCoinDialog).
//
// Made from "Bubbles/CoinRender" by GameView::AddADCoinBubble. Ownership as BubbleRender.

#include <vector>

#include "engine/Object.h"
#include "obstacles/BubbleRender.h"

namespace bubble {

class CoinRender : public BubbleRender {
 public:
  static constexpr const char* kName = "CoinRender";
  static constexpr const char* kWaiting = "Coin1";
  static constexpr const char* kReleased = "Coin2";
  static constexpr const char* kReleaseSound = "Obstacle/coin_bubble";

  /// Set by the template: the waiting and the released coin's effects; one shows at a time.
  std::vector<engine::Handle<engine::GameObject>> effects;

  void OnGameStart() override;
  /// Stores the callback and plays the release out of the bubble.
  void OnBubbleRenderDestroy(EndCallback callback) override;
};

}  // namespace bubble
