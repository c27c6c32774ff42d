#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "board/BoardComponents.h"
#include "board/BoardPreview.h"
#include "board/Bubble.h"
#include "board/BubbleMovement.h"
#include "board/Factory.h"
#include "board/GameView.h"
#include "engine/Camera.h"
#include "engine/CircleCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Physics2D.h"
#include "engine/SettingsStore.h"
#include "engine/Stage.h"
#include "engine/TemplateLoader.h"
#include "engine/World.h"

namespace {

using bubble::Bubble;
using bubble::BubbleModel;
using bubble::GameView;
using bubble::MatchRings;
using Color = BubbleModel::Color;

constexpr int kRows = 30;
constexpr float kBoardTop = 23.f;  // world y of row 0's top: the lowest row sits just above the launcher
constexpr engine::Vec2 kLauncher{0.f, -7.f};

// The shipped board and bubble templates, found beside the benchmark's executable.
struct Board {
  Board() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    engine::Resources::Shared().SetRoot(engine::Resources::DefaultRoot("", ec ? nullptr : exe.c_str()));
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    // The game opens its settings at start-up, not on a landing; and not the user's file here.
    static const bool settingsOpen = [] {
      engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory());
      return true;
    }();
    (void)settingsOpen;
    bubble::BoardComponents::Register();
    world.CreateObject("Main Camera")->AddComponent<engine::Camera>();
    engine::TemplateLoader::Instantiate(world, bubble::BoardPreview::kServicesTemplate);
    view = engine::TemplateLoader::Instantiate(world, bubble::BoardPreview::kBoardTemplate)->GetComponent<GameView>();
    view->boardObject()->SetPosition({-5.3935f, kBoardTop});
  }
  ~Board() { engine::Log::SetSink({}); }

  Bubble* Place(int row, int col, Color color) {
    BubbleModel m;
    m.colors = {color};
    return view->CreateBubbleAtCell(row, col, m);
  }

  engine::World world;
  GameView* view = nullptr;
};

// The aim line of one shot under a full 11 x 30 board: off the right wall into the grid.
void BM_PredictPathOneAimFullBoard(benchmark::State& state) {
  Board b;
  for (int row = 0; row < kRows; ++row)
    for (int col = 0; col < b.view->colCount(); ++col) b.Place(row, col, static_cast<Color>(1 + (row + col) % 5));
  engine::GameObject* o = bubble::Factory::Instance()->CreateBubble();
  o->SetPosition(kLauncher);
  auto* shot = o->GetComponent<Bubble>();
  shot->collider()->SetEnabled(false);
  auto* movement = o->GetComponent<bubble::BubbleMovement>();
  if (!movement) {
    state.SkipWithError("the bubble template carries no BubbleMovement (build the assets target)");
    return;
  }
  std::size_t points = 0;
  for (auto _ : state) {
    auto path = movement->PredictPath({1.f, 0.8f});
    points = path.size();
    benchmark::DoNotOptimize(path);
  }
  state.counters["points"] = static_cast<double>(points);
}
BENCHMARK(BM_PredictPathOneAimFullBoard)->Unit(benchmark::kMicrosecond);

// The searches of one landing on a full 11 x 30 board, without acting on what they find: the
// colour match of a red shot that climbs a red spine to two red rows under the top row, the
// matched bubbles leaving their cells, and the drop search that finds the 270 bubbles below them
// (and the shot) hanging from nothing. The landing's whole resolution is the next benchmark.
void BM_MatchAndDropFullBoard(benchmark::State& state) {
  Board b;
  for (int col = 0; col < b.view->colCount(); ++col) b.Place(0, col, Color::Blue);
  for (int row = 1; row <= 2; ++row)
    for (int col = 0; col < b.view->colCount(); ++col) b.Place(row, col, Color::Red);
  for (int row = 3; row < kRows; ++row)
    for (int col = 0; col < b.view->colCount(); ++col) b.Place(row, col, col == 5 ? Color::Red : Color::Green);
  Bubble* shot = b.Place(kRows, 5, Color::Red);
  if (!shot) {
    state.SkipWithError("no bubble factory (build the assets target)");
    return;
  }

  // Popped bubbles are being destroyed when the drop runs; here they wait outside the container
  // instead, so that the stray sweep passes them over as it would.
  engine::GameObject* popped = b.world.CreateObject("Popped");
  engine::GameObject* container = b.view->bubblesContainer();

  std::size_t matched = 0, dropped = 0;
  for (auto _ : state) {
    const auto rings = b.view->FindNewColorMatchedBubbles(shot, kRows, 5).value_or(MatchRings{});
    std::vector<std::pair<bubble::Vector2Int, Bubble*>> removed;
    for (const auto& ring : rings)
      for (const auto& h : ring) {
        removed.emplace_back(b.view->LocateBubble(h->gameObject()), h.get());
        b.view->RemoveBubbleFromCell(h.get());
      }
    state.PauseTiming();
    for (const auto& entry : removed) entry.second->gameObject()->SetParent(popped);
    state.ResumeTiming();
    const auto drops = b.view->FindDropBubbles();
    matched = removed.size();
    dropped = drops.size();
    benchmark::DoNotOptimize(drops);

    state.PauseTiming();
    for (const auto& [cell, bubble] : removed) {
      bubble->gameObject()->SetParent(container);
      b.view->SetBubbleAtCell(cell.y, cell.x, bubble, false, true);
    }
    state.ResumeTiming();
  }
  state.counters["matched"] = static_cast<double>(matched);
  state.counters["dropped"] = static_cast<double>(dropped);
}
BENCHMARK(BM_MatchAndDropFullBoard)->Unit(benchmark::kMicrosecond);

// The whole resolution of one landing on a full 11 x 30 board, as the board does it: the colour
// match of a red shot that climbs a red spine to two red rows under the top row, the pops of the
// 49 matched bubbles (each leaving its cell and being destroyed), then the drop: the search that
// finds the 270 bubbles below them (and the shot) hanging from nothing, their removal from their
// cells, and the start of their fall. Each round lays out a fresh board first and runs one frame
// of it with headless drawing, untimed. Besides the mean, the counter median_us gives the median
// round: on a machine shared with other work a few rounds that lose the processor move the mean
// far more than the median.
void BM_LandingResolutionFullBoard(benchmark::State& state) {
  std::size_t matched = 0, dropped = 0;
  std::vector<double> rounds;
  rounds.reserve(static_cast<std::size_t>(state.max_iterations));
  for (auto _ : state) {
    state.PauseTiming();
    auto b = std::make_unique<Board>();
    for (int col = 0; col < b->view->colCount(); ++col) b->Place(0, col, Color::Blue);
    for (int row = 1; row <= 2; ++row)
      for (int col = 0; col < b->view->colCount(); ++col) b->Place(row, col, Color::Red);
    for (int row = 3; row < kRows; ++row)
      for (int col = 0; col < b->view->colCount(); ++col) b->Place(row, col, col == 5 ? Color::Red : Color::Green);
    Bubble* shot = b->Place(kRows, 5, Color::Red);
    if (!shot) {
      state.SkipWithError("no bubble factory (build the assets target)");
      return;
    }
    // In play a landing comes in a frame after others that updated and drew the board.
    auto stage = std::make_unique<engine::Stage>(b->world);
    b->world.Step(1.0 / 60.0);
    state.ResumeTiming();

    const auto start = std::chrono::steady_clock::now();
    const auto rings = b->view->FindNewColorMatchedBubbles(shot, kRows, 5).value_or(MatchRings{});
    matched = 0;
    for (const auto& ring : rings)
      for (const auto& h : ring) {
        h->DestroySelf();
        ++matched;
      }
    b->view->BubbleDrop();
    const auto end = std::chrono::steady_clock::now();

    state.PauseTiming();
    rounds.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    dropped = 0;
    for (const auto& child : b->view->bubblesContainer()->children())
      if (engine::Physics2D::Of(b->world).FallOf(child.get())) ++dropped;
    stage.reset();
    b.reset();
    state.ResumeTiming();
  }
  state.counters["matched"] = static_cast<double>(matched);
  state.counters["dropped"] = static_cast<double>(dropped);
  if (!rounds.empty()) {
    auto middle = rounds.begin() + static_cast<std::ptrdiff_t>(rounds.size() / 2);
    std::nth_element(rounds.begin(), middle, rounds.end());
    state.counters["median_us"] = *middle;
  }
}
BENCHMARK(BM_LandingResolutionFullBoard)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace
