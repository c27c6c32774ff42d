// Boss levels on the board, owned by the obstacle subsystem.
//
// interim: PlayBossLevel only logs; the boss lay-out, its moves and its flow come with the
// obstacle subsystem.

#include "board/GameView.h"
#include "engine/Log.h"

namespace bubble {

void GameView::PlayBossLevel(bool firstLevel) {
  engine::Log::Warning("PlayBossLevel(", firstLevel, "): boss levels are not playable yet");
}

void GameView::SetBossHitFlag(bool state) { boss.bossHitFlag = state; }

void GameView::OnSetBubblePosEnd() {
  --boss.totalBubbleCount;
  if (boss.totalBubbleCount <= 0) boss.setBubblePosEnd = true;
}

}  // namespace bubble
