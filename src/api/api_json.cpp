// The structured result as JSON. Keys follow the names of the interface's
// fields; tables are objects of equal-length columns.
#include <nlohmann/json.hpp>

#include "quarn/quarn.hpp"

namespace quarn {
inline namespace api {

namespace {

using nlohmann::json;

const char* outcomeKey(Outcome outcome) {
  switch (outcome) {
    case Outcome::kNormal:
      return "normal";
    case Outcome::kWarnings:
      return "warnings";
    case Outcome::kInputError:
      return "input error";
    case Outcome::kRuntimeError:
      return "runtime error";
    case Outcome::kSoilLookupError:
      return "soil lookup error";
  }
  return "";
}

json unitsJson(const Units& u) {
  return {{"system", u.system},
          {"name", u.name},
          {"length", u.length},
          {"pileLength", u.pileLength},
          {"force", u.force},
          {"moment", u.moment},
          {"stress", u.stress},
          {"bendingStiffness", u.bendingStiffness},
          {"forcePerLength", u.forcePerLength},
          {"soilModulus", u.soilModulus},
          {"rotationalStiffness", u.rotationalStiffness},
          {"curvature", u.curvature},
          {"sectionMoment", u.sectionMoment},
          {"sectionStiffness", u.sectionStiffness},
          {"sectionThrust", u.sectionThrust},
          {"pyDeflection", u.pyDeflection},
          {"pyReaction", u.pyReaction}};
}

json messageJson(const Message& m) {
  return {{"code", m.code}, {"number", m.number}, {"count", m.count}, {"text", m.text}};
}

json nodesJson(const NodeTable& t) {
  return {{"depth", t.depth},
          {"deflection", t.deflection},
          {"moment", t.moment},
          {"shear", t.shear},
          {"slope", t.slope},
          {"stress", t.stress},
          {"bendingStiffness", t.bendingStiffness},
          {"soilReaction", t.soilReaction},
          {"soilModulus", t.soilModulus},
          {"spring", t.spring},
          {"distributedLoad", t.distributedLoad},
          {"section", t.section},
          {"layer", t.layer}};
}

json caseJson(const LoadCase& c) {
  json maxima = json::array();
  for (const SectionMaximum& m : c.sectionMaxima) {
    maxima.push_back({{"section", m.section},
                      {"moment", m.moment},
                      {"momentDepth", m.momentDepth},
                      {"shear", m.shear},
                      {"shearDepth", m.shearDepth}});
  }
  return {{"number", c.number},
          {"lrfd", c.lrfd},
          {"name", c.name},
          {"loadType", c.loadType},
          {"loadTypeText", c.loadTypeText},
          {"condition1", c.condition1},
          {"condition2", c.condition2},
          {"head",
           {{"shear", c.head.shear},
            {"moment", c.head.moment},
            {"slope", c.head.slope},
            {"deflection", c.head.deflection},
            {"axial", c.head.axial}}},
          {"nodes", nodesJson(c.nodes)},
          {"maxMoment", c.maxMoment},
          {"maxMomentDepth", c.maxMomentDepth},
          {"maxShear", c.maxShear},
          {"maxShearDepth", c.maxShearDepth},
          {"maxStress", c.maxStress},
          {"sectionMaxima", maxima},
          {"iterations", c.iterations},
          {"converged", c.converged},
          {"zeroDeflectionPoints", c.zeroDeflectionPoints}};
}

}  // namespace

std::string toJson(const Result& r, int indent) {
  json cases = json::array();
  for (const LoadCase& c : r.cases) cases.push_back(caseJson(c));

  json summary = json::array();
  for (const SummaryRow& s : r.summary) {
    summary.push_back({{"loadCase", s.loadCase},
                       {"loadType", s.loadType},
                       {"condition1", s.condition1},
                       {"condition2", s.condition2},
                       {"axialLoad", s.axialLoad},
                       {"headDeflection", s.headDeflection},
                       {"maxMoment", s.maxMoment},
                       {"maxShear", s.maxShear},
                       {"headRotation", s.headRotation}});
  }

  json performance = json::array();
  for (const LrfdPerformanceRow& p : r.lrfdPerformance) {
    performance.push_back(
        {{"combination", p.combination},
         {"section", p.section},
         {"name", p.name},
         {"flexureResistanceFactor", p.flexureResistanceFactor},
         {"factoredCapacity", p.factoredCapacity ? json(*p.factoredCapacity) : json(nullptr)},
         {"maxMoment", p.maxMoment},
         {"maxShear", p.maxShear},
         {"headDeflection", p.headDeflection},
         {"headRotation", p.headRotation},
         {"passes", p.passes}});
  }

  json sections = json::array();
  for (const SectionResult& s : r.sections) {
    json tables = json::array();
    for (const MomentCurvature& m : s.tables) {
      tables.push_back({{"axialThrust", m.axialThrust},
                        {"nominalMoment", m.nominalMoment},
                        {"nominalMomentStrain", m.nominalMomentStrain},
                        {"curvature", m.curvature},
                        {"moment", m.moment},
                        {"bendingStiffness", m.bendingStiffness},
                        {"flags", m.flags}});
    }
    sections.push_back({{"section", s.section}, {"tables", tables}});
  }

  json layers = json::array();
  for (const SoilLayer& l : r.soilLayers) {
    layers.push_back({{"layer", l.layer},
                      {"criterion", l.criterion},
                      {"criterionCode", l.criterionCode},
                      {"top", l.top},
                      {"bottom", l.bottom}});
  }

  json curves = json::array();
  for (const PyCurve& c : r.pyCurves) {
    curves.push_back({{"depth", c.depth},
                      {"layer", c.layer},
                      {"criterion", c.criterion},
                      {"y", c.y},
                      {"p", c.p}});
  }

  json stiffness = nullptr;
  if (r.stiffness) {
    json levels = json::array();
    for (const StiffnessLevel& l : r.stiffness->levels) {
      levels.push_back({{"shear", l.shear},
                        {"moment", l.moment},
                        {"deflection", l.deflection},
                        {"shearRunShear", l.shearRunShear},
                        {"shearRunMoment", l.shearRunMoment},
                        {"rotation", l.rotation},
                        {"momentRunShear", l.momentRunShear},
                        {"momentRunMoment", l.momentRunMoment},
                        {"K22", l.K22},
                        {"K23", l.K23},
                        {"K32", l.K32},
                        {"K33", l.K33}});
    }
    stiffness = {
        {"status", r.stiffness->status}, {"thrust", r.stiffness->thrust}, {"levels", levels}};
  }

  json studies = json::array();
  for (const LengthStudy& s : r.lengthStudies) {
    json points = json::array();
    for (const LengthPoint& p : s.points) {
      points.push_back({{"pileLength", p.pileLength},
                        {"headDeflection", p.headDeflection},
                        {"headShear", p.headShear},
                        {"maxMoment", p.maxMoment},
                        {"maxShear", p.maxShear}});
    }
    studies.push_back({{"loadCase", s.loadCase}, {"points", points}});
  }

  json warnings = json::array();
  for (const Message& m : r.warnings) warnings.push_back(messageJson(m));
  json errors = json::array();
  for (const Message& m : r.errors) errors.push_back(messageJson(m));

  const json document = {{"format", "quarn-result"},
                         {"formatVersion", 1},
                         {"version", r.version},
                         {"returnCode", r.returnCode},
                         {"outcome", outcomeKey(r.outcome)},
                         {"outcomeText", r.outcomeText},
                         {"title", r.title},
                         {"units", unitsJson(r.units)},
                         {"lrfd", r.lrfd},
                         {"bendingStiffnessOnly", r.bendingStiffnessOnly},
                         {"cases", cases},
                         {"summary", summary},
                         {"lrfdPerformance", performance},
                         {"sections", sections},
                         {"soilLayers", layers},
                         {"pyCurves", curves},
                         {"stiffness", stiffness},
                         {"lengthStudies", studies},
                         {"warnings", warnings},
                         {"errors", errors}};
  // Texts of the input (titles, combination names) are not always UTF-8:
  // invalid bytes are replaced rather than stopping the dump.
  return document.dump(indent, ' ', false, json::error_handler_t::replace);
}

}  // namespace api
}  // namespace quarn
