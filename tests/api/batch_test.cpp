// quarn batch: many inputs on a pool of threads, each run on its own.
#include "batch.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/scratch_dir.h"
#include "quarn/quarn.hpp"

namespace {

using quarn::testing::ScratchDir;

const std::vector<std::string> kExamples = {
    "soft-clay-pipe-pile", "cased-drilled-shaft-clay-over-sand", "prestressed-square-pile-lrfd-si"};

std::string exampleText(const std::string& name) {
  std::ifstream in(std::string(QUARN_SOURCE_DIR) + "/examples/" + name + ".qin", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Copies of the examples (each twice, under other names) and one input that
// stops on an error, then the batch on three threads: every good input gets
// the same outputs as a run of its own, the bad one fails alone.
TEST(Batch, ThreadsGiveTheOutputsOfSingleRunsAndAFailureStopsNothing) {
  ScratchDir dir;
  std::vector<std::string> inputs;
  for (const std::string& name : kExamples) {
    for (const char* copy : {"a", "b"}) {
      dir.write(std::string(copy) + "/" + name + ".qin", exampleText(name));
      inputs.push_back(dir / (std::string(copy) + "/" + name + ".qin"));
    }
  }
  dir.write("bad.qin", "QUARNX6\nNOT A SECTION\n");
  inputs.insert(inputs.begin() + 2, dir / "bad.qin");
  dir.write("single/pile.qin", exampleText("cased-drilled-shaft-clay-over-sand"));

  quarn::cli::BatchOptions options;
  options.threads = 3;
  options.json = true;
  std::size_t calls = 0;
  options.progress = [&](std::size_t done, std::size_t total, std::size_t) {
    ++calls;
    EXPECT_EQ(done, calls);
    EXPECT_EQ(total, 7u);
  };
  const std::vector<quarn::cli::BatchItem> items = quarn::cli::runBatch(inputs, options);
  ASSERT_EQ(items.size(), 7u);
  EXPECT_EQ(calls, 7u);
  for (const quarn::cli::BatchItem& item : items) {
    if (item.input == dir / "bad.qin") {
      EXPECT_EQ(item.returnCode, 199);
      EXPECT_TRUE(item.failed());
    } else {
      EXPECT_EQ(item.returnCode, 0) << item.input;
      EXPECT_FALSE(item.failed()) << item.input << " " << item.note;
    }
  }
  // The plot files and the JSON of both copies equal those of one run
  // alone (the report and the message file name their own folder).
  for (const std::string& name : kExamples) {
    quarn::Options alone;
    alone.keepTexts = true;
    const quarn::Result single = quarn::analyseFile(dir / ("a/" + name + ".qin"), alone);
    for (const char* copy : {"a/", "b/"}) {
      EXPECT_EQ(dir.read(copy + name + ".plt"), single.plotText) << copy << name;
    }
    EXPECT_EQ(dir.read("a/" + name + ".json"), quarn::toJson(single) + "\n") << name;
    EXPECT_TRUE(dir.exists("b/" + name + ".rpt"));
  }
  EXPECT_TRUE(dir.exists("bad.rpt"));
}

TEST(Batch, InputsThatWouldShareOutputsAreSkipped) {
  ScratchDir dir;
  dir.write("pile.qin", exampleText("soft-clay-pipe-pile"));
  dir.write("pile.txt", exampleText("soft-clay-pipe-pile"));
  quarn::cli::BatchOptions options;
  options.threads = 2;
  const auto items =
      quarn::cli::runBatch({dir / "pile.qin", dir / "pile.txt", dir / "pile.qin"}, options);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_FALSE(items[0].failed());
  EXPECT_TRUE(items[1].skipped);
  EXPECT_TRUE(items[2].skipped);
  EXPECT_NE(items[1].note.find("pile.qin"), std::string::npos);
}

struct CommandRun {
  int status;
  std::string output;
};

CommandRun runQuarn(const std::string& arguments) {
  const std::string command = std::string(QUARN_CLI_PATH) + " " + arguments + " 2>&1";
  CommandRun run{-1, {}};
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) run.output += buffer;
  const int raw = pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return run;
}

TEST(Batch, CommandListsEveryOutcomeAndFailsWhenOneFailed) {
  ScratchDir dir;
  dir.write("one.qin", exampleText("soft-clay-pipe-pile"));
  dir.write("two.qin", exampleText("prestressed-square-pile-lrfd-si"));
  dir.write("list.txt", "# inputs\n" + (dir / "one.qin") + "\n\n" + (dir / "two.qin") + "\n");
  const CommandRun good = runQuarn("batch -j 2 @" + (dir / "list.txt"));
  EXPECT_EQ(good.status, 0) << good.output;
  EXPECT_NE(good.output.find("2 inputs, 0 failed"), std::string::npos) << good.output;
  EXPECT_TRUE(dir.exists("one.rpt") && dir.exists("two.msg"));

  dir.write("empty.qin", "");
  const CommandRun bad = runQuarn("batch --csv " + (dir / "one.qin") + " " + (dir / "empty.qin"));
  EXPECT_EQ(bad.status, 1) << bad.output;
  EXPECT_NE(bad.output.find("The analysis stopped on input error No. 25."), std::string::npos);
  EXPECT_NE(bad.output.find("2 inputs, 1 failed"), std::string::npos) << bad.output;
  EXPECT_TRUE(dir.exists("one-csv/summary.csv"));

  EXPECT_EQ(runQuarn("batch").status, 2);
  EXPECT_EQ(runQuarn("batch @" + (dir / "no-such-list")).status, 2);
}

}  // namespace
