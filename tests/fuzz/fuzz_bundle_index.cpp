// Fuzz target: asset bundle files from their marker on (the index and the data behind it). Any
// bytes are refused with an error or give a bundle whose every entry lies inside its data.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/AssetBundle.h"
#include "engine/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  engine::Log::SetEnabled(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string error;
  auto bundle = engine::AssetBundle::FromBytes(std::string(reinterpret_cast<const char*>(data), size), "fuzz", error);
  if (!bundle) {
    if (error.empty()) __builtin_trap();  // a refusal always says why
    return 0;
  }
  // Texts are read back whole; sprites are left to the image decoder, which is not ours.
  for (const std::string& name : bundle->GetAllAssetNames()) {
    if (!bundle->Contains(name)) __builtin_trap();
    (void)bundle->LoadText(name);
  }
  bundle->Unload(true);
  return 0;
}
