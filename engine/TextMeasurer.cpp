/*
 * Keeps one program-wide measurer pointer; while it is null, Current returns a fixed measurer
 * built on first use.
 */
#include "engine/TextMeasurer.h"

#include "engine/FixedTextMeasurer.h"

namespace engine {
namespace {
TextMeasurer* gCurrent = nullptr;
}  // namespace

TextMeasurer& TextMeasurer::Current() {
  static FixedTextMeasurer fixed;
  return gCurrent ? *gCurrent : fixed;
}

void TextMeasurer::SetCurrent(TextMeasurer* measurer) { gCurrent = measurer; }

}  // namespace engine
