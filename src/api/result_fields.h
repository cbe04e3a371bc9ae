// One list of fields per record of the structured result: for every member
// its JSON key, its Python name, its CSV column heading, its unit and, where
// a figure shows it, the words of its axis. The JSON writer, the CSV writer
// and the Python conversion are loops over these lists, and a test walks them
// against schema/quarn-result.schema.json; a field is added, or a key
// renamed, here and nowhere else.
//
// Python names: "" leaves the field out of Python; "group.name" puts it in the
// dictionary `group` of the record's Python object (a group of columns is a
// Table). CSV headings: "" leaves the field out of the CSV tables; a nested
// record with a heading gives its own columns in its place.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "quarn/quarn.hpp"

namespace quarn::api_detail {

// The unit of a field: a quantity of the result's Units (its label there),
// radians, or a ratio of two of them; none for counts, codes, texts and pure
// numbers.
class Unit {
 public:
  constexpr Unit() = default;
  constexpr Unit(std::string api::Units::*quantity) : of_{quantity, false} {}  // NOLINT
  static constexpr Unit radians() {
    Unit u;
    u.of_ = {nullptr, true};
    return u;
  }
  constexpr Unit per(Unit denominator) const {
    Unit u = *this;
    u.per_ = denominator.of_;
    return u;
  }
  // The label in the units of a result: "lbs", "rad", "in-lbs/rad"; empty for none.
  std::string label(const api::Units& units) const;

 private:
  struct Part {
    std::string api::Units::*quantity = nullptr;
    bool radians = false;
  };
  static std::string labelOf(const api::Units& units, const Part& part);
  Part of_;
  Part per_;
};

template <class Record, class Member>
struct Field {
  using RecordType = Record;
  using MemberType = Member;
  std::string_view json;    // key in the JSON object; "" not written
  std::string_view python;  // name in Python; "" not given
  std::string_view csv;     // CSV column heading; "" not a column
  Unit unit;
  Member Record::*member = nullptr;
  std::string_view label;  // words of a figure axis ("Lateral deflection y")
  bool csvKey = false;     // repeated on every point row of the record's CSV point table

  constexpr Field labelled(std::string_view words) const {
    Field f = *this;
    f.label = words;
    return f;
  }
  constexpr Field key() const {
    Field f = *this;
    f.csvKey = true;
    return f;
  }
};

template <class Record, class Member>
constexpr Field<Record, Member> field(std::string_view json, std::string_view python,
                                      std::string_view csv, Unit unit, Member Record::*member) {
  return {json, python, csv, unit, member, {}, false};
}

// The field list of a record: Fields<R>::list, a tuple of Field. A record
// whose rows form a table in Python (numpy columns) says so with
// pythonRowTable.
template <class R>
struct Fields;

template <class T>
concept ResultRecord = requires {
  Fields<T>::list;
};

template <class R>
constexpr bool pythonRowTable() {
  if constexpr (requires { Fields<R>::pythonRowTable; }) {
    return Fields<R>::pythonRowTable;
  } else {
    return false;
  }
}

// Calls f(field) for every field of record R, in list order.
template <class R, class F>
constexpr void forEachField(F&& f) {
  std::apply([&](const auto&... each) { (f(each), ...); }, Fields<R>::list);
}

// The JSON (and Python) word of an outcome: "normal", "warnings", "input
// error", "runtime error", "soil lookup error".
std::string_view outcomeKey(api::Outcome outcome);
inline constexpr api::Outcome kOutcomes[] = {api::Outcome::kNormal, api::Outcome::kWarnings,
                                             api::Outcome::kInputError, api::Outcome::kRuntimeError,
                                             api::Outcome::kSoilLookupError};

// ---- The lists --------------------------------------------------------------

template <>
struct Fields<api::Units> {
  using U = api::Units;
  static constexpr auto list = std::tuple{
      field("system", "system", "", {}, &U::system),
      field("name", "name", "", {}, &U::name),
      field("length", "length", "", {}, &U::length),
      field("pileLength", "pile_length", "", {}, &U::pileLength),
      field("force", "force", "", {}, &U::force),
      field("moment", "moment", "", {}, &U::moment),
      field("stress", "stress", "", {}, &U::stress),
      field("bendingStiffness", "bending_stiffness", "", {}, &U::bendingStiffness),
      field("forcePerLength", "force_per_length", "", {}, &U::forcePerLength),
      field("soilModulus", "soil_modulus", "", {}, &U::soilModulus),
      field("rotationalStiffness", "rotational_stiffness", "", {}, &U::rotationalStiffness),
      field("curvature", "curvature", "", {}, &U::curvature),
      field("sectionMoment", "section_moment", "", {}, &U::sectionMoment),
      field("sectionStiffness", "section_stiffness", "", {}, &U::sectionStiffness),
      field("sectionThrust", "section_thrust", "", {}, &U::sectionThrust),
      field("pyDeflection", "py_deflection", "", {}, &U::pyDeflection),
      field("pyReaction", "py_reaction", "", {}, &U::pyReaction),
  };
};

template <>
struct Fields<api::Message> {
  using M = api::Message;
  static constexpr auto list = std::tuple{
      field("code", "code", "code", {}, &M::code),
      field("number", "number", "number", {}, &M::number),
      field("count", "count", "count", {}, &M::count),
      field("text", "text", "text", {}, &M::text),
  };
};

// In the order of the columns of cases.csv.
template <>
struct Fields<api::HeadValues> {
  using H = api::HeadValues;
  static constexpr auto list = std::tuple{
      field("axial", "axial", "axial load", &api::Units::force, &H::axial),
      field("deflection", "deflection", "head deflection", &api::Units::length, &H::deflection),
      field("slope", "slope", "head slope", Unit::radians(), &H::slope),
      field("shear", "shear", "head shear", &api::Units::force, &H::shear),
      field("moment", "moment", "head moment", &api::Units::moment, &H::moment),
  };
};

template <>
struct Fields<api::NodeTable> {
  using N = api::NodeTable;
  using U = api::Units;
  static constexpr auto list = std::tuple{
      field("depth", "depth", "depth", &U::length, &N::depth).labelled("Depth below pile head"),
      field("deflection", "deflection", "deflection", &U::length, &N::deflection)
          .labelled("Lateral deflection y"),
      field("moment", "moment", "moment", &U::moment, &N::moment).labelled("Bending moment M"),
      field("shear", "shear", "shear", &U::force, &N::shear).labelled("Shear force V"),
      field("slope", "slope", "slope", Unit::radians(), &N::slope).labelled("Slope S"),
      field("stress", "stress", "total stress", &U::stress, &N::stress).labelled("Total stress"),
      field("bendingStiffness", "bending_stiffness", "bending stiffness", &U::bendingStiffness,
            &N::bendingStiffness)
          .labelled("Bending stiffness EI"),
      field("soilReaction", "soil_reaction", "soil reaction", &U::forcePerLength, &N::soilReaction)
          .labelled("Soil reaction p"),
      field("soilModulus", "soil_modulus", "soil modulus Es", &U::soilModulus, &N::soilModulus)
          .labelled("Secant soil modulus Es"),
      field("spring", "spring", "spring Es*h", &U::forcePerLength, &N::spring)
          .labelled("Soil spring Es*h"),
      field("distributedLoad", "distributed_load", "distributed load", &U::forcePerLength,
            &N::distributedLoad)
          .labelled("Distributed lateral load"),
      field("section", "section", "section", {}, &N::section).labelled("Pile section"),
      field("layer", "layer", "layer", {}, &N::layer).labelled("Soil layer"),
  };
};

template <>
struct Fields<api::SectionMaximum> {
  using S = api::SectionMaximum;
  static constexpr bool pythonRowTable = true;
  static constexpr auto list = std::tuple{
      field("section", "section", "", {}, &S::section),
      field("moment", "moment", "", &api::Units::moment, &S::moment),
      field("momentDepth", "moment_depth", "", &api::Units::length, &S::momentDepth),
      field("shear", "shear", "", &api::Units::force, &S::shear),
      field("shearDepth", "shear_depth", "", &api::Units::length, &S::shearDepth),
  };
};

// In the order of the columns of cases.csv.
template <>
struct Fields<api::LoadCase> {
  using C = api::LoadCase;
  using U = api::Units;
  static constexpr auto list = std::tuple{
      field("number", "number", "case", {}, &C::number),
      field("lrfd", "lrfd", "", {}, &C::lrfd),
      field("name", "name", "name", {}, &C::name),
      field("loadType", "load_type", "load type", {}, &C::loadType),
      field("loadTypeText", "load_type_text", "", {}, &C::loadTypeText),
      field("condition1Name", "condition1_name", "", {}, &C::condition1Name),
      field("condition1", "condition1", "condition 1", {}, &C::condition1),
      field("condition1Unit", "condition1_unit", "", {}, &C::condition1Unit),
      field("condition2Name", "condition2_name", "", {}, &C::condition2Name),
      field("condition2", "condition2", "condition 2", {}, &C::condition2),
      field("condition2Unit", "condition2_unit", "", {}, &C::condition2Unit),
      field("head", "head", "head", {}, &C::head),
      field("nodes", "nodes", "", {}, &C::nodes),
      field("maxMoment", "maxima.moment", "max moment", &U::moment, &C::maxMoment),
      field("maxMomentDepth", "maxima.moment_depth", "depth of max moment", &U::length,
            &C::maxMomentDepth),
      field("maxShear", "maxima.shear", "max shear", &U::force, &C::maxShear),
      field("maxShearDepth", "maxima.shear_depth", "depth of max shear", &U::length,
            &C::maxShearDepth),
      field("maxStress", "maxima.stress", "", &U::stress, &C::maxStress),
      field("sectionMaxima", "section_maxima", "", {}, &C::sectionMaxima),
      field("iterations", "iterations", "iterations", {}, &C::iterations),
      field("converged", "converged", "converged", {}, &C::converged),
      field("zeroDeflectionPoints", "zero_deflection_points", "zero deflection points", {},
            &C::zeroDeflectionPoints),
  };
};

template <>
struct Fields<api::SummaryRow> {
  using S = api::SummaryRow;
  using U = api::Units;
  static constexpr bool pythonRowTable = true;
  static constexpr auto list = std::tuple{
      field("loadCase", "load_case", "case", {}, &S::loadCase),
      field("loadType", "load_type", "load type", {}, &S::loadType),
      field("condition1", "condition1", "condition 1", {}, &S::condition1),
      field("condition2", "condition2", "condition 2", {}, &S::condition2),
      field("axialLoad", "axial_load", "axial load", &U::force, &S::axialLoad),
      field("headDeflection", "head_deflection", "head deflection", &U::length, &S::headDeflection),
      field("maxMoment", "max_moment", "max moment", &U::moment, &S::maxMoment),
      field("maxShear", "max_shear", "max shear", &U::force, &S::maxShear),
      field("headRotation", "head_rotation", "head rotation", Unit::radians(), &S::headRotation),
  };
};

template <>
struct Fields<api::LrfdPerformanceRow> {
  using P = api::LrfdPerformanceRow;
  using U = api::Units;
  static constexpr bool pythonRowTable = true;
  static constexpr auto list = std::tuple{
      field("combination", "combination", "combination", {}, &P::combination),
      field("section", "section", "section", {}, &P::section),
      field("name", "name", "name", {}, &P::name),
      field("flexureResistanceFactor", "flexure_resistance_factor", "phi", {},
            &P::flexureResistanceFactor),
      field("factoredCapacity", "factored_capacity", "factored capacity", &U::moment,
            &P::factoredCapacity),
      field("maxMoment", "max_moment", "max moment", &U::moment, &P::maxMoment),
      field("fractionMobilized", "fraction_mobilized", "fraction mobilized", {},
            &P::fractionMobilized),
      field("maxShear", "max_shear", "max shear", &U::force, &P::maxShear),
      field("headDeflection", "head_deflection", "head deflection", &U::length, &P::headDeflection),
      field("headRotation", "head_rotation", "head rotation", Unit::radians(), &P::headRotation),
      field("passes", "passes", "passes", {}, &P::passes),
  };
};

template <>
struct Fields<api::MomentCurvature> {
  using M = api::MomentCurvature;
  using U = api::Units;
  static constexpr auto list = std::tuple{
      field("axialThrust", "axial_thrust", "axial thrust", &U::sectionThrust, &M::axialThrust)
          .key(),
      field("nominalMoment", "nominal_moment", "nominal moment Mn", &U::sectionMoment,
            &M::nominalMoment),
      field("nominalMomentStrain", "nominal_moment_strain", "strain at Mn", {},
            &M::nominalMomentStrain),
      field("curvature", "table.curvature", "curvature", &U::curvature, &M::curvature)
          .labelled("Curvature"),
      field("moment", "table.moment", "moment", &U::sectionMoment, &M::moment)
          .labelled("Bending moment"),
      field("bendingStiffness", "table.bending_stiffness", "bending stiffness",
            &U::sectionStiffness, &M::bendingStiffness)
          .labelled("Bending stiffness EI"),
      field("flags", "flags", "flags", {}, &M::flags),
  };
};

template <>
struct Fields<api::SectionResult> {
  using S = api::SectionResult;
  static constexpr auto list = std::tuple{
      field("section", "section", "section", {}, &S::section),
      field("top", "top", "", &api::Units::length, &S::top),
      field("bottom", "bottom", "", &api::Units::length, &S::bottom),
      field("tables", "tables", "", {}, &S::tables),
  };
};

template <>
struct Fields<api::SoilLayer> {
  using L = api::SoilLayer;
  static constexpr auto list = std::tuple{
      field("layer", "layer", "layer", {}, &L::layer),
      field("criterion", "key", "criterion", {}, &L::criterion),
      field("criterionName", "criterion", "", {}, &L::criterionName),
      field("criterionCode", "criterion_code", "criterion code", {}, &L::criterionCode),
      field("top", "top", "top", &api::Units::length, &L::top),
      field("bottom", "bottom", "bottom", &api::Units::length, &L::bottom),
  };
};

template <>
struct Fields<api::PyCurve> {
  using C = api::PyCurve;
  using U = api::Units;
  static constexpr auto list = std::tuple{
      field("depth", "depth", "depth", &U::length, &C::depth).key(),
      field("layer", "layer", "layer", {}, &C::layer).key(),
      field("criterion", "key", "criterion", {}, &C::criterion).key(),
      field("criterionName", "criterion", "", {}, &C::criterionName),
      field("y", "table.y", "y", &U::pyDeflection, &C::y).labelled("Lateral deflection y"),
      field("p", "table.p", "p", &U::pyReaction, &C::p).labelled("Soil reaction p"),
  };
};

template <>
struct Fields<api::StiffnessLevel> {
  using L = api::StiffnessLevel;
  using U = api::Units;
  static constexpr bool pythonRowTable = true;
  static constexpr auto list = std::tuple{
      field("shear", "shear", "shear", &U::force, &L::shear),
      field("moment", "moment", "moment", &U::moment, &L::moment),
      field("deflection", "deflection", "deflection", &U::length, &L::deflection),
      field("shearRunShear", "shear_run_shear", "shear reaction (shear run)", &U::force,
            &L::shearRunShear),
      field("shearRunMoment", "shear_run_moment", "moment reaction (shear run)", &U::moment,
            &L::shearRunMoment),
      field("rotation", "rotation", "rotation", Unit::radians(), &L::rotation),
      field("momentRunShear", "moment_run_shear", "shear reaction (moment run)", &U::force,
            &L::momentRunShear),
      field("momentRunMoment", "moment_run_moment", "moment reaction (moment run)", &U::moment,
            &L::momentRunMoment),
      field("K22", "K22", "K22", Unit(&U::force).per(&U::length), &L::K22),
      field("K23", "K23", "K23", Unit(&U::force).per(Unit::radians()), &L::K23),
      field("K32", "K32", "K32", Unit(&U::moment).per(&U::length), &L::K32),
      field("K33", "K33", "K33", Unit(&U::moment).per(Unit::radians()), &L::K33),
  };
};

template <>
struct Fields<api::HeadStiffness> {
  using H = api::HeadStiffness;
  static constexpr auto list = std::tuple{
      field("status", "status", "", {}, &H::status),
      field("thrust", "thrust", "", &api::Units::force, &H::thrust),
      field("levels", "table", "", {}, &H::levels),
  };
};

template <>
struct Fields<api::LengthPoint> {
  using P = api::LengthPoint;
  using U = api::Units;
  static constexpr bool pythonRowTable = true;
  static constexpr auto list = std::tuple{
      field("pileLength", "pile_length", "pile length", &U::pileLength, &P::pileLength),
      field("headDeflection", "head_deflection", "head deflection", &U::length, &P::headDeflection),
      field("headShear", "head_shear", "head shear", &U::force, &P::headShear),
      field("maxMoment", "max_moment", "max moment", &U::moment, &P::maxMoment),
      field("maxShear", "max_shear", "max shear", &U::force, &P::maxShear),
  };
};

template <>
struct Fields<api::LengthStudy> {
  using S = api::LengthStudy;
  static constexpr auto list = std::tuple{
      field("loadCase", "load_case", "case", {}, &S::loadCase),
      field("points", "table", "", {}, &S::points),
  };
};

// The document adds "format" and "formatVersion" (api_json.cpp).
template <>
struct Fields<api::Result> {
  using R = api::Result;
  static constexpr auto list = std::tuple{
      field("returnCode", "return_code", "", {}, &R::returnCode),
      field("outcome", "outcome", "", {}, &R::outcome),
      field("outcomeText", "outcome_text", "", {}, &R::outcomeText),
      field("version", "version", "", {}, &R::version),
      field("title", "title", "", {}, &R::title),
      field("units", "units", "", {}, &R::units),
      field("lrfd", "lrfd", "", {}, &R::lrfd),
      field("bendingStiffnessOnly", "bending_stiffness_only", "", {}, &R::bendingStiffnessOnly),
      field("cases", "cases", "", {}, &R::cases),
      field("summary", "summary", "", {}, &R::summary),
      field("lrfdPerformance", "lrfd_performance", "", {}, &R::lrfdPerformance),
      field("sections", "moment_curvature", "", {}, &R::sections),
      field("soilLayers", "soil_layers", "", {}, &R::soilLayers),
      field("pyCurves", "py_curves", "", {}, &R::pyCurves),
      field("stiffness", "head_stiffness", "", {}, &R::stiffness),
      field("lengthStudies", "length_studies", "", {}, &R::lengthStudies),
      field("warnings", "warnings", "", {}, &R::warnings),
      field("errors", "errors", "", {}, &R::errors),
      field("", "report_text", "", {}, &R::reportText),
      field("", "plot_text", "", {}, &R::plotText),
      field("", "message_text", "", {}, &R::messageText),
  };
};

}  // namespace quarn::api_detail
