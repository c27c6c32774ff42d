/*
 * Switches the hammer from its waiting animation to its release when the bubble goes.
 */
#include "obstacles/HammerRender.h"

#include "engine/Animator.h"

namespace bubble {

void HammerRender::OnGameStart() {
  // A late start must not put the waiting state back over a release.
  if (released()) return;
  if (engine::Animator* a = animator.get()) a->Play(kWaiting);
}

void HammerRender::OnBubbleRenderDestroy(EndCallback callback) {
  BubbleRender::OnBubbleRenderDestroy(std::move(callback));
  Release(kReleased);
}

}  // namespace bubble
