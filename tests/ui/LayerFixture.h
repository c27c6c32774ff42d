/*
 * Builds the scene that layer tests drive through the real manager. MakeLayer registers a layer,
 * the test pushes it by name, and StepFrames or RunUntilIdle lets the animations play. The
 * recording layers made this way write to one shared log, so the order of hooks can be checked
 * across layers as well as within one. TakeLog returns the part of that log not yet taken.
 */
#pragma once
// A headless world with a layer stack on a root canvas, the shipped interface animations as
// the stack's defaults, and layers that record every hook the stack calls.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "engine/Stage.h"
#include "engine/UiFactory.h"
#include "engine/World.h"
#include "ui/Dialog.h"
#include "ui/LayerManager.h"
#include "ui/UIAnimationManager.h"
#include "ui/UiComponents.h"
#include "ui/UiSound.h"

namespace bubble::test {

inline constexpr double kFrame = 1.0 / 60.0;

/// Appends "Name:Hook" for every hook; messages as "Name:msg<what>".
template <class Base>
class Recording : public Base {
 public:
  std::vector<std::string>* log = nullptr;
  std::vector<std::string> clicked;

  // OnShow and OnClick run the base class first; the other hooks replace it, so whatever Base does
  // in those does not happen in a recorded layer.
  void OnShow() override { Base::OnShow(); Note("OnShow"); }
  void OnTranslucentShow() override { Note("OnTranslucentShow"); }
  void OnEnterAnimationEnd() override { Note("OnEnterAnimationEnd"); }
  void OnExitAnimationStart() override { Note("OnExitAnimationStart"); }
  void OnHide() override { Note("OnHide"); }
  void OnTranslucentHide() override { Note("OnTranslucentHide"); }
  void OnAppPause() override { Note("OnAppPause"); }
  // The seconds are cut to a whole number, so 12.7 is logged as "OnAppResume12".
  void OnAppResume(float seconds) override { Note("OnAppResume" + std::to_string(static_cast<int>(seconds))); }
  bool HandleMessage(const Message& msg) override {
    Note("msg" + std::to_string(msg.what));
    return true;
  }
  // A click counts only if the layer still accepts clicks after Base has handled it. CanClick
  // needs this-> because Base is a template parameter.
  void OnClick(engine::GameObject* go) override {
    Base::OnClick(go);
    if (this->CanClick()) clicked.push_back(go->name());
  }

 private:
  void Note(const std::string& hook) {
    // Without a log the hook is dropped silently; MakeLayer sets the pointer, and the layer does
    // not own it.
    if (log) log->push_back(this->gameObject()->name() + ":" + hook);
  }
};

using RecLayer = Recording<LayerMain>;
using RecDialog = Recording<Dialog>;

class LayerFixture : public ::testing::Test {
 protected:
  LayerFixture() {
    engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight);
    engine::Resources::Shared().SetRoot(engine::Resources::DefaultRoot("", nullptr));
    UiComponents::RegisterUiComponents();
    UiSound::SetPlayer([this](std::string_view name) { sounds.emplace_back(name); });
    canvas = engine::UiFactory::CreateCanvas(world, "Canvas");
    manager = canvas->gameObject()->AddComponent<LayerManager>();
    manager->m_Container = canvas->gameObject();
    manager->m_LayerDefaultEnterAnimation = TextResource::Load("Layers/Animation/layer_enter");
    manager->m_LayerDefaultExitAnimation = TextResource::Load("Layers/Animation/layer_exit");
    manager->m_DialogDefaultEnterAnimation = TextResource::Load("Layers/Animation/dialog_enter");
    manager->m_DialogDefaultExitAnimation = TextResource::Load("Layers/Animation/dialog_exit");
  }
  // The player captures this fixture, so it must be removed before the sounds vector goes.
  ~LayerFixture() override { UiSound::SetPlayer({}); }

  /// A known, inactive full-screen layer of the scene with a full-screen image (which takes
  /// touches) and one button "<name>Button" of the given tag.
  template <class T>
  T* MakeLayer(const std::string& name, const std::string& buttonTag = "Button", engine::Vec2 buttonAt = {0, 0}) {
    engine::GameObject* go = world.CreateObject(name, canvas->gameObject());
    auto* rt = go->AddComponent<engine::RectTransform>();
    // Anchors on opposite corners with a zero size delta stretch the layer to the size of the
    // canvas.
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    go->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.6f});
    engine::Button* button = engine::UiFactory::CreateButton(go, name + "Button", {300, 120}, engine::Color::White(), "OK");
    button->gameObject()->SetTag(buttonTag);
    button->gameObject()->GetComponent<engine::RectTransform>()->SetAnchoredPosition(buttonAt);
    T* layer = go->AddComponent<T>();
    layer->log = &log;
    layer->m_GameMain = manager;
    // The manager has to know the layer before a test can push it by name.
    manager->m_Layers.emplace_back(layer);
    go->SetActive(false);
    return layer;
  }

  void StepFrames(int n) {
    for (int i = 0; i < n; ++i) world.Step(kFrame);
  }
  /// Steps until the stack is idle; false when it is still busy after maxFrames.
  bool RunUntilIdle(int maxFrames = 120) {
    // The state is checked before each step, so an idle stack costs no frame; the default limit of
    // 120 frames is 2 s.
    for (int i = 0; i < maxFrames && manager->IsBusy(); ++i) world.Step(kFrame);
    return !manager->IsBusy();
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (LayerMain* l : manager->LayerStack()) out.push_back(l->name());
    return out;
  }
  /// The log lines since the mark, then moves the mark.
  std::vector<std::string> TakeLog() {
    // With 5 lines in the log and the mark at 3, this returns the last two and sets the mark to 5.
    // The log may only grow: clearing it without resetting the mark would start the range past its
    // end.
    std::vector<std::string> out(log.begin() + static_cast<std::ptrdiff_t>(mark), log.end());
    mark = log.size();
    return out;
  }

  engine::World world;
  // Refers to the world, so it must stay declared after it; it is then also destroyed first.
  engine::Stage stage{world};
  engine::Canvas* canvas = nullptr;
  LayerManager* manager = nullptr;
  std::vector<std::string> log;
  std::size_t mark = 0;
  std::vector<std::string> sounds;
};

}  // namespace bubble::test
