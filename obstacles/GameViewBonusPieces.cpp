// The bonus pieces that bubbles carry (advert coin, golden-egg hammer, critters) and the fire
// bubbles of the winning streak, owned by the obstacle subsystem.
//
// interim: no bonus piece is placed and a leaving bubble releases nothing but the bonus-coin
// flag; placement, the pieces' flights and dialogs and the winning-streak fire bubbles come
// with the obstacle subsystem.

#include "board/Bubble.h"
#include "board/GameView.h"

namespace bubble {

Bubble* GameView::AddADCoinBubble(std::vector<Bubble*>& /*coinBubbles*/) { return nullptr; }

Bubble* GameView::AddHammerBubble(std::vector<Bubble*>& /*bubbles*/) { return nullptr; }

void GameView::GenerateScorpions(const std::vector<Bubble*>& /*visibleBubble*/) {}

void GameView::BubbleRenderStart(Bubble* coinBubble) {
  if (coinBubble && coinBubble->coinFlag) round.coinBubbleFlag = false;  // the bonus-coin dialog is about to open
}

void GameView::CoinBubbleEnd() { round.coinBubbleFlag = true; }

engine::Routine GameView::SetFireBubbleInBoard() { co_return; }

}  // namespace bubble
