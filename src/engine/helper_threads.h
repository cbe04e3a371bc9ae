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

#include <atomic>
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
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

 private:
  int count_ = 0;
  bool counted_ = false;
};

// Tasks 0..count-1 run by helper threads in the order of their indexes,
// while the calling thread takes the results in that order, writing each as
// soon as its turn comes: the helpers go on with the next tasks meanwhile.
// task(index, worker): worker 0 is the calling thread, 1..helpers.count()
// the helpers; a task touches nothing that another task or the calling
// thread uses. Destroying the object (also when the run stops on an error)
// hands out no further task and waits for the helpers.
class OrderedTasks {
 public:
  OrderedTasks(const Helpers& helpers, int count, std::function<void(int, int)> task);
  ~OrderedTasks();
  OrderedTasks(const OrderedTasks&) = delete;
  OrderedTasks& operator=(const OrderedTasks&) = delete;

  // Returns once task i has run, with its exception if it threw one; the
  // calling thread runs tasks not yet taken while it waits.
  std::exception_ptr wait(int i);

 private:
  bool runNext(int worker);

  std::function<void(int, int)> task_;
  int count_;
  std::atomic<int> next_{0};
  std::atomic<bool> stop_{false};
  std::mutex mutex_;
  std::condition_variable done_;
  std::vector<char> finished_;  // by index, under mutex_
  std::vector<std::exception_ptr> failures_;
  std::vector<std::thread> threads_;
};

}  // namespace quarn::engine
