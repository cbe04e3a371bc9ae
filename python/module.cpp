// The Python module quarn._quarn: one analysis through the C++ interface,
// its result handed to Python as dictionaries named by the fields' Python
// names (src/api/result_fields.h), with numpy arrays for columns and
// quarn._tables.Table for tables (their units and axis words from the same
// fields). The package's pure-Python layer (quarn/_convert.py) makes its
// objects of the dictionaries.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "api/result_fields.h"
#include "engine/criterion.h"
#include "quarn/quarn.hpp"

namespace py = pybind11;

namespace {

using quarn::api_detail::forEachField;
using quarn::api_detail::ResultRecord;

template <class T>
constexpr bool kIsVector = false;
template <class T>
constexpr bool kIsVector<std::vector<T>> = true;

template <typename T>
py::array_t<T> toArray(const std::vector<T>& values) {
  return py::array_t<T>(static_cast<py::ssize_t>(values.size()), values.data());
}

// The Python form of a result, in the unit labels of the result.
class Converter {
 public:
  explicit Converter(const quarn::Units& units)
      : units_(units), table_(py::module_::import("quarn._tables").attr("Table")) {}

  template <class T>
  py::object value(const T& v) {
    if constexpr (std::is_same_v<T, quarn::Outcome>) {
      return py::str(std::string(quarn::api_detail::outcomeKey(v)));
    } else if constexpr (ResultRecord<T>) {
      return record(v);
    } else {
      return py::cast(v);
    }
  }

  template <class T>
  py::object value(const std::optional<T>& v) {
    if (!v) return py::none();
    return value(*v);
  }

  template <class T>
  py::object value(const std::vector<T>& values) {
    if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
      return toArray(values);
    } else if constexpr (ResultRecord<T>) {
      if constexpr (quarn::api_detail::pythonRowTable<T>()) return rowTable(values);
      py::list out;
      for (const T& v : values) out.append(value(v));
      return out;
    } else {
      return py::cast(values);
    }
  }

 private:
  // The members of a group ("maxima" of "maxima.moment"): a dictionary, or a
  // Table when every member is a column.
  struct Group {
    py::dict members;
    py::dict units;
    py::dict labels;
    bool columns = true;
  };

  template <class R>
  py::object record(const R& r) {
    py::dict out;
    std::map<std::string, Group> groups;
    bool columns = true;
    py::dict units;
    py::dict labels;
    forEachField<R>([&](const auto& field) {
      using M = typename std::decay_t<decltype(field)>::MemberType;
      if (field.python.empty()) return;
      const std::string key(field.python);
      const std::size_t dot = key.find('.');
      const std::string name = dot == std::string::npos ? key : key.substr(dot + 1);
      py::dict* target = &out;
      py::dict* unitsOf = &units;
      py::dict* labelsOf = &labels;
      bool* allColumns = &columns;
      if (dot != std::string::npos) {
        Group& g = groups[key.substr(0, dot)];
        target = &g.members;
        unitsOf = &g.units;
        labelsOf = &g.labels;
        allColumns = &g.columns;
      }
      (*target)[name.c_str()] = value(r.*field.member);
      (*unitsOf)[name.c_str()] = field.unit.label(units_);
      if (!field.label.empty()) (*labelsOf)[name.c_str()] = std::string(field.label);
      *allColumns = *allColumns && kIsVector<M>;
    });
    for (auto& [name, g] : groups) {
      if (g.columns) {
        out[name.c_str()] = table_(g.members, g.units, g.labels);
      } else {
        out[name.c_str()] = g.members;
      }
    }
    if (columns && groups.empty()) return table_(out, units, labels);
    return out;
  }

  // Rows of a record as a Table of one column per field.
  template <class R>
  py::object rowTable(const std::vector<R>& rows) {
    py::dict columns;
    py::dict units;
    forEachField<R>([&](const auto& field) {
      using M = typename std::decay_t<decltype(field)>::MemberType;
      if (field.python.empty()) return;
      const std::string name(field.python);
      if constexpr (std::is_same_v<M, std::optional<double>>) {
        // A value that is not there (the capacity of an elastic section) is NaN.
        std::vector<double> column;
        for (const R& row : rows) {
          column.push_back((row.*field.member).value_or(std::numeric_limits<double>::quiet_NaN()));
        }
        columns[name.c_str()] = toArray(column);
      } else {
        std::vector<M> column;
        for (const R& row : rows) column.push_back(row.*field.member);
        columns[name.c_str()] = value(column);
      }
      units[name.c_str()] = field.unit.label(units_);
    });
    return table_(columns, units);
  }

  const quarn::Units& units_;
  py::object table_;
};

py::dict toDict(const quarn::Result& r) {
  Converter convert(r.units);
  return convert.value(r).cast<py::dict>();
}

// The p-y criteria of the engine's catalogue by code, for the input edits of
// the package: key, display name, values on each property line, whether the
// lines are user p-y curves, and which value is the strength (its place on
// the line and its name; none for a criterion without one).
py::dict criteria() {
  py::dict out;
  for (const quarn::CriterionRow& row : quarn::kCriteria) {
    if (row.criterion == quarn::Criterion::kNone) continue;
    py::dict d;
    d["key"] = std::string(row.trimmedKey());
    d["name"] = std::string(row.name);
    d["values"] = row.propertyCount;
    d["user_curves"] = row.userCurves;
    py::object position = py::none();
    const auto values = row.lineValues();
    for (std::size_t i = 0; i < values.size(); ++i) {
      if (row.strength != quarn::LayerProperty::kNone && values[i] == row.strength) {
        position = py::int_(i);
        break;
      }
    }
    d["strength_position"] = position;
    d["strength_name"] = std::string(row.strengthName);
    out[py::int_(quarn::criterionCode(row.criterion))] = d;
  }
  return out;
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
  m.def("criteria", &criteria, "The p-y criteria of the engine by code, as the input holds them.");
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
  // Bad options raise ValueError (std::invalid_argument).
  m.def(
      "response_curve",
      [](const std::string& text, int loadCase, double maxFactor, int steps, int refinements,
         std::optional<double> allowableDeflection, bool stopAtNominalMoment) {
        quarn::CurveOptions o;
        o.loadCase = loadCase;
        o.maxFactor = maxFactor;
        o.steps = steps;
        o.refinements = refinements;
        o.allowableDeflection = allowableDeflection;
        o.stopAtNominalMoment = stopAtNominalMoment;
        std::string json;
        {
          py::gil_scoped_release release;
          json = quarn::toJson(quarn::responseCurve(text, o), -1);
        }
        return json;
      },
      py::arg("text"), py::arg("load_case") = 1, py::arg("max_factor") = 5.0,
      py::arg("steps") = 20, py::arg("refinements") = 6,
      py::arg("allowable_deflection") = std::nullopt, py::arg("stop_at_nominal_moment") = true,
      "The pile-head response curve of a load case, as JSON text.");
}
