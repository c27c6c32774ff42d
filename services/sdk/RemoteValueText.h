#pragma once
// Reads the texts that remote configuration and the A/B-test SDK hand over. Both come from
// outside the game, so every reader checks the text and says why it refused it; callers then
// fall back to the key's default.

#include <cstdint>
#include <optional>
#include <string_view>

namespace bubble {

class RemoteValueText {
 public:
  /// A whole decimal number with an optional sign and blanks around it, within 64 bits; none
  /// for anything else ("", "7.5", "12abc", "1e3", a number out of range).
  static std::optional<std::int64_t> ToWholeNumber(std::string_view text);
};

}  // namespace bubble
