#pragma once
// The full-screen snowfall of the Christmas build: a snow particle effect over the whole screen
// that survives scene loads, drawn through each scene's main camera. It starts hidden; SetVisible
// starts and stops it (nothing in the game shows it yet: it is there for the Christmas edition's
// screens to switch on).
//
// There is one: a second made while one lives destroys itself at once. A component on the root of
// the template "Layers/Prefab/Effects/Snowfall", made by the start scene of the Christmas build.
// Main thread only.

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Canvas;
class ParticleSystem;
}  // namespace engine

namespace bubble {

class SnowController : public engine::Component {
 public:
  static constexpr const char* kTemplatePath = "Layers/Prefab/Effects/Snowfall";

  // --- set in the template ---
  engine::Handle<engine::ParticleSystem> particle;

  /// The one snowfall, or null.
  static SnowController* instance() { return sInstance.get(); }

  void Awake() override;
  /// After a scene load: draws through that scene's main camera, when it has one.
  void Update() override;
  void OnDestroy() override;

  /// Plays the snow, or stops it and clears the flakes on screen.
  void SetVisible(bool visible);

 private:
  void BindCamera();

  static inline engine::Handle<SnowController> sInstance;
  std::string mScene;
};

}  // namespace bubble
