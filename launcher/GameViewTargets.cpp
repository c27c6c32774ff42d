// The super powers' target finders of the board, owned by the launcher subsystem.
//
// interim: every finder answers no targets and the aim-line colouring takes no sprites; the
// bomb, black-hole, lightning, pierce, kite and pinwheel shapes come with the launcher subsystem.

#include "board/Bubble.h"
#include "board/GameView.h"

namespace bubble {

std::vector<GameView::BubbleList> GameView::FindNewBubbleToBomb(Bubble* /*bubble*/, int /*maxDepth*/) { return {}; }

std::vector<GameView::BubbleList> GameView::FindBubbleToRemove(Bubble* /*bubble*/, int /*grade*/) { return {}; }

GameView::BubbleList GameView::FindBubbleToLightning(Bubble* /*bubble*/, int /*grade*/) { return {}; }

std::vector<GameView::BubbleList> GameView::FindBubbleToPierce(Bubble* /*bubble*/) { return {}; }

std::vector<GameView::BubbleList> GameView::FindBubbleToKite(Bubble* /*bubble*/) { return {}; }

GameView::BubbleList GameView::FindBubbleToPinwheel(Bubble* /*bubble*/) { return {}; }

void GameView::InitTipLineImages() {}

}  // namespace bubble
