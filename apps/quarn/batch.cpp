#include "batch.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

#include "error_text.h"
#include "quarn/quarn.hpp"

namespace quarn::cli {

namespace {

// The outputs of an input are named by its path without the extension; two
// inputs with the same stem would write the same files.
std::string outputStem(const std::string& input) {
  std::error_code error;
  std::filesystem::path path = std::filesystem::weakly_canonical(input, error);
  if (error) path = std::filesystem::path(input).lexically_normal();
  return path.replace_extension().string();
}

void analyseOne(BatchItem& item, const BatchOptions& options) {
  quarn::Options run;
  run.reportPath = besideInput(item.input, ".rpt");
  run.plotPath = besideInput(item.input, ".plt");
  run.messagePath = besideInput(item.input, ".msg");
  const quarn::Result result = quarn::analyseFile(item.input, run);
  item.returnCode = result.returnCode;
  if (!result.errors.empty()) item.problem = problemLine(result.errors.front().text);
  try {
    if (options.json) {
      std::ofstream out(besideInput(item.input, ".json"), std::ios::binary);
      out << quarn::toJson(result) << '\n';
      if (!out.flush()) item.note = "cannot write " + besideInput(item.input, ".json");
    }
    if (options.csv) {
      std::filesystem::path dir = item.input;
      dir.replace_extension();
      quarn::writeCsv(result, dir.string() + "-csv");
    }
  } catch (const std::exception& failure) {
    item.note = failure.what();
  }
}

}  // namespace

std::string besideInput(const std::string& input, const char* extension) {
  std::filesystem::path out = input;
  out.replace_extension(extension);
  return out.string();
}

std::vector<BatchItem> runBatch(const std::vector<std::string>& inputs,
                                const BatchOptions& options) {
  std::vector<BatchItem> items(inputs.size());
  std::map<std::string, std::size_t> stems;
  for (std::size_t i = 0; i < inputs.size(); ++i) {
    BatchItem& item = items[i];
    item.input = inputs[i];
    const auto [at, fresh] = stems.emplace(outputStem(item.input), i);
    if (!fresh) {
      item.skipped = true;
      item.note = "its output files would be those of " + inputs[at->second];
    } else if (std::filesystem::path(item.input).extension() == ".rpt" ||
               std::filesystem::path(item.input).extension() == ".plt" ||
               std::filesystem::path(item.input).extension() == ".msg") {
      item.skipped = true;
      item.note = "an output file would overwrite the input file";
    }
  }

  std::atomic<std::size_t> next{0};
  std::mutex progressLock;
  std::size_t done = 0;
  std::size_t failed = 0;
  const auto worker = [&] {
    for (std::size_t i = next++; i < items.size(); i = next++) {
      if (!items[i].skipped) analyseOne(items[i], options);
      const std::lock_guard<std::mutex> lock(progressLock);
      ++done;
      if (items[i].failed()) ++failed;
      if (options.progress) options.progress(done, items.size(), failed);
    }
  };
  const unsigned threads =
      std::max(1u, std::min<unsigned>(options.threads, static_cast<unsigned>(items.size())));
  std::vector<std::thread> pool;
  pool.reserve(threads);
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(worker);
  worker();
  for (std::thread& thread : pool) thread.join();
  return items;
}

}  // namespace quarn::cli
