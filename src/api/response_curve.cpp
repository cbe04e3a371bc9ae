// Response curves: the pile-head response of one load case as its head load
// grows from zero, each point one complete run of the input reduced to that
// case with its head conditions multiplied by the load factor.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "inputmodel/input_json.h"
#include "quarn/quarn.hpp"

namespace quarn {
inline namespace api {

namespace {

using inputmodel::Json;

// The JSON names of the two head conditions of each load type, and whether
// the second is a load that grows with the first (a rotational stiffness is a
// property of the structure above the head, not a load: it stays).
struct HeadConditionFields {
  const char* key;
  const char* first;
  const char* second;
  bool scaleSecond;
};
constexpr HeadConditionFields kHeadConditions[] = {
    {"shearMoment", "shear", "moment", true},
    {"shearSlope", "shear", "slope", true},
    {"shearRotationalStiffness", "shear", "rotationalStiffness", false},
    {"deflectionMoment", "deflection", "moment", true},
    {"deflectionSlope", "deflection", "slope", true},
};

constexpr const char* kLimitKeys[] = {"maximumLoad", "notConverged", "deflection", "nominalMoment",
                                      "buckling",    "otherError",   "noCurve"};

const char* limitKey(CurveLimit limit) { return kLimitKeys[static_cast<int>(limit)]; }

// The lines of an error block that say what happened, without the empty lines.
std::string problemLines(const std::string& block) {
  std::istringstream in(block);
  std::string line;
  std::string out;
  while (std::getline(in, line)) {
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    if (line.empty()) continue;
    out += (out.empty() ? "" : "\n") + line;
  }
  return out;
}

CurveLimit limitOfError(int returnCode) {
  switch (returnCode) {
    case 209:
      return CurveLimit::kDeflection;
    case 210:
      return CurveLimit::kNotConverged;
    case 212:
      return CurveLimit::kBuckling;
    default:
      return CurveLimit::kOtherError;
  }
}

std::string number(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.6g", value);
  return buffer;
}

// The nominal moment of a section's tables at the axial thrust, interpolated
// linearly between the thrusts the tables were computed for (and held at the
// first or last table outside them); nothing for a section without tables.
std::optional<double> nominalMomentAt(const SectionResult& section, double thrust) {
  const std::vector<MomentCurvature>& t = section.tables;
  if (t.empty()) return std::nullopt;
  if (thrust <= t.front().axialThrust) return t.front().nominalMoment;
  if (thrust >= t.back().axialThrust) return t.back().nominalMoment;
  for (std::size_t i = 1; i < t.size(); ++i) {
    if (thrust <= t[i].axialThrust) {
      const double span = t[i].axialThrust - t[i - 1].axialThrust;
      const double w = span > 0.0 ? (thrust - t[i - 1].axialThrust) / span : 1.0;
      return t[i - 1].nominalMoment + w * (t[i].nominalMoment - t[i - 1].nominalMoment);
    }
  }
  return t.back().nominalMoment;
}

struct Step {
  bool ok = false;
  CurvePoint point;
  CurveLimit limit = CurveLimit::kMaximumLoad;
  std::string text;
  int returnCode = 0;
};

class CurveRunner {
 public:
  CurveRunner(Json model, const HeadConditionFields& fields, const CurveOptions& options)
      : model_(std::move(model)), fields_(fields), options_(options) {
    Json& c = model_["loadCases"][0];
    first_ = c[fields_.first].get<double>();
    second_ = c[fields_.second].get<double>();
  }

  Step run(double factor) {
    Json& c = model_["loadCases"][0];
    c[fields_.first] = first_ * factor;
    if (fields_.scaleSecond) c[fields_.second] = second_ * factor;
    Step step;
    step.point.factor = factor;
    step.point.condition1 = c[fields_.first].get<double>();
    step.point.condition2 = c[fields_.second].get<double>();
    const Result r =
        analyse(inputmodel::jsonToText(model_, inputmodel::Checks::kStructureOnly), Options{});
    step.returnCode = r.returnCode;
    if (!r.ok() || r.cases.empty()) {
      step.limit = limitOfError(r.returnCode);
      step.text = r.errors.empty() ? r.outcomeText : problemLines(r.errors.front().text);
      return step;
    }
    if (units_.name.empty()) units_ = r.units;
    const LoadCase& lc = r.cases.front();
    loadType_ = lc.loadType;
    loadTypeText_ = lc.loadTypeText;
    condition1Name_ = lc.condition1Name;
    condition1Unit_ = lc.condition1Unit;
    condition2Name_ = lc.condition2Name;
    condition2Unit_ = lc.condition2Unit;
    axialThrust_ = lc.head.axial;
    CurvePoint& p = step.point;
    // + 0.0 turns the solver's -0 at zero load into 0 for tables and plots.
    p.headDeflection = lc.head.deflection + 0.0;
    p.headRotation = lc.head.slope + 0.0;
    p.headShear = lc.head.shear + 0.0;
    p.headMoment = lc.head.moment + 0.0;
    p.maxMoment = lc.maxMoment;
    p.maxMomentDepth = lc.maxMomentDepth;
    p.maxShear = lc.maxShear;
    p.maxShearDepth = lc.maxShearDepth;
    p.iterations = lc.iterations;
    if (options_.allowableDeflection && std::abs(p.headDeflection) > *options_.allowableDeflection) {
      step.limit = CurveLimit::kDeflection;
      step.text = "The head deflection " + number(std::abs(p.headDeflection)) + " " +
                  r.units.length + " passes the allowable deflection " +
                  number(*options_.allowableDeflection) + " " + r.units.length + ".";
      return step;
    }
    if (options_.stopAtNominalMoment) {
      // The section tables are in kips and inch-kips for US customary input,
      // the pile's moments in inch-pounds.
      const double scale = r.units.system == 1 ? 1000.0 : 1.0;
      for (const SectionMaximum& m : lc.sectionMaxima) {
        if (m.section < 1 || static_cast<std::size_t>(m.section) > r.sections.size()) continue;
        const std::optional<double> mn =
            nominalMomentAt(r.sections[m.section - 1], lc.head.axial / scale);
        if (mn && *mn > 0.0 && std::abs(m.moment) >= *mn * scale) {
          step.limit = CurveLimit::kNominalMoment;
          step.text = "The maximum moment in section " + std::to_string(m.section) + ", " +
                      number(std::abs(m.moment) / scale) + " " + r.units.sectionMoment +
                      ", reaches its nominal moment " + number(*mn) + " " +
                      r.units.sectionMoment + ".";
          return step;
        }
      }
    }
    step.ok = true;
    return step;
  }

  void describe(ResponseCurve& curve) const {
    curve.units = units_;
    curve.loadType = loadType_;
    curve.loadTypeText = loadTypeText_;
    curve.condition1Name = condition1Name_;
    curve.condition1Unit = condition1Unit_;
    curve.condition2Name = condition2Name_;
    curve.condition2Unit = condition2Unit_;
    curve.axialThrust = axialThrust_;
  }

 private:
  Json model_;
  HeadConditionFields fields_;
  CurveOptions options_;
  double first_ = 0.0;
  double second_ = 0.0;
  Units units_;
  int loadType_ = 0;
  std::string loadTypeText_, condition1Name_, condition1Unit_, condition2Name_, condition2Unit_;
  double axialThrust_ = 0.0;
};

void checkOptions(const CurveOptions& o) {
  if (o.loadCase < 1) throw std::invalid_argument("the load case number must be 1 or more");
  if (!(o.maxFactor > 0.0) || !std::isfinite(o.maxFactor)) {
    throw std::invalid_argument("the largest load factor must be a positive number");
  }
  // 1000 steps of a few milliseconds each is a few seconds: enough for any
  // curve an engineer reads, and it keeps a mistyped option from running for hours.
  if (o.steps < 1 || o.steps > 1000) throw std::invalid_argument("steps must be 1 to 1000");
  if (o.refinements < 0 || o.refinements > 30) {
    throw std::invalid_argument("refinements must be 0 to 30");
  }
  if (o.allowableDeflection && !(*o.allowableDeflection > 0.0)) {
    throw std::invalid_argument("the allowable deflection must be a positive number");
  }
}

}  // namespace

ResponseCurve responseCurve(std::string_view input, const CurveOptions& options) {
  checkOptions(options);
  ResponseCurve curve;
  curve.loadCase = options.loadCase;
  auto refuse = [&](int code, std::string text) {
    curve.returnCode = code;
    curve.limit = CurveLimit::kNoCurve;
    curve.limitKey = limitKey(curve.limit);
    curve.limitText = std::move(text);
    return curve;
  };
  // The input as its JSON model, read by the engine's own reader.
  Json model;
  try {
    model = Json::parse(inputToJson(
        inputmodel::looksLikeJson(input) ? inputFromJson(input) : std::string(input), -1));
  } catch (const InputError& error) {
    return refuse(error.code, error.what());
  }
  const Json& inputOptions = model["options"];
  if (inputOptions.value("useLrfd", false)) {
    throw std::invalid_argument(
        "the input gives LRFD load combinations: a response curve grows a load case");
  }
  if (inputOptions.value("bendingStiffnessOnly", false)) {
    throw std::invalid_argument("the input computes bending stiffness only: it has no load case");
  }
  const Json cases = model.value("loadCases", Json::array());
  if (static_cast<std::size_t>(options.loadCase) > cases.size()) {
    throw std::invalid_argument("the input has " + std::to_string(cases.size()) +
                                " load case(s), not " + std::to_string(options.loadCase));
  }
  Json theCase = cases[options.loadCase - 1];
  const HeadConditionFields* fields = nullptr;
  for (const HeadConditionFields& f : kHeadConditions) {
    if (theCase.value("headCondition", "") == f.key) fields = &f;
  }
  if (fields == nullptr) throw std::invalid_argument("the load case has no known head condition");
  // Only the case's own response: no length study and no stiffness runs
  // (they do not change the case and would multiply the work of each point).
  theCase["lengthStudy"] = false;
  model["loadCases"] = Json::array({theCase});
  model["options"]["computeHeadStiffness"] = false;

  CurveRunner runner(std::move(model), *fields, options);
  Step step = runner.run(0.0);
  if (!step.ok) {
    // Nothing to grow: the case fails without load (a buckling thrust, an
    // error the reader lets through, or a limit met at zero).
    runner.describe(curve);
    curve.returnCode = step.returnCode;
    curve.limit = step.limit;
    curve.limitKey = limitKey(step.limit);
    curve.limitText = step.text;
    return curve;
  }
  curve.points.push_back(step.point);
  double good = 0.0;
  double bad = 0.0;
  Step failure;
  for (int i = 1; i <= options.steps; ++i) {
    const double factor = options.maxFactor * i / options.steps;
    step = runner.run(factor);
    if (!step.ok) {
      bad = factor;
      failure = std::move(step);
      break;
    }
    curve.points.push_back(step.point);
    good = factor;
  }
  runner.describe(curve);
  if (bad == 0.0) {
    curve.limit = CurveLimit::kMaximumLoad;
    curve.limitKey = limitKey(curve.limit);
    curve.limitText = "The load factor reached its largest value, " + number(options.maxFactor) + ".";
    return curve;
  }
  for (int k = 0; k < options.refinements; ++k) {
    const double mid = 0.5 * (good + bad);
    step = runner.run(mid);
    if (step.ok) {
      curve.points.push_back(step.point);
      good = mid;
    } else {
      bad = mid;
      failure = std::move(step);
    }
  }
  curve.limit = failure.limit;
  curve.limitKey = limitKey(failure.limit);
  curve.limitText = failure.text;
  curve.limitFactor = bad;
  return curve;
}

namespace {

struct CurveColumn {
  const char* json;
  const char* label;
  double CurvePoint::*member;
  std::string Units::*unit;  // nullptr: no unit, or the condition's own
  int condition;             // 1 or 2: the unit of the case's condition; 0 otherwise
};

const CurveColumn kCurveColumns[] = {
    {"factor", "Load factor", &CurvePoint::factor, nullptr, 0},
    {"condition1", "", &CurvePoint::condition1, nullptr, 1},
    {"condition2", "", &CurvePoint::condition2, nullptr, 2},
    {"headDeflection", "Head deflection", &CurvePoint::headDeflection, &Units::length, 0},
    {"headRotation", "Head rotation", &CurvePoint::headRotation, nullptr, 0},
    {"headShear", "Head shear", &CurvePoint::headShear, &Units::force, 0},
    {"headMoment", "Head moment", &CurvePoint::headMoment, &Units::moment, 0},
    {"maxMoment", "Maximum moment", &CurvePoint::maxMoment, &Units::moment, 0},
    {"maxMomentDepth", "Depth of maximum moment", &CurvePoint::maxMomentDepth, &Units::length,
     0},
    {"maxShear", "Maximum shear", &CurvePoint::maxShear, &Units::force, 0},
    {"maxShearDepth", "Depth of maximum shear", &CurvePoint::maxShearDepth, &Units::length, 0},
};

std::string columnLabel(const ResponseCurve& c, const CurveColumn& col) {
  if (col.condition == 1) return c.condition1Name;
  if (col.condition == 2) return c.condition2Name;
  return col.label;
}

std::string columnUnit(const ResponseCurve& c, const CurveColumn& col) {
  if (col.condition == 1) return c.condition1Unit;
  if (col.condition == 2) return c.condition2Unit;
  if (std::string_view(col.json) == "headRotation") return "radians";
  if (col.unit == nullptr) return "";
  return c.units.*(col.unit);
}

}  // namespace

std::string toJson(const ResponseCurve& c, int indent) {
  Json out = Json::object();
  out["returnCode"] = c.returnCode;
  out["limit"] = c.limitKey;
  out["limitText"] = c.limitText;
  out["limitFactor"] = c.limitFactor;
  out["loadCase"] = c.loadCase;
  out["loadType"] = c.loadType;
  out["loadTypeText"] = c.loadTypeText;
  out["axialThrust"] = c.axialThrust;
  Json columns = Json::array();
  for (const CurveColumn& col : kCurveColumns) {
    columns.push_back(
        {{"name", col.json}, {"label", columnLabel(c, col)}, {"unit", columnUnit(c, col)}});
  }
  out["columns"] = std::move(columns);
  Json points = Json::object();
  for (const CurveColumn& col : kCurveColumns) {
    Json values = Json::array();
    for (const CurvePoint& p : c.points) {
      const double v = p.*(col.member);
      values.push_back(std::isfinite(v) ? Json(v) : Json(nullptr));
    }
    points[col.json] = std::move(values);
  }
  Json iterations = Json::array();
  for (const CurvePoint& p : c.points) iterations.push_back(p.iterations);
  points["iterations"] = std::move(iterations);
  out["points"] = std::move(points);
  return out.dump(indent);
}

std::string toCsv(const ResponseCurve& c) {
  std::string names;
  std::string units;
  for (const CurveColumn& col : kCurveColumns) {
    names += columnLabel(c, col) + ",";
    units += columnUnit(c, col) + ",";
  }
  std::string out = names + "Iterations\n" + units + "\n";
  for (const CurvePoint& p : c.points) {
    for (const CurveColumn& col : kCurveColumns) {
      char buffer[32];
      std::snprintf(buffer, sizeof buffer, "%.10g,", p.*(col.member));
      out += buffer;
    }
    out += std::to_string(p.iterations) + "\n";
  }
  return out;
}

}  // namespace api
}  // namespace quarn
