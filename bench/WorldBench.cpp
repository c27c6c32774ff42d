/*
 * Times the bare world step under many small updates and waiting routines. One iteration already
 * covers 10,000 frames, so a single iteration is asked for and the per-frame cost comes from a
 * counter.
 */
#include <benchmark/benchmark.h>

#include "engine/World.h"

namespace {

struct Spinner : engine::Component {
  float angle = 0;
  void Update() override { angle += 1.f; }
};

// Never finishes; at 1/60 s a step it wakes about every 15 frames.
engine::Routine Waiting() {
  for (;;) co_await engine::WaitForSeconds(0.25);
}

// 10,000 frames of a scene of 1,000 objects, each with an updating component and a routine.
void BM_WorldStep1000Objects(benchmark::State& state) {
  engine::World world;
  for (int i = 0; i < 1000; ++i) {
    auto* s = world.CreateObject("o")->AddComponent<Spinner>();
    s->StartRoutine(Waiting());
  }
  for (auto _ : state) {
    for (int f = 0; f < 10000; ++f) world.Step(1.0 / 60.0);
  }
  state.counters["us_per_frame"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * 10000, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WorldStep1000Objects)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
