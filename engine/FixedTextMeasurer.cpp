/*
 * Measures text by fixed ratios alone, ignoring the font name.
 */
#include "engine/FixedTextMeasurer.h"

#include "engine/Utf8.h"

namespace engine {
float FixedTextMeasurer::Width(std::string_view utf8, const std::string&, float size) {
  float w = 0.f;
  // Next advances pos; at size 20, "ab" gives 10 + 10 = 20.
  for (std::size_t pos = 0; pos < utf8.size();) w += (Utf8::IsWide(Utf8::Next(utf8, pos)) ? kWideAdvance : kNarrowAdvance) * size;
  return w;
}

float FixedTextMeasurer::LineHeight(const std::string&, float size) { return kLineHeight * size; }

}  // namespace engine
