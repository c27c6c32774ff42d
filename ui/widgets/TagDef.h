#pragma once
// Tag names kept for content that carries them; nothing in the game reads them.

#include <string_view>

namespace bubble {

struct TagDef {
  static constexpr std::string_view TAG_EDITOR_ONLY = "EditorOnly";
  static constexpr std::string_view TAG_DYNAMIC_ATTACH = "DynamicAttach";
};

}  // namespace bubble
