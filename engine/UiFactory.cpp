/*
 * Builds interface objects in layers: CreateRect makes the child object and its RectTransform,
 * CreateImage and CreateText each add a component on top, and CreateButton joins an image with a
 * text child. CreateCanvas stands apart, as it may have no parent and so takes the world as an
 * argument. The returned pointers own nothing.
 */
#include "engine/UiFactory.h"

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/World.h"

namespace engine {

Canvas* UiFactory::CreateCanvas(World& world, std::string name, int sortingOrder, GameObject* parent) {
  GameObject* o = world.CreateObject(std::move(name), parent);
  auto* rt = o->AddComponent<RectTransform>();
  if (parent) {
    // A nested canvas covers its parent.
    rt->SetAnchors({0, 0}, {1, 1});
    // With the anchors on the parent's corners, the size is relative to the parent: zero means
    // equally large.
    rt->SetSizeDelta({});
    rt->SetAnchoredPosition({});
  }
  auto* c = o->AddComponent<Canvas>();
  c->SetSortingOrder(sortingOrder);
  if (parent) c->SetOverrideSorting(true);
  o->AddComponent<GraphicRaycaster>();
  return c;
}

// The parent must not be null, as the world is taken from it.
RectTransform* UiFactory::CreateRect(GameObject* parent, std::string name, Vec2 size) {
  GameObject* o = parent->world().CreateObject(std::move(name), parent);
  auto* rt = o->AddComponent<RectTransform>();
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition({});
  return rt;
}

Image* UiFactory::CreateImage(GameObject* parent, std::string name, Vec2 size, Color color, std::string_view sprite) {
  RectTransform* rt = CreateRect(parent, std::move(name), size);
  auto* img = rt->gameObject()->AddComponent<Image>();
  img->SetColor(color);
  if (!sprite.empty()) img->SetSprite(sprite);
  return img;
}

Text* UiFactory::CreateText(GameObject* parent, std::string name, std::string value, int fontSize, Vec2 size) {
  RectTransform* rt = CreateRect(parent, std::move(name), size);
  auto* t = rt->gameObject()->AddComponent<Text>();
  t->SetText(std::move(value));
  t->SetFontSize(fontSize);
  t->SetAlignment(TextAnchor::MiddleCenter);
  return t;
}

Button* UiFactory::CreateButton(GameObject* parent, std::string name, Vec2 size, Color color, std::string label,
                                int fontSize) {
  Image* img = CreateImage(parent, std::move(name), size, color);
  GameObject* o = img->gameObject();
  auto* b = o->AddComponent<Button>();
  Text* t = CreateText(o, "Label", std::move(label), fontSize, size);
  // The label covers the whole button and would otherwise take touches in place of the image.
  t->SetRaycastTarget(false);
  auto* lrt = t->rectTransform();
  lrt->SetAnchors({0, 0}, {1, 1});
  // CreateText set the button's own size, which stretched anchors would add to the parent's: 200
  // by 80 would become 400 by 160.
  lrt->SetSizeDelta({});
  return b;
}

}  // namespace engine
