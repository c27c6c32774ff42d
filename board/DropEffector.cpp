/*
 * Throws its object off the board with one random push and schedules its removal. Drop does all
 * the work and runs once per object, since its flag is never cleared.
 */
#include "board/DropEffector.h"

#include <cmath>
#include <numbers>

#include "board/Bubble.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Renderer.h"
#include "engine/Rigidbody2D.h"
#include "engine/World.h"

namespace bubble {

void DropEffector::Awake() {
  _bubble = gameObject()->GetComponent<Bubble>();
  for (engine::Renderer* r : gameObject()->GetComponentsInChildren<engine::Renderer>(true)) _renderers.emplace_back(r);
}

void DropEffector::Drop() {
  if (isRunning_) return;
  isRunning_ = true;
  auto* body = gameObject()->GetComponent<engine::Rigidbody2D>();
  // A body already on the object is reused with its own settings.
  if (!body) body = gameObject()->AddComponent<engine::Rigidbody2D>(engine::BodyType::Dynamic);
  engine::Random& random = engine::Random::Shared();
  const float strength = random.Range(kMinForce, kMaxForce);
  // The left unit vector turned counter-clockwise by 0..180 degrees: left, down, right.
  const float radians = random.Range(0.f, 180.f) * std::numbers::pi_v<float> / 180.f;
  // 0 degrees gives (-1, 0), 90 gives (0, -1) and 180 gives (1, 0), so the push never points
  // upward.
  const engine::Vec2 dir{-std::cos(radians), -std::sin(radians)};
  body->AddForce(dir * strength, engine::ForceMode2D::Force);
  world().Destroy(gameObject(), kLifetime);
}

}  // namespace bubble
