// Whole calls as callers make them: LGO as a front end calls it (NAMES.DAT
// and the input in the working directory, the three files written), and
// quarn::analyse with the input in memory and the texts kept in memory. Each
// iteration is one complete call, the run context's reset included. The
// largest legal input (bench/inputs/largest-legal.qin, 2000 moment-curvature
// tables and 100 load cases at 500 increments) runs with its tables on the
// helper threads the process's budget allows, and with ComputeEIOnly YES for
// the tables alone; wall time, since the helpers work off the calling thread.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

// The engine's headers before the public interface's, whose names they
// would otherwise meet in namespace quarn.
#include "whole_runs.h"
// Then the public interface.
#include "quarn/lgo.h"
#include "quarn/quarn.hpp"

namespace {

namespace fs = std::filesystem;

std::string inputText(const std::string& name) {
  return quarn::bench::fileText(name.find('/') == std::string::npos
                                    ? QUARN_SOURCE_DIR "/bench/inputs/" + name + ".qin"
                                    : QUARN_SOURCE_DIR "/" + name);
}

std::string eiOnly(std::string text) {
  const std::string from = "ComputeEIOnly NO";
  text.replace(text.find(from), from.size(), "ComputeEIOnly YES");
  return text;
}

void benchmarkLgo(benchmark::State& state, const std::string& text) {
  const fs::path folder = fs::temp_directory_path() / ("quarn-bench-lgo-" + std::to_string(getpid()));
  fs::create_directories(folder);
  std::ofstream(folder / "run.qin", std::ios::binary) << text;
  std::ofstream(folder / "NAMES.DAT") << "run.qin\nrun.rpt\nrun.plt\nrun.msg\n";
  const fs::path before = fs::current_path();
  fs::current_path(folder);
  for (auto _ : state) {
    const int32_t code = LGO(6031);
    if (code > 0) state.SkipWithError("the call did not end normally");
    benchmark::DoNotOptimize(code);
  }
  fs::current_path(before);
  fs::remove_all(folder);
}

void benchmarkAnalyse(benchmark::State& state, const std::string& text) {
  quarn::api::Options options;
  options.keepTexts = true;
  for (auto _ : state) {
    const quarn::api::Result result = quarn::api::analyse(text, options);
    if (!result.ok()) state.SkipWithError("the analysis did not end normally");
    benchmark::DoNotOptimize(result.returnCode);
  }
}

void BM_LgoCall(benchmark::State& state, const std::string& name) {
  benchmarkLgo(state, inputText(name));
}
void BM_AnalyseInMemory(benchmark::State& state, const std::string& name) {
  benchmarkAnalyse(state, inputText(name));
}
void BM_LgoCallTablesOnly(benchmark::State& state, const std::string& name) {
  benchmarkLgo(state, eiOnly(inputText(name)));
}

#define QUARN_WHOLE_CALLS(name, input)                                                   \
  BENCHMARK_CAPTURE(BM_LgoCall, name, input)->Unit(benchmark::kMillisecond)->UseRealTime(); \
  BENCHMARK_CAPTURE(BM_AnalyseInMemory, name, input)                                     \
      ->Unit(benchmark::kMillisecond)                                                    \
      ->UseRealTime()

QUARN_WHOLE_CALLS(example, "examples/soft-clay-pipe-pile.qin");
QUARN_WHOLE_CALLS(pipe_soft_clay_40, "pipe-soft-clay-40");
QUARN_WHOLE_CALLS(pipe_api_sand_500, "pipe-api-sand-500");
QUARN_WHOLE_CALLS(pipe_soft_clay_500, "pipe-soft-clay-500");
QUARN_WHOLE_CALLS(drilled_shaft_500, "drilled-shaft-500");
BENCHMARK_CAPTURE(BM_LgoCall, largest_legal, "largest-legal")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_LgoCallTablesOnly, largest_legal, "largest-legal")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

}  // namespace
