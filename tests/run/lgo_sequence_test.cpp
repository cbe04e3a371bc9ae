// Many runs in one process through LGO: every call must give exactly what the
// same input gives as the first run of a fresh process, whatever ran before.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/run_context.h"
#include "engine/scratch_dir.h"
#include "lgo_library.h"
#include "run/run.h"

namespace {

using namespace quarn;
namespace qt = quarn::testing;
using quarn::testing::LgoLibrary;
using quarn::testing::ScratchDir;
using quarn::testing::WorkingDirectory;

struct Input {
  std::string label;
  std::string text;
};

std::string replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The cased-shaft example without its LOADING section: no load case at all.
std::string casedShaftWithoutLoading() {
  const std::string text = qt::example("cased-drilled-shaft-clay-over-sand.qin");
  const std::size_t begin = text.find("LOADING\n");
  const std::size_t end = text.find("DEPTHS OF PRINTED P-Y CURVES\n");
  EXPECT_TRUE(begin != std::string::npos && end != std::string::npos && begin < end);
  return text.substr(0, begin) + text.substr(end);
}

std::vector<Input> inputs() {
  const std::string corpus = std::string(QUARN_SOURCE_DIR) + "/fuzz/corpus/";
  const std::string cased = qt::example("cased-drilled-shaft-clay-over-sand.qin");
  return {
      {"cased shaft example", cased},
      {"prestressed LRFD SI example", qt::example("prestressed-square-pile-lrfd-si.qin")},
      {"soft clay pipe pile example", qt::example("soft-clay-pipe-pile.qin")},
      {"all section types", qt::readFile(corpus + "all-section-types.qin")},
      {"all soil criteria", qt::readFile(corpus + "all-soil-criteria.qin")},
      {"axial thrust loads", qt::readFile(corpus + "axial-thrust-loads-interaction.qin")},
      {"LRFD distributed loads", qt::readFile(corpus + "lrfd-distributed.qin")},
      {"cased shaft without LOADING", casedShaftWithoutLoading()},
      {"minimal input", qt::kMinimalInput},
      {"empty input (input error 25)", ""},
      {"unrecognised line (input error 99)",
       replaced(qt::kMinimalInput, "SECTIONS\n", "NO SUCH SECTION\nSECTIONS\n")},
      {"no END line (input error 99)", replaced(qt::kMinimalInput, "END\n", "")},
      {"older format (input error 99)", replaced(qt::kMinimalInput, "QUARNX6", "QUARNX5")},
      {"concrete strength 4 psi (runtime error 52)", replaced(cased, "\n4000.0\n", "\n4.0\n")},
      {"soil ending above the tip (input error 18)",
       replaced(qt::kMinimalInput, "13 0.0 30.0", "13 0.0 10.0")},
  };
}

struct Outcome {
  int code = 0;
  std::string report, plot, messages;
};

const RunFiles kFiles{"in.qin", "out.rpt", "out.plt", "out.msg"};

Outcome collect(const ScratchDir& dir, int code) {
  return {code, qt::maskDate(dir.read("out.rpt")), dir.read("out.plt"), dir.read("out.msg")};
}

// The input as the first run of a fresh context.
Outcome alone(const ScratchDir& dir, const std::string& text) {
  dir.write("in.qin", text);
  WorkingDirectory cwd(dir.path());
  auto ctx = engine::makeRunContext();
  ctx->console.captureInMemory();
  return collect(dir, run::runWithFiles(*ctx, kFiles));
}

Outcome throughLgo(const LgoLibrary& lgo, const ScratchDir& dir, const std::string& text) {
  dir.write("in.qin", text);
  WorkingDirectory cwd(dir.path());
  return collect(dir, lgo(6031));
}

void expectSame(const Outcome& expected, const Outcome& actual, const std::string& where) {
  EXPECT_EQ(actual.code, expected.code) << where;
  EXPECT_TRUE(actual.report == expected.report) << where << ": the report differs";
  EXPECT_TRUE(actual.plot == expected.plot) << where << ": the plot file differs";
  EXPECT_TRUE(actual.messages == expected.messages) << where << ": the message file differs";
}

TEST(LgoSequence, ShuffledCallsGiveWhatEachInputGivesAlone) {
  LgoLibrary lgo;
  ASSERT_TRUE(lgo.loaded());
  ScratchDir dir;
  dir.write("NAMES.DAT", "in.qin\nout.rpt\nout.plt\nout.msg\n");
  const std::vector<Input> all = inputs();
  std::vector<Outcome> expected;
  for (const Input& input : all) expected.push_back(alone(dir, input.text));
  // The inputs cover normal ends and the ways a run stops.
  const auto count = [&](auto predicate) {
    return std::count_if(expected.begin(), expected.end(), predicate);
  };
  EXPECT_GE(count([](const Outcome& o) { return o.code <= 0; }), 6);
  EXPECT_GE(count([](const Outcome& o) { return o.code > 100 && o.code < 200; }), 4);
  EXPECT_GE(count([](const Outcome& o) { return o.code > 200; }), 1);

  // Every input three times, in an order shuffled with a fixed seed.
  std::vector<std::size_t> order;
  for (int round = 0; round < 3; ++round) {
    for (std::size_t i = 0; i < all.size(); ++i) order.push_back(i);
  }
  std::shuffle(order.begin(), order.end(), std::mt19937(20261213u));
  for (std::size_t call = 0; call < order.size(); ++call) {
    const std::size_t i = order[call];
    expectSame(expected[i], throughLgo(lgo, dir, all[i].text),
               "call " + std::to_string(call + 1) + ", " + all[i].label);
  }
}

// The reported fault: a file without LOADING, run after the cased-shaft
// example, analysed that example's three load cases.
TEST(LgoSequence, AnInputWithoutLoadingAnalysesNoLoadCaseAfterTheExample) {
  LgoLibrary lgo;
  ASSERT_TRUE(lgo.loaded());
  ScratchDir dir;
  dir.write("NAMES.DAT", "in.qin\nout.rpt\nout.plt\nout.msg\n");
  const Outcome example =
      throughLgo(lgo, dir, qt::example("cased-drilled-shaft-clay-over-sand.qin"));
  ASSERT_EQ(example.code, 0);
  ASSERT_NE(example.report.find("Output Summary for Load Case No. 3:"), std::string::npos);
  const Outcome after = throughLgo(lgo, dir, casedShaftWithoutLoading());
  EXPECT_EQ(after.code, 0);
  EXPECT_EQ(after.report.find("Load Case"), std::string::npos);
  expectSame(alone(dir, casedShaftWithoutLoading()), after, "without LOADING");
}

// A run whose output could not be written (a report on a full device) does
// not hand its failure on to the next call.
TEST(LgoSequence, AFailedWriteDoesNotFailTheNextCall) {
  LgoLibrary lgo;
  ASSERT_TRUE(lgo.loaded());
  ScratchDir dir;
  dir.write("in.qin", qt::kMinimalInput);
  WorkingDirectory cwd(dir.path());
  dir.write("NAMES.DAT", "in.qin\n/dev/full\nout.plt\nout.msg\n");
  EXPECT_EQ(lgo(6031), 208);
  dir.write("NAMES.DAT", "in.qin\nout.rpt\nout.plt\nout.msg\n");
  EXPECT_EQ(lgo(6031), 0);
}

}  // namespace
