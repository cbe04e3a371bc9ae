// Soil properties at a depth: interpolation inside a layer, the rule of each
// query where two layers meet, and the input errors of a depth outside the
// profile.
#include "soil/soil_profile.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "soil_fixture.h"

namespace quarn::soil {
namespace {

using testing::addLayer;
using testing::contains;
using testing::errorCodeOf;
using testing::makeSoilContext;
using testing::setValue;

// Criterion codes of the key table.

TEST(SoilProfile, StrengthIsInterpolatedLinearlyInsideALayer) {
  auto ctx = makeSoilContext(kUnitsSi);
  // The cohesion runs from 10 at the layer top (0) to 30 at its bottom (10), so at 2.5 it is 10 +
  // 20 x 2.5 / 10 = 15. The slope of 2 per metre also gives 10 - 2 = 8 at -1.
  setValue(addLayer(ctx->model, Criterion::kSoftClay, 0.0, 10.0).cohesion, 10.0, 30.0);
  ctx->model.pile.length = 10.0;
  EXPECT_DOUBLE_EQ(fn_c(*ctx, 2.5), 15.0);
  EXPECT_DOUBLE_EQ(fn_c(*ctx, 0.0), 10.0);
  EXPECT_DOUBLE_EQ(fn_c(*ctx, 10.0), 30.0);
  // Above the first point the first two points are extrapolated.
  EXPECT_DOUBLE_EQ(fn_c(*ctx, -1.0), 8.0);
  // Unlike fn_c, lookupStrength also returns flags for where the depth fell. A depth strictly
  // inside one layer sets neither the interface flag nor the tip flag.
  const StrengthAtDepth inside = lookupStrength(*ctx, 2.5);
  EXPECT_FALSE(inside.atInterface);
  EXPECT_FALSE(inside.atTip);
}

// fn_c where two layers meet at 5: the class of each layer's soil decides.
struct InterfaceCase {
  const char* name;
  Criterion upper;
  Criterion lower;
  double ca;  // bottom value of the upper layer
  double cb;  // top value of the lower layer
  // A length of 5 puts the pile tip exactly on the interface, which turns on the tip rule. Only
  // the last case does this.
  double pileLength;
  // The strength that fn_c and lookupStrength must report at depth 5.
  double expected;
};

TEST(SoilProfile, StrengthAtAnInterfaceFollowsTheSoilClasses) {
  // Worked values: two clays 10 and 30 average to 20. Silt with a strength of 20 is treated as
  // clay and averages with 40 to 30. Silt with a strength of 0 is treated as sand, so the clay's
  // 40 is taken. With the tip at 5, the upper clay's 10 is kept.
  const InterfaceCase cases[] = {
      {"clay over sand keeps the clay", Criterion::kSoftClay, Criterion::kSandReese, 500.0, 0.0,
       10.0, 500.0},
      {"sand over clay takes the clay", Criterion::kSandReese, Criterion::kSoftClay, 0.0, 500.0,
       10.0, 500.0},
      {"clay over rock leans to the clay", Criterion::kSoftClay, Criterion::kWeakRock, 10.0, 100.0,
       10.0, 60.0},
      {"rock over clay leans to the clay", Criterion::kWeakRock, Criterion::kSoftClay, 100.0, 10.0,
       10.0, 60.0},
      {"two clays average", Criterion::kSoftClay, Criterion::kStiffClayNoFreeWater, 10.0, 30.0,
       10.0, 20.0},
      {"two rocks average", Criterion::kWeakRock, Criterion::kMassiveRock, 100.0, 300.0, 10.0,
       200.0},
      {"clay over user curves keeps the clay", Criterion::kSoftClay, Criterion::kUserPy, 10.0, 0.0,
       10.0, 10.0},
      {"elastic subgrade over clay takes the clay", Criterion::kElasticSubgrade,
       Criterion::kSoftClay, 0.0, 40.0, 10.0, 40.0},
      {"silt with strength counts as clay", Criterion::kCementedSilt, Criterion::kSoftClay, 20.0,
       40.0, 10.0, 30.0},
      {"silt without strength counts as sand", Criterion::kCementedSilt, Criterion::kSoftClay, 0.0,
       40.0, 10.0, 40.0},
      {"two clays at the pile tip keep the upper", Criterion::kSoftClay, Criterion::kSoftClay, 10.0,
       30.0, 5.0, 10.0},
  };
  for (const InterfaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto ctx = makeSoilContext(kUnitsSi);
    // The far ends of both layers are set to 1, so only the values that meet at 5 (ca and cb) can
    // produce the expected result.
    setValue(addLayer(ctx->model, c.upper, 0.0, 5.0).cohesion, 1.0, c.ca);
    setValue(addLayer(ctx->model, c.lower, 5.0, 10.0).cohesion, c.cb, 1.0);
    ctx->model.pile.length = c.pileLength;
    const StrengthAtDepth found = lookupStrength(*ctx, 5.0);
    EXPECT_DOUBLE_EQ(found.c, c.expected);
    EXPECT_TRUE(found.atInterface);
    // The tip flag is true only in the case whose pile length equals the interface depth.
    EXPECT_EQ(found.atTip, c.pileLength == 5.0);
    // A depth within the 1e-6 tolerance counts as the interface too (the tip
    // only when matched exactly).
    if (!found.atTip) {
      // 5e-7 lies inside the 1e-6 tolerance, so fn_c must still apply the interface rule. This
      // check is skipped at the tip, because the tip counts only on an exact match.
      EXPECT_DOUBLE_EQ(fn_c(*ctx, 5.0 - 5e-7), c.expected);
    }
  }
}

// The other queries at the interface at 5 between two layers of one kind.
enum class Query { kE50, kJ, kPhi, kRqd, kKrm };

struct QueryCase {
  const char* name;
  Query query;
  Criterion criterion;
  // A pointer to member, so one table can set whichever layer property the query reads.
  LayerValue SoilLayer::*slot;  // where the layer holds the value
  double upper;                 // bottom value of the upper layer
  double lower;                 // top value of the lower layer
  double pileLength;
  double expected;
};

// Queries given the whole context (fn_phi, fn_RQD) are ones with error cases in the error test.
// Those given only the model return zero below the profile without an error.
double runQuery(engine::RunContext& ctx, Query query, double x) {
  switch (query) {
    case Query::kE50:
      return fn_e50(ctx.model, x);
    case Query::kJ:
      return fn_J(ctx.model, x);
    case Query::kPhi:
      return fn_phi(ctx, x);
    case Query::kRqd:
      return fn_RQD(ctx, x);
    case Query::kKrm:
      return fn_krm(ctx.model, x);
  }
  // Reached only for a value outside the enum; no case expects -1.
  return -1.0;
}

TEST(SoilProfile, EachQueryHasItsInterfaceRule) {
  // Worked values: phi of 30 and 36 averages to 33, and at the tip the upper 30 is kept. RQD of 50
  // and 70 gives 60 both with and without the tip at 5. k_rm takes the lower layer's 0.0001, or
  // the upper's 0.0005 at the tip. For weak rock fn_e50 reads the krm field, so 0.0005 and 0.0001
  // average to 0.0003.
  const QueryCase cases[] = {
      {"phi: upper not given", Query::kPhi, Criterion::kSandReese, &SoilLayer::frictionAngle, 0.0,
       30.0, 10.0, 30.0},
      {"phi: lower not given", Query::kPhi, Criterion::kSandReese, &SoilLayer::frictionAngle, 30.0,
       0.0, 10.0, 30.0},
      {"phi: both given", Query::kPhi, Criterion::kSandReese, &SoilLayer::frictionAngle, 30.0, 36.0,
       10.0, 33.0},
      {"phi: at the tip", Query::kPhi, Criterion::kSandReese, &SoilLayer::frictionAngle, 30.0, 36.0,
       5.0, 30.0},
      {"e50: both given", Query::kE50, Criterion::kSoftClay, &SoilLayer::epsilon50, 0.01, 0.02,
       10.0, 0.015},
      {"e50: upper not given", Query::kE50, Criterion::kSoftClay, &SoilLayer::epsilon50, 0.0, 0.02,
       10.0, 0.02},
      {"e50: at the tip", Query::kE50, Criterion::kSoftClay, &SoilLayer::epsilon50, 0.01, 0.02, 5.0,
       0.01},
      {"e50: none given", Query::kE50, Criterion::kSoftClay, &SoilLayer::epsilon50, 0.0, 0.0, 10.0,
       0.0},
      {"e50 slot of weak rock holds k_rm", Query::kE50, Criterion::kWeakRock, &SoilLayer::krm,
       0.0005, 0.0001, 10.0, 0.0003},
      {"J: both given", Query::kJ, Criterion::kSoftClay, &SoilLayer::jFactor, 0.5, 0.25, 10.0,
       0.375},
      {"RQD: both given", Query::kRqd, Criterion::kWeakRock, &SoilLayer::rqd, 50.0, 70.0, 10.0,
       60.0},
      {"RQD: no tip exception", Query::kRqd, Criterion::kWeakRock, &SoilLayer::rqd, 50.0, 70.0, 5.0,
       60.0},
      {"RQD: upper not given", Query::kRqd, Criterion::kWeakRock, &SoilLayer::rqd, 0.0, 70.0, 10.0,
       70.0},
      {"k_rm: the lower layer's", Query::kKrm, Criterion::kWeakRock, &SoilLayer::krm, 0.0005,
       0.0001, 10.0, 0.0001},
      {"k_rm: at the tip the upper", Query::kKrm, Criterion::kWeakRock, &SoilLayer::krm, 0.0005,
       0.0001, 5.0, 0.0005},
  };
  for (const QueryCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto ctx = makeSoilContext(kUnitsSi);
    SoilLayer& upper = addLayer(ctx->model, c.criterion, 0.0, 5.0);
    SoilLayer& lower = addLayer(ctx->model, c.criterion, 5.0, 10.0);
    // Each layer gets 1 at its outer end and the case value at the interface, mirroring the
    // strength test.
    setValue(upper.*c.slot, 1.0, c.upper);
    setValue(lower.*c.slot, c.lower, 1.0);
    ctx->model.pile.length = c.pileLength;
    EXPECT_DOUBLE_EQ(runQuery(*ctx, c.query, 5.0), c.expected);
    // Inside the layers the values are interpolated.
    EXPECT_DOUBLE_EQ(runQuery(*ctx, c.query, 2.5), (1.0 + c.upper) / 2.0);
    EXPECT_DOUBLE_EQ(runQuery(*ctx, c.query, 7.5), (c.lower + 1.0) / 2.0);
  }
}

// At 12 the depth is below the only layer. Unlike fn_c, these three queries return zero and leave
// the error code at 0.
TEST(SoilProfile, StrainAndJBelowTheProfileAreZeroWithoutAnError) {
  auto ctx = makeSoilContext(kUnitsSi);
  SoilLayer& layer = addLayer(ctx->model, Criterion::kSoftClayJ, 0.0, 10.0);
  setValue(layer.epsilon50, 0.01, 0.02);
  setValue(layer.jFactor, 0.5, 0.5);
  EXPECT_EQ(fn_e50(ctx->model, 12.0), 0.0);
  EXPECT_EQ(fn_J(ctx->model, 12.0), 0.0);
  EXPECT_EQ(fn_krm(ctx->model, 12.0), 0.0);
  EXPECT_EQ(ctx->model.state.errorCode, 0);
}

TEST(SoilProfile, AverageStrengthIntegratesFromTheGroundSurface) {
  auto ctx = makeSoilContext(kUnitsSi);
  // Cohesion grows linearly from 0 to 2 over 10 m, so the average from the surface to depth d is d
  // / 10. That gives 0.5 at 5 and 1.0 at 10.
  setValue(addLayer(ctx->model, Criterion::kSoftClay, 0.0, 10.0).cohesion, 0.0, 2.0);
  // c grows from 0 to 2: the average over the upper half is 0.5.
  EXPECT_DOUBLE_EQ(fn_CAvg(*ctx, 5.0), 0.5);
  EXPECT_DOUBLE_EQ(fn_CAvg(*ctx, 10.0), 1.0);
  // A depth above the ground surface returns zero.
  EXPECT_EQ(fn_CAvg(*ctx, -1.0), 0.0);

  // Two layers: 2 over 0..4, then 4 growing to 10 over 4..10. To 7 m:
  // (2 x 4 + (4 + 7) / 2 x 3) / 7 = 24.5 / 7.
  auto layered = makeSoilContext(kUnitsSi);
  setValue(addLayer(layered->model, Criterion::kSoftClay, 0.0, 4.0).cohesion, 2.0, 2.0);
  setValue(addLayer(layered->model, Criterion::kSoftClay, 4.0, 10.0).cohesion, 4.0, 10.0);
  layered->model.pile.length = 10.0;
  // 24.5 / 7 = 3.5.
  EXPECT_DOUBLE_EQ(fn_CAvg(*layered, 7.0), 3.5);
  // At the ground surface: the strength there.
  EXPECT_DOUBLE_EQ(fn_CAvg(*layered, 0.0), 2.0);
}

TEST(SoilProfile, AverageUnitWeightStartsWithTheFirstPositiveValue) {
  auto ctx = makeSoilContext(kUnitsSi);
  // The profile starts 1 m below the pile head, so the ground surface is at 1. The first layer's
  // weight rises from 0 to 10, making its bottom value the first positive one.
  setValue(addLayer(ctx->model, Criterion::kSoftClay, 1.0, 5.0).unitWeight, 0.0, 10.0);
  setValue(addLayer(ctx->model, Criterion::kSoftClay, 5.0, 9.0).unitWeight, 12.0, 12.0);
  ctx->model.pile.length = 9.0;
  // At the ground surface (1 m below the head) the first positive weight of
  // the list, the bottom of the first layer, not an average.
  EXPECT_DOUBLE_EQ(fn_GammaAvg(*ctx, 1.0), 10.0);
  // To 7 m: (0 + 10) / 2 x 4 + 12 x 2, over 6 m.
  EXPECT_DOUBLE_EQ(fn_GammaAvg(*ctx, 7.0), (20.0 + 24.0) / 6.0);
  // 0.5 is above the first layer top at 1, so the average is zero.
  EXPECT_EQ(fn_GammaAvg(*ctx, 0.5), 0.0);
}

// Each error of the queries, triggered once.
struct ErrorCase {
  const char* name;
  // Builds the layers on a fresh model before the query runs.
  std::function<void(AnalysisModel&)> profile;
  std::function<void(engine::RunContext&)> query;
  // Input errors show as 100 plus their printed number (103 for No. 3), runtime errors as 200 plus
  // it (230 for No. 30), and the internal error as 999.
  int code;
  const char* title;
  // When false, the title appears only in the report, and neither the message file nor the closing
  // line is written.
  bool inputError;  // written to the message file too, with the closing report line
};

// The profile ends at 10, so each query at 15 falls below it.
void oneClayLayer(AnalysisModel& model) {
  SoilLayer& layer = addLayer(model, Criterion::kSoftClay, 0.0, 10.0);
  setValue(layer.cohesion, 10.0, 20.0);
  setValue(layer.unitWeight, 8.0, 8.0);
  setValue(layer.frictionAngle, 30.0, 30.0);
  setValue(layer.rqd, 50.0, 50.0);
  model.pile.length = 10.0;
}

TEST(SoilProfile, EachQueryErrorStopsTheRunWithItsBlock) {
  const ErrorCase cases[] = {
      {"average strength below the profile", oneClayLayer,
       [](engine::RunContext& ctx) { fn_CAvg(ctx, 15.0); }, 103, "**** Input Data Error No. 3 ****",
       true},
      {"friction angle below the profile", oneClayLayer,
       [](engine::RunContext& ctx) { fn_phi(ctx, 15.0); }, 104, "**** Input Data Error No. 4 ****",
       true},
      {"strength below the profile", oneClayLayer, [](engine::RunContext& ctx) { fn_c(ctx, 15.0); },
       105, "**** Input Data Error No. 5 ****", true},
      {"unit weight below the profile", oneClayLayer,
       [](engine::RunContext& ctx) { fn_GammaAvg(ctx, 15.0); }, 115,
       "**** Input Data Error No. 15 ****", true},
      {"RQD below the profile", oneClayLayer, [](engine::RunContext& ctx) { fn_RQD(ctx, 15.0); },
       131, "**** Input Data Error No. 31 ****", true},
      {"RQD above 100 percent",
       [](AnalysisModel& model) {
         oneClayLayer(model);
         // addLayer fills the list from index 1, so this is the clay layer. Its RQD at 9 is 50 +
         // 100 x 0.9 = 140, over 100.
         setValue(model.soil.layers[1].rqd, 50.0, 150.0);
       },
       [](engine::RunContext& ctx) { fn_RQD(ctx, 9.0); }, 149, "**** Input Data Error No. 49 ****",
       true},
      {"layer without thickness",
       [](AnalysisModel& model) {
         // A first layer with top equal to bottom. The strength query at -1 must reach it and stop
         // with error 160.
         addLayer(model, Criterion::kSoftClay, 0.0, 0.0);
         setValue(addLayer(model, Criterion::kSoftClay, 0.0, 10.0).cohesion, 10.0, 10.0);
         model.pile.length = 10.0;
       },
       [](engine::RunContext& ctx) { fn_c(ctx, -1.0); }, 160, "**** Input Data Error No. 60 ****",
       true},
      {"Piedmont soil against clay",
       [](AnalysisModel& model) {
         // This soil pair has no interface rule in fn_c, so depth 5 ends in runtime error 30
         // rather than a value.
         setValue(addLayer(model, Criterion::kPiedmont, 0.0, 5.0).cohesion, 1.0, 1.0);
         setValue(addLayer(model, Criterion::kSoftClay, 5.0, 10.0).cohesion, 10.0, 10.0);
         model.pile.length = 10.0;
       },
       [](engine::RunContext& ctx) { fn_c(ctx, 5.0); }, 230, " ***** Runtime Error No. 30 *****",
       false},
      {"interface without a layer pair",
       [](AnalysisModel& model) {
         setValue(addLayer(model, Criterion::kSoftClay, 0.0, 5.0).cohesion, 10.0, 10.0);
         // The layers leave a gap from 5 to 6. Depth 5 is the bottom of the first layer with no
         // layer starting there, which stops the run with 999.
         setValue(addLayer(model, Criterion::kSoftClay, 6.0, 10.0).cohesion, 10.0, 10.0);
         model.pile.length = 10.0;
       },
       [](engine::RunContext& ctx) { fn_c(ctx, 5.0); }, 999,
       "Internal error in function C (undrained shear strength)", false},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto ctx = makeSoilContext(kUnitsSi);
    c.profile(ctx->model);
    // errorCodeOf catches the stop, and also checks that a stop recorded a positive code.
    EXPECT_EQ(errorCodeOf(*ctx, [&] { c.query(*ctx); }), c.code);
    const std::string report = ctx->report.text();
    EXPECT_TRUE(contains(report, c.title)) << report;
    // Both the message-file check and the closing-line check compare against the same flag, so an
    // input error must produce both and a runtime error neither.
    EXPECT_EQ(contains(ctx->messages.text(), c.title), c.inputError);
    EXPECT_EQ(contains(report, "Quarn ended prematurely due to input error number INP000"),
              c.inputError);
  }
}

TEST(SoilProfile, StrengthBelowTheProfileWritesItsBlock) {
  auto ctx = makeSoilContext(kUnitsSi);
  oneClayLayer(ctx->model);
  EXPECT_EQ(errorCodeOf(*ctx, [&] { fn_c(*ctx, 15.0); }), 105);
  // The expected text holds the offending depth 15 as 1.5000E+01 and the deepest strength point 10
  // as 10.000.
  const std::string block =
      "**** Input Data Error No. 5 ****\n"
      "\n"
      "An error was detected that is related to an incompatibility\n"
      "between the input data defining pile embedment depth and soil \n"
      "shear strength values versus depth.\n"
      "\n"
      "Problem:  The value for a pile station depth is   1.5000E+01\n"
      "This depth is below the deepest extent of the input curve for\n"
      "soil shear strength versus depth at     10.000\n"
      "\n"
      "Solution:  Please revise the input data by either extending \n"
      "the maximum depth for soil shear strength or shorten the \n"
      "pile to be wholly within the defined soil layers.\n";
  EXPECT_EQ(ctx->messages.text(), block);
  // The report repeats the message-file block, then two newlines and the closing line, whose
  // number is padded to five digits (INP00005).
  EXPECT_EQ(ctx->report.text(),
            block + "\n\nQuarn ended prematurely due to input error number INP00005\n");
}

TEST(SoilProfile, UnknownPairOfSoilsWritesTheTraceBlock) {
  auto ctx = makeSoilContext(kUnitsSi);
  setValue(addLayer(ctx->model, Criterion::kPiedmont, 0.0, 5.0).cohesion, 1.0, 1.0);
  setValue(addLayer(ctx->model, Criterion::kSoftClay, 5.0, 10.0).cohesion, 10.0, 10.0);
  ctx->model.pile.length = 10.0;
  EXPECT_EQ(errorCodeOf(*ctx, [&] { fn_c(*ctx, 5.0); }), 230);
  const std::string report = ctx->report.text();
  EXPECT_TRUE(contains(report, "\n\n ***** Runtime Error No. 30 *****\n\nError in fn_c"));
  EXPECT_TRUE(contains(report, " Soil type above        =  0\n"));
  EXPECT_TRUE(contains(report, " Soil type below        =  1\n"));
  // JBOT is 2 here. The lines below print the types at JBOT/2 = 1, the upper layer, and JBOT/2 + 1
  // = 2, the lower.
  EXPECT_TRUE(contains(report,
                       " JBOT index             =  2 = index number of strength value below "
                       "depth in question\n"));
  // The pile tip is at 10 and not at the interface at 5, so the tip condition prints F.
  EXPECT_TRUE(contains(report, " At tip condition       =  F, T = true, F = false\n"));
  EXPECT_TRUE(contains(report, " i_SoilLayer_py_Type(JBOT/2)          =  10\n"));
  EXPECT_TRUE(contains(report, " i_SoilLayer_py_Type(JBOT/2+1)        =  1\n"));
  // A runtime error leaves no line of its own in the message file.
  EXPECT_EQ(ctx->messages.text(), "");
}

}  // namespace
}  // namespace quarn::soil
