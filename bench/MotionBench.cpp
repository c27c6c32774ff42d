/*
 * Times two per-frame costs of moving things: circle casts through a packed board, and the world
 * step that advances many running tweens. Each benchmark builds its own world before the timed
 * loop, so setup stays out of the figure.
 */
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/CircleCollider2D.h"
#include "engine/EdgeCollider2D.h"
#include "engine/Physics2D.h"
#include "engine/Random.h"
#include "engine/Tween.h"
#include "engine/World.h"

namespace {

constexpr int kBoardBubbles = 200;
constexpr int kCastsPerRun = 1000;
constexpr int kRunningTweens = 500;
constexpr float kBubbleRadius = 0.5f;

// A board of 200 bubbles in a hexagonal grid, framed by walls, and 1,000 aimed casts.
void BM_CircleCasts1000On200Bubbles(benchmark::State& state) {
  engine::World world;
  for (int i = 0; i < kBoardBubbles; ++i) {
    int row = i / 10, col = i % 10;
    auto* o = world.CreateObject("bubble");
    // Odd rows shift by half a bubble and rows lie 0.866 (half the root of 3) apart, so
    // neighbouring centres are 1 apart and bubbles of radius 0.5 just touch. Bubble 13 is row 1,
    // column 3: x = -4.5 + 3 + 0.5 = -1, y = 2.866.
    o->SetPosition({-4.5f + col + (row % 2) * 0.5f, 2.f + row * 0.866f});
    o->AddComponent<engine::CircleCollider2D>(kBubbleRadius);
  }
  auto* walls = world.CreateObject("walls");
  walls->AddComponent<engine::EdgeCollider2D>(std::vector<engine::Vec2>{{-5.5f, -10}, {-5.5f, 30}, {5.5f, 30}, {5.5f, -10}});
  auto& physics = engine::Physics2D::Of(world);
  // The fixed seed repeats the same aims in each run, and computing them here keeps the
  // trigonometry untimed.
  engine::Random random(7);
  std::vector<engine::Vec2> aims;
  for (int i = 0; i < kCastsPerRun; ++i) {
    float a = random.Range(20.f, 160.f) * engine::kDegToRad;
    aims.push_back({std::cos(a), std::sin(a)});
  }
  for (auto _ : state)
    for (const auto& aim : aims) benchmark::DoNotOptimize(physics.CircleCast({0, -8}, kBubbleRadius, aim));
  state.counters["casts"] = kCastsPerRun;  // the time shown is for all of them
}
BENCHMARK(BM_CircleCasts1000On200Bubbles)->Unit(benchmark::kMicrosecond);

// One frame's tween pass with 500 moves running (looping so they never run out).
void BM_Frame500RunningTweens(benchmark::State& state) {
  engine::World world;
  for (int i = 0; i < kRunningTweens; ++i) {
    auto* o = world.CreateObject("mover");
    engine::Tween::MoveBy(o, {1, 1}, 1.0 + i % 7 * 0.1).SetEase(engine::Ease::OutQuad).SetLoops(-1, engine::LoopType::PingPong);
  }
  // One untimed step first, so that work done only on the first frame is not measured.
  world.Step(1.0 / 60.0);
  for (auto _ : state) world.Step(1.0 / 60.0);
  state.counters["running"] = static_cast<double>(world.Service<engine::TweenRunner>().runningCount());
}
BENCHMARK(BM_Frame500RunningTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
