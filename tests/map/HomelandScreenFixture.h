#pragma once
// The homeland screen built by its layout on the test's layer stack, with taps through the event
// path and shorthands to read what shows.

#include <gtest/gtest.h>

#include <string>

#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Sprite.h"
#include "map/homeland/HomelandLayer.h"
#include "map/homeland/HomelandLayout.h"
#include "tests/map/HomelandFixture.h"

namespace bubble::test {

class HomelandScreenFixture : public HomelandFixture {
 protected:
  static constexpr int kClickFrames = 40;  // a button's click animation, then its handler

  HomelandScreenFixture() {
    layer = HomelandLayout::Build(canvas->gameObject(), *manager);
    StepFrames(1);
  }
  void Open() {
    manager->PushLayer("Homeland");
    RunUntilIdle();
  }
  engine::GameObject* Find(const std::string& path) { return layer->gameObject()->Find(path); }
  void Tap(const std::string& path) {
    engine::GameObject* target = Find(path);
    ASSERT_NE(target, nullptr) << path;
    stage.events().TapAt(engine::EventSystem::ScreenPointOf(*target));
    StepFrames(kClickFrames);
  }
  /// Taps an object of whatever layer shows on top by its path from the stack's container.
  void TapOnTop(const std::string& path) {
    RunUntilIdle();
    engine::GameObject* target = canvas->gameObject()->Find(path);
    ASSERT_NE(target, nullptr) << path;
    stage.events().TapAt(engine::EventSystem::ScreenPointOf(*target));
    StepFrames(kClickFrames);
    RunUntilIdle();
  }
  static bool Shows(const engine::Image* image, const std::string& path) {
    return image && image->sprite() == engine::Sprite::Load(path);
  }
  static bool Active(const engine::Handle<engine::GameObject>& o) { return o && o->activeInHierarchy(); }
  static bool Active(const engine::GameObject* o) { return o && o->activeInHierarchy(); }
  /// The name of the layer on top of the stack.
  std::string Top() {
    RunUntilIdle();
    LayerMain* top = manager->GetCurrentLayer();
    return top ? top->name() : std::string{};
  }

  HomelandLayer* layer = nullptr;
};

}  // namespace bubble::test
