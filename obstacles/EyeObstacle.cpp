#include "board/Bubble.h"
#include "obstacles/EyeObstacle.h"

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace bubble {

bool EyeObstacle::Shielding(Bubble* /*source*/) { return false; }

bool EyeObstacle::EarlyTakeHit(Bubble* /*source*/) {
  SelfDestroy();
  return true;
}

void EyeObstacle::InitParam(int eyeState) {
  if (eyeState != kOpen && eyeState != kClosed) {
    engine::Log::Error("EyeObstacle: eye state ", eyeState, " is neither 0 nor 1; the eye starts open");
    eyeState = kOpen;
  }
  for (const auto& anim : eyeAnims) SetShown(anim, false);
  eyeAnim = eyeAnims[static_cast<std::size_t>(eyeState)];
  SetShown(eyeAnim, true);
  count = eyeState;
}

void EyeObstacle::Read(EyeObstacle& o, const nlohmann::json& f, const engine::TemplateContext& ctx) {
  o.eyeAnims[0] = TemplateObject(f, "eyeOpen", ctx);
  o.eyeAnims[1] = TemplateObject(f, "eyeClosed", ctx);
}

void EyeObstacle::InitFromBubble(Bubble& owner) { InitParam(owner.bubbleModel().eyeState); }

}  // namespace bubble
