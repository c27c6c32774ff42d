#pragma once
// The per-frame driver of every interface animation, key-frame files and code tweens alike.
// Callers start an animation here and set listeners on what the start call returns:
//
//   auto anim = UIAnimationManager::StartAnimation("button_click", button);
//   anim->SetIsClickAnimation(true);
//   anim->SetEndListener([h = Handle<GameObject>(button)](UIAnimation&) { ... });
//
// The driver is a component on the scene's top-level object "Main" (made, with the object,
// when missing). A start appends the animation, rewinds it and runs a first step with dt 0 so
// its first pose shows at once; each frame's update then steps every animation with the frame's
// scaled time and drops the finished, stopped and target-less ones. Animations started during
// an update (by end listeners, "next_anim" chains) get their first step at once and their next
// one in the following frame.
//
// An animation whose target is missing or destroyed is dropped at the next update and its end
// listener runs then; so does the stand-in returned for a file that is missing or malformed
// (logged as an error naming the file). Stopped animations are dropped without end calls. When
// "Main" goes away with its scene, the animations still running go with it, silently.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace engine {
class World;
}

namespace bubble {

class KeyFrameAnimation;
class TextResource;
class UIAnimation;

class UIAnimationManager : public engine::Component {
 public:
  static constexpr std::string_view MAIN = "Main";

  /// Registers and starts an animation object (a loaded key-frame animation, or a tween from
  /// TweenAnimation::Start). Starting one that still runs registers it a second time.
  static void StartAnimation(const std::shared_ptr<UIAnimation>& anim);
  /// Loads "Layers/Animation/" + resPath for `root`, starts it and returns it. A missing or
  /// malformed file is logged and answered with an animation that plays nothing and ends at
  /// the next update; never null.
  static std::shared_ptr<KeyFrameAnimation> StartAnimation(std::string_view resPath, engine::GameObject* root);
  /// The same from a text resource.
  static std::shared_ptr<KeyFrameAnimation> StartAnimation(const TextResource& ta, engine::GameObject* root);

  /// True while a key-frame animation runs on this very object (not on a child).
  static bool IsAnimating(const engine::GameObject* root);
  /// True while a click animation runs on this very object.
  static bool IsAnimatingClick(const engine::GameObject* root);

  /// The driver of a world: the component on its root "Main", both made when missing.
  static UIAnimationManager& Of(engine::World& world);

  void Update() override;

  /// Registrations in the list now (an animation started twice counts twice).
  std::size_t animationCount() const { return mAnimations.size(); }

 private:
  struct Entry {
    std::shared_ptr<UIAnimation> anim;
    bool endedOnFirstStep = false;
  };
  static std::shared_ptr<KeyFrameAnimation> StartLoaded(const std::string& file, engine::GameObject* root,
                                                        const std::function<std::shared_ptr<KeyFrameAnimation>()>& load,
                                                        std::string resPath);
  void Register(const std::shared_ptr<UIAnimation>& anim);
  /// Steps one registration; true when it is to be dropped.
  bool StepEntry(std::size_t index, float dt);

  std::vector<Entry> mAnimations;
};

}  // namespace bubble
