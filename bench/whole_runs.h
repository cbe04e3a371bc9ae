// Whole in-process runs for the benchmarks: an input text written once into a
// scratch folder, then analysed in every iteration with its three output files.
#pragma once

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "run/run.h"

namespace quarn::bench {

inline std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void benchmarkWholeRun(benchmark::State& state, const std::string& name,
                              const std::string& inputText) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("quarn-bench-" + name);
  std::filesystem::create_directories(folder);
  const std::filesystem::path input = folder / "run.qin";
  std::ofstream(input, std::ios::binary) << inputText;
  const RunFiles files{input.string(), (folder / "run.rpt").string(), (folder / "run.plt").string(),
                       (folder / "run.msg").string()};
  auto ctx = engine::makeRunContext();
  for (auto _ : state) {
    const int code = run::runWithFiles(*ctx, files);
    if (code != 0) state.SkipWithError("the run did not end normally");
    benchmark::DoNotOptimize(code);
  }
  std::filesystem::remove_all(folder);
}

}  // namespace quarn::bench
