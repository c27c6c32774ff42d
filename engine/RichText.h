#pragma once
// The small rich-text markup of interface texts: colour tags ("<color=#FF0000>", "<color=#FF000080>",
// "<color=red>" ... "</color>", nestable), while bold, italic and size tags are dropped and their
// text kept. An unknown or unclosed tag stays as literal text, so a stray "<" shows as typed.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

class RichText {
 public:
  struct Run {
    std::string text;
    Color color;
  };
  /// Splits a text into runs of one colour; newlines stay inside the runs. Without `rich` the
  /// whole text is one run of the base colour.
  static std::vector<Run> Parse(std::string_view text, Color base, bool rich = true);
  /// The text without its tags.
  static std::string Strip(std::string_view text);
  /// "#RRGGBB", "#RRGGBBAA" or a colour name (red, green, blue, white, black, yellow, ...).
  static bool ParseColor(std::string_view value, Color& out);
};

}  // namespace engine
