// Whole runs of the bundled example with the pile-head stiffness matrix (its
// two cases and the twenty stiffness runs) and with the pile-length study of
// both cases (up to twenty shorter piles each).
#include <benchmark/benchmark.h>

#include <string>

#include "whole_runs.h"

namespace {

// The example with `from` replaced by `to` wherever it occurs.
std::string exampleWith(const std::string& from, const std::string& to) {
  std::string text = quarn::bench::fileText(QUARN_SOURCE_DIR "/examples/soft-clay-pipe-pile.qin");
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

void runInput(benchmark::State& state, const std::string& name, const std::string& text) {
  quarn::bench::benchmarkWholeRun(state, name, text);
}

void BM_WholeRunWithTheStiffnessMatrix(benchmark::State& state) {
  runInput(state, "stiffness-matrix", exampleWith("ComputeKmatrix NO", "ComputeKmatrix YES"));
}
BENCHMARK(BM_WholeRunWithTheStiffnessMatrix)->Unit(benchmark::kMillisecond);

void BM_WholeRunWithTheLengthStudy(benchmark::State& state) {
  // The last item of a load case line, 1, asks for no study; 0 asks for it.
  runInput(state, "length-study", exampleWith(" 50000.0 1\n", " 50000.0 0\n"));
}
BENCHMARK(BM_WholeRunWithTheLengthStudy)->Unit(benchmark::kMillisecond);

}  // namespace
