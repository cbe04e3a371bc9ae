// Models generated at random from the description (fixed seed, values inside
// their limits): JSON to text to JSON is the identity, and the JSON analysed
// directly gives the same report, plot and message files as its text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <random>

#include "engine/run_context.h"
#include "inputmodel/input_description.h"
#include "inputmodel/input_json.h"
#include "run/run.h"

namespace quarn {
namespace {

using inputmodel::Json;

// Generator draws every value of a random model from one Mersenne Twister, so the seed alone fixes
// each model, and rounding each decimal to three significant digits keeps the numbers short enough
// to survive the JSON-to-text writer unchanged.
class Generator {
 public:
  // The same seed gives the same thousand models on every run, so a failing model number can be
  // reproduced.
  explicit Generator(unsigned seed) : rng_(seed) {}

  // A short decimal (three significant digits) within [lo, hi].
  double value(double lo, double hi) {
    // Draw uniformly, then round to three digits; rounding can step past a bound, e.g. hi = 1.236
    // and x = 1.2356 print as 1.24, so the clamp pulls it back to 1.236.
    std::uniform_real_distribution<double> d(lo, hi);
    const double x = d(rng_);
    return std::clamp(std::stod(fixed(x)), lo, hi);
  }
  // Both ends are included, as uniform_int_distribution draws from [lo, hi].
  int integer(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  bool coin() { return integer(0, 1) == 1; }
  template <typename T>
  const T& pick(const std::vector<T>& items) {
    return items[static_cast<std::size_t>(integer(0, static_cast<int>(items.size()) - 1))];
  }
  // A property inside the limits of its field, [top, bottom] for a pair.
  Json field(const inputmodel::Field& f, double lo, double hi) {
    // An exclusive minimum lifts lo by one percent of the unnarrowed width, e.g. minimum 0 over
    // [0, 100] gives lo = 1, so a draw can never equal the refused bound.
    if (f.min.set)
      lo = std::max(lo, f.min.exclusive ? f.min.value + 0.01 * (hi - lo) : f.min.value);
    if (f.max.set) hi = std::min(hi, f.max.value);
    // A pair gets two independent draws in the same narrowed range.
    if (f.kind == inputmodel::Kind::kPair) return Json::array({value(lo, hi), value(lo, hi)});
    return value(lo, hi);
  }

  // Builds one model; each call advances the generator, so later models depend on every draw made
  // before them.
  Json model();

 private:
  // "%.3g" keeps three significant digits and may switch to exponent form, e.g. 282743 becomes
  // "2.83e+05", which stod reads as 283000.
  static std::string fixed(double x) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.3g", x);
    return buffer;
  }
  // Adding, removing or reordering any draw shifts every later value and so changes all models
  // after it.
  std::mt19937 rng_;
};

// Options, sections, soil layers and load cases are drawn in this order, then LRFD loads, batter
// and p-y multipliers are each added by their own draw.
Json Generator::model() {
  // The unit system picks every range below, so SI and USCS values stay plausible for their units.
  const bool si = coin();
  Json j = {{"format", "quarn-input"}, {"formatVersion", 1}, {"title", "Random model"}};
  j["units"] = si ? "SI" : "USCS";
  // computeHeadStiffness is on for one draw in five, since integer(0, 4) has five outcomes.
  j["options"] = {{"useLrfd", false},
                  {"computeHeadStiffness", integer(0, 4) == 0},
                  {"useTipShear", false},
                  {"useSoilMovement", false},
                  {"usePyModifiers", false},
                  {"bendingStiffnessOnly", false},
                  {"loading", coin() ? "cyclic" : "static"},
                  {"numberOfCycles", static_cast<double>(integer(2, 500))},
                  {"maxIterations", integer(100, 300)},
                  {"maxDeflection", si ? 1.0 : 40.0},
                  {"convergenceTolerance", si ? 2.54e-7 : 1e-5},
                  {"numberOfIncrements", integer(40, 150)},
                  {"printSummaryOnly", coin()},
                  {"printIncrement", integer(1, 10)},
                  {"printPyCurves", false},
                  {"computeInteraction", false}};
  // The pile: one to three elastic or steel pipe sections of one diameter.
  const double diameter = si ? value(300.0, 1500.0) : value(12.0, 60.0);
  const double length = si ? value(10.0, 30.0) : value(30.0, 100.0);
  const int sections = integer(1, 3);
  Json list = Json::array();
  for (int i = 0; i < sections; ++i) {
    Json s;
    // Each section gets the rounded share, so the sections may not add up to the length exactly,
    // e.g. 20 / 3 gives 6.67 and three sections total 20.01.
    const double part = std::stod(fixed(length / sections));
    // The wall is a twentieth to a sixtieth of the diameter, e.g. 600 / 30 = 20.
    const double wall = std::stod(fixed(diameter / value(20.0, 60.0)));
    const double modulus = si ? 2.0e8 : 2.9e7;
    // kinds 0 to 3 give steel pipe and 4 to 7 elastic (four in ten each), 8 a drilled shaft and 9
    // a square prestressed pile (one in ten each).
    const int kind = integer(0, 9);
    if (kind < 4) {
      s = {{"type", "steelPipe"},
           {"length", part},
           {"diameter", diameter},
           {"wallThickness", wall},
           {"yieldStress", si ? value(250000.0, 450000.0) : value(36000.0, 65000.0)},
           {"elasticModulus", modulus}};
    } else if (kind < 8) {
      // In SI the diameter is in millimetres, so it is turned into metres here and the area and
      // inertia are scaled back by 1e6 and 1e12.
      const double d = si ? diameter / 1000.0 : diameter;
      const double area = std::stod(fixed(3.14159 * d * d / 4.0 * (si ? 1.0e6 : 1.0)));
      const double inertia =
          std::stod(fixed(3.14159 * std::pow(d, 4) / 64.0 * (si ? 1.0e12 : 1.0)));
      s = {{"type", "elastic"},
           {"length", part},
           {"shape", "circular"},
           {"elasticModulus", si ? 3.0e7 : 4.0e6},
           {"width", {diameter, diameter}},
           {"area", {area, area}},
           {"inertia", {inertia, inertia}}};
    } else if (kind == 8) {
      // A drilled shaft with a circle of bars.
      const double bar = si ? 25.0 : 1.0;
      s = {{"type", "drilledShaft"},
           {"length", part},
           {"diameter", diameter},
           {"concrete",
            {{"compressiveStrength", si ? value(25000.0, 40000.0) : value(3500.0, 6000.0)},
             {"maxAggregateSize", si ? 19.0 : 0.75}}},
           {"reinforcement",
            {{"arrangement", "circle"},
             {"sameAsSectionAbove", false},
             {"yieldStress", si ? 420000.0 : 60000.0},
             {"elasticModulus", modulus},
             {"groups", integer(6, 24)},
             {"bundleSize", integer(1, 2)},
             {"barDiameter", bar},
             {"barArea", si ? 491.0 : 0.79},
             {"cover", si ? 75.0 : 3.0},
             {"offset", 0.0}}}};
    } else {
      // The square width reuses the drawn diameter, so every section keeps one size.
      s = {{"type", "squarePrestressed"},
           {"length", part},
           {"width", diameter},
           {"chamfer", 0.0},
           {"concrete",
            {{"compressiveStrength", si ? value(35000.0, 50000.0) : value(5000.0, 7000.0)},
             {"maxAggregateSize", si ? 19.0 : 0.75}}},
           {"strands",
            {{"placement", "auto"},
             {"strandType", 1},
             {"sizeCode", 3},
             {"count", 4 * integer(2, 5)},
             {"jackingForce", si ? value(1000.0, 2500.0) : value(200000.0, 500000.0)},
             {"lossFraction", value(0.1, 0.25)},
             {"cover", si ? 75.0 : 3.0},
             {"pattern", 1}}}};
    }
    list.push_back(s);
  }
  j["sections"] = list;
  // The soil: one to four layers of the criteria that need no more than their
  // property lines, down below the tip.
  const std::vector<std::string> keys = {
      "softClay", "stiffClayFreeWater", "stiffClayNoFreeWater", "sand",
      "apiSand",  "softClayJ",          "elasticSubgrade"};
  const int layers = integer(1, 4);
  Json soil = Json::array();
  double top = 0.0;
  for (int i = 0; i < layers; ++i) {
    // Every key in the list must be known to the description, because the result is dereferenced
    // without a check.
    const inputmodel::CriterionRow& row = *inputmodel::criterionByKey(pick(keys));
    // Inner layers split the pile length evenly and the last one reaches 1.5 times the length,
    // e.g. length 20 with three layers gives bottoms 6.67, 13.3 and 30.
    const double bottom =
        i + 1 == layers ? std::stod(fixed(length * 1.5)) : std::stod(fixed(top + length / layers));
    Json layer = {{"criterion", row.key}, {"top", top}, {"bottom", bottom}};
    // Each property the criterion needs gets a range chosen by its key; any other key falls back
    // to [1, 10] within its field limits.
    for (const inputmodel::SoilProperty& p : row.properties) {
      const std::string_view k = p.field.key;
      Json v;
      if (k == "unitWeight")
        v = field(p.field, si ? 6.0 : 40.0, si ? 11.0 : 70.0);
      else if (k == "undrainedShearStrength")
        v = field(p.field, si ? 10.0 : 200.0, si ? 150.0 : 3000.0);
      else if (k == "epsilon50")
        v = field(p.field, 0.004, 0.02);
      else if (k == "subgradeModulus")
        v = field(p.field, si ? 5000.0 : 20.0, si ? 60000.0 : 200.0);
      else if (k == "frictionAngle")
        v = field(p.field, 28.0, 40.0);
      else if (k == "jFactor")
        v = field(p.field, 0.25, 0.5);
      else
        v = field(p.field, 1.0, 10.0);
      layer[std::string(k)] = v;
    }
    soil.push_back(layer);
    // The next layer starts at this bottom, so the layers leave no gaps.
    top = bottom;
  }
  j["soilLayers"] = soil;
  Json cases = Json::array();
  const int count = integer(1, 3);
  for (int i = 0; i < count; ++i) {
    // The row index runs from 0 to 4, so the description must hold at least five head conditions.
    const inputmodel::HeadConditionRow& row =
        inputmodel::headConditions()[static_cast<std::size_t>(integer(0, 4))];
    // The range follows the quantity of each head condition; any quantity not listed gets the
    // small range of the default.
    auto amount = [&](const inputmodel::Field& f) -> double {
      switch (f.quantity) {
        case inputmodel::Quantity::kForce:
          return si ? value(10.0, 300.0) : value(2000.0, 60000.0);
        case inputmodel::Quantity::kMoment:
          return si ? value(-200.0, 200.0) : value(-1.0e6, 1.0e6);
        case inputmodel::Quantity::kSlope:
          return value(-0.002, 0.002);
        case inputmodel::Quantity::kRotationalStiffness:
          return si ? value(0.0, 1.0e5) : value(0.0, 1.0e9);
        default:
          return si ? value(0.001, 0.03) : value(0.05, 1.0);
      }
    };
    cases.push_back({{"headCondition", row.key},
                     {std::string(row.condition1.key), amount(row.condition1)},
                     {std::string(row.condition2.key), amount(row.condition2)},
                     {"axialThrust", si ? value(0.0, 500.0) : value(0.0, 100000.0)},
                     {"lengthStudy", false}});
  }
  // One model in four uses LRFD; the load cases above are still drawn and then dropped, which
  // keeps the draw sequence the same.
  if (integer(0, 3) == 0) {
    // LRFD load groups and combinations in place of the load cases.
    j["options"]["useLrfd"] = true;
    static const std::vector<std::string> types = {"dead", "live", "wind", "earthquake"};
    Json groups = Json::array();
    for (int g = integer(1, 3); g > 0; --g) {
      groups.push_back({{"loadType", pick(types)},
                        {"shear", si ? value(10.0, 150.0) : value(2000.0, 30000.0)},
                        {"moment", si ? value(0.0, 100.0) : value(0.0, 5.0e5)},
                        {"axialForce", si ? value(0.0, 500.0) : value(0.0, 100000.0)}});
    }
    j["lrfdLoads"] = groups;
    Json combinations = Json::array();
    for (int c = integer(1, 2); c > 0; --c) {
      Json factors = Json::array();
      // Thirteen factors, of which only the first five may be nonzero; factor 0 is then always
      // set, so no combination is all zeros.
      for (int t = 0; t < 13; ++t) factors.push_back(t < 5 && coin() ? value(0.5, 1.75) : 0.0);
      factors[0] = value(0.9, 1.25);
      // c counts down, so two combinations are named Combination 2 then Combination 1.
      combinations.push_back({{"name", "Combination " + std::to_string(c)},
                              {"loadFactors", factors},
                              {"flexureResistanceFactor", 0.9},
                              {"shearResistanceFactor", 0.75}});
    }
    j["lrfdCombinations"] = combinations;
  } else {
    j["loadCases"] = cases;
  }
  if (integer(0, 4) == 0) {
    j["batterAndSlope"] = {{"slopeAngle", value(-5.0, 5.0)}, {"batterAngle", value(-5.0, 5.0)}};
  }
  if (integer(0, 4) == 0) {
    j["options"]["usePyModifiers"] = true;
    // The two multiplier points span from the head to the pile length.
    j["pyMultipliers"] =
        Json::array({{{"depth", 0.0}, {"pMultiplier", value(0.4, 1.0)}, {"yMultiplier", 1.0}},
                     {{"depth", std::stod(fixed(length))},
                      {"pMultiplier", value(0.4, 1.0)},
                      {"yMultiplier", 1.0}}});
  }
  return j;
}

// The defaulted comparison lets a single assertion check the code and all three files.
struct Outputs {
  int code = 0;
  std::string report, plot, messages;
  bool operator==(const Outputs&) const = default;
};

Outputs analyse(const std::string& input) {
  auto ctx = engine::makeRunContext();
  // A fixed time stamps both runs alike, so dated headers cannot make the outputs differ.
  std::tm fixed{};
  fixed.tm_year = 126;
  fixed.tm_mday = 2;
  ctx->fixedTime = fixed;
  Outputs out;
  // Both runs get the same file names, so any name printed in the outputs matches too.
  out.code = run::runInMemory(*ctx, input, {"input.qin", "input.rpt", "input.plt", "input.msg"});
  out.report = ctx->report.text();
  out.plot = ctx->plot.text();
  out.messages = ctx->messages.text();
  return out;
}

TEST(RandomModels, ThousandModelsBothWays) {
  Generator generator(20261213u);
  int normal = 0;
  for (int k = 0; k < 1000; ++k) {
    const Json model = generator.model();
    const std::string text = inputmodel::jsonToText(model);
    // Field by field (the order of the members aside).
    ASSERT_EQ(nlohmann::json::parse(inputmodel::textToJson(text).dump()),
              nlohmann::json::parse(model.dump()))
        << "model " << k << "\n"
        << model.dump(1);
    const Outputs fromText = analyse(text);
    const Outputs fromJson = analyse(model.dump());
    ASSERT_TRUE(fromText == fromJson) << "model " << k;
    // Zero or negative codes count as a normal end, so warnings still count; positive codes mark a
    // stopped run.
    if (fromText.code <= 0) ++normal;
  }
  std::cout << "[ random models ] 1000 models both ways, " << normal << " ended normally\n";
  // More than half the models must reach the end, so the comparison covers full analyses and not
  // just early stops.
  EXPECT_GT(normal, 500);  // most of them exercise the whole analysis
}

}  // namespace
}  // namespace quarn
