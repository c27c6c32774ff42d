/*
 * Takes the caged animal from its first idle loop to its release. Start prepares the skeleton, a
 * routine starts the loop a frame later, and each completed animation then comes back through
 * OnComplete, which chooses between more idling and a cry. A hit and a swallow both end in
 * Release, whose flag also stops the idle routine and the cycle.
 */
#include "obstacles/AnimalObstacle.h"

#include "board/GameView.h"
#include "core/resources/SpineController.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "obstacles/AnimalController.h"

namespace bubble {

void AnimalObstacle::Read(AnimalObstacle& o, const nlohmann::json& fields, const engine::TemplateContext& ctx) {
  if (engine::GameObject* skin = TemplateObject(fields, "skeletonAnimation", ctx))
    o.skeletonAnimation = skin->GetComponent<engine::SkeletonAnimation>();
}

void AnimalObstacle::Start() {
  engine::SkeletonAnimation* skin = skeletonAnimation.get();
  if (!skin) return;
  auto* reveal = gameObject()->GetComponent<SpineController>();
  if (!reveal) reveal = gameObject()->AddComponent<SpineController>();
  reveal->DealMeshRenderer(skin, skin, kIdle);
  StartRoutine(StartIdle());
}

engine::Routine AnimalObstacle::StartIdle() {
  co_await engine::NextFrame();  // one frame after the obstacle starts
  engine::SkeletonAnimation* skin = skeletonAnimation.get();
  // Tested after the wait: within that frame the skeleton may have gone or the animal been freed.
  if (!skin || released_) co_return;
  // A random start time of up to one second keeps several cages from idling in step.
  if (auto entry = skin->SetAnimation(0, kIdle, true))
    entry->SetTrackTime(engine::Random::Shared().Range(0.f, 1.f));
  engine::Handle<AnimalObstacle> self(this);
  completeListener_ = skin->AddCompleteListener([self](engine::TrackEntry& e) {
    if (AnimalObstacle* o = self.get()) o->OnComplete(e);
  });
}

void AnimalObstacle::OnDestroy() {
  // The id is still 0 when StartIdle never got as far as subscribing.
  if (engine::SkeletonAnimation* skin = skeletonAnimation.get(); skin && completeListener_)
    skin->RemoveListener(completeListener_);
}

bool AnimalObstacle::Shielding(Bubble* /*source*/) { return false; }

bool AnimalObstacle::EarlyTakeHit(Bubble* /*source*/) {
  Release();
  return true;
}

void AnimalObstacle::OnSwallowed() { Release(); }

void AnimalObstacle::Release() {
  if (released_) return;
  // Set before the launch, so a hit and a swallow of the same bubble release one animal.
  released_ = true;
  AnimalController::CreateAnimal(gameView(), this);
}

void AnimalObstacle::OnComplete(engine::TrackEntry& entry) {
  engine::SkeletonAnimation* skin = skeletonAnimation.get();
  if (!skin || released_) return;
  // A finished cry restarts the loop and is not counted.
  if (entry.animationName() != kIdle) {
    skin->SetAnimation(0, kIdle, true);
    return;
  }
  ++count;
  // At counts 1 and 2 both tests fail; at 3 and 4 the toss decides; at 5 the first test holds and
  // no toss is made.
  const bool cry = count >= kSureCry || (count >= kFirstMaybeCry && engine::Random::Shared().Range(0, 2) == 1);
  if (!cry) return;
  count = 0;
  // Played once, so its completion returns to OnComplete under another name and brings the loop
  // back.
  skin->SetAnimation(0, kCry, false);
}

}  // namespace bubble
