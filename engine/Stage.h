#pragma once
// Where a World meets the screen: owns the drawing backend (window, offscreen surface or
// headless), the event system and the frame's draw list, and hooks them into the world's frame
// loop (input in the update phase, drawing in the render phase).
//
// Make one Stage per World, after the World and destroyed before it. The app runs frames
// through RunFrame (window events, one world step, drawing, showing, 60 fps pacing); tests may
// step the world themselves: drawing then happens in the world's render phase, and a screenshot
// reads the frame drawn last.
//
// A frame that would draw exactly what the last one drew (same background, same commands) is
// neither drawn again nor presented: a still screen costs only its layout and draw list. The
// window is drawn again anyway after it was exposed or resized, and before a screenshot.
//
// Screen size: the window mode sets Screen each frame to the largest centred 9:16 rectangle of
// the window (the reference shape; black bars fill the rest, and pointer positions are taken
// relative to it), so a window of any shape shows the whole screen; the offscreen mode sets it
// to the surface size; the headless mode sets it once, to the size given (the 1080 x 1920
// reference by default).

#include <memory>
#include <string>

#include "engine/DrawList.h"

namespace engine {

class EventSystem;
class RenderBackend;
class World;

class Stage {
 public:
  enum class Mode { Headless, Window, Offscreen };
  static constexpr double kFrameSeconds = 1.0 / 60.0;

  struct Options {
    Mode mode = Mode::Headless;
    int width = 0;   // pixels; 0: 540 x 960 for a window, 1080 x 1920 headless or offscreen
    int height = 0;
    std::string title = "Bubble";
    bool softwareRenderer = false;
  };

  /// A headless stage.
  explicit Stage(World& world);
  Stage(World& world, Options options);
  ~Stage();
  Stage(const Stage&) = delete;
  Stage& operator=(const Stage&) = delete;

  /// The stage made last that is still alive, or null.
  static Stage* current();

  /// False when the window or surface could not be made (the reason is logged).
  bool ok() const;
  bool hasWindow() const;
  Mode mode() const { return options_.mode; }
  EventSystem& events() { return *events_; }
  RenderBackend& backend() { return *backend_; }
  /// The commands of the last frame (built in every render phase, also when not drawn again).
  const DrawList& lastFrame() const { return frame_; }
  /// Frames given to the backend, and frames left out because nothing changed.
  long framesDrawn() const { return framesDrawn_; }
  long framesSkipped() const { return framesSkipped_; }

  /// Runs one frame as the app does; with a path, writes that frame as a PNG before showing it.
  /// False once quitting was asked for (Device::Quit; closing the window asks for it too).
  bool RunFrame(bool pace = true, const std::string& screenshotPath = {});
  /// Lays out and draws the world now (also done in every frame's render phase).
  void DrawNow();
  /// Writes the frame drawn last as a PNG; false (logged) headless or on failure.
  bool SaveScreenshot(const std::string& path);

 private:
  void SyncScreen();
  void DrawToBackend();

  World& world_;
  Options options_;
  std::unique_ptr<RenderBackend> backend_;
  std::unique_ptr<EventSystem> events_;
  DrawList frame_;
  DrawList priorFrame_;  // the frame before, kept to compare and to reuse its storage
  bool drawnSincePresent_ = false;  // the backend holds a frame not yet shown
  bool backBufferCurrent_ = false;  // the backend's buffer holds frame_ (screenshots read it)
  long framesDrawn_ = 0;
  long framesSkipped_ = 0;
  int renderHook_ = 0;
  double lastFrameEnd_ = 0.0;
  Stage* previous_ = nullptr;
};

}  // namespace engine
