/*
 * Implements what dialogs share: the opening sound, handing clicks to the listener, closing
 * through the layer stack and building dark panels around a rectangle. Both OnClick and Dismiss
 * ask the stack first, so during a transition neither has an effect.
 */
#include "ui/layers/Dialog.h"

#include <algorithm>
#include <cmath>

#include "core/common/ColorUtil.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/World.h"
#include "ui/layers/SceneUtil.h"
#include "ui/layers/UiSound.h"

namespace bubble {

engine::Color Dialog::DEFAULT_MASK_COLOR() {
  static const engine::Color color = ColorUtil::HexToColor(std::string(kDefaultMaskColorText));
  return color;
}

void Dialog::OnShow() {
  LayerMain::OnShow();
  UiSound::Play("windows");
}

void Dialog::OnClick(engine::GameObject* go) {
  // The refusal is not reported to the caller, so an override that acts after calling this has to
  // check CanClick itself first.
  if (!CanClick()) return;
  LayerMain::OnClick(go);
  if (listener) listener(this, go);
}

void Dialog::Dismiss() {
  LayerManager* manager = m_GameMain.get();
  if (!manager || !manager->CanClick(this)) return;
  if (manager->GetCurrentLayer() == this) manager->PopLayer(true);
  else manager->CloseLayer(*this, true);
}

engine::RectTransform* Dialog::AddMask(engine::RectTransform* refRt, engine::Vec2 margin, MaskType maskType,
                                       const std::string& color) {
  engine::Color c = color.empty() ? DEFAULT_MASK_COLOR() : ColorUtil::HexToColor(color);
  engine::RectTransform* container = SceneUtil::FindChildRectTransform(gameObject(), "mask");
  if (!container) container = gameObject()->GetComponent<engine::RectTransform>();
  if (!container || !refRt) {
    engine::Log::Error("Dialog ", name(), " cannot place a mask without rectangles");
    return nullptr;
  }
  auto corners = refRt->GetWorldCorners();
  engine::GameObject* box = container->gameObject();
  engine::Vec2 lo = box->InverseTransformPoint(corners[0]);
  engine::Vec2 hi = box->InverseTransformPoint(corners[2]);
  // Taking min and max gives the same edges even if a mirrored scale swaps the two corners. With x
  // at 10.4 and 50.2 and margin.x 5, left is 5 and right is 55.
  float left = std::nearbyint(std::min(lo.x, hi.x) - margin.x);
  float bottom = std::nearbyint(std::min(lo.y, hi.y) - margin.y);
  float right = std::nearbyint(std::max(lo.x, hi.x) + margin.x);
  float top = std::nearbyint(std::max(lo.y, hi.y) + margin.y);

  engine::GameObject* panel = box->world().CreateObject("submask", box);
  auto* rt = panel->AddComponent<engine::RectTransform>();
  rt->SetAnchoredPosition({0, 0});
  panel->SetLocalScale({1, 1});
  // The points above are measured from the container's pivot, so each panel anchors its inner edge
  // there; left, bottom, right and top then serve directly as offsets.
  engine::Vec2 p = container->pivot();
  switch (maskType) {
    case MaskType::Top:
      rt->SetAnchors({0, p.y}, {1, 1});
      rt->SetPivot({0, 1});
      rt->SetOffsetMin({0, top});
      rt->SetOffsetMax({0, 0});
      break;
    case MaskType::Bottom:
      rt->SetAnchors({0, 0}, {1, p.y});
      rt->SetPivot({0, 0});
      rt->SetOffsetMin({0, 0});
      rt->SetOffsetMax({0, bottom});
      break;
    case MaskType::Left:
    case MaskType::Right: {
      bool leftSide = maskType == MaskType::Left;
      rt->SetAnchors(leftSide ? engine::Vec2{0, p.y} : engine::Vec2{p.x, p.y},
                     leftSide ? engine::Vec2{p.x, p.y} : engine::Vec2{1, p.y});
      rt->SetPivot({0, 0});
      rt->SetAnchoredPosition({0, bottom});
      // Both anchors share one y, so the size delta is the height itself: bottom -40 and top 60
      // give 100. Side panels span only that height, because the top and bottom panels already
      // cover the full width and an overlap would look darker.
      rt->SetSizeDelta({0, top - bottom});
      engine::Vec2 mn = rt->offsetMin(), mx = rt->offsetMax();
      rt->SetOffsetMin({leftSide ? 0.f : right, mn.y});
      rt->SetOffsetMax({leftSide ? left : 0.f, mx.y});
      break;
    }
  }
  auto* image = panel->AddComponent<engine::Image>();
  image->SetColor(c);
  return rt;
}

void Dialog::AddMaskAround(engine::RectTransform* refRt, engine::Vec2 margin, const std::string& color) {
  for (MaskType side : {MaskType::Top, MaskType::Left, MaskType::Right, MaskType::Bottom})
    AddMask(refRt, margin, side, color);
}

}  // namespace bubble
