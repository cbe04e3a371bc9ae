#include "engine/helper_threads.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace quarn::engine {

namespace {

// The threads the analyses of the process are using: one for every run in
// progress and one for every helper those runs hold. This is the one count
// that all runs share, and it is no state of any run: no value of a result
// depends on it (a table a helper computes is bit for bit the one the run's
// own thread would compute, and the run writes its results in its own
// order); it only decides how many threads share a run's work.
std::atomic<int> busyThreads{0};

int capacity() {
  const unsigned cores = std::thread::hardware_concurrency();
  return cores == 0 ? 1 : static_cast<int>(cores);
}

// Up to `wanted` helpers that the budget has room for.
int takeFromBudget(int wanted) {
  int busy = busyThreads.load(std::memory_order_relaxed);
  for (;;) {
    const int take = std::min(wanted, capacity() - busy);
    if (take <= 0) return 0;
    if (busyThreads.compare_exchange_weak(busy, busy + take, std::memory_order_relaxed)) {
      return take;
    }
  }
}

}  // namespace

RunThread::RunThread() noexcept {
  busyThreads.fetch_add(1, std::memory_order_relaxed);
}

RunThread::~RunThread() {
  busyThreads.fetch_sub(1, std::memory_order_relaxed);
}

Helpers::Helpers(const RunContext& ctx, int tasks) noexcept {
  const int most = tasks - 1;
  if (most <= 0 || ctx.helperThreads == 0) return;
  if (ctx.helperThreads > 0) {
    // A fixed number (the tests of parallel runs): counted, not limited.
    count_ = std::min(ctx.helperThreads, most);
    busyThreads.fetch_add(count_, std::memory_order_relaxed);
  } else {
    count_ = takeFromBudget(most);
  }
  fromBudget_ = count_ > 0;
}

Helpers::~Helpers() {
  if (fromBudget_) busyThreads.fetch_sub(count_, std::memory_order_relaxed);
}

std::vector<std::exception_ptr> Helpers::run(int tasks, const std::function<void(int, int)>& task) {
  std::vector<std::exception_ptr> failures(static_cast<std::size_t>(std::max(tasks, 0)));
  std::atomic<int> next{0};
  const auto work = [&](int worker) {
    for (int i = next.fetch_add(1); i < tasks; i = next.fetch_add(1)) {
      try {
        task(i, worker);
      } catch (...) {
        failures[static_cast<std::size_t>(i)] = std::current_exception();
      }
    }
  };
  std::vector<std::thread> threads;
  try {
    threads.reserve(static_cast<std::size_t>(count_));
    for (int w = 1; w <= count_; ++w) threads.emplace_back(work, w);
  } catch (...) {
    // No thread could be started (resources of the system): the ones that
    // were, and the calling thread, do the work.
  }
  work(0);
  for (std::thread& thread : threads) thread.join();
  return failures;
}

}  // namespace quarn::engine
