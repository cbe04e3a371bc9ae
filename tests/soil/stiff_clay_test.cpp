// Stiff clay criteria: the curves against the published formulas of Welch
// and Reese and of Reese, Cox and Koop at several depths, the defaults of
// epsilon-50 and k, the strength warnings and the errors.
#include "soil/stiff_clay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "layered_reference.h"
#include "soil_fixture.h"
#include "stiff_clay_reference.h"

namespace quarn::soil {
namespace {

using testing::addLayer;
using testing::errorCodeOf;
using testing::makeSoilContext;
using testing::placeVerticalNodes;
using testing::ReeseCoxKoopClay;
using testing::setUniformPile;
using testing::setValue;
using testing::WelchReeseClay;

// A 20 m pile of 0.8 m diameter in one stiff clay layer (SI units), a node
// every 0.5 m: c = 60 + 5 x kPa, unit weight 9 + 0.1 x kN/m3 (average above
// x: 9 + 0.05 x), eps50 = 0.007, k = 200000 kN/m3.
constexpr double kDiameter = 0.8;
constexpr double kE50 = 0.007;
constexpr double kK = 200000.0;

std::unique_ptr<engine::RunContext> stiffClayProfile(Criterion criterion, bool cyclic,
                                                     double N = 100.0) {
  auto ctx = makeSoilContext(kUnitsSi);
  AnalysisModel& model = ctx->model;
  SoilLayer& clay = addLayer(model, criterion, 0.0, 20.0);
  setValue(clay.cohesion, 60.0, 160.0);
  setValue(clay.unitWeight, 9.0, 11.0);
  setValue(clay.epsilon50, kE50, kE50);
  setValue(clay.subgradeK, kK, kK);
  model.options.cyclicLoading = cyclic;
  model.options.numberOfCycles = N;
  setUniformPile(model, 20.0, kDiameter);
  placeVerticalNodes(model, 40);
  return ctx;
}

WelchReeseClay welchReeseAt(double x) {
  return {60.0 + 5.0 * x, 9.0 + 0.05 * x, kE50, kDiameter, x};
}

// Layer 1 averages c from the ground surface.
ReeseCoxKoopClay reeseCoxKoopAt(double x) {
  const double c = 60.0 + 5.0 * x;
  return {c, (60.0 + c) / 2.0, 9.0 + 0.05 * x, kE50, kDiameter, x, kK};
}

// Resistance carried by node i at pile deflection d (soil at rest).
double resistanceAt(engine::RunContext& ctx, int node, double d) {
  ctx.model.pileModel.y(node) = d;
  updateSoilModuli(ctx);
  return ctx.model.pileModel.node[static_cast<std::size_t>(node)].Es * d;
}

// Nodes at 1 m (wedge), 4 m and 15 m (flow around the pile).
constexpr int kNodes[] = {3, 9, 31};

TEST(StiffClayNoFreeWater, StaticCurveFollowsWelchAndReese) {
  for (const Criterion criterion :
       {Criterion::kStiffClayNoFreeWater, Criterion::kStiffClayNoFreeWaterK}) {
    SCOPED_TRACE(criterionRow(criterion).key);
    auto ctx = stiffClayProfile(criterion, false);
    for (int node : kNodes) {
      const double x = (node - 1) * 0.5;
      SCOPED_TRACE(x);
      const WelchReeseClay clay = welchReeseAt(x);
      const double y50 = testing::welchReeseY50(clay);
      for (double multiple : {0.01, 0.5, 1.0, 4.0, 10.0, 15.9, 16.1, 20.0}) {
        SCOPED_TRACE(multiple);
        const double y = multiple * y50;
        double expected = testing::welchReeseStaticP(clay, y);
        // With k, the initial straight line k z y cuts the curve off.
        if (criterion == Criterion::kStiffClayNoFreeWaterK)
          expected = std::min(expected, kK * x * y);
        EXPECT_NEAR(resistanceAt(*ctx, node, y), expected, 1e-6 * expected);
      }
    }
  }
}

TEST(StiffClayNoFreeWater, CyclicDeflectionsGrowWithTheNumberOfCycles) {
  for (const double N : {10.0, 100.0, 5000.0}) {
    SCOPED_TRACE(N);
    auto ctx = stiffClayProfile(Criterion::kStiffClayNoFreeWater, true, N);
    for (int node : kNodes) {
      const double x = (node - 1) * 0.5;
      SCOPED_TRACE(x);
      const WelchReeseClay clay = welchReeseAt(x);
      const double pu = testing::welchReeseUltimate(clay);
      // The deflection at which the cyclic curve carries p, from the paper's
      // C = 9.6 (p / pu)^4, gives that p back.
      for (double ratio : {0.2, 0.4, 0.6, 0.8, 0.95}) {
        SCOPED_TRACE(ratio);
        const double y = testing::welchReeseCyclicDeflection(clay, ratio * pu, N);
        EXPECT_NEAR(resistanceAt(*ctx, node, y), ratio * pu, 1e-6 * pu);
      }
      // Far beyond: pu.
      const double far = 50.0 * testing::welchReeseY50(clay) * (1.0 + 0.6 * std::log10(N));
      EXPECT_NEAR(resistanceAt(*ctx, node, far), pu, 1e-9 * pu);
    }
  }
}

TEST(StiffClayNoFreeWater, UltimateResistanceIsTheWedgeNearTheSurfaceAndFlowAtDepth) {
  auto ctx = stiffClayProfile(Criterion::kStiffClayNoFreeWater, false);
  const struct {
    int node;
    bool wedge;
  } cases[] = {{3, true}, {9, true}, {31, false}};
  for (const auto& c : cases) {
    const double x = (c.node - 1) * 0.5;
    SCOPED_TRACE(x);
    const double cu = 60.0 + 5.0 * x;
    const double wedge = 3.0 * cu * kDiameter + (9.0 + 0.05 * x) * kDiameter * x + 0.5 * cu * x;
    const double flow = 9.0 * cu * kDiameter;
    EXPECT_EQ(wedge < flow, c.wedge);
    EXPECT_NEAR(resistanceAt(*ctx, c.node, 1.0), std::min(wedge, flow), 1e-9 * flow);
  }
}

TEST(StiffClayNoFreeWater, SmallDeflectionsUseTheLimitingModulus) {
  // p- and y-multipliers 0.7 and 1.5 throughout.
  for (const Criterion criterion :
       {Criterion::kStiffClayNoFreeWater, Criterion::kStiffClayNoFreeWaterK}) {
    SCOPED_TRACE(criterionRow(criterion).key);
    auto ctx = stiffClayProfile(criterion, false);
    MultiplierTable& table = ctx->model.tables.multipliers;
    table.rows = 2;
    table.depth[1] = 0.0;
    table.depth[2] = 20.0;
    table.pMultiplier[1] = table.pMultiplier[2] = 0.7;
    table.yMultiplier[1] = table.yMultiplier[2] = 1.5;
    const int node = 9;
    const double x = 4.0;
    const WelchReeseClay clay = welchReeseAt(x);
    const double limit = 0.00002 * kDiameter;
    // No deflection: "StfClyAW" takes the secant of the static curve at
    // 0.00002 b with the multipliers, "StfClyAK" the slope k z without them.
    resistanceAt(*ctx, node, 0.0);
    const double Es = ctx->model.pileModel.node[node].Es;
    if (criterion == Criterion::kStiffClayNoFreeWater) {
      const double kl = 0.7 / 1.5 * testing::welchReeseStaticP(clay, limit) / limit;
      EXPECT_NEAR(Es, kl, 1e-6 * kl);
      // Up to 0.00002 b (relative deflection / ym) the same modulus.
      EXPECT_NEAR(resistanceAt(*ctx, node, 0.9 * limit * 1.5), kl * 0.9 * limit * 1.5, 1e-6 * kl);
    } else {
      EXPECT_DOUBLE_EQ(Es, kK * x);
    }
    // Beyond it: pm p(d / ym).
    const double d = 1.2 * limit * 1.5;
    double expected = 0.7 * testing::welchReeseStaticP(clay, d / 1.5);
    if (criterion == Criterion::kStiffClayNoFreeWaterK)
      expected = std::min(expected, 0.7 * kK * x * d / 1.5);
    EXPECT_NEAR(resistanceAt(*ctx, node, d), expected, 1e-6 * expected);
  }
}

TEST(StiffClayNoFreeWater, TheNumberOfCyclesIsAtLeastOne) {
  // The criteria count the cycles from one on in a profile with "StfClyAW";
  // the input keeps the count it was given.
  auto withoutK = stiffClayProfile(Criterion::kStiffClayNoFreeWater, false, 0.0);
  updateSoilModuli(*withoutK);
  EXPECT_EQ(cyclesOfLoading(withoutK->model), 1.0);
  EXPECT_EQ(withoutK->model.options.numberOfCycles, 0.0);
  auto withK = stiffClayProfile(Criterion::kStiffClayNoFreeWaterK, false, 0.0);
  updateSoilModuli(*withK);
  EXPECT_EQ(cyclesOfLoading(withK->model), 0.0);
  EXPECT_EQ(withK->model.options.numberOfCycles, 0.0);
}

TEST(StiffClayFreeWater, CurvesFollowReeseCoxAndKoop) {
  for (const bool cyclic : {false, true}) {
    SCOPED_TRACE(cyclic);
    auto ctx = stiffClayProfile(Criterion::kStiffClayFreeWater, cyclic);
    for (int node : kNodes) {
      const double x = (node - 1) * 0.5;
      SCOPED_TRACE(x);
      const ReeseCoxKoopClay clay = reeseCoxKoopAt(x);
      const double y50 = testing::reeseCoxKoopY50(clay);
      const double As = testing::reeseCoxKoopAs(x / kDiameter);
      // Deflections inside every branch (static in As y50, cyclic in yp).
      const std::vector<double> deflections =
          cyclic ? std::vector<double>{0.001, 0.1, 0.45, 0.55, 1.0, 1.75, 2.5}
                 : std::vector<double>{0.001, 0.5, 0.9, 3.0, 5.5, 10.0, 17.5, 25.0};
      const double unit = cyclic ? 4.1 * As * y50 : As * y50;
      for (double multiple : deflections) {
        SCOPED_TRACE(multiple);
        const double y = multiple * unit;
        const double expected =
            cyclic ? testing::reeseCoxKoopCyclicP(clay, y) : testing::reeseCoxKoopStaticP(clay, y);
        EXPECT_NEAR(resistanceAt(*ctx, node, y), expected,
                    1e-6 * testing::reeseCoxKoopUltimate(clay));
      }
    }
  }
}

TEST(StiffClayFreeWater, EmpiricalFactors) {
  struct Case {
    double r;
    double As;
    double Ac;
  };
  // The cubic fits by hand; from z / b = 3.3 (As) and 1.5 (Ac) on the constant values.
  const Case cases[] = {
      {0.0, 0.2345, 0.2},
      {1.0, 0.2345 + 0.2958796 - 0.0786111 + 0.0068981, 0.2 + 0.153333 - 0.075 + 0.011667},
      {2.0, 0.2345 + 0.5917592 - 0.3144444 + 0.0551848, 0.3},
      {4.0, 0.6, 0.3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.r);
    EXPECT_NEAR(fn_AsCoef(c.r), c.As, 1e-6);
    EXPECT_NEAR(fn_AcCoef(c.r), c.Ac, 1e-6);
  }
}

// The free-water routine in layer 1 averages c from the ground surface; in
// a deeper layer over its own nodes from the layer's first node, by
// trapezoids. The deeper layer's resistance formulas take the equivalent
// depth of the weak clay above it.
TEST(StiffClayFreeWater, AverageStrengthOfADeeperLayer) {
  auto ctx = makeSoilContext(kUnitsSi);
  AnalysisModel& model = ctx->model;
  SoilLayer& upper = addLayer(model, Criterion::kStiffClayNoFreeWater, 0.0, 1.0);
  setValue(upper.cohesion, 4.0, 4.0);
  setValue(upper.unitWeight, 9.0, 9.0);
  setValue(upper.epsilon50, kE50, kE50);
  SoilLayer& lower = addLayer(model, Criterion::kStiffClayFreeWater, 1.0, 20.0);
  setValue(lower.cohesion, 100.0, 290.0);
  setValue(lower.unitWeight, 9.0, 9.0);
  setValue(lower.epsilon50, kE50, kE50);
  setValue(lower.subgradeK, kK, kK);
  setUniformPile(model, 20.0, kDiameter);
  placeVerticalNodes(model, 40);
  // Nodes 3, 4 and 5 at 1, 1.5 and 2 m: c = 52 at the interface (the mean of
  // the two clays), 105 and 110; the average over the layer's nodes at 2 m is
  // ((52 + 105) / 2 x 0.5 + (105 + 110) / 2 x 0.5) / 1 = 93.
  // The integral of the upper clay over its nodes at 0 and 0.5 m, down to its
  // bottom at 1 m, and the equivalent depth of the lower layer's soil at its
  // first node (c = ca = 52): the depth at 2 m is 1 m below the layer top.
  const auto pu = [](double z) {
    return testing::welchReeseUltimate({4.0, 9.0, kE50, kDiameter, z});
  };
  const double S = (pu(0.0) + pu(0.5)) * 0.5 / 2.0 + (1.0 - 0.5) * pu(0.5);
  const testing::HandDepth top =
      testing::freeWaterEquivalentDepth(52.0, 52.0, kDiameter, 9.0, false, S);
  ASSERT_EQ(static_cast<int>(top.branch), static_cast<int>(testing::Branch::kSteps));
  const double z = 1.0 + top.Heq;
  const ReeseCoxKoopClay clay{110.0, 93.0, 9.0, kE50, kDiameter, z, kK};
  // The wedge governs there, so the average enters the curve.
  ASSERT_LT(2.0 * 93.0 * kDiameter + 9.0 * kDiameter * z + 2.83 * 93.0 * z,
            11.0 * 110.0 * kDiameter);
  const double y = 10.0 * testing::reeseCoxKoopAs(z / kDiameter) * kE50 * kDiameter;
  const double expected = testing::reeseCoxKoopStaticP(clay, y);
  EXPECT_NEAR(resistanceAt(*ctx, 5, y), expected, 1e-6 * expected);
}

TEST(StiffClay, DefaultStrainFactorsByStrengthClass) {
  struct Case {
    StiffClayKind kind;
    int units;
    double c;
    double expected;
  };
  const StiffClayKind bw = StiffClayKind::kFreeWater;
  const StiffClayKind aw = StiffClayKind::kNoFreeWater;
  const StiffClayKind ak = StiffClayKind::kNoFreeWaterK;
  const Case cases[] = {
      {aw, kUnitsUsCustomary, 900.0 / 144.0, 0.010999999940395355},
      // 1500 lb/ft2 without free water: 0.007.
      {aw, kUnitsUsCustomary, 1500.0 / 144.0, 0.007000000216066837},
      {ak, kUnitsUsCustomary, 3000.0 / 144.0, 0.004999999888241291},
      {ak, kUnitsUsCustomary, 5000.0 / 144.0, 0.004000000189989805},
      // 1000 lb/ft2 itself lies below the limit held in single precision.
      {bw, kUnitsUsCustomary, 1000.0 / 144.0, 0.010999999940395355},
      {bw, kUnitsUsCustomary, 1001.0 / 144.0, 0.007000000216066837},
      {bw, kUnitsSi, 47.0, 0.010999999940395355},
      {bw, kUnitsSi, 95.0, 0.007000000216066837},
      {aw, kUnitsSi, 191.5, 0.004999999888241291},
      {aw, kUnitsSi, 191.6, 0.004000000189989805},
      {aw, kUnitsGeneral, 100.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.kind) << " " << c.units << " " << c.c);
    EXPECT_EQ(stiffClayDefaultEpsilon50(c.kind, c.c, c.units), c.expected);
  }
  // The class limits differ slightly: 6.941 lb/in2 is class 2 without free
  // water (limit 6.94) and class 1 with free water (limit 6.9444).
  EXPECT_EQ(stiffClayStrengthClass(aw, 6.941, kUnitsUsCustomary), 2);
  EXPECT_EQ(stiffClayStrengthClass(bw, 6.941, kUnitsUsCustomary), 1);
}

TEST(StiffClay, DefaultSubgradeModulusByStrengthClass) {
  struct Case {
    StiffClayKind kind;
    int units;
    bool cyclic;
    double c;
    double expected;
  };
  const StiffClayKind bw = StiffClayKind::kFreeWater;
  const StiffClayKind ak = StiffClayKind::kNoFreeWaterK;
  const Case cases[] = {
      {bw, kUnitsUsCustomary, false, 900.0 / 144.0, 250.0},
      {ak, kUnitsUsCustomary, false, 1500.0 / 144.0, 500.0},
      {bw, kUnitsUsCustomary, true, 3000.0 / 144.0, 400.0},
      {ak, kUnitsUsCustomary, true, 5000.0 / 144.0, 800.0},
      {bw, kUnitsSi, false, 40.0, 67861.78125},
      {ak, kUnitsSi, false, 40.0, 67861.796875},
      {bw, kUnitsSi, true, 90.0, 54289.421875},
      {ak, kUnitsSi, true, 90.0, 54289.3984375},
      {bw, kUnitsSi, false, 150.0, 271447.125},
      {ak, kUnitsSi, true, 300.0, 217157.703125},
      {StiffClayKind::kNoFreeWater, kUnitsSi, false, 150.0, 0.0},
      {bw, kUnitsGeneral, false, 150.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << static_cast<int>(c.kind) << " " << c.units << " " << c.cyclic << " " << c.c);
    EXPECT_EQ(stiffClayDefaultK(c.kind, c.c, c.units, c.cyclic), c.expected);
  }
}

TEST(StiffClay, DefaultsTakeThePlaceOfMissingValues) {
  for (const Criterion criterion :
       {Criterion::kStiffClayFreeWater, Criterion::kStiffClayNoFreeWaterK}) {
    SCOPED_TRACE(criterionRow(criterion).key);
    auto ctx = stiffClayProfile(criterion, false);
    SoilLayer& layer = ctx->model.soil.layers[1];
    setValue(layer.epsilon50, 0.0, 0.0);
    setValue(layer.subgradeK, 0.0, 0.0);
    // Node 9 at 4 m: c = 80 kPa, strength class 2 in SI units.
    const double x = 4.0;
    const double y = 0.0003;
    const double e50 = 0.007000000216066837;
    const double k = criterion == Criterion::kStiffClayFreeWater ? 135723.5625 : 135723.59375;
    double expected = 0.0;
    if (criterion == Criterion::kStiffClayFreeWater) {
      expected = testing::reeseCoxKoopStaticP({80.0, 70.0, 9.2, e50, kDiameter, x, k}, y);
    } else {
      const WelchReeseClay clay{80.0, 9.2, e50, kDiameter, x};
      expected = std::min(testing::welchReeseStaticP(clay, y), k * x * y);
    }
    EXPECT_NEAR(resistanceAt(*ctx, 9, y), expected, 1e-6 * expected);
  }
  // A bottom value of k that is not positive takes the top value; the input
  // keeps the value it was given.
  auto ctx = stiffClayProfile(Criterion::kStiffClayNoFreeWaterK, false);
  setValue(ctx->model.soil.layers[1].subgradeK, 1000.0, -5.0);
  const double x = 4.0;
  const double y = 1e-5;
  const double expected = std::min(testing::welchReeseStaticP(welchReeseAt(x), y), 1000.0 * x * y);
  EXPECT_NEAR(resistanceAt(*ctx, 9, y), expected, 1e-9 * expected);
  EXPECT_EQ(ctx->model.soil.layers[1].subgradeK[1], -5.0);
}

TEST(StiffClay, StrengthWarningsAwayFromInterfaces) {
  struct Case {
    Criterion criterion;
    int units;
    double c;  // working units
    int warning;
  };
  const Case cases[] = {
      {Criterion::kStiffClayFreeWater, kUnitsUsCustomary, 490.0 / 144.0, 3051},
      {Criterion::kStiffClayFreeWater, kUnitsUsCustomary, 8100.0 / 144.0, 3052},
      {Criterion::kStiffClayFreeWater, kUnitsSi, 23.9, 3053},
      {Criterion::kStiffClayFreeWater, kUnitsSi, 383.1, 3054},
      {Criterion::kStiffClayNoFreeWater, kUnitsUsCustomary, 490.0 / 144.0, 3061},
      {Criterion::kStiffClayNoFreeWater, kUnitsUsCustomary, 8100.0 / 144.0, 3062},
      {Criterion::kStiffClayNoFreeWater, kUnitsSi, 23.9, 3063},
      {Criterion::kStiffClayNoFreeWater, kUnitsSi, 383.1, 3064},
      {Criterion::kStiffClayNoFreeWaterK, kUnitsUsCustomary, 490.0 / 144.0, 3261},
      {Criterion::kStiffClayNoFreeWaterK, kUnitsUsCustomary, 8100.0 / 144.0, 3262},
      {Criterion::kStiffClayNoFreeWaterK, kUnitsSi, 23.9, 3263},
      {Criterion::kStiffClayNoFreeWaterK, kUnitsSi, 383.1, 3264},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.warning);
    auto ctx = makeSoilContext(c.units);
    AnalysisModel& model = ctx->model;
    for (double top : {0.0, 10.0}) {
      SoilLayer& layer = addLayer(model, c.criterion, top, top + 10.0);
      setValue(layer.cohesion, c.c, c.c);
      setValue(layer.unitWeight, 0.01, 0.01);
      setValue(layer.epsilon50, 0.005, 0.005);
      setValue(layer.subgradeK, 500.0, 500.0);
    }
    setUniformPile(model, 20.0, 0.6);
    placeVerticalNodes(model, 40);
    updateSoilModuli(*ctx);
    // Every node but the one at the interface (10 length units).
    EXPECT_EQ(model.state.warningOccurrences[static_cast<std::size_t>(c.warning)], 40);
    EXPECT_EQ(model.state.lastWarningCode, -c.warning);
  }
  // Within the limits no warning.
  auto ctx = stiffClayProfile(Criterion::kStiffClayFreeWater, false);
  updateSoilModuli(*ctx);
  EXPECT_EQ(ctx->model.state.warningCount, 0);
}

TEST(StiffClay, ZeroStrengthBelowTheFirstNodeIsAnInputError) {
  struct Case {
    Criterion criterion;
    int code;
    std::string block;
  };
  const Case cases[] = {
      {Criterion::kStiffClayNoFreeWater, 113,
       "**** Input Data Error No. 13 ****\n"
       "\n"
       "An error was detected in the input data.\n"
       "Problem:  Zero was input for cohesion of stiff clay without free water.\n"
       "\n"
       "Solution:  Please check the values of soil shear strength and revise the input data.\n"},
      {Criterion::kStiffClayNoFreeWaterK, 113,
       "**** Input Data Error No. 13 ****\n"
       "\n"
       "An error was detected in the input data.\n"
       "Problem:  Zero was input for cohesion of stiff clay without free water.\n"
       "\n"
       "Solution:  Please check the values of soil shear strength and revise \n"
       "the input data.\n"},
      {Criterion::kStiffClayFreeWater, 114,
       "**** Input Data Error No. 14 ****\n"
       "\n"
       "An error was detected in the input data used to compute p-y curves in \n"
       "stiff clay with free water.\n"
       "\n"
       "Problem:  Zero was input for the cohesion of a stiff clay. \n"
       "\n"
       "Solution:  Check and compare the values of shear strength and revise the \n"
       "input so that the strength values are correct for the soil types specified.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(criterionRow(c.criterion).key);
    auto ctx = stiffClayProfile(c.criterion, false);
    // Strength falls from 100 to -100 kPa: zero at 10 m, node 21.
    setValue(ctx->model.soil.layers[1].cohesion, 100.0, -100.0);
    EXPECT_EQ(errorCodeOf(*ctx, [&] { updateSoilModuli(*ctx); }), c.code);
    EXPECT_EQ(ctx->messages.text(), c.block);
    EXPECT_EQ(ctx->report.text(), c.block +
                                      "\n\nQuarn ended prematurely due to input error number "
                                      "INP000" +
                                      std::to_string(c.code - 100) + "\n");
    // The nodes above were evaluated, the one at the zero strength not.
    EXPECT_GT(ctx->model.pileModel.node[20].Es, 0.0);
    EXPECT_EQ(ctx->model.pileModel.node[21].Es, 0.0);
  }
  // Zero strength at the layer's first node is accepted.
  auto ctx = stiffClayProfile(Criterion::kStiffClayNoFreeWater, false);
  setValue(ctx->model.soil.layers[1].cohesion, 0.0, 100.0);
  EXPECT_EQ(errorCodeOf(*ctx, [&] { updateSoilModuli(*ctx); }), 0);
}

TEST(StiffClay, GeneralUnitsWithoutStrainFactorOrKStopTheRun) {
  const std::string block =
      "\n\n"
      "**** Runtime Error No. 41 ****\n"
      "\n"
      "Problem:  General units have been selected for use in computations in \n"
      "combination with default values of epsilon-50 or k for stiff clay in soil \n"
      "layer 1.  Quarn cannot compute default values of these properties in general units.\n"
      "\n"
      "Solution:  Select US customary or SI units for the computations, or enter \n"
      "non-zero values of epsilon-50 and k for the layer.\n";
  struct Case {
    Criterion criterion;
    double e50;
    double k;
  };
  const Case cases[] = {{Criterion::kStiffClayNoFreeWater, 0.0, 0.0},
                        {Criterion::kStiffClayFreeWater, 0.005, 0.0},
                        {Criterion::kStiffClayNoFreeWaterK, 0.005, -1.0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(criterionRow(c.criterion).key);
    auto ctx = stiffClayProfile(c.criterion, false);
    ctx->model.options.IUNITS = kUnitsGeneral;
    setValue(ctx->model.soil.layers[1].epsilon50, c.e50, c.e50);
    setValue(ctx->model.soil.layers[1].subgradeK, c.k, c.k);
    EXPECT_EQ(errorCodeOf(*ctx, [&] { updateSoilModuli(*ctx); }), 241);
    EXPECT_EQ(ctx->report.text(), block);
    EXPECT_EQ(ctx->messages.text(), block);
  }
}

TEST(StiffClayFreeWater, ModulusNotANumberIsReportedAndTheRunGoesOn) {
  auto ctx = stiffClayProfile(Criterion::kStiffClayFreeWater, false);
  // A strength that is not a number at the pile head (a corrupted profile).
  setValue(ctx->model.soil.layers[1].cohesion, std::nan(""), 160.0);
  ctx->model.pileModel.y(1) = 0.01;
  EXPECT_EQ(errorCodeOf(*ctx, [&] { updateSoilModuli(*ctx); }), 0);
  EXPECT_EQ(ctx->messages.text(), "Error in stiff clay with water at line 502\n");
  EXPECT_TRUE(std::isnan(ctx->model.pileModel.node[1].Es));
}

// Sloping ground reduces the shallow resistance by the factor of Matlock's
// criterion; "StfClyBW" carries 1/sqrt(2) in double precision.
TEST(StiffClay, SlopingGroundFactor) {
  const double t = 0.2;
  EXPECT_DOUBLE_EQ(stiffClaySlopeFactor(t, 0.05, 0.7071067811865476), 1.0 / (std::tan(t) + 1.0));
  EXPECT_DOUBLE_EQ(stiffClaySlopeFactor(-t, 0.05, 0.7071067811865476),
                   std::cos(t) / (std::sqrt(2.0) * std::cos(t + std::numbers::pi / 4.0)));
  EXPECT_EQ(stiffClaySlopeFactor(0.0, 0.05, 0.7071067811865476), 1.0);
  EXPECT_EQ(stiffClaySlopeFactor(t, 0.0, 0.7071067811865476), 1.0);

  // Through the sweep: 10 degrees down the slope at 1 m, the wedge shrinks.
  auto ctx = stiffClayProfile(Criterion::kStiffClayNoFreeWater, false);
  const double theta = 10.0 * std::numbers::pi / 180.0;
  ctx->model.tables.batter.slopeAngle = theta;
  ctx->model.tables.batter.effectiveSlopeAngle = theta;
  const double x = 1.0;
  const double cu = 65.0;
  const double wedge = 3.0 * cu * kDiameter + 9.05 * kDiameter * x + 0.5 * cu * x;
  const double pu = wedge / (std::tan(theta) + 1.0);
  EXPECT_NEAR(resistanceAt(*ctx, 3, 1.0), pu, 1e-9 * pu);
}

// The integral of the resistance over the layer for the layers below:
// trapezoids between the nodes and the last node's value to the layer bottom.
TEST(StiffClay, IntegratedResistanceOfTheLayer) {
  for (const Criterion criterion :
       {Criterion::kStiffClayNoFreeWater, Criterion::kStiffClayFreeWater}) {
    SCOPED_TRACE(criterionRow(criterion).key);
    auto ctx = stiffClayProfile(criterion, false);
    updateSoilModuli(*ctx);
    double expected = 0.0;
    double previous = 0.0;
    for (int node = 1; node <= 41; ++node) {
      const double x = (node - 1) * 0.5;
      double value = testing::welchReeseUltimate(welchReeseAt(x));
      if (criterion == Criterion::kStiffClayFreeWater) {
        // The residual resistance at large deflections.
        const ReeseCoxKoopClay clay = reeseCoxKoopAt(x);
        const double As = testing::reeseCoxKoopAs(x / kDiameter);
        value =
            (0.5 * std::sqrt(6.0 * As) - 0.411 - 0.75 * As) * testing::reeseCoxKoopUltimate(clay);
      }
      if (node > 1) expected += (previous + value) * 0.5 / 2.0;
      previous = value;
    }
    // The last node lies at the layer bottom: nothing more.
    EXPECT_NEAR(ctx->model.layering.F[1], expected, 1e-6 * std::abs(expected));
  }
}

}  // namespace
}  // namespace quarn::soil
