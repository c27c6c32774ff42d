/*
 * Switches the coin's animation and effect from waiting to released.
 */
#include "obstacles/CoinRender.h"

#include "core/resources/AudioManager.h"
#include "engine/Animator.h"
#include "obstacles/PieceMoves.h"

namespace bubble {

void CoinRender::OnGameStart() {
  if (released()) return;
  if (engine::Animator* a = animator.get()) a->Play(kWaiting);
  PieceMoves::ShowOnly(effects, 0);
}

void CoinRender::OnBubbleRenderDestroy(EndCallback callback) {
  // Stored before Release, which ends the piece at once when the state is missing and would then
  // find no callback.
  BubbleRender::OnBubbleRenderDestroy(std::move(callback));
  PieceMoves::ShowOnly(effects, 1);
  AudioManager::Play(kReleaseSound);
  Release(kReleased);
}

}  // namespace bubble
