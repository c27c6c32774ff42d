#pragma once
// Where frames go: the window (SdlBackend) or nowhere (HeadlessBackend). The Stage owns one.

#include <string>
#include <utility>

namespace engine {

class DrawList;
class TextMeasurer;

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  /// False when the backend could not start (the reason is logged).
  virtual bool ok() const { return true; }
  virtual bool hasWindow() const = 0;
  /// Feeds window events to Input; false once the window was asked to close.
  virtual bool PumpEvents() { return true; }
  /// Draws a frame; it shows on the next Present.
  virtual void Draw(const DrawList& frame) = 0;
  /// True when what was presented last may no longer be on the screen (the window was exposed
  /// or resized), so even an unchanged frame must be drawn again. Draw clears it.
  virtual bool NeedsRedraw() const { return false; }
  virtual void Present() {}
  /// Writes the last drawn frame as a PNG; false (logged) when it cannot.
  virtual bool SaveScreenshot(const std::string& path) = 0;
  /// The measurer matching what this backend draws.
  virtual TextMeasurer& measurer() = 0;
  /// The drawing surface in pixels.
  virtual std::pair<int, int> OutputSize() const = 0;
};

}  // namespace engine
