// The bonus pieces that bubbles carry (advert coin, golden-egg hammer, critters), owned by the
// obstacle subsystem.
//
// interim: no bonus piece is placed and a leaving bubble releases nothing but the bonus-coin
// flag; placement, the pieces' flights and dialogs come with the event pieces on the board.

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

}  // namespace bubble
