#pragma once
// The interface languages; the value is also the stored "game_language" number and the index of
// the language table's text columns.

#include <cstdint>

namespace bubble {

enum class Language : std::int32_t {
  English = 0,
  Arabic = 1,
  German = 2,
  Portuguese = 3,
  Thai = 4,
  ChineseSimplified = 5,
};

/// Number of languages above.
inline constexpr std::int32_t kLanguageCount = 6;

}  // namespace bubble
