// Whole in-process runs at 500 increments with every node printed: reading,
// node placement, the load cases to convergence and the three output files.
// The inputs are in bench/inputs/ (see its README.md).
#include <benchmark/benchmark.h>

#include <string>

#include "whole_runs.h"

namespace {

void runBenchInput(benchmark::State& state, const std::string& name) {
  quarn::bench::benchmarkWholeRun(
      state, name, quarn::bench::fileText(QUARN_SOURCE_DIR "/bench/inputs/" + name + ".qin"));
}

void BM_WholeRun500PipeInApiSand(benchmark::State& state) {
  runBenchInput(state, "pipe-api-sand-500");
}
BENCHMARK(BM_WholeRun500PipeInApiSand)->Unit(benchmark::kMillisecond);

void BM_WholeRun500PipeInSoftClay(benchmark::State& state) {
  runBenchInput(state, "pipe-soft-clay-500");
}
BENCHMARK(BM_WholeRun500PipeInSoftClay)->Unit(benchmark::kMillisecond);

void BM_WholeRun500DrilledShaft(benchmark::State& state) {
  runBenchInput(state, "drilled-shaft-500");
}
BENCHMARK(BM_WholeRun500DrilledShaft)->Unit(benchmark::kMillisecond);

}  // namespace
