// Fuzz target: key-frame animation files. Any text is refused with the format's own error (or a
// resource error for a "next_anim" that is not there) or gives an animation that can be stepped
// to its end on a target.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "ui/animation/KeyFrameAnimation.h"
#include "ui/animation/TextResource.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetEnabled(false);
  // No "next_anim" file is found: the reader's own checks are what is fuzzed.
  engine::Resources::Shared().SetRoot("/nonexistent/bubble-fuzz-assets");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  engine::World world;
  engine::GameObject* target = world.CreateObject("Target");
  world.CreateObject("Child")->SetParent(target);
  try {
    auto animation = bubble::KeyFrameAnimation::Load(bubble::TextResource("fuzz", text), target);
    // Animate answers whether the animation has finished.
    for (int frame = 0; frame < 120 && !animation->Animate(1.f / 60.f); ++frame) {
    }
  } catch (const bubble::KeyFrameAnimation::FormatError&) {
  } catch (const engine::ResourceError&) {
  }
  return 0;
}
