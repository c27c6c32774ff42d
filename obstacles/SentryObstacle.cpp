/*
 * Fires a bullet at a shot and then shows the sentry's next colour. CheckedTarget starts a tween,
 * or a plain timer when there is no effect to move; both lead to OnBulletArrive, which hits the
 * shot, refreshes the tint and plays the fire animation, whose relay event calls BulletEnd. The
 * model's colour advances at firing but the pictures follow on arrival, so the two differ during
 * the flight. Read has to fill the handles before Start, which joins the relay once.
 */
#include "obstacles/SentryObstacle.h"

#include "board/Bubble.h"
#include "board/GameView.h"
#include "core/common/ColorHelper.h"
#include "core/common/EventDef.h"
#include "core/common/EventDispatcher.h"
#include "core/resources/AnimationEvent.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SpriteRenderer.h"

namespace bubble {

void SentryObstacle::Start() {
  EventDispatcher::AddEventListener(EventDef::EVENT_GAME_START, this, &SentryObstacle::OnGameStart);
  if (AnimationEvent* relay = bulletEvent.get()) relay->OnEventTriggerHandler.Join([this] { BulletEnd(); });
  ChangeTargetColor();
}

bool SentryObstacle::EarlyTakeHit(Bubble* /*source*/) {
  DestroyBubble();
  return true;
}

void SentryObstacle::OnGameStart() {
  Bubble* b = bubble.get();
  if (GameView* view = gameView(); view && b) view->RefreshSortGroup(b, GameView::UPPER_BUBBLE_SORTING_ORDER);
  // Enabled before ChangeTargetColor, so that its Play acts on a running animator.
  if (engine::Animator* anim = colorAnimator.get()) anim->SetEnabled(true);
  ChangeTargetColor();
}

void SentryObstacle::ChangeTargetColor() {
  if (engine::Animator* anim = colorAnimator.get()) anim->Play(kColorAnim, 0.f);
  const Bubble* b = bubble.get();
  if (!b) return;
  engine::Color tint = ColorHelper::GetSentryColor(b->bubbleModel().sentryColor);
  for (const auto& handle : tintRenders) {
    if (engine::SpriteRenderer* r = handle.get()) {
      // Each picture keeps its own opacity: one at alpha 0.5 stays at 0.5 and only its colour
      // changes.
      tint.a = r->color().a;
      r->SetColor(tint);
    }
  }
}

void SentryObstacle::CheckedTarget(Bubble* shot) {
  // Only the super power is tested here; matching the colours is left to the caller.
  if (!shot || shot->superPower() != SuperPower::None) return;
  Bubble* b = bubble.get();
  if (!b) return;
  SetShown(bullet, true);
  engine::Log::Info("CheckedTarget");
  engine::Handle<Bubble> target(shot);
  if (engine::GameObject* effect = bulletEffect.get()) {
    // Another shot may enter while a bullet is flying; stopping the earlier flight keeps two
    // tweens from pulling the same effect.
    bulletMove_.Stop(false);
    // The goal is the shot's position at this moment; the tween does not follow a shot that moves
    // on.
    bulletMove_ = engine::Tween::MoveTo(effect, shot->gameObject()->position(), kBulletSeconds)
                      .SetEase(engine::Ease::Linear)
                      .OnComplete([this, target] { OnBulletArrive(target); });
  } else {
    // Without an effect the hit still comes after the same 0.15 s.
    Invoke("OnBulletArrive", kBulletSeconds, [this, target] { OnBulletArrive(target); });
  }
  b->AdvanceModelColors();
}

void SentryObstacle::OnBulletArrive(const engine::Handle<Bubble>& shot) {
  // A shot already being destroyed can still be reached through its handle, so it is tested as
  // well.
  if (Bubble* s = shot.get(); s && !s->gameObject()->IsDestroying()) {
    s->TakeHit(bubble.get(), SuperPower::None);
    if (GameView* view = s->gameView()) view->BubbleStop(s);
  }
  ChangeTargetColor();
  // The bullet's animation hides it again; without that animation it hides now.
  engine::GameObject* shown = bullet.get();
  engine::Animator* anim = shown ? shown->GetComponent<engine::Animator>() : nullptr;
  // Both are needed: without the relay nothing would call BulletEnd when the animation ends.
  if (anim && bulletEvent) anim->Play(kBulletAnim, 0.f);
  else BulletEnd();
}

void SentryObstacle::BulletEnd() {
  SetShown(bullet, false);
  // Reset so that the next flight starts from the origin and not from the last shot's place.
  if (engine::GameObject* effect = bulletEffect.get()) effect->SetLocalPosition({0.f, 0.f});
}

void SentryObstacle::Read(SentryObstacle& o, const nlohmann::json& f, const engine::TemplateContext& ctx) {
  if (engine::GameObject* anim = TemplateObject(f, "colorAnimator", ctx))
    o.colorAnimator = anim->GetComponent<engine::Animator>();
  o.bullet = TemplateObject(f, "bullet", ctx);
  o.bulletEffect = TemplateObject(f, "bulletEffect", ctx);
  // The relay has no key of its own in the template; it is taken from the bullet's object.
  if (engine::GameObject* b = o.bullet.get()) o.bulletEvent = b->GetComponent<AnimationEvent>();
  // Paths that find no object are skipped, and ChangeTargetColor passes over entries without a
  // sprite renderer.
  if (auto it = f.find("tint"); it != f.end() && it->is_array())
    for (const auto& path : *it)
      if (path.is_string())
        if (engine::GameObject* r = ctx.Find(path.get<std::string>()))
          o.tintRenders.emplace_back(r->GetComponent<engine::SpriteRenderer>());
}

}  // namespace bubble
