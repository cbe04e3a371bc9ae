// The run context: the analysis model and the channels of one run. Every
// routine receives it (or the piece it works on) by reference; nothing of a
// run lives in global state, so two runs on two threads do not interfere.
#pragma once

#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/channel.h"
#include "engine/model.h"
#include "engine/run_observer.h"

namespace quarn::engine {

struct RunContext {
  AnalysisModel model;
  InputFile input;   // channel 5
  Channel report;    // channel 6
  Channel plot;      // channel 7
  Channel messages;  // channel 8
  Channel console;   // channel 0, the process's error output
  // Date and time printed in the report; the machine's local time when unset.
  std::optional<std::tm> fixedTime;
  // Receives the message blocks and p-y curves of the run as values (the
  // programming interface); none for a plain run. Not owned.
  RunObserver* observer = nullptr;
  // What the layer sweep of the soil subsystem remembers at the nodes from
  // one iteration to the next. The engine only holds it: the soil subsystem
  // creates it on first use and alone knows its type.
  std::shared_ptr<void> sweepMemory;
  // Helper threads the run may use for independent work (the moment-curvature
  // tables): kAutomaticHelpers takes what the process's budget has room for
  // (engine/helper_threads.h), 0 keeps the whole run on the caller's thread,
  // a positive count starts that many whenever there is work for them (the
  // tests of parallel runs).
  static constexpr int kAutomaticHelpers = -1;
  int helperThreads = kAutomaticHelpers;
  // Receives the keyword of every section the reader reads, in file order
  // (the conversion of a text input to JSON keeps their order); none for a
  // run. Not owned.
  std::vector<std::string>* keywordLog = nullptr;
};

// The model is large (fixed-capacity tables), so contexts live on the heap.
inline std::unique_ptr<RunContext> makeRunContext() {
  return std::make_unique<RunContext>();
}

}  // namespace quarn::engine
