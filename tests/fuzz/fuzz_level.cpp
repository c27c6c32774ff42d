// Fuzz target: the level loader. Any text is either refused with a LevelJsonError or gives a level
// within the size limits whose playable copy can be made.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/levels/LevelJson.h"
#include "engine/Log.h"
#include "engine/Random.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::Random::Shared().Seed(7);
  try {
    const bubble::LevelModel level = bubble::LevelJson::ParseLevel(text);
    if (level.RowCount() > bubble::LevelJson::kMaxRowCount) __builtin_trap();
    const bubble::LevelModel playable = level.Instantiate();
    (void)bubble::LevelJson::WriteLevel(playable);
  } catch (const bubble::LevelJsonError&) {
  }
  try {
    (void)bubble::LevelJson::ParseManifest(text);
  } catch (const bubble::LevelJsonError&) {
  }
  return 0;
}
