// Response curves: the pile-head response of a load case as its load grows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "quarn/quarn.hpp"

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string sourceFile(const std::string& relative) {
  return readFile(fs::path(QUARN_SOURCE_DIR) / relative);
}

// Replaces the one line `from` of the text by `to`.
std::string replaceLine(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from + "\n");
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

std::string exact(double v) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.17g", v);
  return buffer;
}

// The soft-clay example reduced by hand to its first case (free head, 20 kip
// shear, 50 kip thrust), the shear times `factor`.
std::string softClayCase1(double factor, const std::string& base) {
  std::string text = replaceLine(base, "2\n1 1 20000.0 0.0 50000.0 1\n2 2 30000.0 0.0 50000.0 1",
                                 "1\n1 1 " + exact(20000.0 * factor) + " 0.0 50000.0 1");
  return text;
}

TEST(ResponseCurve, ElasticPileOnElasticSubgradeIsAStraightLineOfTheClosedFormStiffness) {
  // 100 ft pile, EI = 29e6 psi x 2549.3 in^4, on an elastic subgrade
  // Es = k b = 50 pci x 24 in; case 1: free head, 10 kip shear.
  const std::string input = sourceFile("docs/verification/inputs/elastic-long-pile.qin");
  quarn::CurveOptions options;
  options.maxFactor = 4.0;
  options.steps = 8;
  const quarn::ResponseCurve curve = quarn::responseCurve(input, options);
  ASSERT_EQ(curve.returnCode, 0) << curve.limitText;
  EXPECT_EQ(curve.limit, quarn::CurveLimit::kMaximumLoad);
  ASSERT_EQ(curve.points.size(), 9u);
  EXPECT_EQ(curve.points.front().headDeflection, 0.0);
  // Hetenyi's long beam: the head deflection under a head shear H is
  // 2 H beta / Es with beta = (Es / 4 EI)^(1/4), so the curve is a straight
  // line of slope Es / (2 beta). beta L = 9.6: the pile is long.
  const double EI = 29.0e6 * 2549.3;
  const double Es = 50.0 * 24.0;
  const double beta = std::pow(Es / (4.0 * EI), 0.25);
  const double stiffness = Es / (2.0 * beta);
  for (std::size_t i = 1; i < curve.points.size(); ++i) {
    const quarn::CurvePoint& p = curve.points[i];
    EXPECT_DOUBLE_EQ(p.condition1, 10000.0 * p.factor);
    const double secant = p.condition1 / p.headDeflection;
    // Within the finite-difference error at 500 increments (h beta = 0.019).
    EXPECT_NEAR(secant / stiffness, 1.0, 0.005) << "factor " << p.factor;
    // A linear system: the same secant at every load to round-off.
    EXPECT_NEAR(secant / (curve.points[1].condition1 / curve.points[1].headDeflection), 1.0, 1e-9);
  }
  EXPECT_EQ(curve.condition1Name, "Shear");
  EXPECT_EQ(curve.units.length, "in");
}

TEST(ResponseCurve, EveryPointIsTheSingleRunAtItsLoad) {
  const std::string base = sourceFile("examples/soft-clay-pipe-pile.qin");
  quarn::CurveOptions options;
  options.maxFactor = 2.0;
  options.steps = 4;
  const quarn::ResponseCurve curve = quarn::responseCurve(base, options);
  ASSERT_EQ(curve.returnCode, 0) << curve.limitText;
  ASSERT_EQ(curve.points.size(), 5u);
  for (const quarn::CurvePoint& p : curve.points) {
    const quarn::Result single = quarn::analyse(softClayCase1(p.factor, base));
    ASSERT_TRUE(single.ok()) << p.factor;
    const quarn::LoadCase& lc = single.cases.front();
    EXPECT_EQ(p.headDeflection, lc.head.deflection) << p.factor;
    EXPECT_EQ(p.headRotation, lc.head.slope) << p.factor;
    EXPECT_EQ(p.maxMoment, lc.maxMoment) << p.factor;
    EXPECT_EQ(p.maxMomentDepth, lc.maxMomentDepth) << p.factor;
    EXPECT_EQ(p.maxShear, lc.maxShear) << p.factor;
    EXPECT_EQ(p.iterations, lc.iterations) << p.factor;
  }
  // The input's other case, and JSON input, give their own curves.
  options.loadCase = 2;
  const quarn::ResponseCurve fixedHead = quarn::responseCurve(quarn::inputToJson(base), options);
  ASSERT_EQ(fixedHead.returnCode, 0);
  EXPECT_EQ(fixedHead.loadType, 2);
  EXPECT_EQ(fixedHead.points.back().condition1, 60000.0);
  EXPECT_NEAR(fixedHead.points.back().headRotation, 0.0, 1e-12);
}

TEST(ResponseCurve, MatlockStaticCurveNeverLiesBelowTheCyclicCurve) {
  // One soft-clay layer (c = 500 psf, epsilon-50 = 0.01) on a 24 in pipe: the
  // cyclic curves equal the static ones up to 3 y50 and lie below them beyond,
  // so under the same head load the cyclic head deflects as much or more.
  const std::string base = sourceFile("docs/verification/inputs/py-soft-clay.qin");
  const std::string cyclic = replaceLine(base, "Loading STATIC     0", "Loading CYCLIC   100");
  quarn::CurveOptions options;
  options.maxFactor = 60.0;  // 60 kips
  options.steps = 12;
  const quarn::ResponseCurve s = quarn::responseCurve(base, options);
  const quarn::ResponseCurve c = quarn::responseCurve(cyclic, options);
  ASSERT_EQ(s.returnCode, 0);
  ASSERT_EQ(c.returnCode, 0);
  const std::size_t n = std::min(s.points.size(), c.points.size());
  ASSERT_GE(n, 10u);
  bool apart = false;
  for (std::size_t i = 1; i < n; ++i) {
    ASSERT_EQ(s.points[i].factor, c.points[i].factor);
    // Within the convergence tolerance (1e-5 in) where the curves are the same.
    EXPECT_LE(std::abs(s.points[i].headDeflection), std::abs(c.points[i].headDeflection) + 1e-5)
        << "factor " << s.points[i].factor;
    apart = apart || std::abs(c.points[i].headDeflection) > 1.1 * std::abs(s.points[i].headDeflection);
  }
  EXPECT_TRUE(apart) << "the loads never reached the cyclic branches";
}

TEST(ResponseCurve, EndsWhereTheNextRunFailsForTheSameReason) {
  struct Case {
    const char* what;
    std::string input;
    quarn::CurveOptions options;
    quarn::CurveLimit limit;
  };
  const std::string softClay = sourceFile("examples/soft-clay-pipe-pile.qin");
  const std::string shaft = sourceFile("examples/cased-drilled-shaft-clay-over-sand.qin");
  std::vector<Case> cases;
  {
    // The input's excess-deflection limit (runtime error 9) at 2 in.
    Case c{"excess deflection", replaceLine(softClay, "MaxDeflection 10.0", "MaxDeflection 2.0"),
           {}, quarn::CurveLimit::kDeflection};
    c.options.maxFactor = 20.0;
    cases.push_back(c);
  }
  {
    Case c{"allowable deflection", softClay, {}, quarn::CurveLimit::kDeflection};
    c.options.maxFactor = 20.0;
    c.options.allowableDeflection = 0.5;
    cases.push_back(c);
  }
  {
    // The drilled shaft's free-head case grows until a section reaches Mn.
    Case c{"nominal moment", shaft, {}, quarn::CurveLimit::kNominalMoment};
    c.options.maxFactor = 20.0;
    c.options.steps = 20;
    cases.push_back(c);
  }
  for (const Case& c : cases) {
    const quarn::ResponseCurve curve = quarn::responseCurve(c.input, c.options);
    ASSERT_EQ(curve.returnCode, 0) << c.what << ": " << curve.limitText;
    EXPECT_EQ(curve.limit, c.limit) << c.what << ": " << curve.limitText;
    ASSERT_GE(curve.points.size(), 2u) << c.what;
    const quarn::CurvePoint& last = curve.points.back();
    // The last point and the limit are one refined step apart.
    const double step = c.options.maxFactor / c.options.steps;
    EXPECT_GT(curve.limitFactor, last.factor) << c.what;
    EXPECT_LE(curve.limitFactor - last.factor, step / (1 << c.options.refinements) * 1.000001)
        << c.what;
    // Points ascend.
    for (std::size_t i = 1; i < curve.points.size(); ++i) {
      EXPECT_GT(curve.points[i].factor, curve.points[i - 1].factor) << c.what;
    }
    // One step further, the same curve (one more point asked for) fails at the same place.
    quarn::CurveOptions once = c.options;
    once.maxFactor = curve.limitFactor;
    once.steps = 1;
    once.refinements = 0;
    const quarn::ResponseCurve beyond = quarn::responseCurve(c.input, once);
    EXPECT_EQ(beyond.limit, c.limit) << c.what;
    EXPECT_EQ(beyond.points.size(), 1u) << c.what;
    if (c.limit == quarn::CurveLimit::kNominalMoment) {
      EXPECT_NE(curve.limitText.find("reaches its nominal moment"), std::string::npos);
    }
  }
  // The excess-deflection limit is the run's own error: a single run of the
  // reduced input at the limit factor stops with runtime error 9.
  const quarn::ResponseCurve first = quarn::responseCurve(cases[0].input, cases[0].options);
  const quarn::Result at = quarn::analyse(softClayCase1(
      first.limitFactor, replaceLine(softClay, "MaxDeflection 10.0", "MaxDeflection 2.0")));
  EXPECT_EQ(at.returnCode, 209);
  EXPECT_NE(first.limitText.find("Runtime Error No. 9"), std::string::npos) << first.limitText;
}

TEST(ResponseCurve, BadRequestsAndInputsAreRefused) {
  const std::string base = sourceFile("examples/soft-clay-pipe-pile.qin");
  const std::vector<std::pair<const char*, quarn::CurveOptions>> bad = [] {
    std::vector<std::pair<const char*, quarn::CurveOptions>> v;
    quarn::CurveOptions o;
    o.loadCase = 3;  // the input has two
    v.push_back({"case 3 of 2", o});
    o = {};
    o.maxFactor = -1.0;
    v.push_back({"negative factor", o});
    o = {};
    o.maxFactor = std::nan("");
    v.push_back({"factor not a number", o});
    o = {};
    o.steps = 0;
    v.push_back({"no steps", o});
    o = {};
    o.allowableDeflection = 0.0;
    v.push_back({"zero allowable deflection", o});
    return v;
  }();
  for (const auto& [what, options] : bad) {
    EXPECT_THROW(quarn::responseCurve(base, options), std::invalid_argument) << what;
  }
  // An input the reader stops on: its error, and no point.
  const quarn::ResponseCurve broken =
      quarn::responseCurve(replaceLine(base, "UseLRFD NO", "UseLRFD MAYBE"));
  EXPECT_GT(broken.returnCode, 100);
  EXPECT_EQ(broken.limit, quarn::CurveLimit::kNoCurve);
  EXPECT_TRUE(broken.points.empty());
  EXPECT_FALSE(broken.limitText.empty());
  // An LRFD input has combinations, not load cases.
  EXPECT_THROW(quarn::responseCurve(sourceFile("examples/prestressed-square-pile-lrfd-si.qin")),
               std::invalid_argument);
}

TEST(ResponseCurve, JsonAndCsvCarryEveryPointWithUnits) {
  quarn::CurveOptions options;
  options.maxFactor = 1.0;
  options.steps = 2;
  const quarn::ResponseCurve curve =
      quarn::responseCurve(sourceFile("examples/soft-clay-pipe-pile.qin"), options);
  const nlohmann::json j = nlohmann::json::parse(quarn::toJson(curve));
  EXPECT_EQ(j["limit"], "maximumLoad");
  EXPECT_EQ(j["points"]["headDeflection"].size(), 3u);
  EXPECT_EQ(j["points"]["headDeflection"][2], curve.points[2].headDeflection);
  EXPECT_EQ(j["columns"][1]["label"], "Shear");
  EXPECT_EQ(j["columns"][1]["unit"], "lbs");
  EXPECT_EQ(j["columns"][3]["unit"], "in");
  const std::string csv = quarn::toCsv(curve);
  EXPECT_EQ(csv.substr(0, csv.find('\n')),
            "Load factor,Shear,Moment,Head deflection,Head rotation,Head shear,Head moment,"
            "Maximum moment,Depth of maximum moment,Maximum shear,Depth of maximum shear,"
            "Iterations");
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 5);  // two header rows, three points
}

}  // namespace
