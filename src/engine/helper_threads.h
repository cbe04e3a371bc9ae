// Helper threads of a run: independent pieces of work of one run (the
// moment-curvature tables of a section, ...) shared among the run's own
// thread and a few helper threads, the results kept by index so that the run
// writes them in its own order, byte for byte as if it had computed them one
// after the other.
//
// How many helpers a run gets comes from a budget of the whole process: one
// thread per core, of which every run in progress holds one (its own) and the
// helpers of the runs the rest. A run alone on a two-core machine gets one
// helper; runs started on every core (quarn batch, a caller's own threads)
// get none and stay on their threads, so the machine is never oversubscribed.
#pragma once

#include <exception>
#include <functional>
#include <vector>

#include "engine/run_context.h"

namespace quarn::engine {

// Holds a thread of the budget while a run is in progress on it.
class RunThread {
 public:
  RunThread() noexcept;
  ~RunThread();
  RunThread(const RunThread&) = delete;
  RunThread& operator=(const RunThread&) = delete;
};

// The helpers of a run for `tasks` independent tasks: none for fewer than two
// tasks; otherwise what the run's setting allows (RunContext::helperThreads),
// at most tasks - 1. Taken from the budget until the object is destroyed.
class Helpers {
 public:
  Helpers(const RunContext& ctx, int tasks) noexcept;
  ~Helpers();
  Helpers(const Helpers&) = delete;
  Helpers& operator=(const Helpers&) = delete;

  int count() const { return count_; }

  // Runs task(index, worker) for every index 0..tasks-1, each once, on the
  // calling thread (worker 0) and the helpers (workers 1..count()); returns
  // when all are done. An exception of a task is kept in the returned
  // vector at its index (empty where the task ended normally); the other
  // tasks still run.
  std::vector<std::exception_ptr> run(int tasks, const std::function<void(int, int)>& task);

 private:
  int count_ = 0;
  bool fromBudget_ = false;
};

}  // namespace quarn::engine
