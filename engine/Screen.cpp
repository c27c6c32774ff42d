/*
 * Keeps one surface size for the whole program, starting at the defaults and held to at least one
 * pixel.
 */
#include "engine/Screen.h"

#include <algorithm>

namespace engine {
namespace {
int gWidth = Screen::kDefaultWidth;
int gHeight = Screen::kDefaultHeight;
}  // namespace

int Screen::width() { return gWidth; }
int Screen::height() { return gHeight; }

void Screen::SetSize(int width, int height) {
  gWidth = std::max(1, width);
  gHeight = std::max(1, height);
}

}  // namespace engine
