#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/GameScenes.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Stage.h"
#include "engine/Text.h"
#include "engine/UiFactory.h"
#include "engine/World.h"

namespace {

// Built step by step: g++ 12 warns falsely about `"s" + std::to_string(i)` at -O3.
std::string Numbered(const char* prefix, int i) {
  std::string s(prefix);
  s += std::to_string(i);
  return s;
}

// One frame of 400 world sprites and 50 interface texts through the headless backend: layout,
// sorting, draw-list building and the backend's copy of the frame.
void BM_HeadlessFrame400Sprites50Texts(benchmark::State& state) {
  engine::World world;
  engine::Stage stage(world);
  auto white = engine::Sprite::White();
  for (int i = 0; i < 400; ++i) {
    auto* r = world.CreateObject(Numbered("s", i))->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(white);
    r->SetSortingOrder(i % 7);
    r->gameObject()->SetLocalPosition({static_cast<float>(i % 20) * 0.5f - 5.f, static_cast<float>(i / 20) * 0.5f - 5.f});
    r->gameObject()->SetLocalRotation(static_cast<float>(i));
  }
  engine::Canvas* canvas = engine::UiFactory::CreateCanvas(world, "Canvas");
  for (int i = 0; i < 50; ++i) {
    std::string value = Numbered("Score <color=#FFD040>", i * 1000);
    value += "</color>";
    auto* t = engine::UiFactory::CreateText(canvas->gameObject(), Numbered("t", i), value, 40, {400, 60});
    t->rectTransform()->SetAnchoredPosition({0.f, static_cast<float>(i) * 30.f - 750.f});
  }
  for (auto _ : state) {
    stage.DrawNow();
    benchmark::DoNotOptimize(stage.lastFrame().size());
  }
  state.counters["commands"] = static_cast<double>(stage.lastFrame().size());
  state.counters["us_per_frame"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_HeadlessFrame400Sprites50Texts)->Unit(benchmark::kMicrosecond);

// The start panel in the window, once its tables are loaded and nothing moves: frames as the app
// runs them, unpaced, with the app's renderer (sdl_software:0) and SDL's software renderer
// (sdl_software:1). Needs a display (`xvfb-run -a`). The figure is the CPU time of the whole
// process per frame.
void BM_WindowStartPanelFrames(benchmark::State& state) {
  constexpr int kSettleFrames = 360;  // the hub loads its tables 4 s after the start
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  engine::Resources::Shared().SetRoot(engine::Resources::DefaultRoot("", ec ? nullptr : exe.c_str()));
  engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory());
  engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
  {
    engine::World world;
    engine::Stage::Options options;
    options.mode = engine::Stage::Mode::Window;
    options.softwareRenderer = state.range(0) != 0;
    engine::Stage stage(world, options);
    if (!stage.ok()) {
      state.SkipWithError("no window (run under xvfb-run -a)");
    } else {
      bubble::GameScenes::Register(world);
      world.LoadSceneNow(std::string(bubble::GameScenes::kStartScene));
      for (int i = 0; i < kSettleFrames; ++i) stage.RunFrame(false);
      for (auto _ : state) stage.RunFrame(false);
      state.counters["commands"] = static_cast<double>(stage.lastFrame().size());
    }
  }
  engine::Log::SetSink({});
}
BENCHMARK(BM_WindowStartPanelFrames)
    ->ArgName("sdl_software")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1000)
    ->MeasureProcessCPUTime();

}  // namespace
