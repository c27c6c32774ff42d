#pragma once
// Where the packaged assets of the build are: $BUBBLE_ASSETS (set by ctest), else "assets".

#include <filesystem>

#include "engine/Resources.h"

namespace bubble::testing {

inline std::filesystem::path ShippedAssets() { return engine::Resources::DefaultRoot("", nullptr); }

}  // namespace bubble::testing
