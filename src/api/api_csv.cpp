// The structured result as CSV files, one per table, for spreadsheets: a row
// of quantity names, a row of their units, then the data rows. Numbers are
// written in the shortest form that reads back to the same double.
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "quarn/quarn.hpp"

namespace quarn {
inline namespace api {

namespace {

std::string number(double v) {
  if (!std::isfinite(v)) return std::isnan(v) ? "nan" : (v > 0 ? "inf" : "-inf");
  char buffer[32];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, v);
  return error == std::errc() ? std::string(buffer, end) : std::string("nan");
}

std::string quoted(const std::string& text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"') out.push_back('"');
    out.push_back(c);
  }
  out.push_back('"');
  return out;
}

// One CSV table: named columns with units, rows of cells already formatted.
class Table {
 public:
  Table(std::vector<std::string> names, std::vector<std::string> units)
      : names_(std::move(names)), units_(std::move(units)) {}
  Table& cell(double v) { return text(number(v)); }
  Table& cell(int v) { return text(std::to_string(v)); }
  Table& cell(bool v) { return text(v ? "true" : "false"); }
  Table& cell(const std::string& v) { return text(quoted(v)); }
  Table& text(std::string v) {
    if (row_.empty() || row_.back().size() == names_.size()) row_.emplace_back();
    row_.back().push_back(std::move(v));
    return *this;
  }
  void write(const std::filesystem::path& path) const {
    std::ofstream out(path, std::ios::binary);
    const auto line = [&](const std::vector<std::string>& cells) {
      for (std::size_t i = 0; i < cells.size(); ++i) out << (i ? "," : "") << cells[i];
      out << '\n';
    };
    std::vector<std::string> header;
    for (const std::string& n : names_) header.push_back(quoted(n));
    line(header);
    std::vector<std::string> units;
    for (const std::string& u : units_) units.push_back(quoted(u));
    line(units);
    for (const auto& r : row_) line(r);
    out.flush();
    if (!out) throw std::runtime_error("cannot write " + path.string());
  }

 private:
  std::vector<std::string> names_;
  std::vector<std::string> units_;
  std::vector<std::vector<std::string>> row_;
};

}  // namespace

std::vector<std::string> writeCsv(const Result& r, const std::string& directory) {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::create_directories(directory, error);
  if (error) throw std::runtime_error("cannot create " + directory + ": " + error.message());
  std::vector<std::string> written;
  const auto save = [&](const Table& table, const std::string& name) {
    const fs::path path = fs::path(directory) / name;
    table.write(path);
    written.push_back(path.string());
  };
  const Units& u = r.units;
  const std::string rad = "rad";
  const std::string none;

  Table cases(
      {"case", "name", "load type", "condition 1", "condition 2", "axial load", "head deflection",
       "head slope", "head shear", "head moment", "max moment", "depth of max moment", "max shear",
       "depth of max shear", "iterations", "converged", "zero deflection points"},
      {none, none, none, none, none, u.force, u.length, rad, u.force, u.moment, u.moment, u.length,
       u.force, u.length, none, none, none});
  for (const LoadCase& c : r.cases) {
    cases.cell(c.number).cell(c.name).cell(c.loadType).cell(c.condition1).cell(c.condition2);
    cases.cell(c.head.axial).cell(c.head.deflection).cell(c.head.slope).cell(c.head.shear);
    cases.cell(c.head.moment).cell(c.maxMoment).cell(c.maxMomentDepth).cell(c.maxShear);
    cases.cell(c.maxShearDepth).cell(c.iterations).cell(c.converged).cell(c.zeroDeflectionPoints);
  }
  save(cases, "cases.csv");

  for (const LoadCase& c : r.cases) {
    Table nodes(
        {"depth", "deflection", "moment", "shear", "slope", "total stress", "bending stiffness",
         "soil reaction", "soil modulus Es", "spring Es*h", "distributed load", "section", "layer"},
        {u.length, u.length, u.moment, u.force, rad, u.stress, u.bendingStiffness, u.forcePerLength,
         u.soilModulus, u.forcePerLength, u.forcePerLength, none, none});
    const NodeTable& t = c.nodes;
    for (std::size_t i = 0; i < t.size(); ++i) {
      nodes.cell(t.depth[i]).cell(t.deflection[i]).cell(t.moment[i]).cell(t.shear[i]);
      nodes.cell(t.slope[i]).cell(t.stress[i]).cell(t.bendingStiffness[i]);
      nodes.cell(t.soilReaction[i]).cell(t.soilModulus[i]).cell(t.spring[i]);
      nodes.cell(t.distributedLoad[i]).cell(t.section[i]).cell(t.layer[i]);
    }
    save(nodes, "case-" + std::to_string(c.number) + "-nodes.csv");
  }

  Table summary({"case", "load type", "condition 1", "condition 2", "axial load", "head deflection",
                 "max moment", "max shear", "head rotation"},
                {none, none, none, none, u.force, u.length, u.moment, u.force, rad});
  for (const SummaryRow& s : r.summary) {
    summary.cell(s.loadCase).cell(s.loadType).cell(s.condition1).cell(s.condition2);
    summary.cell(s.axialLoad).cell(s.headDeflection).cell(s.maxMoment).cell(s.maxShear);
    summary.cell(s.headRotation);
  }
  save(summary, "summary.csv");

  if (!r.lrfdPerformance.empty()) {
    Table perf({"combination", "section", "name", "phi", "factored capacity", "max moment",
                "max shear", "head deflection", "head rotation", "passes"},
               {none, none, none, none, u.moment, u.moment, u.force, u.length, rad, none});
    for (const LrfdPerformanceRow& p : r.lrfdPerformance) {
      perf.cell(p.combination).cell(p.section).cell(p.name).cell(p.flexureResistanceFactor);
      if (p.factoredCapacity) {
        perf.cell(*p.factoredCapacity);
      } else {
        perf.text("");
      }
      perf.cell(p.maxMoment).cell(p.maxShear).cell(p.headDeflection).cell(p.headRotation);
      perf.cell(p.passes);
    }
    save(perf, "lrfd-performance.csv");
  }

  if (!r.sections.empty()) {
    Table capacity({"section", "axial thrust", "nominal moment Mn", "strain at Mn"},
                   {none, u.sectionThrust, u.sectionMoment, none});
    Table curves({"section", "axial thrust", "curvature", "moment", "bending stiffness", "flags"},
                 {none, u.sectionThrust, u.curvature, u.sectionMoment, u.sectionStiffness, none});
    for (const SectionResult& s : r.sections) {
      for (const MomentCurvature& m : s.tables) {
        capacity.cell(s.section).cell(m.axialThrust).cell(m.nominalMoment);
        capacity.cell(m.nominalMomentStrain);
        for (std::size_t k = 0; k < m.curvature.size(); ++k) {
          curves.cell(s.section).cell(m.axialThrust).cell(m.curvature[k]).cell(m.moment[k]);
          curves.cell(m.bendingStiffness[k]).cell(m.flags[k]);
        }
      }
    }
    save(capacity, "nominal-moments.csv");
    save(curves, "moment-curvature.csv");
  }

  Table layers({"layer", "criterion", "criterion code", "top", "bottom"},
               {none, none, none, u.length, u.length});
  for (const SoilLayer& l : r.soilLayers) {
    layers.cell(l.layer).cell(l.criterion).cell(l.criterionCode).cell(l.top).cell(l.bottom);
  }
  save(layers, "soil-layers.csv");

  if (!r.pyCurves.empty()) {
    Table py({"depth", "layer", "criterion", "point", "y", "p"},
             {u.length, none, none, none, u.pyDeflection, u.pyReaction});
    for (const PyCurve& c : r.pyCurves) {
      for (std::size_t k = 0; k < c.y.size(); ++k) {
        py.cell(c.depth).cell(c.layer).cell(c.criterion).cell(static_cast<int>(k) + 1);
        py.cell(c.y[k]).cell(c.p[k]);
      }
    }
    save(py, "p-y-curves.csv");
  }

  if (r.stiffness && !r.stiffness->levels.empty()) {
    const std::string perLength = u.force + "/" + u.length;
    const std::string perRad = u.force + "/rad";
    const std::string momentPerLength = u.moment + "/" + u.length;
    const std::string momentPerRad = u.moment + "/rad";
    Table k({"shear", "moment", "deflection", "shear reaction (shear run)",
             "moment reaction (shear run)", "rotation", "shear reaction (moment run)",
             "moment reaction (moment run)", "K22", "K23", "K32", "K33"},
            {u.force, u.moment, u.length, u.force, u.moment, rad, u.force, u.moment, perLength,
             perRad, momentPerLength, momentPerRad});
    for (const StiffnessLevel& l : r.stiffness->levels) {
      k.cell(l.shear).cell(l.moment).cell(l.deflection).cell(l.shearRunShear);
      k.cell(l.shearRunMoment).cell(l.rotation).cell(l.momentRunShear).cell(l.momentRunMoment);
      k.cell(l.K22).cell(l.K23).cell(l.K32).cell(l.K33);
    }
    save(k, "head-stiffness.csv");
  }

  if (!r.lengthStudies.empty()) {
    Table study({"case", "pile length", "head deflection", "head shear", "max moment", "max shear"},
                {none, u.pileLength, u.length, u.force, u.moment, u.force});
    for (const LengthStudy& s : r.lengthStudies) {
      for (const LengthPoint& p : s.points) {
        study.cell(s.loadCase).cell(p.pileLength).cell(p.headDeflection).cell(p.headShear);
        study.cell(p.maxMoment).cell(p.maxShear);
      }
    }
    save(study, "length-study.csv");
  }

  Table messages({"kind", "code", "number", "count", "text"}, {none, none, none, none, none});
  for (const Message& m : r.errors) {
    messages.cell(std::string("error")).cell(m.code).cell(m.number).cell(m.count).cell(m.text);
  }
  for (const Message& m : r.warnings) {
    messages.cell(std::string("warning")).cell(m.code).cell(m.number).cell(m.count).cell(m.text);
  }
  save(messages, "messages.csv");
  return written;
}

}  // namespace api
}  // namespace quarn
