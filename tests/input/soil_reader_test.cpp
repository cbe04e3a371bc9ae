// The SOIL LAYERS reader: the property lines of every criterion key, the
// dropped "Undefined" codes, frozen soil without property lines, user p-y
// curves and the ground-surface depth.
#include "input/soil_reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "input/sections_test_support.h"

namespace quarn::input {
namespace {

using namespace quarn::input::testing;

// One layer of each key with the values 1..n on the top line and 11..10+n
// on the bottom line; `check` finds them in the fields of the layer.
struct LayoutCase {
  // Its criterionCode heads the layer line and its criterionRow key labels the trace.
  Criterion criterion;
  // This must match criterionRow(criterion).lineValues().size(), which the test checks as well.
  int values;  // per property line
  std::function<void(const SoilLayer&)> check;
};

// Builds the consecutive integers from `first`, each followed by a space; for example,
// valuesLine(11, 3) gives "11 12 13 ".
std::string valuesLine(int first, int count) {
  std::string line;
  for (int k = 0; k < count; ++k) line += std::to_string(first + k) + " ";
  return line;
}

// Index 0 of each property pair holds the top line and index 1 the bottom line. So the k-th value
// of a criterion's line reads back as k at the top and as 10 + k at the bottom.
const std::vector<LayoutCase> kLayouts = {
    {Criterion::kSoftClay, 3,
     [](const SoilLayer& l) {  // SoftClay
       // Soft clay reads unit weight, cohesion and epsilon50 in that order, so epsilon50 at the
       // bottom is the third value, 13.
       EXPECT_DOUBLE_EQ(l.unitWeight[0], 1.0);
       EXPECT_DOUBLE_EQ(l.cohesion[0], 2.0);
       EXPECT_DOUBLE_EQ(l.epsilon50[1], 13.0);
     }},
    {Criterion::kStiffClayFreeWater, 4,
     [](const SoilLayer& l) {  // StfClyBW
       // The fourth value is subgradeK, so the bottom line gives 10 + 4 = 14.
       EXPECT_DOUBLE_EQ(l.epsilon50[0], 3.0);
       EXPECT_DOUBLE_EQ(l.subgradeK[1], 14.0);
     }},
    {Criterion::kStiffClayNoFreeWater, 3,
     [](const SoilLayer& l) { EXPECT_DOUBLE_EQ(l.epsilon50[1], 13.0); }},  // StfClyAW
    {Criterion::kStiffClayNoFreeWaterK, 4,
     [](const SoilLayer& l) { EXPECT_DOUBLE_EQ(l.subgradeK[0], 4.0); }},  // StfClyAK
    {Criterion::kSandReese, 3,
     [](const SoilLayer& l) {  // Sand
       // Sand puts the friction angle second and subgradeK third.
       EXPECT_DOUBLE_EQ(l.frictionAngle[0], 2.0);
       EXPECT_DOUBLE_EQ(l.subgradeK[1], 13.0);
     }},
    {Criterion::kSandApi, 3,
     [](const SoilLayer& l) {  // API Sand
       // API sand uses the same positions as Reese sand.
       EXPECT_DOUBLE_EQ(l.frictionAngle[1], 12.0);
       EXPECT_DOUBLE_EQ(l.subgradeK[0], 3.0);
     }},
    {Criterion::kLiquefiedSand, 1,
     [](const SoilLayer& l) {  // Liq Sand
       // Liquefied sand has a single value per line: the unit weight.
       EXPECT_DOUBLE_EQ(l.unitWeight[0], 1.0);
       EXPECT_DOUBLE_EQ(l.unitWeight[1], 11.0);
     }},
    {Criterion::kWeakRock, 5,
     [](const SoilLayer& l) {  // WeakRock
       // Weak rock reads, in order: unit weight, cohesion, rock modulus, rqd and krm.
       EXPECT_DOUBLE_EQ(l.cohesion[0], 2.0);
       EXPECT_DOUBLE_EQ(l.rockModulus[0], 3.0);
       EXPECT_DOUBLE_EQ(l.rqd[1], 14.0);
       EXPECT_DOUBLE_EQ(l.krm[1], 15.0);
       EXPECT_DOUBLE_EQ(l.epsilon50[1], 15.0);  // k_rm also in the strain-factor slot
     }},
    {Criterion::kVuggyLimestone, 2,
     [](const SoilLayer& l) { EXPECT_DOUBLE_EQ(l.cohesion[1], 12.0); }},  // Vuggy LS
    {Criterion::kPiedmont, 6,
     [](const SoilLayer& l) {  // Piedmont
       // The second value is an integer field-test code. It is followed by SPT N60, cone tip,
       // dilatometer modulus and pressuremeter modulus.
       EXPECT_EQ(l.fieldTestCode[0], 2);
       EXPECT_DOUBLE_EQ(l.sptN60[0], 3.0);
       EXPECT_DOUBLE_EQ(l.coneTip[0], 4.0);
       EXPECT_DOUBLE_EQ(l.dilatometerModulus[1], 15.0);
       EXPECT_DOUBLE_EQ(l.pressuremeterModulus[1], 16.0);
     }},
    {Criterion::kCementedSilt, 5,
     [](const SoilLayer& l) {  // Cem Silt
       // Cemented silt reads, in order: unit weight, cohesion, friction angle, epsilon50 and
       // subgradeK.
       EXPECT_DOUBLE_EQ(l.cohesion[0], 2.0);
       EXPECT_DOUBLE_EQ(l.frictionAngle[0], 3.0);
       EXPECT_DOUBLE_EQ(l.epsilon50[0], 4.0);
       EXPECT_DOUBLE_EQ(l.subgradeK[1], 15.0);
     }},
    {Criterion::kLoess, 2,
     [](const SoilLayer& l) { EXPECT_DOUBLE_EQ(l.coneTip[1], 12.0); }},  // KS Loess
    {Criterion::kElasticSubgrade, 2,
     [](const SoilLayer& l) { EXPECT_DOUBLE_EQ(l.subgradeK[0], 2.0); }},  // Elast SG
    {Criterion::kSoftClayJ, 4,
     [](const SoilLayer& l) { EXPECT_DOUBLE_EQ(l.jFactor[1], 14.0); }},  // SoftClyJ
    {Criterion::kMassiveRock, 5,
     [](const SoilLayer& l) {  // MassRock
       // The third value is an integer rock-type code, followed by GSI fourth and Poisson's ratio
       // fifth.
       EXPECT_DOUBLE_EQ(l.cohesion[0], 2.0);
       EXPECT_EQ(l.rockTypeCode[0], 3);
       EXPECT_DOUBLE_EQ(l.gsi[1], 14.0);
       EXPECT_DOUBLE_EQ(l.poissonRatio[1], 15.0);
     }},
};

// Each case feeds a count of one, a layer line with the criterion's code from 0.0 to 10.0 ft, a
// top and a bottom property line, and a trailing "next line". The reader must stop before that
// last line, so a criterion that reads one line too many or too few shows up in linesRead.
TEST(SoilLayersReader, EachCriterionReadsItsPropertyLines) {
  for (const LayoutCase& c : kLayouts) {
    SCOPED_TRACE(criterionRow(c.criterion).key);
    const std::vector<std::string> lines = {
        "1", std::to_string(criterionCode(c.criterion)) + " 0.0 10.0", valuesLine(1, c.values),
        valuesLine(11, c.values), "next line"};
    const ReaderResult r = runReader(readSoilLayers, lines);
    ASSERT_FALSE(r.stopped) << r.report();
    // The four lines read are the count, the layer line and two property lines. The "next line" is
    // never consumed.
    EXPECT_EQ(r.linesRead, 4);
    ASSERT_EQ(r.model().soil.numberOfLayers, 1);
    // Layers are stored from index 1.
    const SoilLayer& layer = r.model().soil.layers[1];
    EXPECT_EQ(layer.criterion, c.criterion);
    EXPECT_DOUBLE_EQ(layer.bottom, 10.0);
    EXPECT_EQ(criterionRow(c.criterion).lineValues().size(), static_cast<std::size_t>(c.values));
    c.check(layer);
  }
}

TEST(SoilLayersReader, SoftClayThenApiSand) {
  const ReaderResult r = runReader(readSoilLayers, {"2", "1 0.0 12.5", "110 500 0.02",
                                                    "112 800 0.01", "6 12.5 40", "120 34 90",
                                                    "125 36 120"});
  ASSERT_FALSE(r.stopped);
  EXPECT_EQ(r.linesRead, 7);
  const Soil& soil = r.model().soil;
  ASSERT_EQ(soil.numberOfLayers, 2);
  // 800 is the second value on layer 1's bottom line, which is cohesion for soft clay.
  EXPECT_DOUBLE_EQ(soil.layers[1].cohesion[1], 800.0);
  EXPECT_DOUBLE_EQ(soil.layers[2].top, 12.5);
  EXPECT_DOUBLE_EQ(soil.layers[2].frictionAngle[0], 34.0);
  EXPECT_DOUBLE_EQ(soil.layers[2].subgradeK[1], 120.0);
  EXPECT_EQ(r.messages(), "Reading soil layering data\n");
}

// With a count of 3, the layer whose code is undefined has only its layer line read and is not
// stored. So 8 lines are read: 1 + (1 + 2) + 1 + (1 + 2).
TEST(SoilLayersReader, UndefinedCodeIsDropped) {
  for (const char* code : {"18", "19", "20"}) {
    SCOPED_TRACE(code);
    const ReaderResult r = runReader(
        readSoilLayers, {"3", "5 0 10", "110 30 50", "115 32 60", std::string(code) + " 10 20",
                         "13 20 40", "120 9000", "125 9500"});
    ASSERT_FALSE(r.stopped) << r.report();
    EXPECT_EQ(r.linesRead, 8);
    const Soil& soil = r.model().soil;
    ASSERT_EQ(soil.numberOfLayers, 2);
    EXPECT_EQ(soil.layers[2].criterion,
              Criterion::kElasticSubgrade);  // the third layer of the input
    // The surviving third layer keeps the top given on its own layer line.
    EXPECT_DOUBLE_EQ(soil.layers[2].top, 20.0);
    EXPECT_DOUBLE_EQ(soil.layers[2].subgradeK[1], 9500.0);
    // No gap is left where the dropped layer was, so slot 3 stays unset.
    EXPECT_EQ(soil.layers[3].criterion, Criterion::kNone);
  }
}

// Code 17 consumes only its layer line. "7 5 15" is therefore taken as the second layer, and the
// liquefied sand then reads "110" and "112" as its property lines.
TEST(SoilLayersReader, FrozenSoilReadsNoPropertyLines) {
  const ReaderResult r =
      runReader(readSoilLayers, {"2", "17 0 5", "7 5 15", "110", "112"});
  ASSERT_FALSE(r.stopped) << r.report();
  EXPECT_EQ(r.linesRead, 5);
  ASSERT_EQ(r.model().soil.numberOfLayers, 2);
  EXPECT_EQ(r.model().soil.layers[1].criterion, Criterion::kFrozenSoil);
  EXPECT_EQ(r.model().soil.layers[2].criterion, Criterion::kLiquefiedSand);
  EXPECT_DOUBLE_EQ(r.model().soil.layers[2].unitWeight[1], 112.0);
}

// Each user p-y property line gives a unit weight and a point count, followed by that many "y p"
// lines. The curve depths are the layer's top, 2.0, and its bottom, 12.0.
TEST(SoilLayersReader, UserPyCurvesAtLayerTopAndBottom) {
  const ReaderResult r = runReader(
      readSoilLayers, {"1", "14 2.0 12.0", "105 3", "0 0", "0.5 200", "2.0 400", "110 4", "0 0",
                       "0.4 300", "1.5 600", "6.0 700", "beyond"});
  ASSERT_FALSE(r.stopped) << r.report();
  // The total is 10 lines: the count, the layer line, then a header plus 3 points, then a header
  // plus 4 points. "beyond" is left unread.
  EXPECT_EQ(r.linesRead, 1 + 1 + (1 + 3) + (1 + 4));
  const SoilLayer& layer = r.model().soil.layers[1];
  EXPECT_DOUBLE_EQ(layer.unitWeight[0], 105.0);
  EXPECT_DOUBLE_EQ(layer.unitWeight[1], 110.0);
  const UserPyCurve& top = layer.userCurves[0];
  const UserPyCurve& bottom = layer.userCurves[1];
  EXPECT_EQ(top.points, 3);
  EXPECT_DOUBLE_EQ(top.depth, 2.0);
  // Curve points are indexed from 1, so index 3 is the last of the three top points.
  EXPECT_DOUBLE_EQ(top.y[3], 2.0);
  EXPECT_DOUBLE_EQ(top.p[3], 400.0);
  EXPECT_EQ(bottom.points, 4);
  EXPECT_DOUBLE_EQ(bottom.depth, 12.0);
  EXPECT_DOUBLE_EQ(bottom.y[4], 6.0);
  EXPECT_DOUBLE_EQ(bottom.p[4], 700.0);
}

TEST(SoilLayersReader, GroundSurfaceIsTheFirstLayerTop) {
  struct Case {
    const char* firstLayer;
    double ground;
  };
  // A negative top gives a ground surface above the pile top.
  for (const Case& c : {Case{"7 0.0 10", 0.0}, Case{"7 4.5 10", 4.5}, Case{"7 -2 10", -2.0}}) {
    SCOPED_TRACE(c.firstLayer);
    const ReaderResult r =
        runReader(readSoilLayers, {"2", c.firstLayer, "110", "110", "7 10 30", "115", "115"});
    ASSERT_FALSE(r.stopped);
    EXPECT_DOUBLE_EQ(r.model().pile.groundSurfaceDepth, c.ground);
  }
}

// The setup pre-loads three layers and a ground depth of 7.0. The count of zero resets the layer
// count, but the ground depth is left as it was, so it is only taken from a first layer.
TEST(SoilLayersReader, NoLayersReadsOnlyTheCount) {
  const ReaderResult r = runReader(readSoilLayers, {"0", "1 0 10"}, [](AnalysisModel& m) {
    m.soil.numberOfLayers = 3;
    m.pile.groundSurfaceDepth = 7.0;
  });
  EXPECT_FALSE(r.stopped);
  EXPECT_EQ(r.linesRead, 1);
  EXPECT_EQ(r.model().soil.numberOfLayers, 0);
  EXPECT_DOUBLE_EQ(r.model().pile.groundSurfaceDepth, 7.0);
}

}  // namespace
}  // namespace quarn::input
