// Micropile sections (type 14): the moment-curvature table of a grout body
// with a central bar against points computed here by hand (the uncracked
// section in closed form, the cracked section by equilibrium of the concrete
// law integrated over the circle segment), a whole run of a micropile cased
// over its top, and the input errors of micropile input.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "engine/run_context.h"
#include "run/run.h"

namespace quarn {
namespace {

constexpr double kPi = std::numbers::pi;

std::string optionsLines(bool eiOnly) {
  return std::string(
             "OPTIONS\nUnits USCS\nUseLRFD NO\nComputeKmatrix NO\nUseTipShear NO\n"
             "UseSoilMovement NO\nUsePYModifiers NO\n") +
         (eiOnly ? "ComputeEIOnly YES\n" : "ComputeEIOnly NO\n") +
         "Loading STATIC     0\nMaxIterations 100\nMaxDeflection 10.0\nTolerance 1.0E-5\n"
         "Increments 100\nPrintSummaryOnly NO\nPrintIncrement 5\nPrintPYCurves NO\n"
         "ComputeInteraction NO\n";
}

struct MicropileRun {
  int code = 0;
  std::unique_ptr<engine::RunContext> ctx;
};

MicropileRun runText(const std::string& text) {
  MicropileRun run;
  run.ctx = engine::makeRunContext();
  RunFiles files;
  files.inputPath = "micropile.qin";
  files.reportPath = "micropile.rpt";
  files.plotPath = "micropile.plt";
  files.messagePath = "micropile.msg";
  run.code = run::runInMemory(*run.ctx, text, files);
  return run;
}

// ------------------------------------------------------------ the section ---

// An uncased micropile: 8 in grout body of 5000 psi around one central #6
// bar (0.44 sq in, 0.75 in), Grade 60 (E 29000 ksi), which yields well
// before the grout crushes; no axial thrust.
constexpr double kD = 8.0;
constexpr double kR = kD / 2.0;
constexpr double kFc = 5.0;   // ksi
constexpr double kAs = 0.44;  // in2
constexpr double kFy = 60.0;  // ksi
constexpr double kEs = 29000.0;

const std::string kSectionInput = "QUARNX6\n" + optionsLines(true) +
                                  "SECTIONS\n1\n1\n14\n20.0\n"
                                  "MICROPILE SECTIONS\n1\n1\n8.0 5000.0\n1 0.75 0.44 0.0\n"
                                  "60000.0 29000000.0\nNo casing\n"
                                  "AXIAL THRUST LOADS\n1\n1 0.0\nEND\n";

// The concrete law of the grout as the design literature gives the
// parabola-and-line curve (Hognestad): Ec = 57000 sqrt(f'c psi), strain at
// the peak 1.7 f'c / Ec, the parabola to the peak, a line to 0.85 f'c at
// 0.0038; the modulus of rupture 7.5 sqrt(f'c psi) and the cracking strain
// where the parabola reaches it. Compression positive, ksi.
struct Grout {
  double Ec = 57.0 * std::sqrt(1000.0 * kFc);
  double eps0 = 1.7 * kFc / Ec;
  double fr = 0.0075 * std::sqrt(1000.0 * kFc);
  double epsCr = (1.0 - std::sqrt(1.0 - fr / kFc)) * eps0;  // magnitude

  double stress(double eps) const {
    if (eps <= 0.0) return 0.0;  // cracked: no tension
    if (eps <= eps0) {
      const double x = eps / eps0;
      return kFc * (2.0 * x - x * x);
    }
    return kFc - 0.15 * kFc * (eps - eps0) / (0.0038 - eps0);
  }
};

// The uncracked section in closed form: the parabola is odd in the strain,
// so the neutral axis stays at mid-depth and the central bar carries no
// force; integrating f'c (2x - x^2) y over the circle (x = phi y / eps0)
// gives M = f'c [(phi/eps0) pi R^4 / 2 - (phi/eps0)^2 8 R^5 / 15], and the
// bar adds (Es - 2 f'c / eps0) phi times its own second moment A^2 / (4 pi).
double uncrackedMoment(const Grout& g, double phi) {
  const double x = phi / g.eps0;
  const double grout =
      kFc * (x * kPi * std::pow(kR, 4) / 2.0 - x * x * 8.0 * std::pow(kR, 5) / 15.0);
  return grout + (kEs - 2.0 * kFc / g.eps0) * phi * kAs * kAs / (4.0 * kPi);
}

// The cracked section: the neutral axis at depth c from the compression
// face, the grout in compression over the circle segment (Simpson's rule on
// 400 strips), the bar elastic-perfectly plastic at the centre. Returns the
// moment about the centre at curvature phi with the neutral axis that
// balances the forces (no axial thrust).
struct Cracked {
  double c;
  double moment;
  double barStrain;
};

Cracked crackedSection(const Grout& g, double phi) {
  const auto forces = [&](double c, double* moment) {
    constexpr int kStrips = 400;
    const double h = c / kStrips;
    double force = 0.0;
    double m = 0.0;
    for (int i = 0; i <= kStrips; ++i) {
      const double depth = i * h;  // from the compression face
      const double y = kR - depth;
      const double width = 2.0 * std::sqrt(std::max(0.0, kR * kR - y * y));
      const double weight = (i == 0 || i == kStrips) ? 1.0 : (i % 2 == 1 ? 4.0 : 2.0);
      const double dF = g.stress(phi * (c - depth)) * width * weight * h / 3.0;
      force += dF;
      m += dF * y;
    }
    const double barStrain = phi * (c - kR);
    const double barStress = std::clamp(kEs * barStrain, -kFy, kFy);
    if (moment != nullptr) *moment = m;  // the bar at the centre has no lever arm
    return force + barStress * kAs;
  };
  double lo = 1.0e-6;
  double hi = kR;
  for (int k = 0; k < 60; ++k) {
    const double mid = 0.5 * (lo + hi);
    (forces(mid, nullptr) > 0.0 ? hi : lo) = mid;
  }
  Cracked result{0.5 * (lo + hi), 0.0, 0.0};
  forces(result.c, &result.moment);
  result.barStrain = phi * (result.c - kR);
  return result;
}

// The curvature at which `f` reaches zero between a and b (bisection).
double rootBetween(const std::function<double(double)>& f, double a, double b) {
  for (int k = 0; k < 60; ++k) {
    const double mid = 0.5 * (a + b);
    ((f(a) < 0.0) == (f(mid) < 0.0) ? a : b) = mid;
  }
  return 0.5 * (a + b);
}

TEST(Micropile, MomentCurvatureAgreesWithTheHandComputedPoints) {
  const MicropileRun run = runText(kSectionInput);
  ASSERT_LE(run.code, 0) << run.ctx->report.text();
  const MomentCurvatureTable& t = run.ctx->model.momentCurvature.section[1].table[1];
  ASSERT_GT(t.points, 40);
  const Grout g;

  // Cracking: the table cracks at the point after the cracking curvature,
  // and every uncracked point has the closed-form moment.
  const double phiCr = g.epsCr / kR;
  int firstCracked = 0;
  for (int k = 1; k <= t.points && firstCracked == 0; ++k) {
    if (t.message[k][0] == 'C') firstCracked = k;
  }
  ASSERT_GT(firstCracked, 1);
  EXPECT_LT(t.curvature[firstCracked - 1], phiCr);
  EXPECT_GE(t.curvature[firstCracked], phiCr);
  for (int k = 1; k < firstCracked; ++k) {
    EXPECT_NEAR(t.moment[k], uncrackedMoment(g, t.curvature[k]), 0.005 * t.moment[k]) << k;
  }
  // The cracking moment, about 26 in-kips (f'c 5 ksi on an 8 in circle).
  EXPECT_NEAR(t.moment[firstCracked - 1], uncrackedMoment(g, phiCr),
              0.05 * t.moment[firstCracked - 1]);

  // First yield of the bar: its centre reaches fy / Es at phiY; the table's
  // first Y comes between the point where the bar's far edge (d/2 below its
  // centre) yields and the first point beyond phiY, and its moments agree
  // with the cracked section's on both sides.
  const double epsY = kFy / kEs;
  const double barRadius = std::sqrt(kAs / kPi);
  const double phiY =
      rootBetween([&](double phi) { return -crackedSection(g, phi).barStrain - epsY; }, 1e-5, 2e-3);
  const double phiEdge = rootBetween(
      [&](double phi) {
        const Cracked s = crackedSection(g, phi);
        return -s.barStrain + phi * barRadius - epsY;
      },
      1e-5, 2e-3);
  int firstYield = 0;
  for (int k = 1; k <= t.points && firstYield == 0; ++k) {
    if (t.message[k][2] == 'Y') firstYield = k;
  }
  ASSERT_GT(firstYield, firstCracked);
  EXPECT_GE(t.curvature[firstYield], phiEdge * 0.999);
  EXPECT_LE(t.curvature[firstYield - 1], phiY);
  for (int k : {firstYield - 1, firstYield, firstYield + 1}) {
    const double hand = crackedSection(g, t.curvature[k]).moment;
    EXPECT_NEAR(t.moment[k], hand, 0.02 * hand) << "point " << k;
  }

  // The nominal moment at a grout strain of 0.003 at the compression face.
  const double phiN =
      rootBetween([&](double phi) { return phi * crackedSection(g, phi).c - 0.003; }, 1e-5, 5e-3);
  const double Mn = crackedSection(g, phiN).moment;
  EXPECT_DOUBLE_EQ(t.nominalMomentStrain, 0.003);
  EXPECT_NEAR(t.nominalMoment, Mn, 0.015 * Mn);
  // The bar has yielded by then: the section is under-reinforced.
  EXPECT_LT(phiY, phiN);
}

// ---------------------------------------------------------- a whole run ---

const std::string kCasedMicropile =
    "QUARNX6\n" + optionsLines(false) +
    "SECTIONS\n2\n1\n14\n10.0\n2\n14\n20.0\n"
    "MICROPILE SECTIONS\n2\n"
    "1\n8.0 5000.0\n1 1.693 2.25 0.0\n75000.0 29000000.0\nPermanent casing\n"
    "7.0 0.5 80000.0 29000000.0\n"
    "2\n8.0 5000.0\n1 1.693 2.25 0.0\n75000.0 29000000.0\nNo casing\n"
    "SOIL LAYERS\n1\n1 0.0 40.0\n50.0 400.0 0.02\n50.0 900.0 0.02\n"
    "LOADING\n1\n1 1 5000.0 0.0 20000.0 1\n0\nEND\n";

// A micropile cased over its top 10 ft in soft clay: the run ends normally,
// the casing makes the top section stiffer and stronger, and the head moves
// the way the shear pushes it.
TEST(Micropile, AWholeRunOfAMicropileCasedAtItsTop) {
  const MicropileRun run = runText(kCasedMicropile);
  ASSERT_LE(run.code, 0) << run.ctx->report.text();
  const AnalysisModel& model = run.ctx->model;
  const std::string& report = run.ctx->report.text();
  EXPECT_NE(report.find("Dimensions and Properties of Cased Micropile:"), std::string::npos);
  EXPECT_NE(report.find("Dimensions and Properties of Micropile:"), std::string::npos);
  EXPECT_NE(
      report.find("   Diameter of Grout Body (Drilled Hole)               =           8.000 in"),
      std::string::npos);
  // Both sections count with their lengths: 30 ft of pile, in inches.
  EXPECT_DOUBLE_EQ(model.pile.length, 360.0);
  const MomentCurvatureTable& cased = model.momentCurvature.section[1].table[1];
  const MomentCurvatureTable& plain = model.momentCurvature.section[2].table[1];
  EXPECT_GT(cased.EI[1], 2.0 * plain.EI[1]);
  EXPECT_GT(cased.nominalMoment, 2.0 * plain.nominalMoment);
  // The casing alone, fully plastic, bounds the cased section's moment at a
  // strain of 0.003 from above with the bar's share: Mp = fy (D^3 - d^3) / 6.
  const double casingPlastic = 80.0 * (343.0 - 216.0) / 6.0;
  EXPECT_LT(cased.nominalMoment, casingPlastic + 75.0 * 2.25 * 4.0);
  ASSERT_EQ(model.loads.numberOfLoadCases, 1);
  EXPECT_NE(run.ctx->messages.text().find("The analysis ended normally."), std::string::npos);
  // No warning on the way: the grout covers the bar by 2.15 in inside the
  // casing and 3.15 in below it, inside the range the material checks accept.
  EXPECT_EQ(run.ctx->messages.text().find("warning"), std::string::npos)
      << run.ctx->messages.text();
}

// ---------------------------------------------------------------- errors ---

TEST(Micropile, InputWithoutTheMicropileDataStops) {
  struct Case {
    const char* name;
    std::string input;
    int code;
    std::string text;  // in the report
  };
  const std::string noData = "QUARNX6\n" + optionsLines(true) +
                             "SECTIONS\n1\n1\n14\n20.0\nAXIAL THRUST LOADS\n1\n1 0.0\nEND\n";
  const std::string notAMicropile =
      "QUARNX6\n" + optionsLines(true) +
      "SECTIONS\n1\n1\n4\n20.0\n24.0\n0.5\n36000.0\n29000000.0\n"
      "MICROPILE SECTIONS\n1\n1\n8.0 5000.0\n1 1.128 1.0 0.0\n75000.0 29000000.0\nNo casing\n"
      "END\n";
  const std::string wrongNumber =
      "QUARNX6\n" + optionsLines(true) +
      "SECTIONS\n1\n1\n14\n20.0\nMICROPILE SECTIONS\n1\n2\n8.0 5000.0\nEND\n";
  const std::string barOutside =
      "QUARNX6\n" + optionsLines(true) +
      "SECTIONS\n1\n1\n14\n20.0\nMICROPILE SECTIONS\n1\n1\n8.0 5000.0\n3 1.128 1.0 3.5\n"
      "75000.0 29000000.0\nNo casing\nEND\n";
  const std::vector<Case> cases = {
      // An input of the old form, with type 14 and nothing more, keeps input error 87.
      {"type 14 without MICROPILE SECTIONS", noData, 187,
       "\n**** Input Data Error No. 87 ****\n\nProblem:  Section 1 is a micropile section (section "
       "type 14).\n          No MICROPILE SECTIONS section gives its cross-section to analyse.\n"
       "Solution: Give its grout, bars and casing in a MICROPILE SECTIONS section after "
       "SECTIONS.\n\nInput line 23: 20.0\n"},
      // Without a micropile section the lines are not read: the count arrives
      // where a keyword belongs.
      {"MICROPILE SECTIONS without a micropile", notAMicropile, 199,
       "This is line 29 of the input data file.\n"},
      {"a section number that is no micropile", wrongNumber, 134,
       "Problem:  MICROPILE SECTIONS describes section 2, which is not a micropile section\n"
       "          (section type 14) of SECTIONS.\n"},
      {"bars beyond the grout", barOutside, 135,
       "bars of 1.128 in diameter on a circle of 3.5 in radius reach beyond the grout of 8 in "
       "diameter.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MicropileRun run = runText(c.input);
    EXPECT_EQ(run.code, c.code);
    EXPECT_NE(run.ctx->report.text().find(c.text), std::string::npos) << run.ctx->report.text();
  }
}

}  // namespace
}  // namespace quarn
