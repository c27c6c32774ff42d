/*
 * Times one bounded draw from a generator with a fixed seed.
 */
#include <benchmark/benchmark.h>

#include "engine/Random.h"

static void BM_RandomRange(benchmark::State& state) {
  engine::Random r(1);
  for (auto _ : state) benchmark::DoNotOptimize(r.Range(0, 100));
}
BENCHMARK(BM_RandomRange);
