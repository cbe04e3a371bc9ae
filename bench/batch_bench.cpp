// Throughput of quarn batch: analyses per second of the bundled examples on
// one and two threads, every run writing its report, plot and message files
// as the command does. Wall-clock time, since the work is on the pool's
// threads.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "batch.h"

namespace {

// Eight copies of each bundled example, each in a folder of its own so that
// no two runs share an output file.
std::vector<std::string> batchInputs(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  std::vector<std::string> inputs;
  for (const auto& entry : fs::directory_iterator(fs::path(QUARN_SOURCE_DIR) / "examples")) {
    if (entry.path().extension() != ".qin") continue;
    for (int copy = 0; copy < 8; ++copy) {
      const fs::path folder = root / std::to_string(copy);
      fs::create_directories(folder);
      fs::copy_file(entry.path(), folder / entry.path().filename(),
                    fs::copy_options::overwrite_existing);
      inputs.push_back((folder / entry.path().filename()).string());
    }
  }
  return inputs;
}

void BM_BatchThroughput(benchmark::State& state) {
  const std::filesystem::path root = std::filesystem::temp_directory_path() / "quarn-batch-bench";
  const std::vector<std::string> inputs = batchInputs(root);
  quarn::cli::BatchOptions options;
  options.threads = static_cast<unsigned>(state.range(0));
  std::size_t failed = 0;
  for (auto _ : state) {
    for (const quarn::cli::BatchItem& item : quarn::cli::runBatch(inputs, options)) {
      failed += item.failed() ? 1 : 0;
    }
  }
  if (failed > 0) state.SkipWithError("an analysis of the batch failed");
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(inputs.size()));
  std::filesystem::remove_all(root);
}
BENCHMARK(BM_BatchThroughput)->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
