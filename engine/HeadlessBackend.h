#pragma once
// A backend without a window: it counts the frames it is given and draws nothing (the Stage keeps
// the last frame's commands for tests and benchmarks). Text is measured with the fixed measurer; the surface keeps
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

  long framesDrawn() const { return frames_; }

 private:
  int width_, height_;
  long frames_ = 0;
  FixedTextMeasurer measurer_;
};

}  // namespace engine
