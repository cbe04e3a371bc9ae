// A whole run of the bundled example: read, place nodes, iterate both load
// cases to convergence and write the three output files.
#include <benchmark/benchmark.h>

#include "whole_runs.h"

namespace {

void BM_WholeRunOfTheExample(benchmark::State& state) {
  quarn::bench::benchmarkWholeRun(
      state, "whole-run",
      quarn::bench::fileText(QUARN_SOURCE_DIR "/examples/soft-clay-pipe-pile.qin"));
}
BENCHMARK(BM_WholeRunOfTheExample)->Unit(benchmark::kMillisecond);

}  // namespace
