#pragma once
// A deterministic text measurer: every narrow character advances half the font size, every
// wide one (ideographs, kana, hangul) the whole size, and a line is 1.2 sizes high.

#include "engine/TextMeasurer.h"

namespace engine {

class FixedTextMeasurer : public TextMeasurer {
 public:
  static constexpr float kNarrowAdvance = 0.5f;  // font sizes per narrow character
  static constexpr float kWideAdvance = 1.0f;    // font sizes per wide character
  static constexpr float kLineHeight = 1.2f;     // font sizes per line

  float Width(std::string_view utf8, const std::string& font, float size) override;
  float LineHeight(const std::string& font, float size) override;
};

}  // namespace engine
