#pragma once
// The size of the drawing surface in pixels, as game code reads it (screen width and height).
//
// Screen coordinates have their origin at the lower-left corner and y growing upwards, like
// world coordinates. The window backend sets the size from the window every frame; headless
// runs keep the reference size 1080 x 1920 unless a test sets another.

namespace engine {

class Screen {
 public:
  static constexpr int kDefaultWidth = 1080;
  static constexpr int kDefaultHeight = 1920;

  static int width();
  static int height();
  /// Takes effect at once; sizes below one pixel are raised to one.
  static void SetSize(int width, int height);
};

}  // namespace engine
