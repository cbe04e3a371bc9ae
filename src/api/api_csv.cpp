// The structured result as CSV files, one per table, for spreadsheets: a row
// of quantity names, a row of their units, then the data rows. Numbers are
// written in the shortest form that reads back to the same double. The
// columns of every table are the fields of its records with a CSV heading
// (result_fields.h).
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "api/result_fields.h"
#include "engine/charconv_compat.h"

namespace quarn {
inline namespace api {

namespace {

using api_detail::forEachField;
using api_detail::ResultRecord;

template <class T>
constexpr bool kIsVector = false;
template <class T>
constexpr bool kIsVector<std::vector<T>> = true;

std::string number(double v) {
  if (!std::isfinite(v)) return std::isnan(v) ? "nan" : (v > 0 ? "inf" : "-inf");
  char buffer[32];
  const auto [end, error] = compat::to_chars(buffer, buffer + sizeof buffer, v);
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
  explicit Table(const Units& units) : units_(units) {}

  Table& column(std::string_view name, const api_detail::Unit& unit = {}) {
    names_.emplace_back(name);
    unitLabels_.push_back(unit.label(units_));
    return *this;
  }
  // The columns of record R's scalar fields (a nested record's in its
  // place); with `keysOnly`, those repeated on the rows of its points.
  template <class R>
  Table& columnsOf(bool keysOnly = false) {
    forEachField<R>([&](const auto& field) {
      using M = typename std::decay_t<decltype(field)>::MemberType;
      if (field.csv.empty() || kIsVector<M> || (keysOnly && !field.csvKey)) return;
      if constexpr (ResultRecord<M>) {
        columnsOf<M>();
      } else {
        column(field.csv, field.unit);
      }
    });
    return *this;
  }
  // The columns of record R's point fields (vectors, one entry per point).
  template <class R>
  Table& pointColumnsOf() {
    forEachField<R>([&](const auto& field) {
      using M = typename std::decay_t<decltype(field)>::MemberType;
      if constexpr (kIsVector<M>) {
        if (!field.csv.empty()) column(field.csv, field.unit);
      }
    });
    return *this;
  }

  Table& cell(double v) { return text(number(v)); }
  Table& cell(int v) { return text(std::to_string(v)); }
  Table& cell(bool v) { return text(v ? "true" : "false"); }
  Table& cell(const std::string& v) { return text(quoted(v)); }
  Table& cell(const std::optional<double>& v) { return v ? cell(*v) : text(""); }

  template <class R>
  Table& cellsOf(const R& record, bool keysOnly = false) {
    forEachField<R>([&](const auto& field) {
      using M = typename std::decay_t<decltype(field)>::MemberType;
      if (field.csv.empty() || kIsVector<M> || (keysOnly && !field.csvKey)) return;
      if constexpr (ResultRecord<M>) {
        cellsOf(record.*field.member);
      } else if constexpr (!kIsVector<M>) {
        cell(record.*field.member);
      }
    });
    return *this;
  }
  template <class R>
  Table& pointCellsOf(const R& record, std::size_t point) {
    forEachField<R>([&](const auto& field) {
      using M = typename std::decay_t<decltype(field)>::MemberType;
      if constexpr (kIsVector<M>) {
        if (!field.csv.empty()) cell((record.*field.member)[point]);
      }
    });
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
    for (const std::string& u : unitLabels_) units.push_back(quoted(u));
    line(units);
    for (const auto& r : row_) line(r);
    out.flush();
    if (!out) throw std::runtime_error("cannot write " + path.string());
  }

 private:
  Table& text(std::string v) {
    if (row_.empty() || row_.back().size() == names_.size()) row_.emplace_back();
    row_.back().push_back(std::move(v));
    return *this;
  }

  const Units& units_;
  std::vector<std::string> names_;
  std::vector<std::string> unitLabels_;
  std::vector<std::vector<std::string>> row_;
};

// Points of a record whose point fields are equal-length columns.
template <class R>
std::size_t pointsOf(const R& record) {
  std::size_t n = 0;
  forEachField<R>([&](const auto& field) {
    using M = typename std::decay_t<decltype(field)>::MemberType;
    if constexpr (kIsVector<M>) {
      if (!field.csv.empty()) n = (record.*field.member).size();
    }
  });
  return n;
}

// One row per record: the columns of its fields.
template <class R>
Table rowsTable(const std::vector<R>& rows, const Units& units) {
  Table table(units);
  table.columnsOf<R>();
  for (const R& row : rows) table.cellsOf(row);
  return table;
}

// One row per node of a case.
Table nodesTable(const NodeTable& nodes, const Units& units) {
  Table table(units);
  table.pointColumnsOf<NodeTable>();
  for (std::size_t i = 0; i < nodes.size(); ++i) table.pointCellsOf(nodes, i);
  return table;
}

// Mn per section and thrust (`points` false), or the points of every
// moment-curvature table with the section and thrust they belong to.
Table sectionsTable(const std::vector<SectionResult>& sections, const Units& units, bool points) {
  Table table(units);
  table.columnsOf<SectionResult>().columnsOf<MomentCurvature>(points);
  if (points) table.pointColumnsOf<MomentCurvature>();
  for (const SectionResult& s : sections) {
    for (const MomentCurvature& m : s.tables) {
      if (!points) table.cellsOf(s).cellsOf(m);
      for (std::size_t k = 0; points && k < pointsOf(m); ++k) {
        table.cellsOf(s).cellsOf(m, true).pointCellsOf(m, k);
      }
    }
  }
  return table;
}

Table pyCurvesTable(const std::vector<PyCurve>& curves, const Units& units) {
  Table table(units);
  table.columnsOf<PyCurve>(true).column("point").pointColumnsOf<PyCurve>();
  for (const PyCurve& c : curves) {
    for (std::size_t k = 0; k < pointsOf(c); ++k) {
      table.cellsOf(c, true).cell(static_cast<int>(k) + 1).pointCellsOf(c, k);
    }
  }
  return table;
}

Table lengthStudiesTable(const std::vector<LengthStudy>& studies, const Units& units) {
  Table table(units);
  table.columnsOf<LengthStudy>().columnsOf<LengthPoint>();
  for (const LengthStudy& s : studies) {
    for (const LengthPoint& p : s.points) table.cellsOf(s).cellsOf(p);
  }
  return table;
}

Table messagesTable(const Result& r) {
  Table table(r.units);
  table.column("kind").columnsOf<Message>();
  for (const Message& m : r.errors) table.cell(std::string("error")).cellsOf(m);
  for (const Message& m : r.warnings) table.cell(std::string("warning")).cellsOf(m);
  return table;
}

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
  save(rowsTable(r.cases, u), "cases.csv");
  for (const LoadCase& c : r.cases) {
    save(nodesTable(c.nodes, u), "case-" + std::to_string(c.number) + "-nodes.csv");
  }
  save(rowsTable(r.summary, u), "summary.csv");
  if (!r.lrfdPerformance.empty()) save(rowsTable(r.lrfdPerformance, u), "lrfd-performance.csv");
  if (!r.sections.empty()) {
    save(sectionsTable(r.sections, u, false), "nominal-moments.csv");
    save(sectionsTable(r.sections, u, true), "moment-curvature.csv");
  }
  save(rowsTable(r.soilLayers, u), "soil-layers.csv");
  if (!r.pyCurves.empty()) save(pyCurvesTable(r.pyCurves, u), "p-y-curves.csv");
  if (r.stiffness && !r.stiffness->levels.empty()) {
    save(rowsTable(r.stiffness->levels, u), "head-stiffness.csv");
  }
  if (!r.lengthStudies.empty()) save(lengthStudiesTable(r.lengthStudies, u), "length-study.csv");
  save(messagesTable(r), "messages.csv");
  return written;
}

}  // namespace api
}  // namespace quarn
