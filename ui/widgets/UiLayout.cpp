/*
 * Thin helpers over the UI factory and rectangle transforms: the two Add functions create a
 * widget, then position it through Place, which, like Stretch and PinTo, reaches the transform
 * through Rect.
 */
#include "ui/widgets/UiLayout.h"

#include <utility>

#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/UiFactory.h"

namespace bubble::layout {

// The helpers here use the result without a null check, so pass only objects that have a
// RectTransform.
engine::RectTransform* Rect(engine::GameObject* o) { return o->GetComponent<engine::RectTransform>(); }

void Stretch(engine::GameObject* o) {
  engine::RectTransform* rt = Rect(o);
  rt->SetAnchors({0.f, 0.f}, {1.f, 1.f});
  // With the anchors on opposite corners, size is relative to the parent, so a zero delta matches
  // it exactly.
  rt->SetSizeDelta({});
  rt->SetAnchoredPosition({});
}

void Place(engine::GameObject* o, engine::Vec2 at) { Rect(o)->SetAnchoredPosition(at); }

void PinTo(engine::GameObject* o, float y, engine::Vec2 size, engine::Vec2 at) {
  engine::RectTransform* rt = Rect(o);
  rt->SetAnchors({0.5f, y}, {0.5f, y});
  // Pivot equals anchor, so `at` is the gap between matching edges: y = 1 with at.y = -20 puts the
  // top edge 20 units below the parent's top.
  rt->SetPivot({0.5f, y});
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(at);
}

engine::Text* AddText(engine::GameObject* parent, std::string name, std::string value, int fontSize,
                                engine::Vec2 size, engine::Vec2 at, engine::Color color) {
  engine::Text* text = engine::UiFactory::CreateText(parent, std::move(name), std::move(value), fontSize, size);
  text->SetColor(color);
  text->SetRaycastTarget(false);
  Place(text->gameObject(), at);
  return text;
}

engine::GameObject* AddButton(engine::GameObject* parent, std::string name, std::string label,
                                        engine::Vec2 size, engine::Color color, engine::Vec2 at, int fontSize) {
  engine::Button* b = engine::UiFactory::CreateButton(parent, std::move(name), size, color, std::move(label), fontSize);
  b->gameObject()->SetTag("Button");
  Place(b->gameObject(), at);
  return b->gameObject();
}

}  // namespace bubble::layout
