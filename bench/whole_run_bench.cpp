// Whole in-process runs at 500 increments with every node printed: reading,
// node placement, the load cases to convergence and the three output files.
// The inputs are in bench/inputs/ (see its README.md).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "run/run.h"

namespace {

void runBenchInput(benchmark::State& state, const std::string& name) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("quarn-bench-" + name);
  std::filesystem::create_directories(folder);
  const std::filesystem::path input = folder / "run.qin";
  std::filesystem::copy_file(QUARN_SOURCE_DIR "/bench/inputs/" + name + ".qin", input,
                             std::filesystem::copy_options::overwrite_existing);
  const quarn::RunFiles files{input.string(), (folder / "run.rpt").string(),
                              (folder / "run.plt").string(), (folder / "run.msg").string()};
  auto ctx = quarn::engine::makeRunContext();
  for (auto _ : state) {
    const int code = quarn::run::runWithFiles(*ctx, files);
    if (code != 0) state.SkipWithError("the run did not end normally");
    benchmark::DoNotOptimize(code);
  }
  std::filesystem::remove_all(folder);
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
