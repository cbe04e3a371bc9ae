/*
 * Builds an api::Result from one run. The observer hooks run while the engine works: messageBlock
 * keeps every block's text, and pyCurveLayer sets the layer that the following pyCurve calls
 * record. addCase, addLengthStudy and setHeadStiffness append results as each is produced. finish
 * then fills in the rest from the model the run left, and uses the kept blocks to word the error.
 * The model's arrays are read from index 1 up to a count clamped to the array limit.
 */
#include "run/api_collect.h"

#include <algorithm>
#include <cmath>

#include "engine/messages.h"
#include "quarn/quarn.hpp"
#include "report/summary.h"
#include "report/warning_summary.h"

namespace quarn::run {

namespace {

// Converts the stored inch lengths of a US customary length study to feet, e.g. 480 in becomes 40
// ft.
constexpr double kInchesPerFoot = 12.0;

// Strips only spaces and newlines from both ends; tabs stay. Text that is all blank gives an empty
// string, e.g. "  a b\n" gives "a b".
std::string trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \n");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \n");
  return std::string(text.substr(first, last - first + 1));
}

// Codes 1 to 5 name the head-load types; any other code gives empty text.
std::string_view loadTypeName(int type) {
  switch (type) {
    case 1:
      return "Shear and Moment";
    case 2:
      return "Shear and Slope";
    case 3:
      return "Shear and Rotational Restraint";
    case 4:
      return "Deflection and Moment";
    case 5:
      return "Deflection and Slope";
    default:
      return "";
  }
}

// A code that maps to no criterion gives an empty name rather than failing.
std::string criterionName(int code) {
  const std::optional<Criterion> criterion = criterionFromCode(code);
  return criterion ? std::string(criterionRow(*criterion).trimmedKey()) : std::string();
}

// The depth of node k, or `otherwise` for a node outside the grid.
double nodeDepth(const PileModel& pm, int k, double otherwise) {
  // Nodes are numbered 1..N, so 0 or N+1 take the fallback depth instead of reading outside the
  // grid.
  return k >= 1 && k <= pm.N ? pm.node[static_cast<std::size_t>(k)].x : otherwise;
}

// The soil layer of every node 1..N (0 where no layer holds it).
std::vector<int> nodeLayers(const AnalysisModel& model) {
  const PileModel& pm = model.pileModel;
  // Sized N+1 so that an index equals its node number; slot 0 is unused, and a negative N still
  // gives one slot.
  std::vector<int> layer(static_cast<std::size_t>(std::max(pm.N, 0)) + 1, 0);
  const int layers = std::clamp(model.soil.numberOfLayers, 0, kMaxLayers);
  // Layers are visited in ascending order, so a node that is both the bottom of layer 1 and the
  // top of layer 2 ends with 2.
  for (int k = 1; k <= layers; ++k) {
    const int top = pm.i_TopNodeInLayer[static_cast<std::size_t>(k)];
    const int bottom = pm.i_BottomNodeInLayer[static_cast<std::size_t>(k)];
    // A layer with no top node is skipped, which leaves its nodes at 0.
    if (top < 1) continue;
    for (int i = top; i <= std::min(bottom, pm.N); ++i) layer[static_cast<std::size_t>(i)] = k;
  }
  return layer;
}

// Keeps the characters of the three-character message that are neither blank nor NUL, e.g. {'A','
// ','C'} gives "AC".
std::string flagsOf(const std::array<char, 3>& message) {
  std::string flags;
  for (char c : message) {
    if (c != ' ' && c != '\0') flags.push_back(c);
  }
  return flags;
}

api::Units unitsOf(int system) {
  api::Units u;
  u.system = system;
  switch (system) {
    case kUnitsUsCustomary:
      // Aggregate initialisation assigns these labels in the declared member order of api::Units,
      // so the list must follow that order. An unknown system keeps the default labels with only
      // system set.
      u = {system,   "US customary", "in",    "ft",      "lbs",        "in-lbs",
           "psi",    "lb-in^2",      "lb/in", "lb/in^2", "in-lbs/rad", "rad/in",
           "in-kip", "kip-in^2",     "kips",  "in",      "lb/in"};
      break;
    case kUnitsSi:
      u = {system,   "SI",       "m",     "m",    "kN",     "kN-m", "kPa", "kN-m^2", "kN/m",
           "kN/m^2", "kN-m/rad", "rad/m", "kN-m", "kN-m^2", "kN",   "m",   "kN/m"};
      break;
    case kUnitsGeneral:
      u = {system,  "general", "L",     "L",   "F",     "F-L", "F/L^2", "F-L^2", "F/L",
           "F/L^2", "F-L/rad", "rad/L", "F-L", "F-L^2", "F",   "L",     "F/L"};
      break;
    default:
      break;
  }
  return u;
}

}  // namespace

void ResultCollector::messageBlock(int code, std::string_view text) {
  // Duplicates are kept in arrival order; finish searches them from the newest.
  blocks_.emplace_back(code, trimmed(text));
}

void ResultCollector::pyCurve(double depth, int criterionCode, std::span<const double> y,
                              std::span<const double> p) {
  api::PyCurve curve;
  curve.depth = depth;
  // The layer from the latest pyCurveLayer call, or 0 if none came before.
  curve.layer = pyLayer_;
  curve.criterion = criterionName(criterionCode);
  curve.y.assign(y.begin(), y.end());
  curve.p.assign(p.begin(), p.end());
  result_.pyCurves.push_back(std::move(curve));
}

void ResultCollector::addCase(const AnalysisModel& model, const analysis::CaseResponse& r) {
  const PileModel& pm = model.pileModel;
  const int L = r.loadCase;
  api::LoadCase c;
  c.number = L;
  c.lrfd = model.options.useLrfd;
  // In LRFD mode L indexes the combination tables, and the case is always reported as shear and
  // moment with the factored values. Otherwise the load type and conditions come from the
  // pile-head load L.
  if (c.lrfd) {
    const LrfdCombinationLoads& f = model.lrfd.combination[static_cast<std::size_t>(L)];
    c.name = model.loads.lrfdCombinations[static_cast<std::size_t>(L)].name;
    c.loadType = static_cast<int>(HeadLoadType::kShearMoment);
    c.condition1 = f.FactoredShear;
    c.condition2 = f.FactoredMoment;
    c.head.axial = f.FactoredAxial;
  } else {
    const PileHeadLoad& load = model.loads.headLoads[static_cast<std::size_t>(L)];
    c.loadType = static_cast<int>(load.loadType);
    c.condition1 = load.condition1;
    c.condition2 = load.condition2;
    c.head.axial = load.axialThrust;
  }
  c.loadTypeText = loadTypeName(c.loadType);
  c.head.shear = r.headShear;
  c.head.moment = r.headMoment;
  c.head.slope = r.headSlope;
  // A response with no nodes has no head deflection, so 0 is recorded.
  c.head.deflection = r.N >= 1 ? r.headDeflection() : 0.0;

  const std::vector<int> layers = nodeLayers(model);
  api::NodeTable& t = c.nodes;
  for (int i = 1; i <= r.N; ++i) {
    const analysis::NodeResult& n = r.nodes[static_cast<std::size_t>(i)];
    t.depth.push_back(n.x);
    t.deflection.push_back(n.y);
    t.moment.push_back(n.M);
    t.shear.push_back(n.V);
    t.slope.push_back(n.S);
    t.stress.push_back(n.stress);
    t.bendingStiffness.push_back(n.EI);
    t.soilReaction.push_back(n.p);
    t.soilModulus.push_back(n.Es);
    t.spring.push_back(n.spring);
    t.distributedLoad.push_back(n.w);
    // Nodes beyond the model's grid or the layer vector get section and layer 0.
    t.section.push_back(i <= pm.N ? pm.node[static_cast<std::size_t>(i)].section : 0);
    t.layer.push_back(
        static_cast<std::size_t>(i) < layers.size() ? layers[static_cast<std::size_t>(i)] : 0);
  }
  c.maxMoment = r.maxMoment;
  c.maxMomentDepth = r.maxMomentX;
  c.maxShear = r.maxShear;
  c.maxShearDepth = r.maxShearX;
  c.maxStress = r.maxStress;
  const int sections = std::clamp(model.pile.numberOfSections, 0, kMaxSections);
  for (int s = 1; s <= sections; ++s) {
    const SectionMaxima& m = r.sectionMaxima[static_cast<std::size_t>(s)];
    const double top = model.pile.sections[static_cast<std::size_t>(s)].topDepth;
    // A maximum whose node lies outside the grid takes the depth of its section's top.
    c.sectionMaxima.push_back(
        {s, m.moment, nodeDepth(pm, m.momentNode, top), m.shear, nodeDepth(pm, m.shearNode, top)});
  }
  c.iterations = r.outcome.iterations;
  c.converged = r.outcome.converged;
  c.zeroDeflectionPoints = r.zeroDeflectionPoints;
  result_.cases.push_back(std::move(c));
}

void ResultCollector::addLengthStudy(const AnalysisModel& model,
                                     const analysis::LengthStudy& study) {
  // Only US customary lengths are converted to feet; other systems keep their stored lengths.
  const bool us = model.options.IUNITS == kUnitsUsCustomary;
  api::LengthStudy s;
  s.loadCase = study.loadCase;
  // Bounded by both the study's point count and the trial limit, so a bad count cannot read past
  // the array.
  for (int j = 1; j <= study.points && j <= analysis::kLengthStudyTrials; ++j) {
    const analysis::LengthPoint& p = study.point[static_cast<std::size_t>(j)];
    s.points.push_back({us ? p.pileLength / kInchesPerFoot : p.pileLength, p.headDeflection,
                        p.headShear, p.maxMoment, p.maxShear});
  }
  result_.lengthStudies.push_back(std::move(s));
}

void ResultCollector::setHeadStiffness(const AnalysisModel&, const analysis::HeadStiffness& s) {
  api::HeadStiffness h;
  // An unlisted status leaves the string at its default.
  switch (s.status) {
    case analysis::HeadStiffnessStatus::kComputed:
      h.status = "computed";
      break;
    case analysis::HeadStiffnessStatus::kAbandoned:
      h.status = "abandoned";
      break;
    case analysis::HeadStiffnessStatus::kNoLoadLevels:
      h.status = "no load levels";
      break;
  }
  h.thrust = s.levels.thrust;
  if (s.status == analysis::HeadStiffnessStatus::kComputed) {
    // Levels exist only for a computed status. The shear runs sit at 1..kStiffnessLevels and the
    // matching moment runs kStiffnessLevels later; with 5 levels, level 2 pairs run 2 with run 7.
    // Deflection and rotation are stored as magnitudes.
    for (int i = 1; i <= analysis::kStiffnessLevels; ++i) {
      const auto at = static_cast<std::size_t>(i);
      const analysis::StiffnessRun& shearRun = s.run[at];
      const analysis::StiffnessRun& momentRun = s.run[at + analysis::kStiffnessLevels];
      const analysis::HeadStiffnessTerms& t = s.term[at];
      api::StiffnessLevel level;
      level.shear = s.levels.V[at];
      level.moment = s.levels.M[at];
      level.deflection = std::fabs(shearRun.headDeflection);
      level.shearRunShear = shearRun.headShear;
      level.shearRunMoment = shearRun.headMoment;
      level.rotation = std::fabs(momentRun.headSlope);
      level.momentRunShear = momentRun.headShear;
      level.momentRunMoment = momentRun.headMoment;
      level.K22 = t.K22;
      level.K23 = t.K23;
      level.K32 = t.K32;
      level.K33 = t.K33;
      h.levels.push_back(level);
    }
  }
  result_.stiffness = std::move(h);
}

void ResultCollector::finish(const AnalysisModel& model, int returnCode) {
  api::Result& r = result_;
  r.returnCode = returnCode;
  r.outcome = api::outcomeOf(returnCode);
  r.outcomeText = api::outcomeText(returnCode);
  r.version = model.run.version;
  r.title.clear();
  for (const std::string& line : model.run.title) {
    std::string text = line;
    // Trailing spaces go. For an all-blank line find_last_not_of gives npos, npos + 1 wraps to 0,
    // and the line is emptied; trailing empty lines are then dropped.
    text.erase(text.find_last_not_of(' ') + 1);
    r.title.push_back(std::move(text));
  }
  while (!r.title.empty() && r.title.back().empty()) r.title.pop_back();
  r.units = unitsOf(model.options.IUNITS);
  r.lrfd = model.options.useLrfd;
  r.bendingStiffnessOnly = model.options.ICOM == kAnalysisEiOnly;

  // The summary rows of the cases that were analysed.
  for (const api::LoadCase& c : r.cases) {
    // The summary reads the model's kept results for the case number, not the response the
    // observer saw.
    const CaseResult& kept = model.results.cases[static_cast<std::size_t>(c.number)];
    r.summary.push_back({c.number, c.loadType, c.condition1, c.condition2, c.head.axial,
                         kept.headDeflection, kept.maxMoment, kept.maxShear, kept.headSlope});
  }
  const int analysed = static_cast<int>(r.cases.size());
  // Rows are produced only when LRFD loads were computed and every combination was analysed, so a
  // run stopped partway gets no performance rows.
  if (r.lrfd && model.lrfd.computed && analysed == model.loads.numberOfLrfdCombinations &&
      analysed > 0) {
    for (const report::LrfdPerformanceRow& row : report::lrfdPerformanceRows(model)) {
      api::LrfdPerformanceRow out;
      out.combination = row.combination;
      out.section = row.section;
      out.name = std::string(row.name);
      out.flexureResistanceFactor = row.flexureResistanceFactor;
      out.factoredCapacity = row.capacity;
      out.maxMoment = row.maxMoment;
      out.maxShear = row.maxShear;
      out.headDeflection = row.headDeflection;
      out.headRotation = row.headRotation;
      out.passes = row.passes();
      r.lrfdPerformance.push_back(std::move(out));
    }
  }

  // Moment-curvature tables of the sections analysed.
  const int sections = std::clamp(model.pile.numberOfSections, 0, kMaxSections);
  for (int i = 1; i <= sections; ++i) {
    const SectionCurves& curves = model.momentCurvature.section[static_cast<std::size_t>(i)];
    api::SectionResult section;
    section.section = i;
    // Thrusts are bounded by the table size, and tables with no points are skipped. A section left
    // with no table is omitted entirely.
    for (int e = 1; e <= curves.thrusts && static_cast<std::size_t>(e) < curves.table.size(); ++e) {
      const MomentCurvatureTable& t = curves.table[static_cast<std::size_t>(e)];
      if (t.points < 1) continue;
      api::MomentCurvature m;
      m.axialThrust = t.axialThrust;
      m.nominalMoment = t.nominalMoment;
      m.nominalMomentStrain = t.nominalMomentStrain;
      // Points are capped at kMaxCurvePoints, and each point's flags are the non-blank characters
      // of its message.
      for (int k = 1; k <= std::min(t.points, kMaxCurvePoints); ++k) {
        const auto u = static_cast<std::size_t>(k);
        m.curvature.push_back(t.curvature[u]);
        m.moment.push_back(t.moment[u]);
        m.bendingStiffness.push_back(t.EI[u]);
        m.flags.push_back(flagsOf(t.message[u]));
      }
      section.tables.push_back(std::move(m));
    }
    if (!section.tables.empty()) r.sections.push_back(std::move(section));
  }

  const int layers = std::clamp(model.soil.numberOfLayers, 0, kMaxLayers);
  for (int k = 1; k <= layers; ++k) {
    const auto& layer = model.soil.layers[static_cast<std::size_t>(k)];
    r.soilLayers.push_back({k, criterionName(criterionCode(layer.criterion)),
                            criterionCode(layer.criterion), layer.top, layer.bottom});
  }

  // Only warning codes that occurred are listed. Their block lines are joined with newlines and
  // trimmed, and the entry's first field is the negated code.
  for (int code = 1; code <= kMaxWarningCode; ++code) {
    const int count = model.state.warningOccurrences[static_cast<std::size_t>(code)];
    if (count == 0) continue;
    std::string text;
    for (std::string_view line : report::warningBlock(code)) {
      text.append(line);
      text.push_back('\n');
    }
    r.warnings.push_back({-code, code, count, trimmed(text)});
  }

  if (returnCode > 0) {
    api::Message error;
    error.code = returnCode;
    // The soil-lookup internal error keeps its whole code. Codes above the runtime base lose that
    // base, e.g. kRuntimeErrorBase + 5 gives 5, and any other code loses the input base.
    error.number = returnCode == engine::kSoilLookupInternalError ? returnCode
                   : returnCode > engine::kRuntimeErrorBase ? returnCode - engine::kRuntimeErrorBase
                                                            : returnCode - engine::kInputErrorBase;
    error.text = r.outcomeText;
    // The newest kept block with this code and non-empty text replaces the outcome text; without
    // one the outcome text stands.
    for (auto it = blocks_.rbegin(); it != blocks_.rend(); ++it) {
      if (it->first == returnCode && !it->second.empty()) {
        error.text = it->second;
        break;
      }
    }
    r.errors.push_back(std::move(error));
  }
}

}  // namespace quarn::run
