#pragma once
// The stored times of the live events: game-clock seconds kept as decimal text, and the start
// dates of the design tables ("2019,1,1" for 00:00 of that day). Stored text is outside input:
// text that does not read as a number or date is logged with its key and reads as absent, never
// ending the caller.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bubble {

class StoredTime {
 public:
  /// The seconds of a stored decimal text; none (logged, naming `key`) for any other text.
  static std::optional<std::int64_t> Parse(std::string_view text, std::string_view key);
  /// The decimal text of a second count.
  static std::string Text(std::int64_t seconds) { return std::to_string(seconds); }
  /// The game-clock seconds of 00:00 of a date text of year, month and day separated by commas;
  /// none (logged, naming `what`) when it is not such a date.
  static std::optional<std::int64_t> FromDateText(const std::string& date, std::string_view what);
};

}  // namespace bubble
