// Frames of a level in play: campaign level 12 (43 moves) on the real board at the fixed 1/60 s
// step, the launcher shooting a fan of aims whenever it may, the level started again whenever it
// ends. Three ways: without drawing (as the autoplay tool runs); with a headless stage, which lays
// out and builds the draw list in every frame's render phase (as `bubble --headless`); and in the
// window, frame by frame as the app runs them but unpaced, which needs a display
// (`xvfb-run -a build/bench/bubble_bench --benchmark_filter=Window`): with the renderer the app
// picks (sdl_software:0; OpenGL, in software under Xvfb) and with SDL's own software renderer
// (sdl_software:1). The window's figure is the CPU time of the whole process per frame, the
// renderer's threads included.

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "board/BoardComponents.h"
#include "board/BoardPreview.h"
#include "board/Bubble.h"
#include "board/GameScoreManager.h"
#include "board/GameView.h"
#include "board/LevelFlowHooks.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SdlBackend.h"
#include "engine/SettingsStore.h"
#include "engine/Stage.h"
#include "engine/TemplateLoader.h"
#include "engine/World.h"
#include "launcher/Emitter.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kLevelId = 11;
constexpr int kAims = 9;  // aims from 50 to 130 degrees, taken in turn

enum class Drawing { None, Headless, Window };

void PlayLevelFrames(benchmark::State& state, Drawing drawing) {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  engine::Resources::Shared().SetRoot(engine::Resources::DefaultRoot("", ec ? nullptr : exe.c_str()));
  engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory());
  engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  bubble::LevelFlowHooks::Reset();
  bubble::BoardComponents::Register();

  engine::World world;
  std::unique_ptr<engine::Stage> stage;
  if (drawing == Drawing::Headless) stage = std::make_unique<engine::Stage>(world);
  if (drawing == Drawing::Window) {
    engine::Stage::Options options;
    options.mode = engine::Stage::Mode::Window;
    options.softwareRenderer = state.range(0) != 0;
    stage = std::make_unique<engine::Stage>(world, options);
    if (!stage->ok()) {
      state.SkipWithError("no window (run under xvfb-run -a)");
      return;
    }
  }
  world.CreateObject("Main Camera")->AddComponent<engine::Camera>();
  engine::TemplateLoader::Instantiate(world, bubble::BoardPreview::kServicesTemplate);
  world.CreateObject("TopBar")->AddComponent<bubble::GameScoreManager>();
  auto* view = engine::TemplateLoader::Instantiate(world, bubble::BoardPreview::kBoardTemplate)
                   ->GetComponent<bubble::GameView>();
  auto& hooks = bubble::LevelFlowHooks::Shared();
  view->PlayLevel(kLevelId, true);

  int aim = 0;
  std::int64_t levels = 0;
  for (auto _ : state) {
    if (!hooks.pushedLayers.empty()) {
      hooks.pushedLayers.clear();
      view->ClearBubbles();
      view->PlayLevel(kLevelId, true);
      ++levels;
    }
    bubble::Emitter* launcher = view->emitter();
    if (launcher->IsReady()) {
      const float degrees = 50.f + 80.f * static_cast<float>(aim++ % kAims) / (kAims - 1);
      const float radians = degrees * 3.14159265f / 180.f;
      launcher->Aim(launcher->BowPosition() + engine::Vec2{std::cos(radians), std::sin(radians)}, true);
    }
    if (drawing == Drawing::Window) stage->RunFrame(false);
    else world.Step(kFrame);
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["levels"] = static_cast<double>(levels);
  if (stage) state.counters["commands"] = static_cast<double>(stage->lastFrame().size());
  if (drawing == Drawing::Window)
    if (const auto* sdl = dynamic_cast<const engine::SdlBackend*>(&stage->backend())) state.SetLabel(sdl->rendererName());
  stage.reset();
  engine::Log::SetSink({});
}

void BM_LevelInPlayFrames(benchmark::State& state) { PlayLevelFrames(state, Drawing::None); }
BENCHMARK(BM_LevelInPlayFrames)->Unit(benchmark::kMicrosecond)->Iterations(20000);

void BM_LevelInPlayFramesHeadlessDrawing(benchmark::State& state) { PlayLevelFrames(state, Drawing::Headless); }
BENCHMARK(BM_LevelInPlayFramesHeadlessDrawing)->Unit(benchmark::kMicrosecond)->Iterations(20000);

void BM_WindowLevelInPlayFrames(benchmark::State& state) { PlayLevelFrames(state, Drawing::Window); }
BENCHMARK(BM_WindowLevelInPlayFrames)
    ->ArgName("sdl_software")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(600)
    ->MeasureProcessCPUTime();

}  // namespace
