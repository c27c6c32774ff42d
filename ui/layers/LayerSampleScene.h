#pragma once
// A small scene of the layer stack: a full-screen home layer "SampleHome" with a "ShowDialog"
// button; the sample dialog it shows opens a notice dialog over itself, and each closes with
// its exit animation. Runs in the window (bubble --scene LayerSample) and in the tests.
//
// Objects: "Main Camera"; "Canvas" (the stack, LayerManager, and the layers' container) with
// "SampleHome" and its children "Title" and "ShowDialog".

#include <string_view>

namespace engine {
class World;
}

namespace bubble {

class LayerSampleScene {
 public:
  static constexpr std::string_view kName = "LayerSample";
  /// Registers the scene under kName (and the interface components templates name).
  static void Register(engine::World& world);
  /// Builds the scene's objects in the world now and pushes "SampleHome".
  static void Build(engine::World& world);
};

}  // namespace bubble
