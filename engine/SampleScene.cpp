/*
 * Builds a demonstration scene: Register gives the world Build under the scene's name, and Build
 * creates a camera, a sprite scaled to a fixed width, and a canvas with two texts and a button.
 * The button's listener outlives Build, so it looks its objects up again at the time of the tap.
 */
#include "engine/SampleScene.h"

#include <string>

#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/UiFactory.h"
#include "engine/World.h"

namespace engine {
namespace {
constexpr Color kBackground{0.08f, 0.10f, 0.22f, 1.f};
constexpr Color kButtonColor{0.20f, 0.75f, 0.30f, 1.f};
constexpr Color kTappedColor{0.20f, 0.40f, 0.90f, 1.f};
constexpr Vec2 kBubblePosition{0.f, 3.f};  // world units
constexpr float kBubbleWidth = 2.4f;       // world units
constexpr Vec2 kButtonSize{520.f, 170.f};  // canvas units
constexpr Vec2 kButtonPosition{0.f, -520.f};
}  // namespace

void SampleScene::Register(World& world) { world.RegisterScene(std::string(kName), Build); }

void SampleScene::Build(World& world) {
  GameObject* cam = world.CreateObject("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<Camera>()->SetBackgroundColor(kBackground);

  GameObject* bubble = world.CreateObject("Bubble");
  auto* sr = bubble->AddComponent<SpriteRenderer>();
  sr->SetSprite(kBubbleSprite);
  Vec2 size = sr->size();
  // One factor for both axes keeps the sprite's proportions: a sprite 4.8 units wide gets 2.4 /
  // 4.8 = 0.5. A width of zero falls back to 1 instead of dividing by it.
  float scale = size.x > 0 ? kBubbleWidth / size.x : 1.f;
  bubble->SetLocalScale({scale, scale});
  bubble->SetLocalPosition(kBubblePosition);

  Canvas* canvas = UiFactory::CreateCanvas(world, "Canvas");
  GameObject* root = canvas->gameObject();
  Text* title = UiFactory::CreateText(root, "Title", "Bubble <color=#FFD040>Shooter</color>", 96, {1000.f, 140.f});
  // Equal anchors at the top centre make the offset below count down from the canvas's top edge.
  title->rectTransform()->SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
  title->rectTransform()->SetAnchoredPosition({0.f, -200.f});
  Text* scripts = UiFactory::CreateText(root, "Scripts", "Bubbles · 泡泡 · فقاعات", 56, {1000.f, 100.f});
  scripts->rectTransform()->SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
  scripts->rectTransform()->SetAnchoredPosition({0.f, -330.f});

  Button* button = UiFactory::CreateButton(root, "PlayButton", kButtonSize, kButtonColor, "Play", 64);
  button->gameObject()->GetComponent<RectTransform>()->SetAnchoredPosition(kButtonPosition);
  // A handle rather than the raw pointer lets the listener do nothing once get() yields null.
  Handle<Button> handle(button);
  button->onClick().AddListener([handle] {
    Button* b = handle.get();
    if (!b) return;
    b->gameObject()->GetComponent<Image>()->SetColor(kTappedColor);
    if (auto* label = b->gameObject()->Find("Label")) label->GetComponent<Text>()->SetText("Tapped");
  });
}

}  // namespace engine
