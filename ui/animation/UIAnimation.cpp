/*
 * Supplies what the animation kinds share: target liveness, listener dispatch, pose arithmetic and
 * opacity access. The notify methods call the target's listener component before the function
 * listener. The pose and opacity helpers are static and keep no state: GetAlphaComponent picks the
 * components that ApplyAlphaToComponent can later write to.
 */
#include "ui/animation/UIAnimation.h"

#include <cmath>

#include "engine/CanvasGroup.h"
#include "engine/Graphic.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "ui/animation/UIAnimationListener.h"

namespace bubble {
namespace {
constexpr float kDegreesToRadians = 3.14159265358979323846f / 180.f;
}  // namespace

// Reports finished at once, so a subclass that does not override this ends on its first step.
bool UIAnimation::Animate(float) { return true; }

bool UIAnimation::IsTargetEnabled() const { return IsAlive(go_.get()); }

bool UIAnimation::IsAlive(const engine::GameObject* object) { return object && !object->IsDestroying(); }

void UIAnimation::SetTarget(engine::GameObject* target) { go_ = target; }

void UIAnimation::ReportTargetLost() {
  if (endListener_) endListener_(*this);
}

void UIAnimation::NotifyStart() {
  if (auto* l = uiAnimationListener_.get()) l->OnAnimationStart(*this);
  if (startListener_) startListener_(*this);
}

void UIAnimation::NotifyStep() {
  if (auto* l = uiAnimationListener_.get()) l->OnAnimation(*this);
  if (animationListener_) animationListener_(*this);
}

void UIAnimation::NotifyEnd() {
  if (auto* l = uiAnimationListener_.get()) l->OnAnimationEnd(*this);
  if (endListener_) endListener_(*this);
}

void UIAnimation::Rotate(float degrees, engine::Vec2& p, bool center) {
  // A zero turn moves nothing: the centre offset is zero, and otherwise the pair stays as it is.
  if (degrees == 0.f) {
    if (center) p = {0.f, 0.f};
    return;
  }
  float r = degrees * kDegreesToRadians;
  float cs = std::cos(r), sn = std::sin(r);
  // Built apart from p because both coordinates need the old x and y. (1, 0) turned by 90 degrees
  // is about (0, 1), and centre mode then gives about (1, -1).
  engine::Vec2 turned{p.x * cs - p.y * sn, p.x * sn + p.y * cs};
  p = center ? engine::Vec2{p.x - turned.x, p.y - turned.y} : turned;
}

void UIAnimation::Scale(float sx, float sy, engine::Vec2& p, bool center) {
  // With sx = 2 and p.x = 10, centre mode gives -10, the shift that keeps that point in place; the
  // other mode gives 20.
  p = center ? engine::Vec2{(1.f - sx) * p.x, (1.f - sy) * p.y} : engine::Vec2{p.x * sx, p.y * sy};
}

void UIAnimation::GetAlphaComponent(engine::GameObject* tr, engine::Handle<engine::Graphic>& graphic,
                                    engine::Handle<engine::CanvasGroup>& canvasGroup) {
  // Cleared first, so a null target leaves both handles empty.
  graphic = nullptr;
  canvasGroup = nullptr;
  if (!tr) return;
  // A leaf fades through its own picture; a parent through a group, so its whole subtree fades.
  if (tr->childCount() == 0) graphic = tr->GetComponent<engine::Image>();
  canvasGroup = tr->GetComponent<engine::CanvasGroup>();
  if (!graphic && !canvasGroup) canvasGroup = tr->AddComponent<engine::CanvasGroup>();
}

float UIAnimation::GetAlphaFromComponent(const engine::GameObject* tr) {
  if (!tr) return 1.f;
  if (auto* group = tr->GetComponent<engine::CanvasGroup>()) return group->alpha();
  if (auto* graphic = tr->GetComponent<engine::Graphic>()) return graphic->alpha();
  return 1.f;
}

void UIAnimation::ApplyAlphaToComponent(engine::Graphic* graphic, engine::CanvasGroup* canvasGroup, float a) {
  if (graphic) graphic->SetAlpha(a);
  else if (canvasGroup) canvasGroup->SetAlpha(a);
}

}  // namespace bubble
