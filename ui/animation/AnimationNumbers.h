#pragma once
// Reading the numbers that animation texts hold: curve numbers ("ease-in 3") and the time
// values of key-frame files ("1-12", "50%", "-12").

#include <optional>
#include <string_view>

namespace bubble {

class AnimationNumbers {
 public:
  /// The frames one second stands for in a "seconds-frames" time value, whatever the file's rate.
  static constexpr float kFramesPerTimeSecond = 24.f;
  static constexpr char TIME_SPLITOR = '-';

  /// A decimal number with "." as separator and an optional sign, the whole text and nothing
  /// else; none when it does not read (or is not finite).
  static std::optional<float> ReadDecimal(std::string_view text);
  /// A time value: trimmed; empty is 0; "s-f" is s × 24 + f; "p%" is p / 100; else a decimal.
  /// None when some part does not read.
  static std::optional<float> ReadTimeValue(std::string_view text);
  static std::string_view Trim(std::string_view text);
};

}  // namespace bubble
