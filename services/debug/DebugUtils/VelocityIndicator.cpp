/*
 * Measures a velocity each frame and draws it as one line and one number per axis. Start looks up
 * the body, lines and texts once; LateUpdate then takes the body's velocity or works it out from
 * mPrevious, which it renews for the next frame. Missing parts are skipped.
 */
#include "services/debug/DebugUtils/VelocityIndicator.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/Rigidbody2D.h"
#include "engine/Text.h"
#include "engine/World.h"

namespace bubble::DebugUtils {
namespace {

// Null both when the path finds no object and when that object lacks the component.
template <class T>
T* Part(engine::GameObject* root, const char* path) {
  engine::GameObject* object = root->Find(path);
  return object ? object->GetComponent<T>() : nullptr;
}

std::string Number(float v) {
  char out[32];
  std::snprintf(out, sizeof out, "%.2f", v);
  return out;
}

}  // namespace

void VelocityIndicator::Start() {
  engine::GameObject* self = gameObject();
  mLineX = Part<engine::LineRenderer>(self, "X");
  mLineY = Part<engine::LineRenderer>(self, "Y");
  mTextX = Part<engine::Text>(self, "X/Text");
  mTextY = Part<engine::Text>(self, "Y/Text");
  // The search begins at the parent, so a body on the indicator itself is not used.
  if (engine::GameObject* parent = self->parent()) mBody = parent->GetComponentInParent<engine::Rigidbody2D>();
  mPrevious = ParentPosition();
}

engine::Vec2 VelocityIndicator::ParentPosition() const {
  const engine::GameObject* parent = gameObject()->parent();
  return parent ? parent->position() : gameObject()->position();
}

void VelocityIndicator::LateUpdate() {
  const double dt = world().time().deltaTime;
  const engine::Vec2 now = ParentPosition();
  if (const engine::Rigidbody2D* body = mBody.get()) mVelocity = body->velocity();
  else if (dt > 0) mVelocity = (now - mPrevious) * static_cast<float>(1.0 / dt);
  if (std::hypot(mVelocity.x, mVelocity.y) > 0.f) {
    if (engine::LineRenderer* x = mLineX.get()) x->SetPositions({{0.f, 0.f}, AXIS_X * (mVelocity.x * SCALE)});
    if (engine::LineRenderer* y = mLineY.get()) y->SetPositions({{0.f, 0.f}, AXIS_Y * (mVelocity.y * SCALE)});
    if (engine::Text* x = mTextX.get()) x->SetText(Number(mVelocity.x));
    if (engine::Text* y = mTextY.get()) y->SetText(Number(mVelocity.y));
  }
  mPrevious = now;
}

}  // namespace bubble::DebugUtils
