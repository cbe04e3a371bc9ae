// The Python module quarn._quarn: one analysis through the C++ interface,
// its result handed to Python as dictionaries of numpy arrays. The package's
// pure-Python layer (quarn/_convert.py) turns them into tables with units.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <string>
#include <utility>
#include <vector>

#include "quarn/quarn.hpp"

namespace py = pybind11;

namespace {

template <typename T>
py::array_t<T> toArray(const std::vector<T>& values) {
  return py::array_t<T>(static_cast<py::ssize_t>(values.size()), values.data());
}

// A column of one field of each element of a vector of records.
template <typename Row, typename Field>
py::array_t<double> column(const std::vector<Row>& rows, Field Row::*field) {
  std::vector<double> values;
  values.reserve(rows.size());
  for (const Row& row : rows) values.push_back(static_cast<double>(row.*field));
  return toArray(values);
}

template <typename Row>
py::array_t<int> intColumn(const std::vector<Row>& rows, int Row::*field) {
  std::vector<int> values;
  values.reserve(rows.size());
  for (const Row& row : rows) values.push_back(row.*field);
  return toArray(values);
}

py::dict unitsDict(const quarn::Units& u) {
  py::dict d;
  d["system"] = u.system;
  d["name"] = u.name;
  d["length"] = u.length;
  d["pile_length"] = u.pileLength;
  d["force"] = u.force;
  d["moment"] = u.moment;
  d["stress"] = u.stress;
  d["bending_stiffness"] = u.bendingStiffness;
  d["force_per_length"] = u.forcePerLength;
  d["soil_modulus"] = u.soilModulus;
  d["rotational_stiffness"] = u.rotationalStiffness;
  d["curvature"] = u.curvature;
  d["section_moment"] = u.sectionMoment;
  d["section_stiffness"] = u.sectionStiffness;
  d["section_thrust"] = u.sectionThrust;
  d["py_deflection"] = u.pyDeflection;
  d["py_reaction"] = u.pyReaction;
  return d;
}

py::list messages(const std::vector<quarn::Message>& list) {
  py::list out;
  for (const quarn::Message& m : list) {
    py::dict d;
    d["code"] = m.code;
    d["number"] = m.number;
    d["count"] = m.count;
    d["text"] = m.text;
    out.append(std::move(d));
  }
  return out;
}

py::dict nodeColumns(const quarn::NodeTable& n) {
  py::dict d;
  d["depth"] = toArray(n.depth);
  d["deflection"] = toArray(n.deflection);
  d["moment"] = toArray(n.moment);
  d["shear"] = toArray(n.shear);
  d["slope"] = toArray(n.slope);
  d["stress"] = toArray(n.stress);
  d["bending_stiffness"] = toArray(n.bendingStiffness);
  d["soil_reaction"] = toArray(n.soilReaction);
  d["soil_modulus"] = toArray(n.soilModulus);
  d["spring"] = toArray(n.spring);
  d["distributed_load"] = toArray(n.distributedLoad);
  d["section"] = toArray(n.section);
  d["layer"] = toArray(n.layer);
  return d;
}

py::dict loadCase(const quarn::LoadCase& c) {
  py::dict d;
  d["number"] = c.number;
  d["lrfd"] = c.lrfd;
  d["name"] = c.name;
  d["load_type"] = c.loadType;
  d["load_type_text"] = c.loadTypeText;
  d["condition1"] = c.condition1;
  d["condition2"] = c.condition2;
  py::dict head;
  head["shear"] = c.head.shear;
  head["moment"] = c.head.moment;
  head["slope"] = c.head.slope;
  head["deflection"] = c.head.deflection;
  head["axial"] = c.head.axial;
  d["head"] = head;
  d["nodes"] = nodeColumns(c.nodes);
  py::dict maxima;
  maxima["moment"] = c.maxMoment;
  maxima["moment_depth"] = c.maxMomentDepth;
  maxima["shear"] = c.maxShear;
  maxima["shear_depth"] = c.maxShearDepth;
  maxima["stress"] = c.maxStress;
  d["maxima"] = maxima;
  py::dict sections;
  sections["section"] = intColumn(c.sectionMaxima, &quarn::SectionMaximum::section);
  sections["moment"] = column(c.sectionMaxima, &quarn::SectionMaximum::moment);
  sections["moment_depth"] = column(c.sectionMaxima, &quarn::SectionMaximum::momentDepth);
  sections["shear"] = column(c.sectionMaxima, &quarn::SectionMaximum::shear);
  sections["shear_depth"] = column(c.sectionMaxima, &quarn::SectionMaximum::shearDepth);
  d["section_maxima"] = sections;
  d["iterations"] = c.iterations;
  d["converged"] = c.converged;
  d["zero_deflection_points"] = c.zeroDeflectionPoints;
  return d;
}

py::dict summary(const std::vector<quarn::SummaryRow>& rows) {
  py::dict d;
  d["load_case"] = intColumn(rows, &quarn::SummaryRow::loadCase);
  d["load_type"] = intColumn(rows, &quarn::SummaryRow::loadType);
  d["condition1"] = column(rows, &quarn::SummaryRow::condition1);
  d["condition2"] = column(rows, &quarn::SummaryRow::condition2);
  d["axial_load"] = column(rows, &quarn::SummaryRow::axialLoad);
  d["head_deflection"] = column(rows, &quarn::SummaryRow::headDeflection);
  d["max_moment"] = column(rows, &quarn::SummaryRow::maxMoment);
  d["max_shear"] = column(rows, &quarn::SummaryRow::maxShear);
  d["head_rotation"] = column(rows, &quarn::SummaryRow::headRotation);
  return d;
}

py::list lrfdPerformance(const std::vector<quarn::LrfdPerformanceRow>& rows) {
  py::list out;
  for (const quarn::LrfdPerformanceRow& r : rows) {
    py::dict d;
    d["combination"] = r.combination;
    d["section"] = r.section;
    d["name"] = r.name;
    d["flexure_resistance_factor"] = r.flexureResistanceFactor;
    d["factored_capacity"] =
        r.factoredCapacity ? py::object(py::float_(*r.factoredCapacity)) : py::none();
    d["max_moment"] = r.maxMoment;
    d["max_shear"] = r.maxShear;
    d["head_deflection"] = r.headDeflection;
    d["head_rotation"] = r.headRotation;
    d["passes"] = r.passes;
    out.append(std::move(d));
  }
  return out;
}

py::list sections(const std::vector<quarn::SectionResult>& list) {
  py::list out;
  for (const quarn::SectionResult& s : list) {
    for (const quarn::MomentCurvature& t : s.tables) {
      py::dict d;
      d["section"] = s.section;
      d["axial_thrust"] = t.axialThrust;
      d["nominal_moment"] = t.nominalMoment;
      d["nominal_moment_strain"] = t.nominalMomentStrain;
      d["curvature"] = toArray(t.curvature);
      d["moment"] = toArray(t.moment);
      d["bending_stiffness"] = toArray(t.bendingStiffness);
      d["flags"] = t.flags;
      out.append(std::move(d));
    }
  }
  return out;
}

py::list soilLayers(const std::vector<quarn::SoilLayer>& list) {
  py::list out;
  for (const quarn::SoilLayer& l : list) {
    py::dict d;
    d["layer"] = l.layer;
    d["criterion"] = l.criterion;
    d["criterion_code"] = l.criterionCode;
    d["top"] = l.top;
    d["bottom"] = l.bottom;
    out.append(std::move(d));
  }
  return out;
}

py::list pyCurves(const std::vector<quarn::PyCurve>& list) {
  py::list out;
  for (const quarn::PyCurve& c : list) {
    py::dict d;
    d["depth"] = c.depth;
    d["layer"] = c.layer;
    d["criterion"] = c.criterion;
    d["y"] = toArray(c.y);
    d["p"] = toArray(c.p);
    out.append(std::move(d));
  }
  return out;
}

py::object stiffness(const std::optional<quarn::HeadStiffness>& s) {
  if (!s) return py::none();
  using L = quarn::StiffnessLevel;
  py::dict d;
  d["status"] = s->status;
  d["thrust"] = s->thrust;
  py::dict levels;
  levels["shear"] = column(s->levels, &L::shear);
  levels["moment"] = column(s->levels, &L::moment);
  levels["deflection"] = column(s->levels, &L::deflection);
  levels["rotation"] = column(s->levels, &L::rotation);
  levels["K22"] = column(s->levels, &L::K22);
  levels["K23"] = column(s->levels, &L::K23);
  levels["K32"] = column(s->levels, &L::K32);
  levels["K33"] = column(s->levels, &L::K33);
  d["levels"] = levels;
  return d;
}

py::list lengthStudies(const std::vector<quarn::LengthStudy>& list) {
  using P = quarn::LengthPoint;
  py::list out;
  for (const quarn::LengthStudy& s : list) {
    py::dict d;
    d["load_case"] = s.loadCase;
    d["pile_length"] = column(s.points, &P::pileLength);
    d["head_deflection"] = column(s.points, &P::headDeflection);
    d["head_shear"] = column(s.points, &P::headShear);
    d["max_moment"] = column(s.points, &P::maxMoment);
    d["max_shear"] = column(s.points, &P::maxShear);
    out.append(std::move(d));
  }
  return out;
}

py::dict toDict(const quarn::Result& r) {
  py::dict d;
  d["return_code"] = r.returnCode;
  d["outcome_text"] = r.outcomeText;
  d["version"] = r.version;
  d["title"] = r.title;
  d["units"] = unitsDict(r.units);
  d["lrfd"] = r.lrfd;
  d["bending_stiffness_only"] = r.bendingStiffnessOnly;
  py::list cases;
  for (const quarn::LoadCase& c : r.cases) cases.append(loadCase(c));
  d["cases"] = cases;
  d["summary"] = summary(r.summary);
  d["lrfd_performance"] = lrfdPerformance(r.lrfdPerformance);
  d["moment_curvature"] = sections(r.sections);
  d["soil_layers"] = soilLayers(r.soilLayers);
  d["py_curves"] = pyCurves(r.pyCurves);
  d["stiffness"] = stiffness(r.stiffness);
  d["length_studies"] = lengthStudies(r.lengthStudies);
  d["warnings"] = messages(r.warnings);
  d["errors"] = messages(r.errors);
  d["report_text"] = r.reportText;
  d["plot_text"] = r.plotText;
  d["message_text"] = r.messageText;
  return d;
}

quarn::Options options(const std::string& inputName) {
  quarn::Options o;
  o.keepTexts = true;
  if (!inputName.empty()) o.inputName = inputName;
  return o;
}

}  // namespace

PYBIND11_MODULE(_quarn, m) {
  m.doc() = "One Quarn analysis through the C++ interface, as dictionaries of numpy arrays";
  m.def(
      "analyse_text",
      [](const std::string& text, const std::string& inputName) {
        quarn::Result result;
        {
          // The engine keeps no global state: other Python threads run meanwhile.
          py::gil_scoped_release release;
          result = quarn::analyse(text, options(inputName));
        }
        return toDict(result);
      },
      py::arg("text"), py::arg("input_name") = "input.qin",
      "Analyse the input given as text; returns the result as a dictionary.");
  m.def(
      "analyse_file",
      [](const std::string& path) {
        quarn::Result result;
        {
          py::gil_scoped_release release;
          result = quarn::analyseFile(path, options(""));
        }
        return toDict(result);
      },
      py::arg("path"), "Analyse the input file at path; returns the result as a dictionary.");
  m.def(
      "version", [] { return quarn::version(); }, "The engine version text.");
  // The input as data. An input that cannot be converted raises ValueError
  // whose arguments are the return code, the JSON path and the problem line.
  static py::exception<quarn::InputError> inputError(m, "InputError", PyExc_ValueError);
  py::register_exception_translator([](std::exception_ptr p) {
    try {
      if (p) std::rethrow_exception(p);
    } catch (const quarn::InputError& error) {
      py::object value = py::make_tuple(error.code, error.path, error.what());
      PyErr_SetObject(inputError.ptr(), value.ptr());
    }
  });
  m.def(
      "input_to_json", [](const std::string& text) { return quarn::inputToJson(text, -1); },
      py::arg("text"), "The JSON form of a text input (as JSON text).");
  m.def(
      "input_from_json", [](const std::string& json) { return quarn::inputFromJson(json); },
      py::arg("json"), "The text form of a JSON input.");
  m.def(
      "input_field_metadata", [] { return quarn::inputFieldMetadata(-1); },
      "Every input field: path, JSON name, label, unit in each unit system and limits.");
}
