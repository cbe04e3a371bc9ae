// Rock criteria: every input error, runtime error and warning they raise,
// each triggered once, with the blocks spelled out as the engine's
// documentation gives them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "report/warning_summary.h"
#include "soil/py_framework.h"
#include "soil/weak_rock.h"
#include "soil_fixture.h"

namespace quarn::soil {
namespace {

using testing::addLayer;
using testing::errorCodeOf;
using testing::makeSoilContext;
using testing::placeVerticalNodes;
using testing::setUniformPile;
using testing::setValue;

// Joins the rows with a newline after each one, the last included, so an empty vector gives an
// empty string and every expected text ends in a newline as the report and message files do.
std::string lines(const std::vector<std::string>& rows) {
  std::string text;
  for (const std::string& row : rows) text += row + "\n";
  return text;
}

// The size check comes first so that the compare offset never goes below zero; an empty tail
// matches any text.
bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// A weak rock layer with strength qu, RQD 50, Eir 100 MPa (SI) and k_rm.
SoilLayer& addWeakRock(AnalysisModel& model, double top, double bottom, double quTop,
                       double quBottom, double krm = 0.0001) {
  // The strength qu goes into the cohesion field, top then bottom; unit weight, RQD 50 and modulus
  // 1.0e5 are the same for every layer this helper builds.
  SoilLayer& rock = addLayer(model, Criterion::kWeakRock, top, bottom);
  setValue(rock.cohesion, quTop, quBottom);
  setValue(rock.unitWeight, 12.0, 12.0);
  setValue(rock.rqd, 50.0, 50.0);
  setValue(rock.rockModulus, 1.0e5, 1.0e5);
  setValue(rock.krm, krm, krm);
  // epsilon50 gets the same top and bottom values as k_rm, so the layer carries k_rm in both
  // fields.
  rock.epsilon50 = rock.krm;
  return rock;
}

// Each case is built on a fresh context and then run through one step that must stop. The expected
// code is the block number plus 100 for input errors and plus 200 for runtime errors: 62 gives 162
// and 22 gives 222.
struct ErrorCase {
  const char* name;
  std::function<void(engine::RunContext&)> build;  // the model
  std::function<void(engine::RunContext&)> run;    // the step that stops
  int code;
  std::string reportTail;  // the report ends with this
  // An empty string means the case expects the run-message file to stay empty.
  std::string messages;    // the run-message file, in full
};

// The step used by most cases: it computes the soil moduli for the model that the case has built,
// and the error arises there.
void sweep(engine::RunContext& ctx) {
  updateSoilModuli(ctx);
}

TEST(RockErrors, EachErrorStopsWithItsBlock) {
  // Input-error tails end with this line plus the INP code; the runtime-error tails in the cases
  // do not carry it.
  const std::string prematurely = "\n\nQuarn ended prematurely due to input error number ";
  const std::vector<ErrorCase> cases = {
      {"no compressive strength (input error 62)",
       [](engine::RunContext& ctx) {
         // Strength is zero at both the top and the bottom, so input error 62 names layer 1.
         addWeakRock(ctx.model, 0.0, 10.0, 0.0, 0.0);
         setUniformPile(ctx.model, 10.0, 1.0);
         placeVerticalNodes(ctx.model, 40);
       },
       sweep, 162,
       lines({"**** Input Data Error No. 62 ****", "",
              "Problem:   The input value for compressive strength is less than or equal to zero.",
              "", "Solution:  Check the input values for layer 1"}) +
           prematurely + "INP00062\n",
       lines({"**** Input Data Error No. 62 ****", "",
              "Problem:   The input value for compressive strength is less than or equal to zero.",
              "", "Solution:  Check the input values for layer 1"})},

      // No strength where two weak rock layers meet, at a printed depth that is
      // not the first of its call (a node at an interface is always the first
      // of its layer).
      {"no strength below the layer's first entry (input error 16)",
       [](engine::RunContext& ctx) {
         // The second layer's strength falls from 2000 at its top to 0 at its bottom, and the
         // third layer starts at 0, so the depth of 10 where they meet has no strength.
         addWeakRock(ctx.model, 0.0, 5.0, 2000.0, 2000.0);
         addWeakRock(ctx.model, 5.0, 10.0, 2000.0, 0.0);
         addWeakRock(ctx.model, 10.0, 15.0, 0.0, 2000.0);
         setUniformPile(ctx.model, 15.0, 1.0);
         placeVerticalNodes(ctx.model, 30);
       },
       [](engine::RunContext& ctx) {
         // The curve at 10.0 comes after the one at 7.5 in the same call, which is the case the
         // comment above describes.
         const double depths[] = {0.0, 7.5, 10.0};
         printPyCurves(ctx, 2, 1, 2, depths);
       },
       116,
       lines({"**** Input Data Error No. 16 ****", "",
              "An error was detected when computing the p-y curve for weak rock.",
              "Problem:   The input value for the compressive strength of a weak rock was ",
              "           input as negative or zero (0).", "",
              "Solution:  Check the depth values for soil layering and soil shear strength ",
              "           values and correct the input data."}) +
           prematurely + "INP00016\n",
       ""},

      {"no k_rm (input error 63, code text INP00163)",
       [](engine::RunContext& ctx) {
         // k_rm is 0 through the last argument; the code text INP00163 does not match the block
         // number 63.
         addWeakRock(ctx.model, 0.0, 10.0, 2000.0, 2000.0, 0.0);
         setUniformPile(ctx.model, 10.0, 1.0);
         placeVerticalNodes(ctx.model, 40);
       },
       sweep, 163,
       lines({"**** Input Data Error No. 63 ****", "",
              "Problem:  The input value for k_rm for weak rock is less than or equal to zero.", "",
              "Solution: Check the input values for layer 1"}) +
           prematurely + "INP00163\n",
       ""},

      // A pile without width has no strain range yrm = k_rm b.
      {"no strain range (runtime error 22)",
       [](engine::RunContext& ctx) {
         addWeakRock(ctx.model, 0.0, 10.0, 2000.0, 2000.0);
         // A width of 0 makes yrm = k_rm × b = 0.0001 × 0 = 0. The runtime block still speaks of
         // k_rm, although k_rm is valid here.
         setUniformPile(ctx.model, 10.0, 0.0);
         placeVerticalNodes(ctx.model, 40);
       },
       sweep, 222,
       lines(
           {"**** Runtime Error No. 22 ****", "",
            "An error was detected when computing the p-y curve for weak rock.     ",
            "Problem:  The input value for k_rm is less than or equal to 0. ", "",
            "Solution:  Check the input values for the week rock properties in the soil layer 1"}),
       lines({"ERROR 1 BEFORE EQN 11"})},

      // A layer without thickness at the pile tip, holding the tip node.
      {"weak rock layer without thickness (runtime error 20)",
       [](engine::RunContext& ctx) {
         addWeakRock(ctx.model, 0.0, 10.0, 2000.0, 2000.0);
         // Top and bottom are both 10, the pile tip, so this layer holds the tip node.
         addWeakRock(ctx.model, 10.0, 10.0, 2000.0, 2000.0);
         setUniformPile(ctx.model, 10.0, 1.0);
         placeVerticalNodes(ctx.model, 40);
       },
       sweep, 220,
       lines({"**** Runtime Error No. 20 ****", "",
              "Problem:  The top and bottom elevations for weak rock layer are equal.",
              "Solution: Correct the input data for elevations defining weak rock layer."}),
       ""},

      {"massive rock layer without thickness (runtime error 20)",
       [](engine::RunContext& ctx) {
         for (double top : {0.0, 10.0}) {
           // The first pass makes layer 1 from 0 to 10 and the second makes layer 2 from 10 to 10,
           // which is why the block prints layer 2 and 1.0000E+01.
           SoilLayer& rock = addLayer(ctx.model, Criterion::kMassiveRock, top, 10.0);
           setValue(rock.cohesion, 20000.0, 20000.0);
           setValue(rock.unitWeight, 22.0, 22.0);
         }
         setUniformPile(ctx.model, 10.0, 1.0);
         placeVerticalNodes(ctx.model, 40);
         // Nodes run from 1 to N here, and each one gets a nonzero bending stiffness before the
         // sweep.
         for (int k = 1; k <= ctx.model.pileModel.N; ++k) ctx.model.pileModel.node[k].EI = 1.0e6;
       },
       sweep, 220,
       lines({"**** Runtime Error No. 20 ****", "",
              "Problem:  The top and bottom elevations for massive rock layer are equal.",
              "          The top and bottom elevations for layer 2 =   1.0000E+01", "", "",
              "Solution: Correct the input data for elevations defining the massive rock layer."}),
       ""},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new context for each case starts with an empty report and an empty message file, so the
    // texts of one case cannot leak into the next.
    auto ctx = makeSoilContext(kUnitsSi);
    c.build(*ctx);
    EXPECT_EQ(errorCodeOf(*ctx, [&] { c.run(*ctx); }), c.code);
    // The report is compared only as a suffix because text written before the error comes ahead of
    // the block; the message file is compared in full.
    EXPECT_TRUE(endsWith(ctx->report.text(), c.reportTail)) << ctx->report.text();
    EXPECT_EQ(ctx->messages.text(), c.messages);
  }
}

TEST(RockErrors, ANegativeModulusIsNotedAndTheRunGoesOn) {
  auto ctx = makeSoilContext(kUnitsSi);
  SoilLayer& rock = addWeakRock(ctx->model, 0.0, 10.0, 2000.0, 2000.0);
  setValue(rock.rockModulus, -1.0e5, -1.0e5);
  setUniformPile(ctx->model, 10.0, 1.0);
  placeVerticalNodes(ctx->model, 10);
  updateSoilModuli(*ctx);
  // A negative modulus leaves the error code at 0. With 10 increments there are 11 nodes, and one
  // message line is expected for each.
  EXPECT_EQ(ctx->model.state.errorCode, 0);
  EXPECT_EQ(ctx->messages.text(), lines(std::vector<std::string>(11, "ERROR 2 BEFORE EQN 11")));
}

struct WarningCase {
  const char* name;
  int units;
  std::function<void(AnalysisModel&)> layers;  // soil of a 10-unit pile, 10 increments
  // The value is the warning number made negative, and the slot checked is its positive value.
  int code;                                    // 0: no warning at all
  // The number of nodes at which the warning is registered.
  int count;
};

TEST(RockWarnings, EachWarningIsRegisteredAtTheNodesItConcerns) {
  // Each factory returns a builder that captures qu and k_rm by value, so every case keeps its own
  // numbers.
  const auto weak = [](double qu, double krm) {
    return [=](AnalysisModel& model) { addWeakRock(model, 0.0, 10.0, qu, qu, krm); };
  };
  const auto vuggy = [](double qu) {
    return [=](AnalysisModel& model) {
      SoilLayer& rock = addLayer(model, Criterion::kVuggyLimestone, 0.0, 10.0);
      setValue(rock.cohesion, qu, qu);
      setValue(rock.unitWeight, 14.0, 14.0);
    };
  };
  // The strength bounds are 100 and 1000 psi, or 689.5 and 6895 kPa. For vuggy limestone su is
  // half of qu: 800 psi gives su 400, below 500, and 40000 kPa gives su 20000, above 17237.5. A
  // k_rm of exactly 0.0005 registers no warning.
  const std::vector<WarningCase> cases = {
      {"weak rock below 100 psi", kUnitsUsCustomary, weak(50.0, 0.0001), -3071, 11},
      {"weak rock above 1000 psi", kUnitsUsCustomary, weak(1500.0, 0.0001), -3072, 11},
      {"weak rock below 689.5 kPa", kUnitsSi, weak(500.0, 0.0001), -3073, 11},
      {"weak rock above 6895 kPa", kUnitsSi, weak(8000.0, 0.0001), -3074, 11},
      {"weak rock in general units", kUnitsGeneral, weak(50.0, 0.0001), 0, 0},
      {"k_rm below 0.00005", kUnitsSi, weak(2000.0, 0.00001), -316, 11},
      {"k_rm above 0.0005", kUnitsSi, weak(2000.0, 0.001), -317, 11},
      {"k_rm at the ends of its range", kUnitsSi, weak(2000.0, 0.0005), 0, 0},
      // Not at the top of the layer: ten of the eleven nodes.
      {"vuggy limestone with su below 500 psi", kUnitsUsCustomary, vuggy(800.0), -308, 10},
      {"vuggy limestone with su above 2500 psi", kUnitsUsCustomary, vuggy(5200.0), -308, 10},
      {"vuggy limestone with su below 6895 kPa", kUnitsSi, vuggy(10000.0), -308, 10},
      {"vuggy limestone with su above 17237.5 kPa", kUnitsSi, vuggy(40000.0), -308, 10},
      {"vuggy limestone within its range", kUnitsSi, vuggy(20000.0), 0, 0},
      // Clay of 8 psi above rock of 150 psi: at the interface node the
      // strength is (2 x 8 + 150) / 2 = 83 psi, but no warning is given there.
      {"no strength warning at an interface", kUnitsUsCustomary,
       [](AnalysisModel& model) {
         SoilLayer& clay = addLayer(model, Criterion::kSoftClay, 0.0, 5.0);
         setValue(clay.cohesion, 8.0, 8.0);
         setValue(clay.unitWeight, 0.04, 0.04);
         setValue(clay.epsilon50, 0.01, 0.01);
         addWeakRock(model, 5.0, 10.0, 150.0, 150.0);
       },
       0, 0},
  };
  for (const WarningCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto ctx = makeSoilContext(c.units);
    c.layers(ctx->model);
    setUniformPile(ctx->model, 10.0, 1.0);
    placeVerticalNodes(ctx->model, 10);
    updateSoilModuli(*ctx);
    const RunState& state = ctx->model.state;
    EXPECT_EQ(state.errorCode, 0);
    // Every slot from 1 to kMaxWarningCode is checked. The slot named by -c.code must hold count
    // and all the others must hold 0; for example -3071 requires slot 3071 to be 11. A code of 0
    // therefore requires no warning at all.
    for (int code = 1; code <= kMaxWarningCode; ++code) {
      const int expected = code == -c.code ? c.count : 0;
      EXPECT_EQ(state.warningOccurrences[static_cast<std::size_t>(code)], expected) << code;
    }
  }
}

// Every rock warning has its block in the summary at the end of the report.
TEST(RockWarnings, EveryWarningHasItsBlockInTheSummary) {
  // The positive slot numbers of the warnings from the cases above.
  for (int code : {308, 316, 317, 3071, 3072, 3073, 3074}) {
    SCOPED_TRACE(code);
    const auto block = report::warningBlock(code);
    // Each block must have at least four lines: a header that starts with "**** Warning - ", then
    // a blank line, and no line longer than 80 characters.
    ASSERT_GE(block.size(), 4u);
    EXPECT_EQ(block[0].substr(0, 15), "**** Warning - ");
    EXPECT_EQ(block[1], "");
    for (std::string_view line : block) EXPECT_LE(line.size(), 80u);
  }

  // Weak rock of 50 psi with k_rm 0.00001 at eleven nodes.
  auto ctx = makeSoilContext(kUnitsUsCustomary);
  // A strength of 50 psi is below 100 and a k_rm of 0.00001 is below 0.00005, so both warnings are
  // registered at all 11 nodes.
  addWeakRock(ctx->model, 0.0, 10.0, 50.0, 50.0, 0.00001);
  setUniformPile(ctx->model, 10.0, 1.0);
  placeVerticalNodes(ctx->model, 10);
  updateSoilModuli(*ctx);
  // The return value is 2, one for each distinct warning; in the text that follows, the k_rm block
  // (316) comes before the strength block (3071).
  EXPECT_EQ(report::Write_Warning_Summary(*ctx), 2);
  // Lines of 80 dashes frame the summary title.
  const std::string dashes(80, '-');
  EXPECT_EQ(
      ctx->report.text(),
      lines({"",
             "",
             dashes,
             "                          Summary of Warning Messages",
             dashes,
             "",
             "The following warning was reported 11 times",
             "",
             "**** Warning - Value of k_rm for Weak Rock ****",
             "",
             "The strain factor k_rm of a weak rock layer is less than 0.00005, the lower end",
             "of the range of 0.00005 to 0.0005 recommended for the weak rock criteria.",
             "The input value was used in computations.",
             "",
             "The following warning was reported 11 times",
             "",
             "**** Warning - Compressive Strength of Weak Rock ****",
             "",
             "The uniaxial compressive strength of a weak rock layer is less than 100 psi.",
             "The p-y criteria for weak rock were developed for rock of 100 to 1000 psi;",
             "consider the criteria for a soil for a layer of this strength.",
             ""}));
}

}  // namespace
}  // namespace quarn::soil
