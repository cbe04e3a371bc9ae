// Results that converge but mean nothing: a pile whose axial thrust exceeds
// its buckling load (runtime error 12), against closed-form buckling loads,
// and a case whose head passes the maximum allowable deflection (warning
// -570), which must never end as a clean result.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "iteration_runs.h"

namespace quarn::iteration {
namespace {

using namespace testing;
using input::testing::runInput;

constexpr double kPi = std::numbers::pi;
constexpr double kEI = kPileE * kPileI;        // lb-in2
constexpr double kLengthInches = 12.0 * 60.0;  // the 60 ft pipe

// The pipe pile in one elastic-subgrade layer (p = k b y, so Es = k b) from
// the head to 70 ft, with the given head loads.
std::string subgradeInput(double kPci, const std::vector<HeadLoad>& loads) {
  PileRun run;
  run.loads = loads;
  std::string text = inputText(run);
  const std::string noLayers = "SOIL LAYERS\n0\n";
  const std::size_t at = text.find(noLayers);
  text.replace(at, noLayers.size(),
               "SOIL LAYERS\n1\n13 0 70\n50 " + number(kPci) + "\n50 " + number(kPci) + "\n");
  return text;
}

constexpr std::string_view kBucklingTitle = "**** Runtime Error No. 12 ****";

struct BucklingCase {
  std::string name;
  double kPci;
  HeadLoad load;  // thrust set from the closed form below
  double criticalLoad;
};

// The closed forms, each for a pile whose soil either hardly matters or acts
// as a Winkler foundation along a pile long enough to count as semi-infinite:
// - head held in deflection and slope (load type 5), tip free, soil of
//   negligible stiffness: the cantilever, P = pi^2 EI / (4 L^2);
// - free head, Es = k b with lambda L = 8: the free end of a beam on an
//   elastic foundation buckles at P = sqrt(Es EI) (Hetenyi, 1946).
std::vector<BucklingCase> bucklingCases() {
  const double lambda = 8.0 / kLengthInches;
  const double es = 4.0 * kEI * std::pow(lambda, 4);
  return {
      {"cantilever",
       1.0e-4,
       {5, 1.0, 0.0, 0.0},
       kPi * kPi * kEI / (4.0 * kLengthInches * kLengthInches)},
      {"free head on a Winkler foundation",
       es / kPileWidth,
       {1, 10000.0, 0.0, 0.0},
       std::sqrt(es * kEI)},
  };
}

TEST(Buckling, AThrustAboveTheClosedFormLoadStopsAndBelowItDoesNot) {
  for (const BucklingCase& c : bucklingCases()) {
    SCOPED_TRACE(c.name);
    HeadLoad below = c.load;
    below.thrust = 0.9 * c.criticalLoad;
    const auto stable = runInput(subgradeInput(c.kPci, {below}));
    EXPECT_EQ(stable.code, 0) << stable.report;
    EXPECT_EQ(stable.report.find(kBucklingTitle), std::string::npos);

    HeadLoad above = c.load;
    above.thrust = 1.1 * c.criticalLoad;
    const auto buckled = runInput(subgradeInput(c.kPci, {above}));
    EXPECT_EQ(buckled.code, 212) << buckled.report;
    const std::string problem = "Problem:  The axial thrust of " + es(above.thrust, 10, 4) +
                                " lbs exceeds the buckling load of the pile with its soil.\n";
    EXPECT_NE(buckled.report.find(std::string(kBucklingTitle) + "\n\n" + problem),
              std::string::npos)
        << buckled.report;
    EXPECT_NE(buckled.messages.find(problem), std::string::npos) << buckled.messages;
    EXPECT_TRUE(buckled.report.ends_with("\nThe analysis ended due to runtime error No. 12.\n\n"));
    // The case stopped before its results were written.
    EXPECT_EQ(buckled.report.find("Output Summary for Load Case"), std::string::npos);
  }
}

TEST(Buckling, TheBundledPipePileUnderFiveMillionPoundsOfThrustStops) {
  // Under 5e6 lb the soft clay pipe pile converged with its head 3.03 in
  // against a 20 kip shear; 2e6 lb leaves it stable (2.19 in with the load).
  PileRun run;
  run.layers = {{1, 0.0, 20.0, 50.0, 50.0, 400.0, 600.0, 0.02, 0.02},
                {1, 20.0, 70.0, 55.0, 55.0, 800.0, 1200.0, 0.01, 0.01}};
  run.loads = {{1, 20000.0, 0.0, 2.0e6}};
  const auto stable = runPile(run);
  EXPECT_EQ(stable.code, 0) << stable.report;
  EXPECT_GT(valueAfter(stable.report, "Pile-head deflection             = "), 0.0);

  run.loads = {{1, 20000.0, 0.0, 5.0e6}};
  const auto buckled = runPile(run);
  EXPECT_EQ(buckled.code, 212);
  EXPECT_NE(buckled.report.find("Problem:  The axial thrust of 5.0000E+06 lbs exceeds the "
                                "buckling load of the pile with its soil.\n"),
            std::string::npos)
      << buckled.report;
}

// ---- warning -570 ------------------------------------------------------------

constexpr std::string_view kSummaryWarning =
    "**** Warning - Pile-head Deflection Above the Allowable Deflection ****\n"
    "\n"
    "The computed pile-head deflection of one or more load cases is larger than the\n"
    "maximum allowable deflection of the input. The iteration of these cases converged,\n"
    "but their results do not describe a pile that the soil holds: check the loads\n"
    "and the soil and pile properties.\n";

TEST(DeflectionAboveAllowable, ConvergedCasesBeyondTheLimitEndWithTheWarning) {
  // A linear pile on a soft elastic subgrade converges whatever its load: a
  // 1e30 lb shear moves the head some 1e25 in, far beyond the 10 in limit.
  // The second case is ordinary; the warning of the first still reaches the
  // summary and the return value although the counters are cleared per case.
  const std::string text = subgradeInput(10.0, {{1, 1.0e30, 0.0, 0.0}, {1, 20000.0, 0.0, 0.0}});
  const auto outcome = runInput(text);
  EXPECT_EQ(outcome.code, -570) << outcome.report;

  const std::vector<std::string> heads =
      linesStartingWith(outcome.report, "Pile-head deflection             = ");
  ASSERT_EQ(heads.size(), 2u);
  const double first = std::stod(heads[0].substr(35));
  const double second = std::stod(heads[1].substr(35));
  EXPECT_GT(first, 1.0e20);
  EXPECT_LT(second, 10.0);
  // Beside the results of case 1, and only there.
  const std::string caseWarning =
      "**** Warning - Pile-head Deflection Above the Allowable Deflection ****\n\n"
      "The pile-head deflection of load case 1 is " +
      es(first, 10, 4) + " in,\nlarger than the maximum allowable deflection of 1.0000E+01 in.\n";
  const std::size_t at = outcome.report.find(caseWarning);
  ASSERT_NE(at, std::string::npos) << outcome.report;
  EXPECT_LT(outcome.report.find("Output Summary for Load Case No. 1:"), at);
  EXPECT_GT(outcome.report.find("Output Summary for Load Case No. 2:"), at);
  EXPECT_EQ(outcome.report.find("deflection of load case 2"), std::string::npos);
  EXPECT_NE(outcome.report.find("The following warning was reported 1 times\n\n" +
                                std::string(kSummaryWarning)),
            std::string::npos)
      << outcome.report;

  // Within the limit the same cases end cleanly.
  std::string generous = text;
  const std::string limit = "MaxDeflection 10\n";
  generous.replace(generous.find(limit), limit.size(), "MaxDeflection 1E30\n");
  const auto clean = runInput(generous);
  EXPECT_EQ(clean.code, 0) << clean.report;
  EXPECT_EQ(clean.report.find("Allowable Deflection ****"), std::string::npos);

  // A head deflection the case prescribes (load type 5) is no result to warn of.
  const auto prescribed = runInput(subgradeInput(10.0, {{5, 20.0, 0.0, 0.0}}));
  EXPECT_EQ(prescribed.code, 0) << prescribed.report;
  EXPECT_NEAR(valueAfter(prescribed.report, "Pile-head deflection             = "), 20.0, 1e-6);
}

}  // namespace
}  // namespace quarn::iteration
