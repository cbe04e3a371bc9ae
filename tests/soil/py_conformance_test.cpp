// One conformance suite for every p-y criterion: properties any soil spring
// of the engine must have, checked through the layer sweep on the node's
// stored modulus (force = Es x deflection).
//
//   - no deflection gives no force and a finite, positive limiting modulus;
//   - the force is odd in the deflection;
//   - its magnitude never exceeds the ultimate resistance (times pm);
//   - it is continuous where the branches of the curve join.
//
// Each criterion adds its cases here; its own tests check points against its
// published formulas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "matlock_reference.h"
#include "other_criteria_reference.h"
#include "rock_reference.h"
#include "sand_reference.h"
#include "soil/cemented_silt.h"
#include "soil/piedmont.h"
#include "soil/py_framework.h"
#include "soil/weak_rock.h"
#include "soil_fixture.h"
#include "stiff_clay_reference.h"

namespace quarn::soil {
namespace {

using testing::addLayer;
using testing::makeSoilContext;
using testing::MatlockClay;
using testing::matlockUltimate;
using testing::matlockY50;
using testing::placeVerticalNodes;
using testing::setUniformPile;
using testing::setValue;

struct ConformanceCase {
  std::string name;
  // Builds a model whose node `node` lies in a layer of the criterion.
  std::function<std::unique_ptr<engine::RunContext>()> build;
  int node;
  double ultimate;            // largest resistance of the curve at the node, pm included
  double scale;               // a deflection typical of the curve (y50, D/60, ...)
  std::vector<double> joins;  // deflections where two branches of the curve meet
};

// Force of the spring at node i for a deflection d of the pile (soil at rest).
double springForce(engine::RunContext& ctx, int i, double d) {
  ctx.model.pileModel.y(i) = d;
  updateSoilModuli(ctx);
  return ctx.model.pileModel.node[static_cast<std::size_t>(i)].Es * d;
}

class PyConformance : public ::testing::TestWithParam<ConformanceCase> {};

TEST_P(PyConformance, NoDeflectionNoForceAndAFiniteLimitingModulus) {
  const ConformanceCase& c = GetParam();
  auto ctx = c.build();
  EXPECT_EQ(springForce(*ctx, c.node, 0.0), 0.0);
  const double Es = ctx->model.pileModel.node[static_cast<std::size_t>(c.node)].Es;
  EXPECT_TRUE(std::isfinite(Es));
  EXPECT_GT(Es, 0.0);
}

TEST_P(PyConformance, ForceIsOddInTheDeflection) {
  const ConformanceCase& c = GetParam();
  auto ctx = c.build();
  for (double multiple : {1e-7, 0.01, 0.3, 1.0, 2.0, 5.0, 10.0, 50.0}) {
    SCOPED_TRACE(multiple);
    const double d = multiple * c.scale;
    EXPECT_EQ(springForce(*ctx, c.node, -d), -springForce(*ctx, c.node, d));
  }
}

TEST_P(PyConformance, ForceNeverExceedsTheUltimateResistance) {
  const ConformanceCase& c = GetParam();
  auto ctx = c.build();
  for (double multiple = 0.001; multiple < 100.0; multiple *= 1.1) {
    SCOPED_TRACE(multiple);
    const double force = springForce(*ctx, c.node, multiple * c.scale);
    // The exponent one third held in single precision lifts p at 8 y50 a few
    // parts in 1e8 above pu.
    EXPECT_LE(std::abs(force), c.ultimate * (1.0 + 1e-7));
  }
}

TEST_P(PyConformance, ForceIsContinuousWhereBranchesJoin) {
  const ConformanceCase& c = GetParam();
  auto ctx = c.build();
  for (double join : c.joins) {
    SCOPED_TRACE(join);
    const double below = springForce(*ctx, c.node, join * (1.0 - 1e-9));
    const double above = springForce(*ctx, c.node, join * (1.0 + 1e-9));
    EXPECT_NEAR(below, above, 1e-6 * c.ultimate);
  }
}

// ---- soft clay --------------------------------------------------------------

// A 20 m pile of 0.6 m diameter in one clay layer (SI units), c = 20 + x kPa,
// unit weight 8 + 0.1 x kN/m3, eps50 0.02, a node every 0.5 m; a p-multiplier
// of 0.7 and a y-multiplier of 1.5 throughout.
ConformanceCase softClayCase(const std::string& name, Criterion criterion, double J, bool cyclic,
                             int node) {
  const double x = (node - 1) * 0.5;
  const MatlockClay clay{20.0 + x, 8.0 + 0.05 * x, 0.02, J, 0.6, x, cyclic};
  const double y50 = matlockY50(clay);
  const double pm = 0.7;
  const double ym = 1.5;
  ConformanceCase c;
  c.name = name;
  c.build = [=] {
    auto ctx = makeSoilContext(kUnitsSi);
    AnalysisModel& model = ctx->model;
    SoilLayer& layer = addLayer(model, criterion, 0.0, 20.0);
    setValue(layer.cohesion, 20.0, 40.0);
    setValue(layer.unitWeight, 8.0, 10.0);
    setValue(layer.epsilon50, 0.02, 0.02);
    setValue(layer.jFactor, J, J);
    model.options.cyclicLoading = cyclic;
    MultiplierTable& table = model.tables.multipliers;
    table.rows = 2;
    table.depth[1] = 0.0;
    table.depth[2] = 20.0;
    table.pMultiplier[1] = table.pMultiplier[2] = pm;
    table.yMultiplier[1] = table.yMultiplier[2] = ym;
    setUniformPile(model, 20.0, 0.6);
    placeVerticalNodes(model, 40);
    return ctx;
  };
  c.node = node;
  c.ultimate = pm * matlockUltimate(clay);
  c.scale = ym * y50;
  // Pile deflections (y-multiplier included) where the branches meet.
  c.joins = cyclic ? std::vector<double>{ym * 3.0 * y50, ym * 15.0 * y50}
                   : std::vector<double>{ym * 8.0 * y50};
  return c;
}

INSTANTIATE_TEST_SUITE_P(
    SoftClay, PyConformance,
    ::testing::Values(softClayCase("SoftClayStaticShallow", Criterion::kSoftClay, 0.5, false, 3),
                      softClayCase("SoftClayStaticDeep", Criterion::kSoftClay, 0.5, false, 31),
                      softClayCase("SoftClayCyclicShallow", Criterion::kSoftClay, 0.5, true, 3),
                      softClayCase("SoftClayCyclicDeep", Criterion::kSoftClay, 0.5, true, 31),
                      softClayCase("SoftClyJStatic", Criterion::kSoftClayJ, 0.25, false, 13),
                      softClayCase("SoftClyJCyclic", Criterion::kSoftClayJ, 0.25, true, 13)),
    [](const ::testing::TestParamInfo<ConformanceCase>& info) { return info.param.name; });

// ---- rock and the other criteria ---------------------------------------------

// A p-multiplier of 0.7 and a y-multiplier of 1.5 from the pile head to `length`.
void setConformanceMultipliers(AnalysisModel& model, double length) {
  MultiplierTable& table = model.tables.multipliers;
  table.rows = 2;
  table.depth[1] = 0.0;
  table.depth[2] = length;
  table.pMultiplier[1] = table.pMultiplier[2] = 0.7;
  table.yMultiplier[1] = table.yMultiplier[2] = 1.5;
}

constexpr double kPm = 0.7;
constexpr double kYm = 1.5;

// Weak rock (SI), 1 m pile: qu 2000 to 3000 kPa, RQD 40 to 80 %, Eir 50 to
// 150 MPa over 20 m, k_rm 0.0001; a node every 0.5 m.
ConformanceCase weakRockCase(const std::string& name, int node) {
  const double x = (node - 1) * 0.5;
  const testing::WeakRock rock{
      2000.0 + 50.0 * x, 40.0 + 2.0 * x, 5.0e4 + 5.0e3 * x, 0.0001, 1.0, x};
  ConformanceCase c;
  c.name = name;
  c.build = [] {
    auto ctx = makeSoilContext(kUnitsSi);
    AnalysisModel& model = ctx->model;
    SoilLayer& layer = addLayer(model, Criterion::kWeakRock, 0.0, 20.0);
    setValue(layer.cohesion, 2000.0, 3000.0);
    setValue(layer.unitWeight, 12.0, 12.0);
    setValue(layer.rqd, 40.0, 80.0);
    setValue(layer.rockModulus, 5.0e4, 1.5e5);
    setValue(layer.krm, 0.0001, 0.0001);
    layer.epsilon50 = layer.krm;
    setConformanceMultipliers(model, 20.0);
    setUniformPile(model, 20.0, 1.0);
    placeVerticalNodes(model, 40);
    return ctx;
  };
  c.node = node;
  c.ultimate = kPm * testing::weakRockUltimate(rock);
  const double yrm = rock.krm * rock.b;
  c.scale = kYm * yrm;
  // Where the curve reaches pur. (At yA the rounded exponent 1.333 of the
  // method leaves a step of a few parts in a thousand; weak rock's own tests
  // bound it.)
  c.joins = {kYm * 16.0 * yrm};
  return c;
}

// Vuggy limestone (SI), 1.2 m shaft, qu 24 to 30 MPa over 12 m.
ConformanceCase vuggyCase(const std::string& name, int node) {
  const double x = (node - 1) * 0.25;
  const double qu = 24000.0 + 500.0 * x;
  ConformanceCase c;
  c.name = name;
  c.build = [] {
    auto ctx = makeSoilContext(kUnitsSi);
    AnalysisModel& model = ctx->model;
    SoilLayer& layer = addLayer(model, Criterion::kVuggyLimestone, 0.0, 12.0);
    setValue(layer.cohesion, 24000.0, 30000.0);
    setValue(layer.unitWeight, 14.0, 14.0);
    setConformanceMultipliers(model, 12.0);
    setUniformPile(model, 12.0, 1.2);
    placeVerticalNodes(model, 48);
    return ctx;
  };
  c.node = node;
  // The largest resistance is b su, at the failure deflection.
  c.ultimate = kPm * 1.2 * qu / 2.0;
  const testing::VuggyLimestone rock{qu, 14.0, 1.2, x};
  c.scale = kYm * testing::vuggyY2(rock);
  // The end of the initial line, as the criterion places it (0.0004 b in
  // single precision); at y2 the rock fractures and the resistance drops.
  c.joins = {kYm * makeVuggyLimestoneCurve(qu, 14.0, 1.2, x).y1};
  return c;
}

// Massive rock (US customary), 48 in shaft of EI 1.2e12 lb in2, qu 50 to
// 100 psi over 600 in, Ei from the modulus ratio.
ConformanceCase massiveRockCase(const std::string& name, int node) {
  const double x = (node - 1) * 12.0;
  const double qu = 50.0 + 50.0 * x / 600.0;
  ConformanceCase c;
  c.name = name;
  c.build = [] {
    auto ctx = makeSoilContext(kUnitsUsCustomary);
    AnalysisModel& model = ctx->model;
    SoilLayer& layer = addLayer(model, Criterion::kMassiveRock, 0.0, 600.0);
    setValue(layer.cohesion, 50.0, 100.0);
    setValue(layer.unitWeight, 0.09, 0.09);
    setConformanceMultipliers(model, 600.0);
    setUniformPile(model, 600.0, 48.0);
    placeVerticalNodes(model, 50);
    for (int k = 1; k <= model.pileModel.N; ++k) model.pileModel.node[k].EI = 1.2e12;
    return ctx;
  };
  c.node = node;
  c.ultimate =
      kPm * testing::massiveRockReference({qu, 0.09, 350.0 * qu, 48.0, 1.2e12, x, 12.0}).pu;
  c.scale = kYm * 0.005 * 48.0;
  c.joins = {};  // one hyperbola
  return c;
}

// Piedmont residual soil (SI), SPT N60 10 to 30 over 10 m, 0.9 m pile.
ConformanceCase piedmontCase(const std::string& name, int node) {
  const double x = (node - 1) * 0.5;
  const double Ei = 22.0 * 6.894757293168361 * (10.0 + 2.0 * x);
  ConformanceCase c;
  c.name = name;
  c.build = [] {
    auto ctx = makeSoilContext(kUnitsSi);
    AnalysisModel& model = ctx->model;
    SoilLayer& layer = addLayer(model, Criterion::kPiedmont, 0.0, 10.0);
    layer.fieldTestCode = {1, 1};
    setValue(layer.sptN60, 10.0, 30.0);
    setValue(layer.unitWeight, 18.0, 18.0);
    setConformanceMultipliers(model, 10.0);
    setUniformPile(model, 10.0, 0.9);
    placeVerticalNodes(model, 20);
    return ctx;
  };
  c.node = node;
  c.ultimate = kPm * testing::piedmontP(Ei, 0.9, 1.0);
  c.scale = kYm * 0.0375 * 0.9;
  // The end of the initial line (0.001 b in single precision). At yu the two
  // rounded constants of the method leave a step of a few parts in 10000;
  // Piedmont's own tests bound it.
  c.joins = {kYm * makePiedmontCurve(Ei, 0.9).y1};
  return c;
}

// Loess (US customary), static loading, qc 200 to 400 psi over 600 in, 24 in pile.
ConformanceCase loessCase(const std::string& name, int node) {
  const double x = (node - 1) * 12.0;
  double qc = 200.0 + 200.0 * x / 600.0;
  if (x < 48.0) qc *= x / 48.0 + 0.5;
  ConformanceCase c;
  c.name = name;
  c.build = [] {
    auto ctx = makeSoilContext(kUnitsUsCustomary);
    AnalysisModel& model = ctx->model;
    SoilLayer& layer = addLayer(model, Criterion::kLoess, 0.0, 600.0);
    setValue(layer.coneTip, 200.0, 400.0);
    setValue(layer.unitWeight, 0.06, 0.06);
    setConformanceMultipliers(model, 600.0);
    setUniformPile(model, 600.0, 24.0);
    placeVerticalNodes(model, 50);
    return ctx;
  };
  c.node = node;
  c.ultimate = kPm * testing::loessUltimate({qc, 24.0, 1.0, 0.117});
  c.scale = kYm * 0.117;
  c.joins = {};  // one smooth curve
  return c;
}

// Elastic subgrade (US customary), k 50 to 150 pci over 600 in, 30 in pile.
// A linear spring has no ultimate resistance: the bound is the force at the
// largest deflection the suite applies (100 times the scale).
ConformanceCase elasticSubgradeCase(const std::string& name, int node) {
  const double x = (node - 1) * 12.0;
  const double k = 50.0 + 100.0 * x / 600.0;
  ConformanceCase c;
  c.name = name;
  c.build = [] {
    auto ctx = makeSoilContext(kUnitsUsCustomary);
    AnalysisModel& model = ctx->model;
    SoilLayer& layer = addLayer(model, Criterion::kElasticSubgrade, 0.0, 600.0);
    setValue(layer.subgradeK, 50.0, 150.0);
    setConformanceMultipliers(model, 600.0);
    setUniformPile(model, 600.0, 30.0);
    placeVerticalNodes(model, 50);
    return ctx;
  };
  c.node = node;
  c.scale = kYm * 0.3;
  c.ultimate = kPm * k * 30.0 * 100.0 * c.scale / kYm;
  c.joins = {};
  return c;
}

// User-input curves (SI) between 2 and 8 m: (0, 0), (0.01, 50), (0.03, 80),
// (0.1, 100) at the top; (0, 0), (0.02, 150), (0.05, 250), (0.1, 280),
// (0.2, 300) at the bottom; 1 m pile.
ConformanceCase userCurveCase(const std::string& name, int node) {
  const double f = ((node - 1) * 0.5 - 2.0) / 6.0;
  ConformanceCase c;
  c.name = name;
  c.build = [] {
    auto ctx = makeSoilContext(kUnitsSi);
    AnalysisModel& model = ctx->model;
    SoilLayer& layer = addLayer(model, Criterion::kUserPy, 2.0, 8.0);
    const auto set = [](UserPyCurve& curve, std::vector<double> y, std::vector<double> p) {
      curve.points = static_cast<int>(y.size());
      for (std::size_t j = 0; j < y.size(); ++j) {
        curve.y[j + 1] = y[j];
        curve.p[j + 1] = p[j];
      }
    };
    set(layer.userCurves[0], {0.0, 0.01, 0.03, 0.1}, {0.0, 50.0, 80.0, 100.0});
    set(layer.userCurves[1], {0.0, 0.02, 0.05, 0.1, 0.2}, {0.0, 150.0, 250.0, 280.0, 300.0});
    setConformanceMultipliers(model, 8.0);
    setUniformPile(model, 8.0, 1.0);
    placeVerticalNodes(model, 16);
    return ctx;
  };
  c.node = node;
  c.ultimate = kPm * ((1.0 - f) * 100.0 + f * 300.0);
  c.scale = kYm * 0.02;
  for (double y : {0.01, 0.02, 0.03, 0.05, 0.1, 0.2}) c.joins.push_back(kYm * y);
  return c;
}

// Cemented silt (SI), static loading: c 12 kPa, phi 32 degrees, gamma' 9
// kN/m3, k 20000 kN/m3, 0.6 m pile, a node every 0.3 m.
ConformanceCase cementedSiltCase(const std::string& name, int node) {
  const double z = (node - 1) * 0.3;
  const testing::CementedSilt silt{12.0, 32.0, 9.0, 0.6, z, 20000.0, false};
  const testing::CementedSiltResult r = testing::cementedSiltReference(silt);
  ConformanceCase c;
  c.name = name;
  c.build = [] {
    auto ctx = makeSoilContext(kUnitsSi);
    AnalysisModel& model = ctx->model;
    SoilLayer& layer = addLayer(model, Criterion::kCementedSilt, 0.0, 12.0);
    setValue(layer.cohesion, 12.0, 12.0);
    setValue(layer.frictionAngle, 32.0, 32.0);
    setValue(layer.unitWeight, 9.0, 9.0);
    setValue(layer.subgradeK, 20000.0, 20000.0);
    setConformanceMultipliers(model, 12.0);
    setUniformPile(model, 12.0, 0.6);
    placeVerticalNodes(model, 40);
    return ctx;
  };
  c.node = node;
  // Each branch is monotone between its ends: the largest resistance is one of them.
  c.ultimate = kPm * std::max({r.pu, r.pm, 20000.0 * z * r.yk});
  c.scale = kYm * r.ym;
  // The initial line meets the parabola where the criterion places yk (below
  // ym), or the straight line beyond ym at yi (where yk lies beyond ym); then
  // ym = b / 60 and yu = 3 b / 80.
  CementedSiltInput in;
  in.c = 12.0;
  in.phi = 32.0 * std::numbers::pi / 180.0;
  in.gamma = 9.0;
  in.D = 0.6;
  in.z = in.z0 = z;
  in.k = 20000.0;
  const double yi = (r.pm - r.m * r.ym) / (20000.0 * z - r.m);
  c.joins = {kYm * makeCementedSiltCurve(in).yk, kYm * r.ym, kYm * r.yu};
  if (yi > r.ym && yi < r.yu) c.joins.push_back(kYm * yi);
  return c;
}

INSTANTIATE_TEST_SUITE_P(
    RockAndOtherCriteria, PyConformance,
    ::testing::Values(weakRockCase("WeakRockShallow", 3), weakRockCase("WeakRockDeep", 21),
                      vuggyCase("VuggyLimestone", 21), massiveRockCase("MassiveRockShallow", 2),
                      massiveRockCase("MassiveRockDeep", 41), piedmontCase("Piedmont", 11),
                      loessCase("LoessNearTheHead", 3), loessCase("Loess", 26),
                      elasticSubgradeCase("ElasticSubgrade", 26), userCurveCase("UserCurves", 9),
                      cementedSiltCase("CementedSiltShallow", 2),
                      cementedSiltCase("CementedSiltDeep", 21)),
    [](const ::testing::TestParamInfo<ConformanceCase>& info) { return info.param.name; });

// ---- stiff clay and sand -------------------------------------------------------

// A 20 m pile in one layer of the criterion (SI units), a node every 0.5 m,
// with the multipliers kPm and kYm throughout. Stiff
// clay: c = 60 + 5 x kPa, unit weight 9 + 0.1 x kN/m3, eps50 0.007,
// k = 200000 kN/m3, b = 0.8 m. Sand: phi = 32 + 0.3 x degrees, 10 kN/m3,
// k = 20000 kN/m3, b = 0.6 m; liquefied sand 9 kN/m3.
std::unique_ptr<engine::RunContext> claySandProfile(Criterion criterion, bool cyclic, bool clay) {
  auto ctx = makeSoilContext(kUnitsSi);
  AnalysisModel& model = ctx->model;
  SoilLayer& layer = addLayer(model, criterion, 0.0, 20.0);
  if (clay) {
    setValue(layer.cohesion, 60.0, 160.0);
    setValue(layer.unitWeight, 9.0, 11.0);
    setValue(layer.epsilon50, 0.007, 0.007);
    setValue(layer.subgradeK, 200000.0, 200000.0);
  } else {
    setValue(layer.frictionAngle, 32.0, 38.0);
    setValue(layer.unitWeight, criterion == Criterion::kLiquefiedSand ? 9.0 : 10.0,
             criterion == Criterion::kLiquefiedSand ? 9.0 : 10.0);
    setValue(layer.subgradeK, 20000.0, 20000.0);
  }
  model.options.cyclicLoading = cyclic;
  model.options.numberOfCycles = 100.0;
  setConformanceMultipliers(model, 20.0);
  setUniformPile(model, 20.0, clay ? 0.8 : 0.6);
  placeVerticalNodes(model, 40);
  return ctx;
}

ConformanceCase stiffClayCase(const std::string& name, Criterion criterion, bool cyclic, int node) {
  const double x = (node - 1) * 0.5;
  ConformanceCase c;
  c.name = name;
  c.build = [=] { return claySandProfile(criterion, cyclic, true); };
  c.node = node;
  const double ym = kYm;
  if (criterion == Criterion::kStiffClayFreeWater) {
    // With free water: the curve stays below pc; its branches meet at As y50
    // and 18 As y50 (static) or 1.8 yp (cyclic), and the initial line meets
    // the parabola near the origin. (At 6 As y50 and 0.6 yp the published
    // expressions differ by 0.0002 pc: no join there.)
    const double cu = 60.0 + 5.0 * x;
    const testing::ReeseCoxKoopClay clay{cu, (60.0 + cu) / 2.0, 9.0 + 0.05 * x, 0.007, 0.8,
                                         x,  200000.0};
    const double pc = testing::reeseCoxKoopUltimate(clay);
    const double y50 = testing::reeseCoxKoopY50(clay);
    const double As = testing::reeseCoxKoopAs(x / 0.8);
    c.ultimate = kPm * pc;
    c.scale = ym * As * y50;
    const double line = 200000.0 * x;
    const double cut = std::pow(0.5 * pc / (line * std::sqrt(y50)), 2.0);
    c.joins = cyclic ? std::vector<double>{ym * 1.8 * 4.1 * As * y50}
                     : std::vector<double>{ym * cut, ym * As * y50, ym * 18.0 * As * y50};
    return c;
  }
  const testing::WelchReeseClay clay{60.0 + 5.0 * x, 9.0 + 0.05 * x, 0.007, 0.8, x};
  const double pu = testing::welchReeseUltimate(clay);
  const double y50 = testing::welchReeseY50(clay);
  c.ultimate = kPm * pu;
  c.scale = ym * y50;
  const double growth = cyclic ? 1.0 + 0.6 * std::log10(100.0) : 1.0;
  c.joins = {ym * 16.0 * growth * y50};
  if (criterion == Criterion::kStiffClayNoFreeWaterK) {
    // The initial line k z y meets the curve 0.5 pu (y / y50)^(1/4).
    const double line = 200000.0 * x;
    c.joins.push_back(ym * std::pow(0.5 * pu / (line * std::pow(growth * y50, 0.25)), 4.0 / 3.0));
  } else if (!cyclic) {
    // The limiting modulus is the secant of the static curve at 0.00002 b.
    c.joins.push_back(ym * 0.00002 * 0.8);
  }
  return c;
}

ConformanceCase sandCase(const std::string& name, Criterion criterion, bool cyclic, int node) {
  const double x = (node - 1) * 0.5;
  const testing::SandLayerAt s{32.0 + 0.3 * x, 10.0, 0.6, x, 20000.0};
  ConformanceCase c;
  c.name = name;
  c.build = [=] { return claySandProfile(criterion, cyclic, false); };
  c.node = node;
  const double ym = kYm;
  if (criterion == Criterion::kSandReese) {
    const testing::ReeseCurveReference r = testing::reeseCurve(s, cyclic);
    c.ultimate = kPm * r.pu;
    c.scale = ym * r.ym;
    c.joins = {ym * r.yk, ym * r.ym, ym * r.yu};
  } else if (criterion == Criterion::kSandApi) {
    const double Apu = testing::apiFactor(s, cyclic) * testing::apiUltimate(s);
    c.ultimate = kPm * Apu;
    c.scale = ym * Apu / (s.k * x);
  } else {
    // Liquefied sand: the limit at 150 mm or where 15 kN/m (0.3 m pile) is reached.
    const testing::RollinsCurve r = testing::rollinsCurve(x, 0.6);
    const double pr = r.A * std::pow(150.0 * r.B, r.C);
    const double capMillimetres = pr < 15.0 ? 150.0 : std::pow(15.0 / r.A, 1.0 / r.C) / r.B;
    c.ultimate = kPm * r.p(150.0);
    c.scale = ym * 0.01;
    c.joins = {ym * capMillimetres / 1000.0};
  }
  return c;
}

INSTANTIATE_TEST_SUITE_P(
    StiffClayAndSand, PyConformance,
    ::testing::Values(
        stiffClayCase("StfClyAWStaticShallow", Criterion::kStiffClayNoFreeWater, false, 3),
        stiffClayCase("StfClyAWStaticDeep", Criterion::kStiffClayNoFreeWater, false, 31),
        stiffClayCase("StfClyAWCyclic", Criterion::kStiffClayNoFreeWater, true, 9),
        stiffClayCase("StfClyAKStatic", Criterion::kStiffClayNoFreeWaterK, false, 3),
        stiffClayCase("StfClyAKCyclic", Criterion::kStiffClayNoFreeWaterK, true, 9),
        stiffClayCase("StfClyBWStaticShallow", Criterion::kStiffClayFreeWater, false, 3),
        stiffClayCase("StfClyBWStaticDeep", Criterion::kStiffClayFreeWater, false, 31),
        stiffClayCase("StfClyBWCyclic", Criterion::kStiffClayFreeWater, true, 9),
        sandCase("ReeseSandStaticShallow", Criterion::kSandReese, false, 3),
        sandCase("ReeseSandStaticDeep", Criterion::kSandReese, false, 25),
        sandCase("ReeseSandCyclic", Criterion::kSandReese, true, 5),
        sandCase("ApiSandStatic", Criterion::kSandApi, false, 3),
        sandCase("ApiSandCyclic", Criterion::kSandApi, true, 21),
        sandCase("LiquefiedSandShallow", Criterion::kLiquefiedSand, false, 3),
        sandCase("LiquefiedSandDeep", Criterion::kLiquefiedSand, false, 21)),
    [](const ::testing::TestParamInfo<ConformanceCase>& info) { return info.param.name; });

}  // namespace
}  // namespace quarn::soil
