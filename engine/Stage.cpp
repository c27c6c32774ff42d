/*
 * Ties a World to a drawing backend and runs its frames. RunFrame pumps window events, steps the
 * world, whose render phase calls DrawNow through a hook, then saves any screenshot, presents and
 * waits. DrawNow builds a fresh draw list and leaves the backend alone when it looks like the
 * previous one. Two flags record whether the backend holds an unshown frame and whether its buffer
 * can still be read.
 */
#include "engine/Stage.h"

#include <SDL.h>

#include "engine/Device.h"
#include "engine/DrawListBuilder.h"
#include "engine/EventSystem.h"
#include "engine/HeadlessBackend.h"
#include "engine/Input.h"
#include "engine/Screen.h"
#include "engine/SdlBackend.h"
#include "engine/TextMeasurer.h"
#include "engine/World.h"

namespace engine {
namespace {
Stage* gCurrent = nullptr;
constexpr int kWindowWidth = 540, kWindowHeight = 960;  // a portrait window at half the reference
}  // namespace

Stage::Stage(World& world) : Stage(world, Options{}) {}

Stage::Stage(World& world, Options options) : world_(world), options_(std::move(options)), previous_(gCurrent) {
  bool window = options_.mode == Mode::Window;
  // One missing dimension replaces both: a window asked for as 800 x 0 becomes 540 x 960.
  if (options_.width <= 0 || options_.height <= 0) {
    options_.width = window ? kWindowWidth : Screen::kDefaultWidth;
    options_.height = window ? kWindowHeight : Screen::kDefaultHeight;
  }
  if (options_.mode == Mode::Headless) {
    backend_ = std::make_unique<HeadlessBackend>(options_.width, options_.height);
  } else {
    SdlBackend::Options o;
    o.width = options_.width;
    o.height = options_.height;
    o.title = options_.title;
    o.offscreen = !window;
    o.software = options_.softwareRenderer || !window;
    if (window) {
      // Any window shape shows the whole 9:16 reference screen, with bars where it is wider or taller.
      o.aspectWidth = Screen::kDefaultWidth;
      o.aspectHeight = Screen::kDefaultHeight;
    }
    backend_ = std::make_unique<SdlBackend>(o);
  }
  TextMeasurer::SetCurrent(&backend_->measurer());
  Input::Reset();
  events_ = std::make_unique<EventSystem>(world_);
  SyncScreen();
  renderHook_ = world_.AddFrameHook(World::Phase::Render, [this] { DrawNow(); });
  gCurrent = this;
}

Stage::~Stage() {
  // The hook goes first because it calls into this object, and the measurer pointer is cleared
  // before the backend it came from is destroyed.
  world_.RemoveFrameHook(renderHook_);
  events_.reset();
  TextMeasurer::SetCurrent(nullptr);
  backend_.reset();
  // Stages nest: destroying the newest makes the one before it current again, so that one must
  // still be alive.
  if (gCurrent == this) gCurrent = previous_;
}

Stage* Stage::current() { return gCurrent; }
bool Stage::ok() const { return backend_->ok(); }
bool Stage::hasWindow() const { return backend_->hasWindow(); }

void Stage::SyncScreen() {
  auto [w, h] = backend_->OutputSize();
  if (w != Screen::width() || h != Screen::height()) Screen::SetSize(w, h);
}

void Stage::DrawNow() {
  SyncScreen();
  // After the swap priorFrame_ is the list built last, and the older one is overwritten.
  std::swap(frame_, priorFrame_);
  DrawListBuilder::Build(world_, &frame_);
  if (framesDrawn_ > 0 && !backend_->NeedsRedraw() && frame_.SameLook(priorFrame_)) {
    ++framesSkipped_;
    return;
  }
  DrawToBackend();
}

void Stage::DrawToBackend() {
  backend_->Draw(frame_);
  ++framesDrawn_;
  drawnSincePresent_ = true;
  backBufferCurrent_ = true;
}

bool Stage::RunFrame(bool pace, const std::string& screenshotPath) {
  // Closing the window is a quit request like any other: one flag ends the loop.
  if (!backend_->PumpEvents()) Device::Shared().Quit();
  bool open = true;
  SyncScreen();
  world_.Step(kFrameSeconds);
  // Must come before Present, after which the buffer can't be relied on. A failed write makes
  // RunFrame return false.
  if (!screenshotPath.empty() && !SaveScreenshot(screenshotPath)) open = false;
  if (drawnSincePresent_) {
    backend_->Present();
    drawnSincePresent_ = false;
    // What a buffer holds after it was shown is undefined: the next frame is drawn whole.
    backBufferCurrent_ = false;
  }
  if (pace && hasWindow()) {
    double now = static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
    double wait = lastFrameEnd_ + kFrameSeconds - now;
    // The delay is in whole milliseconds, rounded down: after 5 ms of work about 11.67 ms are left
    // and it sleeps 11. The upper bound keeps a sleep from exceeding one frame.
    if (wait > 0 && wait <= kFrameSeconds) SDL_Delay(static_cast<Uint32>(wait * 1000.0));
    lastFrameEnd_ = static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
  }
  return open && !Device::Shared().QuitRequested();
}

bool Stage::SaveScreenshot(const std::string& path) {
  if (!backBufferCurrent_) DrawToBackend();  // the last frame was left out or already shown
  return backend_->SaveScreenshot(path);
}

}  // namespace engine
