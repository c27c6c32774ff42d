/*
 * Turns a configuration text into a 64-bit integer by trimming blanks, dropping one leading plus
 * and demanding that the parse consume every remaining character.
 */
#include "services/sdk/RemoteValueText.h"

#include <charconv>

namespace bubble {

std::optional<std::int64_t> RemoteValueText::ToWholeNumber(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
  // from_chars takes a minus sign but not a plus sign.
  if (text.front() == '+') {
    text.remove_prefix(1);
    // Without this test "+-5" would lose its plus and parse as -5; a lone "+" ends here too.
    if (text.empty() || text.front() == '-') return std::nullopt;
  }
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

}  // namespace bubble
