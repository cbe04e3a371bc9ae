// Many analyses at once: every input analysed on a pool of threads, each run
// with its own context and its output files beside its input.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace quarn::cli {

struct BatchOptions {
  unsigned threads = 1;  // at least 1
  bool json = false;     // also INPUT.json beside each input
  bool csv = false;      // also the CSV tables in INPUT-csv/ beside each input
  // Called after each input, from the worker that finished it (calls are
  // serialised): inputs done so far, inputs in all, failures so far.
  std::function<void(std::size_t done, std::size_t total, std::size_t failed)> progress;
};

struct BatchItem {
  std::string input;
  int returnCode = 0;  // of the run; meaningless when skipped
  bool skipped = false;
  std::string note;     // why an input was skipped, or what could not be written
  std::string problem;  // the problem of the error that stopped the run, in one line
  bool failed() const { return skipped || returnCode > 0 || !note.empty(); }
};

// The report, plot and message paths of an input: beside it, with the
// extensions .rpt, .plt and .msg.
std::string besideInput(const std::string& input, const char* extension);

// Analyses every input; one that fails does not stop the others. An input
// whose output files would be those of an earlier input (the same file
// twice, or names that differ only in their extension), or that would be
// overwritten by its own output, is skipped. Results in the order given.
std::vector<BatchItem> runBatch(const std::vector<std::string>& inputs,
                                const BatchOptions& options);

}  // namespace quarn::cli
