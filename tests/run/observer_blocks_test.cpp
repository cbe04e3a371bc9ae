// The observer of a run receives the block of the error the run stops on, as
// the report prints it (or, for a block without report lines, as the message
// file does): soil and section errors raised during the analysis, and errors
// of the input readers and the run files.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/run_context.h"
#include "engine/run_observer.h"
#include "lgo_library.h"
#include "run/run.h"

namespace {

using namespace quarn;
namespace qt = quarn::testing;

const RunFiles kFiles{"in.qin", "out.rpt", "out.plt", "out.msg"};

class BlockCapture : public engine::RunObserver {
 public:
  void messageBlock(int code, std::string_view text) override {
    blocks.emplace_back(code, std::string(text));
  }
  void pyCurveLayer(int) override {}
  void pyCurve(double, int, std::span<const double>, std::span<const double>) override {}

  std::vector<std::pair<int, std::string>> blocks;
};

// The example with its soil layers (the lines after "SOIL LAYERS" up to the
// next section) replaced.
std::string withSoil(std::string input, const std::string& layers) {
  const std::size_t start = input.find("SOIL LAYERS\n") + 12;
  std::size_t end = input.find("\nPILE BATTER", start);
  if (end == std::string::npos) end = input.find("\nLOADING", start);
  return input.replace(start, end + 1 - start, layers);
}

std::string replaced(std::string input, const std::string& from, const std::string& to) {
  const std::size_t at = input.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? input : input.replace(at, from.size(), to);
}

struct StopCase {
  const char* name;
  std::string input;
  int code;
  bool reportLines;  // false: the block is in the message file only
  // Words of the block; by default its title's "Error No. n".
  const char* words = nullptr;
};

// Runs every case with an observer attached: the run stops on the case's
// error, the observer received its block (the last one for an error whose
// words go to the two files at two moments), and where the block is printed
// the closing lines of the run follow it at once.
void expectObservedBlocks(std::span<const StopCase> cases) {
  for (const StopCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto ctx = engine::makeRunContext();
    BlockCapture capture;
    ctx->observer = &capture;
    ASSERT_EQ(run::runInMemory(*ctx, c.input, kFiles), c.code);
    ASSERT_FALSE(capture.blocks.empty());
    for (const auto& [code, text] : capture.blocks) EXPECT_EQ(code, c.code) << text;
    const std::string& block = capture.blocks.back().second;
    const std::string words =
        c.words != nullptr ? c.words : "Error No. " + std::to_string(c.code % 100);
    ASSERT_NE(block.find(words), std::string::npos) << block;
    const std::string& text = c.reportLines ? ctx->report.text() : ctx->messages.text();
    const std::size_t at = text.find(block);
    ASSERT_NE(at, std::string::npos) << block;
    const std::string after = text.substr(at + block.size());
    // An input error's report block is followed by the line raiseError
    // writes, except the empty file's, which raiseError writes after it.
    const bool prematurely = c.code < 200 && c.reportLines && c.code != 125;
    const std::string closing = prematurely
                                    ? "\n\nQuarn ended prematurely due to input error number"
                                    : "\nThe analysis ended due to";
    EXPECT_EQ(after.substr(0, closing.size()), closing) << after;
  }
}

TEST(ObserverBlocks, TheBlockOfEverySoilAndSectionStopAsTheReportPrintsIt) {
  const std::string clay = qt::example("soft-clay-pipe-pile.qin");
  const std::string shaft = qt::example("cased-drilled-shaft-clay-over-sand.qin");
  const std::string lrfd = qt::example("prestressed-square-pile-lrfd-si.qin");
  const StopCase cases[] = {
      {"soft clay without cohesion", withSoil(clay, "1\n1 0.0 70.0\n50 0 0.02\n50 0 0.02\n"), 112,
       true},
      {"stiff clay without cohesion, with k",
       withSoil(clay, "1\n4 0.0 70.0\n115 0 0.007 500\n115 0 0.007 500\n"), 113, true},
      {"Reese sand without friction", withSoil(clay, "1\n5 0.0 70.0\n60 0 60\n60 0 60\n"), 108,
       false},
      {"Piedmont field test code 9",
       withSoil(clay, "1\n10 0.0 70.0\n120 9 20 0 0 0\n120 9 25 0 0 0\n"), 144, true},
      {"weak rock without k_rm",
       withSoil(clay, "1\n8 0.0 70.0\n140 1000 50000 30 0\n140 1100 55000 35 0\n"), 163, true},
      {"loess under 20 cycles",
       replaced(withSoil(clay, "1\n12 0.0 70.0\n110 40\n110 45\n"), "Loading STATIC     0",
                "Loading CYCLIC    20"),
       170, true},
      {"API sand default k in general units",
       replaced(withSoil(clay, "1\n6 0.0 70.0\n0.03 35 0\n0.03 35 0\n"), "Units USCS",
                "Units GENERAL"),
       213, true},
      {"thrust above the compressive capacity",
       replaced(shaft, "1 1 50000.0 500000.0 200000.0 1", "1 1 50000.0 500000.0 2.0E9 1"), 224,
       true},
      {"LRFD thrust below the tensile capacity",
       replaced(lrfd, "1 1 20.0 0.0 600.0 0", "1 1 20.0 0.0 -6.0E6 0"), 227, true},
  };
  expectObservedBlocks(cases);
}

TEST(ObserverBlocks, TheBlockOfReaderAndRunFileStopsAsTheReportPrintsIt) {
  const std::string clay = qt::example("soft-clay-pipe-pile.qin");
  const std::string lrfd = qt::example("prestressed-square-pile-lrfd-si.qin");
  const StopCase cases[] = {
      {"empty input file", "", 125, true},
      {"iteration limit below 30", replaced(clay, "MaxIterations 100", "MaxIterations 20"), 195,
       true},
      {"an option neither YES nor NO", replaced(clay, "UseLRFD NO", "UseLRFD MAYBE"), 195, true,
       "INPUT ERROR - Unrecognized command for LRFD analysis option"},
      {"too few increments", replaced(clay, "Increments 100", "Increments 20"), 155, true},
      {"tolerance too large", replaced(clay, "Tolerance 1.0E-5", "Tolerance 1.0"), 166, true},
      {"a letter where a number belongs", replaced(clay, "\n60.0\n3\n", "\n6x.0\n3\n"), 190, true},
      {"END without OPTIONS",
       replaced(clay,
                clay.substr(clay.find("OPTIONS"), clay.find("SECTIONS") - clay.find("OPTIONS")),
                ""),
       199, true, "reached END without an OPTIONS section"},
      {"LRFD combinations all zero",
       replaced(lrfd, "1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9",
                "1 0 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9"),
       172, true},
      {"JSON that does not parse", "{\"title\": \n", 140, true},
  };
  expectObservedBlocks(cases);
}

}  // namespace
