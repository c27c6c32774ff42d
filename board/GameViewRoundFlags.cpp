// The setters through which the shot, the bubbles and the obstacles raise the board's round
// flags; the round loop clears them.

#include "board/GameView.h"

namespace bubble {

void GameView::BubbleStop(Bubble* /*bubble*/) { stopFlag = true; }

void GameView::BubbleBlast(Bubble* /*bubble*/) { blastFlag = true; }

void GameView::BubbleColorMatch() { colorMatchFlag = true; }

}  // namespace bubble
