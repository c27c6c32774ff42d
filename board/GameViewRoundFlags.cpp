// The setters through which the shot, the bubbles and the obstacles raise the board's round
// flags; the round loop clears them.

#include "board/GameView.h"

namespace bubble {

void GameView::BubbleStop(Bubble* /*bubble*/) { round.stopFlag = true; }

void GameView::BubbleColorMatch() { round.colorMatchFlag = true; }

}  // namespace bubble
