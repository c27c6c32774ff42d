#include "launcher/Emitter.h"

#include "board/Bubble.h"
#include "board/BubbleMovement.h"
#include "board/GameScoreManager.h"
#include "board/GameView.h"
#include "core/MathHelper.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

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

void Emitter::Shoot(engine::Vec2 dir) {
  Bubble* shot = firstBubble.get();
  if (!shot) return;
  auto* movement = shot->gameObject()->GetComponent<BubbleMovement>();
  if (!movement) {
    engine::Log::Error("Emitter: the head bubble carries no BubbleMovement");
    return;
  }
  engine::Handle<Emitter> self(this);
  shot->onBubbleHit = [self](int count, SuperPower power) {
    if (Emitter* e = self.get()) {
      e->AddBeamBubbleCount(count, power);
      e->AddRoleSkillCount(count, power);
    }
  };
  firstBubble.reset();
  if (!bubbleList.empty() && bubbleList.front().get() == shot) bubbleList.front().reset();
  if (bubbleCount_ > 0) --bubbleCount_;
  ++currentLevelShootCount;
  movement->ShootBubble(dir);
}

// interim: the beam bar fills with the launcher subsystem; the score is the board's already.
void Emitter::AddBeamBubbleCount(int hitBubbleCount, SuperPower /*power*/) {
  if (hitBubbleCount <= 0) return;
  if (GameScoreManager* score = GameScoreManager::Instance())
    score->ShowCurrentScore(MathHelper::GetScoreByHit(hitBubbleCount));
}

// interim: the role skill, the cheer, the bars and the aim line come with the launcher subsystem.
void Emitter::AddRoleSkillCount(int /*hitBubbleCount*/, SuperPower /*power*/) {}

void Emitter::PlayBigHappy(bool /*play*/) {}

void Emitter::UpdateBombEnergy(int /*dropCount*/, bool /*clear*/) {}

void Emitter::UpdateRoleSkillEnergy(int /*count*/, bool /*clear*/, bool /*anim*/) {}

void Emitter::SetLineColor(SuperPower /*power*/) {}

}  // namespace bubble
