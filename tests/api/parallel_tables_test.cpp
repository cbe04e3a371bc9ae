// Moment-curvature tables on helper threads: a run whose tables several
// threads compute writes, byte for byte, what the same run writes on one
// thread, also while other such runs go on at once (the ThreadSanitizer
// build runs these tests); and the helpers never take more threads than the
// process's budget has.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/helper_threads.h"
#include "engine/run_context.h"
#include "run/run.h"

namespace {

using quarn::engine::RunContext;

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The cased drilled shaft of the examples under five distinct thrusts (five
// tables in each of its two sections), on a coarse grid; with `eiOnly` the
// tables alone.
std::string shaftInput(bool eiOnly) {
  std::string text =
      readFile(std::string(QUARN_SOURCE_DIR) + "/examples/cased-drilled-shaft-clay-over-sand.qin");
  const auto replace = [&text](const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
  };
  replace("Increments 100", "Increments 40");
  if (eiOnly) replace("ComputeEIOnly NO", "ComputeEIOnly YES");
  replace(
      "LOADING\n3\n1 1 50000.0 500000.0 200000.0 1\n2 2 50000.0 0.0 200000.0 1\n"
      "3 3 50000.0 1.0E9 200000.0 1\n",
      "LOADING\n5\n1 1 50000.0 500000.0 100000.0 1\n2 2 50000.0 0.0 200000.0 1\n"
      "3 3 50000.0 1.0E9 300000.0 1\n4 1 40000.0 0.0 -50000.0 1\n"
      "5 1 30000.0 0.0 450000.0 1\n");
  return text;
}

struct Texts {
  int code = 0;
  std::string report, plot, messages;
  bool operator==(const Texts&) const = default;
};

Texts runWith(const std::string& input, int helperThreads) {
  auto ctx = quarn::engine::makeRunContext();
  ctx->helperThreads = helperThreads;
  ctx->fixedTime = std::tm{};
  ctx->console.captureInMemory();
  const quarn::RunFiles files{"in.qin", "in.rpt", "in.plt", "in.msg"};
  Texts t;
  t.code = quarn::run::runInMemory(*ctx, input, files);
  t.report = ctx->report.text();
  t.plot = ctx->plot.text();
  t.messages = ctx->messages.text();
  return t;
}

TEST(ParallelTables, HelperThreadsWriteWhatOneThreadWrites) {
  for (const bool eiOnly : {false, true}) {
    const std::string input = shaftInput(eiOnly);
    const Texts serial = runWith(input, 0);
    EXPECT_LE(serial.code, 0) << serial.messages;
    // Ten tables: the first run computes them on the run's thread alone.
    EXPECT_NE(serial.report.find("Axial Thrust Force =    450.000"), std::string::npos);
    for (const int helpers : {1, 3, 8}) {
      const Texts parallel = runWith(input, helpers);
      EXPECT_TRUE(parallel == serial) << (eiOnly ? "tables only, " : "") << helpers << " helpers";
    }
  }
}

// Parallel runs at once: each with its helpers, on threads of their own.
TEST(ParallelTables, ParallelRunsAtOnceEqualTheRunAlone) {
  const std::string input = shaftInput(false);
  const Texts alone = runWith(input, 0);
  constexpr int kRuns = 3;
  std::vector<Texts> seen(kRuns);
  std::vector<std::thread> threads;
  for (int r = 0; r < kRuns; ++r) {
    threads.emplace_back([&, r] { seen[static_cast<std::size_t>(r)] = runWith(input, 2); });
  }
  for (std::thread& thread : threads) thread.join();
  for (int r = 0; r < kRuns; ++r) EXPECT_TRUE(seen[static_cast<std::size_t>(r)] == alone) << r;
}

// The budget: one thread per core, held by every run in progress and by
// the helpers. Runs on every core leave no helper; a lone run gets the rest.
TEST(ParallelTables, HelpersTakeOnlyWhatTheBudgetHasRoomFor) {
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  auto ctx = quarn::engine::makeRunContext();
  {
    const quarn::engine::RunThread run;
    const quarn::engine::Helpers one(*ctx, 1);
    EXPECT_EQ(one.count(), 0);  // one table starts no thread
    const quarn::engine::Helpers helpers(*ctx, 100);
    EXPECT_EQ(helpers.count(), cores - 1);
    const quarn::engine::Helpers more(*ctx, 100);
    EXPECT_EQ(more.count(), 0);  // the first helpers hold the rest of the budget
  }
  {
    std::vector<std::unique_ptr<quarn::engine::RunThread>> runs;
    for (int c = 0; c < cores; ++c) runs.push_back(std::make_unique<quarn::engine::RunThread>());
    const quarn::engine::Helpers none(*ctx, 100);
    EXPECT_EQ(none.count(), 0);
  }
  ctx->helperThreads = 0;
  const quarn::engine::RunThread run;
  EXPECT_EQ(quarn::engine::Helpers(*ctx, 100).count(), 0);  // a run kept on its thread
}

}  // namespace
