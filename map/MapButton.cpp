/*
 * Slides a map button off its edge and back at a fixed speed. Start works out the distance and
 * schedules the capture of the resting position, and Hide does nothing until that has happened.
 * Show slides back to the same captured position.
 */
#include "map/MapButton.h"

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "ui/layers/SceneUtil.h"

namespace bubble {
namespace {

constexpr const char* kMainCanvasTag = "MainCanvas";

// Uses the first tagged canvas, or the button's own root canvas if none is tagged. A result of 0
// makes Start fall back to 100 canvas units per world unit.
float CanvasHeight(engine::GameObject* button) {
  engine::GameObject* tagged = nullptr;
  for (engine::GameObject* o : SceneUtil::FindObjectsWithTag(nullptr, kMainCanvasTag)) {
    tagged = o;
    break;
  }
  engine::GameObject* canvas = tagged;
  if (!canvas)
    if (engine::Canvas* own = SceneUtil::FindRootCanvas(button)) canvas = own->gameObject();
  auto* rect = canvas ? canvas->GetComponent<engine::RectTransform>() : nullptr;
  return rect ? rect->rect().height : 0.f;
}

}  // namespace

void MapButton::Start() {
  const engine::Camera* camera = engine::Camera::main();
  const float size = camera ? camera->orthographicSize() : kDefaultOrthographicSize;
  auto* rect = gameObject()->GetComponent<engine::RectTransform>();
  const float width = rect ? rect->rect().width : 0.f;
  const float canvasHeight = CanvasHeight(gameObject());
  // Canvas units per world unit.
  const float scale = canvasHeight > 0.f ? canvasHeight * 0.5f / size : 100.f;
  // With a canvas 1920 high and a size of 9.6, the scale is 1920 * 0.5 / 9.6 = 100, so a button
  // 180 wide moves (180 + 20) / 100 = 2 world units.
  mMoveDist = (width + kSlideMargin) / scale;
  Invoke("GetStartPositionDelay", kRestDelay, [this] { GetStartPositionDelay(); });
}

void MapButton::GetStartPositionDelay() {
  mStartPosition = gameObject()->position();
  mHasStart = true;
}

void MapButton::Hide() {
  if (isHide || !mHasStart) return;
  engine::Tween::StopAll(gameObject());
  // A slide back may have just been stopped half-way, so the button is put at rest before it
  // leaves.
  gameObject()->SetPosition(mStartPosition);
  const float x = m_Orientation == OrientationType::Left ? mStartPosition.x - mMoveDist - offset
                                                         : mStartPosition.x + mMoveDist;
  engine::Tween::MoveTo(gameObject(), {x, mStartPosition.y}, 0).SetSpeed(kSlideSpeed).SetEase(engine::Ease::Linear);
  isHide = true;
}

void MapButton::Show() {
  if (!isHide) return;
  engine::Tween::StopAll(gameObject());
  engine::Tween::MoveTo(gameObject(), mStartPosition, 0).SetSpeed(kSlideSpeed).SetEase(engine::Ease::Linear);
  isHide = false;
}

}  // namespace bubble
