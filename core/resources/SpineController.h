#pragma once
// Keeps a skeleton hidden until its first animation has really started, so that no frame of the
// skeleton's rest pose shows: the renderer is switched off when registered and switched on one
// frame after the runtime reports the first start of the registered animation.
//
// One controller may hold several skeletons (a rescued animal registers its flying and its idle
// one), each under the name of the animation that reveals it; names are unique per controller.
// The controller never hides a skeleton again; a skeleton whose animation never starts stays
// hidden. Renderers and states are held by handle: one destroyed before its reveal is skipped.

#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/SkeletonAnimation.h"

namespace bubble {

class SpineController : public engine::Component {
 public:
  /// Registers the renderer under `animationName`, hides it now, and listens to the state's start
  /// notifications for that animation. A name already registered here is logged and ignored.
  void DealMeshRenderer(engine::SkeletonAnimation* meshRenderer, engine::SkeletonAnimation* state,
                        const std::string& animationName);
  /// Start notification: the first start of a registered animation shows its renderer next frame.
  void OnStart(engine::TrackEntry& trackEntry);

  void OnDestroy() override;

  /// The renderer that each animation reveals.
  std::map<std::string, engine::Handle<engine::SkeletonAnimation>> meshRendereres;
  /// True for an animation until its first start has been handled.
  std::map<std::string, bool> firstAnimation;

 private:
  engine::Routine ShowNextFrame(engine::Handle<engine::SkeletonAnimation> renderer);

  struct Subscription {
    engine::Handle<engine::SkeletonAnimation> state;
    int listenerId;
  };
  std::vector<Subscription> subscriptions_;
};

}  // namespace bubble
