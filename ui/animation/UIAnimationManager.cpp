/*
 * Starts interface animations and steps them once per frame from a list held by a component on
 * "Main". The static start calls take the world from the target or root, find or make that world's
 * driver and hand the animation to Register, which appends it and runs a step of zero length.
 * Update then walks the list by index, because a step may append to it, blanks the finished places
 * and erases them after the walk.
 */
#include "ui/animation/UIAnimationManager.h"

#include <exception>
#include <string>

#include "engine/Log.h"
#include "engine/World.h"
#include "ui/animation/KeyFrameAnimation.h"
#include "ui/animation/TextResource.h"
#include "ui/animation/UIAnimation.h"
#include "ui/animation/UIAnimationInitState.h"

namespace bubble {

UIAnimationManager& UIAnimationManager::Of(engine::World& world) {
  engine::GameObject* main = world.Find(std::string("/") + std::string(MAIN));
  if (!main) main = world.CreateObject(std::string(MAIN));
  auto* manager = main->GetComponent<UIAnimationManager>();
  if (!manager) manager = main->AddComponent<UIAnimationManager>();
  return *manager;
}

void UIAnimationManager::StartAnimation(const std::shared_ptr<UIAnimation>& anim) {
  if (!anim) return;
  engine::GameObject* target = anim->go();
  engine::World* world = target ? &target->world() : engine::World::Current();
  if (!world) {
    engine::Log::Error("UIAnimationManager: no world to run an animation in");
    return;
  }
  Of(*world).Register(anim);
}

void UIAnimationManager::Register(const std::shared_ptr<UIAnimation>& anim) {
  mAnimations.push_back({anim, false});
  // An index rather than a reference is kept: Animate may start further animations, and push_back
  // can move the entries.
  std::size_t index = mAnimations.size() - 1;
  // A stop left over from an earlier run would make StepEntry drop the animation at the next
  // update.
  anim->ClearStopped();
  anim->Reset();
  bool finished = anim->Animate(0.f);
  // An end on the first step has run its end calls already; stepping it again would end it twice.
  if (finished && index < mAnimations.size() && mAnimations[index].anim == anim) mAnimations[index].endedOnFirstStep = true;
}

// Common path of the two loading overloads. `file` only names the source in the log, while
// `resPath` goes to the empty animation that replaces a failed load.
std::shared_ptr<KeyFrameAnimation> UIAnimationManager::StartLoaded(
    const std::string& file, engine::GameObject* root,
    const std::function<std::shared_ptr<KeyFrameAnimation>()>& load, std::string resPath) {
  std::shared_ptr<KeyFrameAnimation> anim;
  try {
    anim = load();
  } catch (const std::exception& e) {
    engine::Log::Error("Cannot play animation ", file, ": ", e.what());
    anim = KeyFrameAnimation::MakeEmpty(std::move(resPath));
  }
  engine::World* world = root ? &root->world() : engine::World::Current();
  // Without a world the animation is still returned, but no driver steps it.
  if (world) Of(*world).Register(anim);
  return anim;
}

std::shared_ptr<KeyFrameAnimation> UIAnimationManager::StartAnimation(std::string_view resPath, engine::GameObject* root) {
  std::string path(resPath);
  return StartLoaded(std::string(KeyFrameAnimation::ANIM_DIR) + path, root,
                     [&] { return KeyFrameAnimation::Load(path, root); }, path);
}

std::shared_ptr<KeyFrameAnimation> UIAnimationManager::StartAnimation(const TextResource& ta, engine::GameObject* root) {
  return StartLoaded(ta.path(), root, [&] { return KeyFrameAnimation::Load(ta, root); }, {});
}

bool UIAnimationManager::IsAnimating(const engine::GameObject* root) {
  auto* state = root ? root->GetComponent<UIAnimationInitState>() : nullptr;
  return state && state->animating;
}

bool UIAnimationManager::IsAnimatingClick(const engine::GameObject* root) {
  auto* state = root ? root->GetComponent<UIAnimationInitState>() : nullptr;
  return state && state->animating && state->isClickAnimation;
}

bool UIAnimationManager::StepEntry(std::size_t index, float dt) {
  // A copy: listeners may start animations, which can move the list.
  Entry entry = mAnimations[index];
  UIAnimation& anim = *entry.anim;
  if (entry.endedOnFirstStep) return true;
  // Tested before the target, so an animation that is both stopped and without its target leaves
  // without ReportTargetLost.
  if (anim.stopped()) {
    if (auto* keyFrames = dynamic_cast<KeyFrameAnimation*>(&anim)) keyFrames->Release();
    return true;
  }
  if (!anim.IsTargetEnabled()) {
    if (auto* keyFrames = dynamic_cast<KeyFrameAnimation*>(&anim)) keyFrames->Release();
    anim.ReportTargetLost();
    return true;
  }
  return anim.Animate(dt);
}

void UIAnimationManager::Update() {
  if (mAnimations.empty()) return;
  const float dt = static_cast<float>(world().time().deltaTime);
  // Fixed before the walk: with 3 entries, an animation started by a listener lands at index 3 and
  // is not stepped in this pass.
  const std::size_t n = mAnimations.size();
  for (std::size_t i = 0; i < n; ++i) {
    bool drop;
    try {
      drop = StepEntry(i, dt);
    } catch (const std::exception& e) {
      // One failing animation (or listener) must not stall every other one.
      engine::Log::Error("Interface animation failed and was dropped: ", e.what());
      drop = true;
    }
    // Indexed afresh after the step, since the list may have moved. Blanking instead of erasing
    // keeps the places of the entries still to be stepped.
    if (drop) mAnimations[i].anim = nullptr;
  }
  // Only places before n can be empty: what was started during the pass stays for the next one.
  std::erase_if(mAnimations, [](const Entry& e) { return e.anim == nullptr; });
}

}  // namespace bubble
