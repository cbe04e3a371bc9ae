// Run files that name the same file are refused before anything is opened:
// the input is never truncated and two outputs never share one file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/run_context.h"
#include "engine/scratch_dir.h"
#include "lgo_library.h"
#include "run/run.h"

namespace {

using namespace quarn;
namespace qt = quarn::testing;
using quarn::testing::ScratchDir;
using quarn::testing::WorkingDirectory;

// One refused set of run files, in the order input, report, plot, messages, with the words and
// path the console block must show for the clashing pair.
struct Case {
  const char* label;
  RunFiles files;
  // Of the two clashing files, the one listed earlier in the run files comes first.
  const char* first;  // the two files in words, as the block names them
  const char* second;
  // Shown as given, not normalized: "./in.qin" and "sub/../in.qin" appear verbatim.
  const char* shown;  // the path the block shows: that of the second file
};

// Each case must return 251, whose last two digits give the "Runtime Error No. 51" of the block.
TEST(SameRunFile, RefusedBeforeAnythingIsOpened) {
  // The pairs clash through ./, .., a symbolic link, a hard link and a link to a file that does
  // not exist yet. "out.rpt" and "./out.rpt" clash while neither exists, so the check cannot need
  // both files to exist.
  const Case cases[] = {
      {"report is the input",
       {"in.qin", "in.qin", "out.plt", "out.msg"},
       "input data file",
       "output report file",
       "in.qin"},
      {"report is the input through ./",
       {"in.qin", "./in.qin", "out.plt", "out.msg"},
       "input data file",
       "output report file",
       "./in.qin"},
      {"plot is the input through ..",
       {"in.qin", "out.rpt", "sub/../in.qin", "out.msg"},
       "input data file",
       "plot output file",
       "sub/../in.qin"},
      {"messages are the input through a symbolic link",
       {"in.qin", "out.rpt", "out.plt", "link.qin"},
       "input data file",
       "run-message file",
       "link.qin"},
      {"report is the input through a hard link",
       {"in.qin", "hard.qin", "out.plt", "out.msg"},
       "input data file",
       "output report file",
       "hard.qin"},
      {"report and messages, not yet created",
       {"in.qin", "out.rpt", "out.plt", "./out.rpt"},
       "output report file",
       "run-message file",
       "./out.rpt"},
      {"plot and messages, not yet created",
       {"in.qin", "out.rpt", "sub/../out.txt", "out.txt"},
       "plot output file",
       "run-message file",
       "out.txt"},
      {"report and plot, existing",
       {"in.qin", "old.txt", "sub/../old.txt", "out.msg"},
       "output report file",
       "plot output file",
       "sub/../old.txt"},
      {"messages through a link to the report, not yet created",
       {"in.qin", "out.rpt", "out.plt", "dangling.lnk"},
       "output report file",
       "run-message file",
       "dangling.lnk"},
  };
  // Every case gets a fresh scratch directory, so no case sees files left by another.
  for (const Case& c : cases) {
    ScratchDir dir;
    dir.write("in.qin", qt::kMinimalInput);
    dir.write("old.txt", "an earlier report\n");
    std::filesystem::create_directory(dir.path() / "sub");
    std::filesystem::create_symlink(dir / "in.qin", dir.path() / "link.qin");
    std::filesystem::create_hard_link(dir / "in.qin", dir.path() / "hard.qin");
    // A relative link target resolves against the link's directory, so dangling.lnk names the
    // report path out.rpt, which is never created.
    std::filesystem::create_symlink("out.rpt", dir.path() / "dangling.lnk");
    // The relative run-file paths resolve inside the scratch directory.
    WorkingDirectory cwd(dir.path());
    auto ctx = engine::makeRunContext();
    // The refusal block goes to the console, captured here so it can be compared as text.
    ctx->console.captureInMemory();
    EXPECT_EQ(run::runWithFiles(*ctx, c.files), 251) << c.label;
    EXPECT_EQ(ctx->console.text(), "\n\n**** Runtime Error No. 51 ****\n\nProblem:  The " +
                                       std::string(c.first) + " and the " + c.second +
                                       " are the same file:\n          " + c.shown +
                                       "\nSolution: Give each of the four run files its own "
                                       "path. No analysis was performed.\n\n")
        << c.label;
    // The input and the existing old.txt keep their contents, so neither was opened for writing.
    EXPECT_EQ(dir.read("in.qin"), qt::kMinimalInput) << c.label;
    EXPECT_EQ(dir.read("old.txt"), "an earlier report\n") << c.label;
    // in.qin, old.txt, sub, link.qin, hard.qin, dangling.lnk: nothing was created.
    EXPECT_EQ(dir.fileCount(), 6) << c.label;
  }
}

// Names that only look alike are not refused: a different directory, a shared prefix, and a ..
// path to a new name all run to 0, and every output is created.
TEST(SameRunFile, DistinctFilesWithSimilarNamesRun) {
  ScratchDir dir;
  dir.write("in.qin", qt::kMinimalInput);
  std::filesystem::create_directory(dir.path() / "sub");
  WorkingDirectory cwd(dir.path());
  auto ctx = engine::makeRunContext();
  ctx->console.captureInMemory();
  EXPECT_EQ(run::runWithFiles(*ctx, {"in.qin", "sub/in.qin", "in.qin.plt", "./sub/../in.msg"}), 0);
  EXPECT_EQ(dir.read("in.qin"), qt::kMinimalInput);
  EXPECT_TRUE(dir.exists("sub/in.qin") && dir.exists("in.qin.plt") && dir.exists("in.msg"));
}

// Through the library: NAMES.DAT naming the input as the report used to
// truncate the input and then report an empty input file.
TEST(SameRunFile, LgoNeverTruncatesTheInput) {
  quarn::testing::LgoLibrary lgo;
  ASSERT_TRUE(lgo.loaded());
  ScratchDir dir;
  dir.write("in.qin", qt::kMinimalInput);
  // NAMES.DAT lists the four run files one per line; here the report is the input through its
  // absolute path.
  dir.write("NAMES.DAT", "in.qin\n" + (dir / "in.qin") + "\nout.plt\nout.msg\n");
  WorkingDirectory cwd(dir.path());
  EXPECT_EQ(lgo(6031), 251);
  EXPECT_EQ(dir.read("in.qin"), qt::kMinimalInput);
  // Only in.qin and NAMES.DAT exist, so no output file was created.
  EXPECT_EQ(dir.fileCount(), 2);
  // The report and the messages are now the same file that does not exist yet; it is refused and
  // still not created.
  dir.write("NAMES.DAT", "in.qin\nout.rpt\nout.plt\nout.rpt\n");
  EXPECT_EQ(lgo(6031), 251);
  EXPECT_EQ(dir.fileCount(), 2);
}

}  // namespace
