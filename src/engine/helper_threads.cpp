#include "engine/helper_threads.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <utility>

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
#ifdef __EMSCRIPTEN__
  // The WebAssembly engine is built without threads: a run is its own
  // worker's only thread and never takes a helper.
  return 1;
#else
  const unsigned cores = std::thread::hardware_concurrency();
  return cores == 0 ? 1 : static_cast<int>(cores);
#endif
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
  counted_ = count_ > 0;
}

Helpers::~Helpers() {
  if (counted_) busyThreads.fetch_sub(count_, std::memory_order_relaxed);
}

OrderedTasks::OrderedTasks(const Helpers& helpers, int count, std::function<void(int, int)> task)
    : task_(std::move(task)),
      count_(std::max(count, 0)),
      finished_(static_cast<std::size_t>(count_), 0),
      failures_(static_cast<std::size_t>(count_)) {
  try {
    threads_.reserve(static_cast<std::size_t>(helpers.count()));
    for (int w = 1; w <= helpers.count(); ++w) {
      threads_.emplace_back([this, w] {
        while (runNext(w)) {
        }
      });
    }
  } catch (...) {
    // A thread that cannot be started (resources of the system): the ones
    // that were, and the calling thread, do the work.
  }
}

OrderedTasks::~OrderedTasks() {
  stop_.store(true);
  for (std::thread& thread : threads_) thread.join();
}

bool OrderedTasks::runNext(int worker) {
  const int i = next_.fetch_add(1);
  if (i >= count_ || stop_.load()) return false;
  const auto at = static_cast<std::size_t>(i);
  std::exception_ptr failure;
  try {
    task_(i, worker);
  } catch (...) {
    failure = std::current_exception();
  }
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    failures_[at] = failure;
    finished_[at] = 1;
  }
  done_.notify_all();
  return true;
}

std::exception_ptr OrderedTasks::wait(int i) {
  const auto at = static_cast<std::size_t>(i);
  for (;;) {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      if (finished_[at] != 0) return failures_[at];
    }
    if (!runNext(0)) break;
  }
  std::unique_lock<std::mutex> lock(mutex_);
  done_.wait(lock, [&] { return finished_[at] != 0; });
  return failures_[at];
}

}  // namespace quarn::engine
