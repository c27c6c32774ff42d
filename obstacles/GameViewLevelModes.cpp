// The Christmas and animal modes on the board, owned by the obstacle subsystem: their flags,
// the end sweep and the animal counter.
//
// interim: the reindeer's path, the Christmas view, the end sweep, the animal panel and its win
// animation come with the obstacle subsystem; the flag setters and the rescue test are final.

#include "board/GameView.h"

namespace bubble {

void GameView::AdjustChristmasPostion() {}

void GameView::ClearChristmasView() { christmasView.reset(); }

void GameView::ClearReindeerMovement() {
  reindeerMovement.reset();
  reindeerMoveToTop = false;
}

void GameView::SetChristmasViewFlag(bool state) { christmasViewFlag = state; }

void GameView::SetBlastAllBubbleFlag(bool state) { blastAllBubbleFlag = state; }

void GameView::SetReindeerMoveToTop(bool state) { reindeerMoveToTop = state; }

void GameView::SetReindeerMoveFlag(bool state) { reindeerMoveFlag = state; }

void GameView::SetChristmasBoardMoveFlag(bool state) { christmasBoardMoveFlag = state; }

void GameView::SetChristmasClearFlag(bool state) { christmasClearFlag = state; }

bool GameView::BlastAllBubble() { return false; }

void GameView::InitAnimalsInfo(int /*levelOrder*/) {
  saveAllAnimals = false;
  animalMoveCount = 0;
}

void GameView::ShowAnimalCount(int count, int total) {
  currentAnimalCount = count;
  totalAnimalCount = total;
}

bool GameView::SaveAllAnimals() const { return currentAnimalCount > 0 && currentAnimalCount >= totalAnimalCount; }

void GameView::PlayAnimalWinEffect() {}

}  // namespace bubble
