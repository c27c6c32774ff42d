/*
 * Turns each frame's touches and wheel into a drag offset or a new scale, then clamps the
 * picture's position. The clamp runs every frame, even with a zero offset, because a scale change
 * also moves the limits. A pinch carries over between frames through isTwoTouch and lastDistance.
 * Listed panels block gestures through CheckRaycaster.
 */
#include "map/homeland/UIScaler.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/World.h"

namespace bubble {
namespace {

// Walks up from the object itself to the nearest canvas and returns that canvas's root, or null
// when there is none above.
const engine::Canvas* RootCanvasOf(const engine::GameObject* object) {
  for (const engine::GameObject* o = object; o; o = o->parent())
    if (auto* canvas = o->GetComponent<engine::Canvas>()) return const_cast<engine::Canvas*>(canvas)->rootCanvas();
  return nullptr;
}

}  // namespace

engine::RectTransform* UIScaler::rect() const { return gameObject()->GetComponent<engine::RectTransform>(); }

float UIScaler::UnitsPerPixel() const {
  const engine::Canvas* canvas = RootCanvasOf(gameObject());
  const float pixelsPerUnit = canvas ? canvas->scaleFactor() : 1.f;
  // A scale factor of 2 gives 0.5 units per pixel; a zero or negative one falls back to 1 and so
  // avoids a division by zero.
  return pixelsPerUnit > 0.f ? 1.f / pixelsPerUnit : 1.f;
}

void UIScaler::Start() {
  // addMark keeps a repeated Start from appending the same panels again.
  if (!addMark) {
    addMark = true;
    singleRaycasterParents.insert(singleRaycasterParents.end(), multiRaycasterParents.begin(),
                                  multiRaycasterParents.end());
  }
  gameObject()->SetLocalScale({defaultScale, defaultScale});
  if (engine::RectTransform* r = rect()) r->SetAnchoredPosition({0.f, maxY});
}

float UIScaler::scale() const { return gameObject()->localScale().x; }

void UIScaler::SetScale(float value) {
  // std::clamp needs its low bound not above its high one, so a reversed range such as (1, 0.5)
  // pins the scale to 1.
  const float clamped = std::clamp(value, scaleRange.x, std::max(scaleRange.x, scaleRange.y));
  gameObject()->SetLocalScale({clamped, clamped});
}

void UIScaler::LateUpdate() {
  engine::Vec2 offset{};
  const int touches = engine::Input::touchCount();
  if (touches == 1) {
    const engine::Touch touch = engine::Input::GetTouch(0);
    // Only a finger already down drags; the frames in which it lands or lifts add no offset.
    const bool held = touch.phase == engine::TouchPhase::Moved || touch.phase == engine::TouchPhase::Stationary;
    if (held && !CheckRaycaster(touch.position, singleRaycasterParents)) offset = touch.deltaPosition * UnitsPerPixel();
  } else if (touches >= 2) {
    Pinch();
  }
  if (const float notches = engine::Input::mouseScrollDelta(); notches != 0.f) Wheel(notches);
  AdjustPosition(offset);
}

void UIScaler::Pinch() {
  const engine::Touch first = engine::Input::GetTouch(0);
  const engine::Touch second = engine::Input::GetTouch(1);
  const float distance = engine::Vec2::Distance(first.position, second.position) * UnitsPerPixel();
  bool zooming = false;
  if (second.phase == engine::TouchPhase::Began) {
    if (!CheckRaycaster(first.position, multiRaycasterParents) && !CheckRaycaster(second.position, multiRaycasterParents)) {
      // The first frame only records the distance, so the scale step below is zero and the picture
      // does not jump when the second finger lands.
      lastDistance = distance;
      zooming = scalable;
    }
  } else if (second.phase != engine::TouchPhase::Ended && second.phase != engine::TouchPhase::Canceled) {
    zooming = isTwoTouch && scalable;
  }
  isTwoTouch = zooming;
  if (!zooming) return;
  // Fingers spreading from 300 to 350 units apart add 0.5 to the scale.
  SetScale(scale() + (distance - lastDistance) / kPinchUnitsPerScale);
  lastDistance = distance;
}

void UIScaler::Wheel(float notches) {
  if (!scalable || CheckRaycaster(engine::Input::mousePosition(), multiRaycasterParents)) return;
  SetScale(scale() + notches * kWheelScaleStep);
}

void UIScaler::AdjustPosition(engine::Vec2 offset) {
  engine::RectTransform* r = rect();
  if (!r) return;
  const float s = scale();
  engine::Vec2 p = r->anchoredPosition() + offset;
  // Below scale 1 the picture is narrower than the screen and stays centred.
  const float sideways = std::max((s - 1.f) * kPictureWidth * 0.5f, 0.f);
  // At scale 1.5 the picture is 540 units wider than the screen, so x may range from -270 to 270.
  p.x = std::clamp(p.x, -sideways, sideways);
  const float screenHeight = static_cast<float>(engine::Screen::height()) * UnitsPerPixel();
  // The lowest y puts the picture's top edge at the screen's top: with 1920 units of height and
  // scale 2 it is 1920 - 2880 = -960. At scale 1 the picture is shorter than that screen and the
  // limit is 0.
  const float lowest = std::min(screenHeight - kPictureHeight * s, 0.f);
  // The inner min keeps the low bound from rising above maxY, as std::clamp requires.
  p.y = std::clamp(p.y, std::min(lowest, maxY), maxY);
  r->SetAnchoredPosition(p);
}

bool UIScaler::CheckRaycaster(engine::Vec2 pos, const std::vector<engine::Handle<engine::GameObject>>& panels) const {
  bool anyActive = false;
  for (const auto& panel : panels) anyActive = anyActive || (panel && panel->activeInHierarchy());
  // With no active panel nothing can block, so the raycast is skipped.
  if (!anyActive) return false;
  for (const engine::EventSystem::RaycastResult& hit : engine::EventSystem::RaycastAll(world(), pos)) {
    for (const auto& panel : panels) {
      const engine::GameObject* p = panel.get();
      if (p && p->activeInHierarchy() && hit.object && hit.object->IsChildOf(p)) return true;
    }
  }
  return false;
}

}  // namespace bubble
