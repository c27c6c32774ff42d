#include "core/resources/SpineController.h"

#include "engine/Log.h"

namespace bubble {

void SpineController::DealMeshRenderer(engine::SkeletonAnimation* meshRenderer, engine::SkeletonAnimation* state,
                                       const std::string& animationName) {
  if (!meshRenderer || !state) {
    engine::Log::Error("SpineController: no skeleton given for \"", animationName, "\"");
    return;
  }
  if (meshRendereres.contains(animationName)) {
    // The first registration keeps its renderer; the second skeleton is left as it is.
    engine::Log::Error("SpineController: \"", animationName, "\" is registered twice");
    return;
  }
  meshRendereres[animationName] = meshRenderer;
  firstAnimation[animationName] = true;
  meshRenderer->SetVisible(false);
  engine::Handle<SpineController> self(this);
  // Filtered by name, so another skeleton starting an animation of the same name reveals nothing.
  const int id = state->AddStartListener([self, animationName](engine::TrackEntry& entry) {
    if (SpineController* controller = self.get(); controller && entry.animationName() == animationName)
      controller->OnStart(entry);
  });
  subscriptions_.push_back({state, id});
}

void SpineController::OnStart(engine::TrackEntry& trackEntry) {
  const std::string& name = trackEntry.animationName();
  auto first = firstAnimation.find(name);
  if (first == firstAnimation.end() || !first->second) return;
  first->second = false;
  StartRoutine(ShowNextFrame(meshRendereres[name]));
}

engine::Routine SpineController::ShowNextFrame(engine::Handle<engine::SkeletonAnimation> renderer) {
  // The start is reported before the skeleton has posed for it; one frame later it has.
  co_await engine::NextFrame();
  if (engine::SkeletonAnimation* skeleton = renderer.get()) skeleton->SetVisible(true);
}

void SpineController::OnDestroy() {
  for (const Subscription& s : subscriptions_)
    if (engine::SkeletonAnimation* state = s.state.get()) state->RemoveListener(s.listenerId);
  subscriptions_.clear();
}

}  // namespace bubble
