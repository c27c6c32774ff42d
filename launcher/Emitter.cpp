#include "launcher/Emitter.h"

#include "board/Bubble.h"
#include "board/GameView.h"

namespace bubble {

// interim: booster stock, use counts and energies join this reset with the launcher subsystem.
void Emitter::InitParam(int moves) {
  bubbleCount_ = moves;
  currentLevelShootCount = 0;
}

void Emitter::ResetParam() {
  bubbleList.clear();
  firstBubble.reset();
}

}  // namespace bubble
