/*
 * Counts the hits on a chained bubble and swaps pictures as the lock and then the chain give way.
 * InitParam sets the count, LateTakeHit lowers it, and the last hit starts SelfDestroy, whose
 * delayed call removes the object.
 */
#include "board/Bubble.h"
#include "obstacles/ChainObstacle.h"

#include "core/resources/AudioManager.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace bubble {
namespace {
constexpr const char* kBreakSound = "chain";
constexpr int kLockedCount = 2;  // the count at which the next hit breaks the lock
}  // namespace

bool ChainObstacle::Shielding(Bubble* /*source*/) { return true; }

bool ChainObstacle::LateTakeHit(Bubble* /*source*/) {
  // The old value picks the case: from 3, the hits see 3 (nothing changes), 2 (the lock breaks)
  // and 1 (the chain breaks). Hits during the break delay see 0 or less, so they cannot start it
  // again.
  const int was = lockCount--;
  if (was == kLockedCount) {
    SetShown(lockRender, false);
    SetShown(lockBreak, true);
    AudioManager::Play(kBreakSound);
    return false;
  }
  if (was == 1) {
    SelfDestroy();
    return true;
  }
  return false;
}

void ChainObstacle::SelfDestroy() {
  SetShown(chainRender, false);
  SetShown(chainBreak, true);
  AudioManager::Play(kBreakSound);
  Invoke("SelfDestroyDelay", kBreakSeconds, [this] { SelfDestroyDelay(); });
}

void ChainObstacle::SelfDestroyDelay() { world().Destroy(gameObject()); }

void ChainObstacle::InitParam(int chainCount) {
  SetShown(lockRender, chainCount > 0);
  lockCount = chainCount > 0 ? chainCount : 1;
}

void ChainObstacle::Read(ChainObstacle& o, const nlohmann::json& f, const engine::TemplateContext& ctx) {
  o.chainRender = TemplateObject(f, "chainRender", ctx);
  o.chainBreak = TemplateObject(f, "chainBreak", ctx);
  o.lockRender = TemplateObject(f, "lockRender", ctx);
  o.lockBreak = TemplateObject(f, "lockBreak", ctx);
}

void ChainObstacle::InitFromBubble(Bubble& owner) { InitParam(owner.bubbleModel().chainCount); }

}  // namespace bubble
