// The Christmas and animal modes on the board, owned by the obstacle subsystem: their flags,
// the end sweep and the animal counter.
//
// interim: the reindeer's path, the Christmas view, the end sweep, the animal panel and its win
// animation come with the obstacle subsystem; the flag setters and the rescue test are final.

#include "board/GameView.h"

namespace bubble {

void GameView::AdjustChristmasPostion() {}

void GameView::ClearChristmasView() { christmas.christmasView.reset(); }

void GameView::ClearReindeerMovement() {
  christmas.reindeerMovement.reset();
  christmas.reindeerMoveToTop = false;
}

void GameView::SetChristmasViewFlag(bool state) { christmas.christmasViewFlag = state; }

void GameView::SetBlastAllBubbleFlag(bool state) { round.blastAllBubbleFlag = state; }

void GameView::SetReindeerMoveToTop(bool state) { christmas.reindeerMoveToTop = state; }

void GameView::SetReindeerMoveFlag(bool state) { christmas.reindeerMoveFlag = state; }

void GameView::SetChristmasBoardMoveFlag(bool state) { christmas.christmasBoardMoveFlag = state; }

void GameView::SetChristmasClearFlag(bool state) { christmas.christmasClearFlag = state; }

bool GameView::BlastAllBubble() { return false; }

void GameView::InitAnimalsInfo(int /*levelOrder*/) {
  animal.saveAllAnimals = false;
  round.animalMoveCount = 0;
}

void GameView::ShowAnimalCount(int count, int total) {
  animal.currentAnimalCount = count;
  animal.totalAnimalCount = total;
}

bool GameView::SaveAllAnimals() const {
  return animal.currentAnimalCount > 0 && animal.currentAnimalCount >= animal.totalAnimalCount;
}

void GameView::PlayAnimalWinEffect() {}

}  // namespace bubble
