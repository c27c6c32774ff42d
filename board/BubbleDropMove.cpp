/*
 * Picks one random downward step in Awake and adds it to the object's local position each physics
 * step.
 */
#include "board/BubbleDropMove.h"

#include "engine/GameObject.h"
#include "engine/Random.h"

namespace bubble {

void BubbleDropMove::Awake() { speed = {0.f, -engine::Random::Shared().Range(kMinStep, kMaxStep)}; }

void BubbleDropMove::FixedUpdate() { gameObject()->SetLocalPosition(gameObject()->localPosition() + speed); }

}  // namespace bubble
