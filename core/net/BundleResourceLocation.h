#pragma once
// Where a bundle comes from: downloaded into the persistent data folder, or packaged.

namespace bubble {

enum class BundleResourceLocation { Remote = 1, Local = 2 };

}  // namespace bubble
