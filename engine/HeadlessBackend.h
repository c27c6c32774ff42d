#pragma once
// A backend without a window: it keeps the last frame's drawing commands (for tests and
// benchmarks) and draws nothing. Text is measured with the fixed measurer; the surface keeps
// the screen size the Stage was given.

#include "engine/DrawList.h"
#include "engine/FixedTextMeasurer.h"
#include "engine/RenderBackend.h"

namespace engine {

class HeadlessBackend : public RenderBackend {
 public:
  HeadlessBackend(int width, int height) : width_(width), height_(height) {}
  bool hasWindow() const override { return false; }
  void Draw(const DrawList& frame) override;
  bool SaveScreenshot(const std::string& path) override;
  TextMeasurer& measurer() override { return measurer_; }
  std::pair<int, int> OutputSize() const override { return {width_, height_}; }

  const DrawList& lastFrame() const { return last_; }
  long framesDrawn() const { return frames_; }

 private:
  int width_, height_;
  DrawList last_;
  long frames_ = 0;
  FixedTextMeasurer measurer_;
};

}  // namespace engine
