// The animal mode on the board, owned by the obstacle subsystem: the animal panel, its holder
// slots and counter, the release of caged animals and their win.

#include "board/GameView.h"

namespace bubble {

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
