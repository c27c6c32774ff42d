/*
 * Builds the sample scene in code: a camera, a canvas that carries the layer stack, and one home
 * layer pushed as the first screen. Register stores Build under the scene's name, and Build can
 * also be called directly. Build makes the stack first, then the layer that points back at it, and
 * pushes that layer by name once the stack knows it. From then on a click on the home button leads
 * through SampleHome to the dialog.
 */
#include "ui/layers/LayerSampleScene.h"

#include <string>

#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "engine/UiFactory.h"
#include "engine/World.h"
#include "ui/UiComponents.h"
#include "ui/layers/LayerManager.h"
#include "ui/layers/SampleDialog.h"

namespace bubble {

namespace {

constexpr engine::Color kBackground{0.10f, 0.16f, 0.30f, 1.f};
constexpr engine::Color kButtonColor{0.20f, 0.75f, 0.30f, 1.f};
constexpr engine::Vec2 kButtonSize{600.f, 170.f};  // canvas units

// The home screen of the sample: its one button shows the sample dialog.
class SampleHome : public LayerMain {
 public:
  void OnClick(engine::GameObject* go) override {
    LayerMain::OnClick(go);
    // The name must match the button object made in Build; renaming just one of them leaves the
    // button without effect.
    if (CanClick() && go->name() == "ShowDialog") SampleDialog::Show();
  }
};

}  // namespace

void LayerSampleScene::Register(engine::World& world) {
  UiComponents::RegisterUiComponents();
  world.RegisterScene(std::string(kName), Build);
}

void LayerSampleScene::Build(engine::World& world) {
  // Repeated here because Build may run without Register before it.
  UiComponents::RegisterUiComponents();
  engine::GameObject* cam = world.CreateObject("Main Camera");
  cam->SetTag("MainCamera");
  cam->AddComponent<engine::Camera>()->SetBackgroundColor(kBackground);

  engine::Canvas* canvas = engine::UiFactory::CreateCanvas(world, "Canvas");
  engine::GameObject* root = canvas->gameObject();
  auto* manager = root->AddComponent<LayerManager>();
  manager->m_Container = root;
  manager->m_LayerDefaultEnterAnimation = TextResource::Load("Layers/Animation/layer_enter");
  manager->m_LayerDefaultExitAnimation = TextResource::Load("Layers/Animation/layer_exit");
  manager->m_DialogDefaultEnterAnimation = TextResource::Load("Layers/Animation/dialog_enter");
  manager->m_DialogDefaultExitAnimation = TextResource::Load("Layers/Animation/dialog_exit");

  engine::GameObject* home = world.CreateObject("SampleHome", root);
  auto* rt = home->AddComponent<engine::RectTransform>();
  // Anchors in opposite corners with a zero size delta make the layer exactly as large as the
  // canvas.
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetSizeDelta({0, 0});
  home->AddComponent<engine::Image>()->SetColor(kBackground);
  engine::Text* title = engine::UiFactory::CreateText(home, "Title", "Layers and dialogs", 88, {1000.f, 140.f});
  title->rectTransform()->SetAnchoredPosition({0.f, 500.f});
  engine::Button* button = engine::UiFactory::CreateButton(home, "ShowDialog", kButtonSize, kButtonColor, "Show dialog", 60);
  button->gameObject()->SetTag("Button");
  // The layer goes on last, so its creation hook finds the tagged button.
  auto* layer = home->AddComponent<SampleHome>();
  layer->m_GameMain = manager;
  manager->m_Layers.emplace_back(layer);
  home->SetActive(false);
  // The push looks the name up in m_Layers and throws LayerNotFoundError when it is absent, so the
  // layer has to be entered above first.
  manager->PushLayer("SampleHome", true, std::nullopt);
}

}  // namespace bubble
