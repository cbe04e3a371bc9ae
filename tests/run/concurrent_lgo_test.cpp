// Two threads calling LGO at once: the call that starts while the other runs
// is refused with 250 at once and touches nothing; neither crashes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/scratch_dir.h"
#include "lgo_library.h"

namespace {

using quarn::testing::LgoLibrary;
using quarn::testing::ScratchDir;
using quarn::testing::WorkingDirectory;

// The first call is held inside the library deterministically: its plot
// file is a pipe of one page that nobody reads yet, and the cased-shaft
// example writes some 90 KB of plot records, so once the first records
// arrive the call cannot return before the test drains the pipe.
TEST(ConcurrentLgo, ACallDuringAnotherIsRefusedAndTouchesNothing) {
  LgoLibrary lgo;
  ASSERT_TRUE(lgo.loaded());
  ScratchDir first;
  ScratchDir second;
  const std::string input = quarn::testing::example("cased-drilled-shaft-clay-over-sand.qin");
  for (const ScratchDir* dir : {&first, &second}) {
    dir->write("NAMES.DAT", "in.qin\nout.rpt\nout.plt\nout.msg\n");
    dir->write("in.qin", input);
  }
  ASSERT_EQ(mkfifo((first / "out.plt").c_str(), 0600), 0);
  const int pipe = open((first / "out.plt").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(pipe, 0);
  ASSERT_GE(fcntl(pipe, F_SETPIPE_SZ, 4096), 0);

  std::string plot;
  int firstCode = -1;
  {
    WorkingDirectory cwd(first.path());
    std::thread running([&] { firstCode = lgo(6031); });
    // Wait for the first records (a bound against a hang, not a timing check).
    pollfd ready{pipe, POLLIN, 0};
    const int polled = poll(&ready, 1, 120000);
    std::filesystem::current_path(second.path());
    const int refused = polled == 1 ? lgo(6031) : -1;
    // Drain the pipe so that the first call can finish.
    // A minute without a record ends the wait (a bound against a hang).
    char buffer[4096];
    for (int idle = 0; idle < 60;) {
      const ssize_t n = read(pipe, buffer, sizeof buffer);
      if (n > 0) {
        plot.append(buffer, static_cast<std::size_t>(n));
        idle = 0;
      } else if (n == 0) {
        break;  // the first call closed its plot file
      } else {
        pollfd more{pipe, POLLIN, 0};
        if (poll(&more, 1, 1000) == 0) ++idle;
      }
    }
    running.join();
    close(pipe);
    ASSERT_EQ(polled, 1);
    EXPECT_EQ(refused, 250);
  }
  // The refused call wrote nothing in its working directory.
  EXPECT_EQ(second.fileCount(), 2);
  EXPECT_EQ(second.read("in.qin"), input);
  // The first call ran to its end, with the records of a run alone.
  EXPECT_EQ(firstCode, 0);
  ScratchDir alone;
  alone.write("NAMES.DAT", "in.qin\nout.rpt\nout.plt\nout.msg\n");
  alone.write("in.qin", input);
  {
    WorkingDirectory cwd(alone.path());
    ASSERT_EQ(lgo(6031), 0);
  }
  EXPECT_GT(plot.size(), 16384u);
  EXPECT_TRUE(plot == alone.read("out.plt"));
}

// Four threads calling at once, many times: every call either runs alone to
// its normal end or is refused; no crash, no other value. (Under the
// sanitizer build this also shows that the refused calls share nothing.)
TEST(ConcurrentLgo, ManyThreadsEitherRunOrAreRefused) {
  LgoLibrary lgo;
  ASSERT_TRUE(lgo.loaded());
  ScratchDir dir;
  dir.write("NAMES.DAT", "in.qin\nout.rpt\nout.plt\nout.msg\n");
  dir.write("in.qin", quarn::testing::kMinimalInput);
  WorkingDirectory cwd(dir.path());
  std::atomic<int> normal{0};
  std::atomic<int> refused{0};
  std::atomic<int> other{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      for (int call = 0; call < 25; ++call) {
        const int code = lgo(6031);
        (code == 0 ? normal : code == 250 ? refused : other).fetch_add(1);
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(other.load(), 0);
  EXPECT_EQ(normal.load() + refused.load(), 100);
  EXPECT_GE(normal.load(), 1);
  // The files are those of the last call that ran, whole.
  EXPECT_NE(dir.read("out.msg").find("The analysis ended normally. "), std::string::npos);
}

}  // namespace
