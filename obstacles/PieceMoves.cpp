/*
 * Every helper here accepts missing objects quietly: null pointers and dead handles are skipped or
 * give 0, so callers can pass optional template parts straight in.
 */
#include "obstacles/PieceMoves.h"

#include <string>

#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/GameObject.h"

namespace bubble {

void PieceMoves::MoveUnder(engine::GameObject* object, engine::GameObject* parent) {
  if (!object || !parent) return;
  // Position and scale are read before the parent changes, since these are the values to restore
  // afterwards.
  const engine::Vec2 at = object->position();
  const engine::Vec2 size = object->lossyScale();
  object->SetParent(parent);
  object->SetPosition(at);
  const engine::Vec2 parentSize = parent->lossyScale();
  // An overall size of 2 under a parent scaled 0.5 needs a local scale of 4. A parent with zero on
  // either axis skips this step, which would divide by zero.
  if (parentSize.x != 0.f && parentSize.y != 0.f) object->SetLocalScale({size.x / parentSize.x, size.y / parentSize.y});
}

double PieceMoves::StateLength(const engine::Animator* animator, std::string_view state) {
  if (!animator || !animator->controller()) return 0.0;
  const engine::AnimatorState* s = animator->controller()->FindState(std::string(state));
  if (!s || !s->clip || s->speed <= 0.f) return 0.0;
  // A clip of 1 s at speed 2 lasts 0.5 s.
  return s->clip->length / s->speed;
}

void PieceMoves::ShowOnly(const std::vector<engine::Handle<engine::GameObject>>& effects, std::size_t index) {
  for (std::size_t i = 0; i < effects.size(); ++i)
    if (engine::GameObject* e = effects[i].get()) e->SetActive(i == index);
}

void PieceMoves::Show(const engine::Handle<engine::GameObject>& effect, bool shown) {
  if (engine::GameObject* e = effect.get()) e->SetActive(shown);
}

}  // namespace bubble
