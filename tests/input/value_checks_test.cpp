// Values that make the analysis meaningless stop the run with a numbered
// input error that names the field and the value: checked where they are
// read (sections, soil layers, loads), by the echo (the ground surface
// against the pile tip) and before the cases are solved (a profile without
// p-y curves). Each case changes one value of a bundled example.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input_runs.h"

namespace quarn::input {
namespace {

using testing::readFile;
using testing::runInput;

std::string example(const std::string& name) {
  return readFile(std::string(QUARN_SOURCE_DIR) + "/examples/" + name);
}

// The text with `from` replaced by `to` at its first occurrence after
// `after` (an empty string: from the start).
std::string changed(std::string text, const std::string& from, const std::string& to,
                    const std::string& after = "") {
  const std::size_t start = after.empty() ? 0 : text.find(after);
  const std::size_t at = start == std::string::npos ? start : text.find(from, start);
  if (at == std::string::npos) return "the fixture no longer holds " + from;
  text.replace(at, from.size(), to);
  return text;
}

struct ValueCase {
  std::string name;
  std::string input;
  int code;
  std::string problem;  // the block's problem line(s), as written
};

const std::string kPipe = example("soft-clay-pipe-pile.qin");
const std::string kShaft = example("cased-drilled-shaft-clay-over-sand.qin");
const std::string kPipeLayers =
    "SOIL LAYERS\n2\n1 0.0 20.0\n50.0 400.0 0.02\n50.0 600.0 0.02\n"
    "1 20.0 70.0\n55.0 800.0 0.01\n55.0 1200.0 0.01\n";
// Section 2 of the shaft example: a 36 in drilled shaft, 40 ft long.
const std::string kShaftSection2 = "2\n1\n40.0\n36.0\n";

std::vector<ValueCase> valueCases() {
  return {
      // The layout of the sections.
      {"pile length of zero", changed(kPipe, "11\n60.0\n", "11\n0.0\n"), 157,
       "Problem:  The length of pile section 1 is 0 ft.\n"},
      {"negative pile length", changed(kPipe, "11\n60.0\n", "11\n-60.0\n"), 157,
       "Problem:  The length of pile section 1 is -60 ft.\n"},
      {"file without SECTIONS",
       changed(kPipe,
               "SECTIONS\n1\n1\n11\n60.0\n3\n29000000.0\n24.0\n24.0\n0.5\n0.5\n"
               "36.914\n36.914\n2549.3\n2549.3\n",
               ""),
       117,
       "The number of points to define the pile properties is 2 to 40, not the input value "
       "of          0\n"},
      // Section values that must be positive.
      {"elastic modulus of zero", changed(kPipe, "3\n29000000.0\n", "3\n0.0\n"), 132,
       "Problem:  The elastic modulus of pile section 1 is 0 psi.\n"},
      {"moment of inertia of zero", changed(kPipe, "2549.3\n2549.3\n", "0.0\n2549.3\n"), 132,
       "Problem:  The moment of inertia at the top of pile section 1 is 0 in**4.\n"},
      // A negative width is refused by the echo with the widths of every section.
      {"negative diameter", changed(kPipe, "24.0\n24.0\n", "-24.0\n-24.0\n"), 127,
       "Problem:  Zero values for one of the following values were \n"},
      {"concrete strength of zero",
       changed(kShaft, "36.0\n4000.0\n", "36.0\n0.0\n", kShaftSection2), 132,
       "Problem:  The compressive strength of the concrete of pile section 2 is 0 psi.\n"},
      {"bar yield stress of zero",
       changed(kShaft, "Rebar in circle\n60000.0\n", "Rebar in circle\n0.0\n", kShaftSection2), 132,
       "Problem:  The yield stress of the reinforcing bars of pile section 2 is 0 psi.\n"},
      // Bars outside the concrete.
      {"bar circle offset beyond the cover",
       changed(kShaft, "3.0\n0.0\nSOIL LAYERS", "3.0\n100.0\nSOIL LAYERS"), 135,
       "Problem:  The circle of reinforcing bars of pile section 2 would lie outside the concrete "
       "of the section:\n          its offset of 100 in is larger than the concrete cover of 3 "
       "in.\n"},
      {"placed bar outside a round shaft",
       changed(kShaft, "Rebar in circle\n60000.0\n29000000.0\n12\n1\n1.128\n1.0\n3.0\n0.0\n",
               "Rebar in noncircular pattern\n60000.0\n29000000.0\n2\n1 9 1.128 1.0 0.0 12.0\n"
               "2 9 1.128 1.0 0.0 17.5\n",
               kShaftSection2),
       135,
       "Problem:  Reinforcing bar 2 of pile section 2 would lie outside the concrete of the "
       "section:\n          the bar of 1.128 in diameter at x = 0 in, y = 17.5 in reaches beyond "
       "the edge.\n"},
      {"placed bar outside a rectangular section",
       changed(changed(kShaft, kShaftSection2, "2\n0\n40.0\n36.0\n24.0\n"),
               "Rebar in circle\n60000.0\n29000000.0\n12\n1\n1.128\n1.0\n3.0\n0.0\n",
               "Rebar in noncircular pattern\n60000.0\n29000000.0\n2\n1 9 1.128 1.0 17.0 -11.0\n"
               "2 9 1.128 1.0 0.0 12.0\n",
               "2\n0\n40.0\n"),
       135,
       "Problem:  Reinforcing bar 2 of pile section 2 would lie outside the concrete of the "
       "section:\n          the bar of 1.128 in diameter at x = 0 in, y = 12 in reaches beyond "
       "the edge.\n"},
      // Soil layers.
      {"layer of zero thickness",
       changed(kPipe, kPipeLayers,
               "SOIL LAYERS\n3\n1 0.0 20.0\n50.0 400.0 0.02\n50.0 600.0 0.02\n"
               "1 20.0 20.0\n50.0 600.0 0.02\n50.0 600.0 0.02\n"
               "1 20.0 70.0\n55.0 800.0 0.01\n55.0 1200.0 0.01\n"),
       147, "Problem:  The top of soil layer 2 is at 20 ft and its bottom at 20 ft.\n"},
      {"first layer upside down", changed(kPipe, "1 0.0 20.0\n", "1 20.0 0.0\n"), 147,
       "Problem:  The top of soil layer 1 is at 20 ft and its bottom at 0 ft.\n"},
      {"negative unit weight", changed(kPipe, "55.0 1200.0 0.01\n", "-55.0 1200.0 0.01\n"), 138,
       "Problem:  The effective unit weight of soil layer 2 is -55 pcf.\n"},
      {"user p-y deflections that decrease",
       changed(kPipe, kPipeLayers,
               "SOIL LAYERS\n1\n14 0.0 70.0\n50.0 3\n0.0 0.0\n1.0 100.0\n0.5 200.0\n"
               "50.0 2\n0.0 0.0\n1.0 100.0\n"),
       136,
       "Problem:  Point 3 of the user-specified p-y curve at the top of soil layer 1\n"
       "          has a deflection of 0.5 in.\n"},
      {"negative user p-y deflection",
       changed(kPipe, kPipeLayers,
               "SOIL LAYERS\n1\n14 0.0 70.0\n50.0 2\n0.0 0.0\n1.0 100.0\n"
               "50.0 2\n-1.0 -100.0\n1.0 100.0\n"),
       136,
       "Problem:  Point 1 of the user-specified p-y curve at the bottom of soil layer 1\n"
       "          has a deflection of -1 in.\n"},
      {"ground surface at the pile tip",
       changed(changed(kPipe, "1 0.0 20.0\n", "1 60.0 65.0\n"), "1 20.0 70.0", "1 65.0 70.0"), 122,
       "Problem:  The ground surface is located at   6.0000E+01 below the top of the pile,\n"
       "          at or below the tip of the pile at   6.0000E+01.\n"},
      {"only frozen soil", changed(kPipe, kPipeLayers, "SOIL LAYERS\n1\n17 0.0 70.0\n"), 124,
       "Problem:  No soil layer along the pile has a p-y curve: the layers along the pile\n"
       "          (criteria \"Frz Soil\") give the pile no soil resistance.\n"},
      // Loads.
      {"negative rotational restraint",
       changed(kPipe, "2 2 30000.0 0.0 50000.0", "2 3 30000.0 -1.0E9 50000.0"), 137,
       "Problem:  The rotational restraint of the pile head in load case 2 is -1E+09 "
       "in-lb/radian.\n"},
  };
}

TEST(ValueChecks, EachMeaninglessValueStopsWithItsNumberedError) {
  for (const ValueCase& c : valueCases()) {
    SCOPED_TRACE(c.name);
    const testing::RunOutcome outcome = runInput(c.input);
    EXPECT_EQ(outcome.code, c.code) << outcome.report;
    const int number = c.code - 100;
    const std::string title = "**** Input Data Error No. " + std::to_string(number) + " ****\n";
    EXPECT_NE(outcome.report.find(title), std::string::npos) << outcome.report;
    EXPECT_NE(outcome.report.find(c.problem), std::string::npos) << outcome.report;
    EXPECT_NE(outcome.messages.find(c.problem), std::string::npos) << outcome.messages;
    EXPECT_TRUE(outcome.report.ends_with(testing::closingLine(number))) << outcome.report;
    // Nothing was analysed.
    EXPECT_EQ(outcome.messages.find("Computing lateral response"), std::string::npos);
  }
}

TEST(ValueChecks, LegalValuesNextToTheLimitsAreAccepted) {
  // A free head (no rotational restraint), a dry layer of zero unit weight
  // above the water table, a p-y curve given from a deflection above zero, bars touching
  // the edge and a cage offset equal to the cover all run.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"zero rotational restraint",
       changed(kPipe, "2 2 30000.0 0.0 50000.0", "2 3 30000.0 0.0 50000.0")},
      {"zero unit weight", changed(kPipe, "50.0 400.0 0.02\n", "0.0 400.0 0.02\n")},
      {"user p-y curve starting away from the origin",
       changed(kPipe, kPipeLayers,
               "SOIL LAYERS\n1\n14 0.0 70.0\n50.0 2\n0.5 50.0\n1.0 100.0\n"
               "50.0 2\n0.5 50.0\n1.0 100.0\n")},
      {"cage offset equal to the cover",
       changed(kShaft, "3.0\n0.0\nSOIL LAYERS", "3.0\n3.0\nSOIL LAYERS")},
      {"placed bar touching the edge",
       changed(kShaft, "Rebar in circle\n60000.0\n29000000.0\n12\n1\n1.128\n1.0\n3.0\n0.0\n",
               "Rebar in noncircular pattern\n60000.0\n29000000.0\n2\n1 9 1.128 1.0 0.0 -12.0\n"
               "2 9 1.128 1.0 0.0 17.436\n",
               kShaftSection2)},
  };
  for (const auto& [name, input] : cases) {
    SCOPED_TRACE(name);
    const testing::RunOutcome outcome = runInput(input);
    EXPECT_LE(outcome.code, 0) << outcome.report;
  }
}

}  // namespace
}  // namespace quarn::input
