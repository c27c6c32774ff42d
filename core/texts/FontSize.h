#pragma once
// Per-language text sizes of one text, set on the dialogs that use them. A 0 in `deSize` or
// `ptSize` means not set: German falls back to `enSize`, Portuguese to `deSize` and then `enSize`.

#include <cstdint>

namespace bubble {

struct FontSize {
  std::int32_t enSize = 0;
  std::int32_t arSize = 0;
  std::int32_t deSize = 0;
  std::int32_t ptSize = 0;
};

}  // namespace bubble
