// The p-y criteria: one enum and one table of what a criterion is called and
// what its input holds. A layer's criterion code (1 to 20) selects its row:
// the ten-character key of the key table, the display name of the report's
// soil tables, the description of the input echo, whether the layer is rock,
// the values of its property lines and which of them is its strength. What a
// criterion does (its curve, its printed block, its errors) is the soil
// subsystem's (soil/criteria.h), indexed by the same enum.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

#include "engine/limits.h"

namespace quarn {

// The criterion codes of the SOIL LAYERS input.
enum class Criterion : int {
  kNone = 0,  // no layer (a default-constructed record)
  kSoftClay = 1,
  kStiffClayFreeWater = 2,
  kStiffClayNoFreeWater = 3,
  kStiffClayNoFreeWaterK = 4,
  kSandReese = 5,
  kSandApi = 6,
  kLiquefiedSand = 7,
  kWeakRock = 8,
  kVuggyLimestone = 9,
  kPiedmont = 10,
  kCementedSilt = 11,
  kLoess = 12,
  kElasticSubgrade = 13,
  kUserPy = 14,
  kSoftClayJ = 15,
  kMassiveRock = 16,
  kFrozenSoil = 17,
  kUndefined18 = 18,  // codes 18 to 20 name no criterion
  kUndefined19 = 19,
  kUndefined20 = 20,
};

// A value of a soil layer, by the field of the layer record that holds it
// (a value at the top and one at the bottom of the layer).
enum class LayerProperty : int {
  kNone,
  kUnitWeight,     // effective unit weight
  kCohesion,       // undrained cohesion; uniaxial compressive strength of rock
  kEpsilon50,      // strain at 50 percent of the strength
  kSubgradeK,      // subgrade modulus k (also the elastic subgrade modulus)
  kFrictionAngle,  // degrees
  kJFactor,        // J of soft clay
  kRockModulus,    // initial modulus of rock
  kRqd,            // percent
  kKrm,            // strain factor k_rm of weak rock
  kFieldTestCode,  // integer: 1 SPT, 2 CPT, 3 DMT, 4 PMT
  kSptN60,         // SPT blow count
  kConeTip,        // cone tip resistance
  kDilatometerModulus,
  kPressuremeterModulus,
  kRockTypeCode,  // integer: the rock type of massive rock
  kGsi,           // geological strength index
  kPoissonRatio,
};

inline constexpr int kMaxPropertiesPerLine = 6;

// The field tests of a Piedmont layer, by the code of its input.
inline constexpr int kFieldTestSpt = 1;  // standard penetration test
inline constexpr int kFieldTestCpt = 2;  // cone penetration test
inline constexpr int kFieldTestDmt = 3;  // dilatometer test
inline constexpr int kFieldTestPmt = 4;  // pressuremeter test

// The value that a field test gives the layer; none for a code that is no test.
constexpr LayerProperty fieldTestValue(int fieldTestCode) {
  switch (fieldTestCode) {
    case kFieldTestSpt:
      return LayerProperty::kSptN60;
    case kFieldTestCpt:
      return LayerProperty::kConeTip;
    case kFieldTestDmt:
      return LayerProperty::kDilatometerModulus;
    case kFieldTestPmt:
      return LayerProperty::kPressuremeterModulus;
    default:
      return LayerProperty::kNone;
  }
}

struct CriterionRow {
  Criterion criterion = Criterion::kNone;
  // Key of the key table, blank-padded to ten characters ("SoftClay  ").
  std::string_view key;
  // Display name of the report's soil tables; empty for the codes that name
  // no criterion.
  std::string_view name;
  // What the input echo calls a layer of the criterion ("Layer 1 is ...").
  std::string_view description;
  // Rock: the cohesion field holds the uniaxial compressive strength, which
  // is entered in psi also in US customary input.
  bool rock = false;
  // The values on each of the layer's two property lines (the top line, then
  // the bottom line), in the order of the input.
  std::array<LayerProperty, kMaxPropertiesPerLine> properties{};
  int propertyCount = 0;
  // The layer's lines are a p-y curve at its top and one at its bottom, each
  // a line of the unit weight and the number of points, then the points.
  bool userCurves = false;
  // The value that stands for the layer's strength (a study that scales the
  // soil varies it), none for criteria without one, and its name.
  LayerProperty strength = LayerProperty::kNone;
  std::string_view strengthName;

  // The eight-character key that the criteria's blocks and errors print.
  constexpr std::string_view shortKey() const { return key.substr(0, 8); }
  // The key without its padding ("API Sand", "Sand").
  constexpr std::string_view trimmedKey() const {
    const std::size_t last = key.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view() : key.substr(0, last + 1);
  }
  // Codes 18 to 20 name no criterion: the reader drops their layers.
  constexpr bool namesCriterion() const { return !name.empty(); }
  constexpr std::span<const LayerProperty> lineValues() const {
    return {properties.data(), static_cast<std::size_t>(propertyCount)};
  }
};

namespace criterion_rows {

using P = LayerProperty;

constexpr CriterionRow row(Criterion criterion, std::string_view key, std::string_view name,
                           std::string_view description, std::initializer_list<P> values,
                           P strength = P::kNone, std::string_view strengthName = {}) {
  CriterionRow r;
  r.criterion = criterion;
  r.key = key;
  r.name = name;
  r.description = description;
  for (P value : values) r.properties[static_cast<std::size_t>(r.propertyCount++)] = value;
  r.strength = strength;
  r.strengthName = strengthName;
  return r;
}

constexpr CriterionRow rock(CriterionRow r) {
  r.rock = true;
  return r;
}

constexpr CriterionRow userCurves(CriterionRow r) {
  r.userCurves = true;
  return r;
}

inline constexpr std::string_view kCohesionName = "undrained cohesion";
inline constexpr std::string_view kFrictionName = "friction angle";
inline constexpr std::string_view kRockStrengthName = "uniaxial compressive strength";

}  // namespace criterion_rows

// Row n is criterion code n; row 0 stands for no criterion.
inline constexpr std::array<CriterionRow, kCriterionCodes + 1> kCriteria = [] {
  using namespace criterion_rows;
  using C = Criterion;
  return std::array<CriterionRow, kCriterionCodes + 1>{
      row(C::kNone, "", "", "undefined", {}),
      row(C::kSoftClay, "SoftClay  ", "Soft Clay", "soft clay, p-y criteria by Matlock, 1970",
          {P::kUnitWeight, P::kCohesion, P::kEpsilon50}, P::kCohesion, kCohesionName),
      row(C::kStiffClayFreeWater, "StfClyBW  ", "Stiff Clay with Free Water",
          "stiff clay with water-induced erosion",
          {P::kUnitWeight, P::kCohesion, P::kEpsilon50, P::kSubgradeK}, P::kCohesion,
          kCohesionName),
      row(C::kStiffClayNoFreeWater, "StfClyAW  ", "Stiff Clay w/o Free Water",
          "stiff clay without free water", {P::kUnitWeight, P::kCohesion, P::kEpsilon50},
          P::kCohesion, kCohesionName),
      row(C::kStiffClayNoFreeWaterK, "StfClyAK  ", "Stiff Clay w/o Free Water, using k",
          "stiff clay without free water",
          {P::kUnitWeight, P::kCohesion, P::kEpsilon50, P::kSubgradeK}, P::kCohesion,
          kCohesionName),
      row(C::kSandReese, "Sand      ", "Sand (Reese, et al.)",
          "sand, p-y criteria by Reese et al., 1974",
          {P::kUnitWeight, P::kFrictionAngle, P::kSubgradeK}, P::kFrictionAngle, kFrictionName),
      row(C::kSandApi, "API Sand  ", "API Sand", "sand, p-y criteria by API RP-2A, 1987",
          {P::kUnitWeight, P::kFrictionAngle, P::kSubgradeK}, P::kFrictionAngle, kFrictionName),
      row(C::kLiquefiedSand, "Liq Sand  ", "Liquefied Sand",
          "liquefiable sand, by Rollins et al., 2004", {P::kUnitWeight}),
      rock(row(C::kWeakRock, "WeakRock  ", "Weak Rock", "weak rock, p-y criteria by Reese, 1997",
               {P::kUnitWeight, P::kCohesion, P::kRockModulus, P::kRqd, P::kKrm}, P::kCohesion,
               kRockStrengthName)),
      rock(row(C::kVuggyLimestone, "Vuggy LS  ", "Vuggy Limestone", "strong rock (vuggy limestone)",
               {P::kUnitWeight, P::kCohesion}, P::kCohesion, kRockStrengthName)),
      row(C::kPiedmont, "Piedmont  ", "Piedmont Residual", "Piedmont residual soil",
          {P::kUnitWeight, P::kFieldTestCode, P::kSptN60, P::kConeTip, P::kDilatometerModulus,
           P::kPressuremeterModulus}),
      row(C::kCementedSilt, "Cem Silt  ", "Cemented Silt",
          "cemented silt with cohesion and friction",
          {P::kUnitWeight, P::kCohesion, P::kFrictionAngle, P::kEpsilon50, P::kSubgradeK},
          P::kCohesion, kCohesionName),
      row(C::kLoess, "KS Loess  ", "Loess", "loess silt", {P::kUnitWeight, P::kConeTip},
          P::kConeTip, "cone tip resistance"),
      row(C::kElasticSubgrade, "Elast SG  ", "Elastic Subgrade",
          "modelled using an elastic subgrade modulus", {P::kUnitWeight, P::kSubgradeK},
          P::kSubgradeK, "subgrade modulus"),
      userCurves(row(C::kUserPy, "User p-y  ", "User Input p-y Curves",
                     "modelled using user-specified p-y curves", {P::kUnitWeight})),
      row(C::kSoftClayJ, "SoftClyJ  ", "Soft Clay with User-defined J",
          "soft clay with user-defined J, p-y criteria by Matlock, 1970",
          {P::kUnitWeight, P::kCohesion, P::kEpsilon50, P::kJFactor}, P::kCohesion, kCohesionName),
      rock(row(C::kMassiveRock, "MassRock  ", "Massive Rock",
               "massive rock, p-y criteria by Liang et al., 2009",
               {P::kUnitWeight, P::kCohesion, P::kRockTypeCode, P::kGsi, P::kPoissonRatio},
               P::kCohesion, kRockStrengthName)),
      // Frozen soil has no property lines and no description of its own in
      // the input; the echo names it as what it is.
      row(C::kFrozenSoil, "Frz Soil  ", "Frozen Soil", "frozen soil", {}),
      row(C::kUndefined18, "Undefined ", "", "undefined", {}),
      row(C::kUndefined19, "Undefined ", "", "undefined", {}),
      row(C::kUndefined20, "Undefined ", "", "undefined", {}),
  };
}();

// Every code has its row, in order, and every named criterion's strength is
// one of its values.
constexpr bool criteriaInOrder() {
  for (std::size_t code = 0; code < kCriteria.size(); ++code) {
    const CriterionRow& r = kCriteria[code];
    if (static_cast<std::size_t>(r.criterion) != code) return false;
    if (code > 0 && r.key.size() != 10) return false;
    bool strengthListed = r.strength == LayerProperty::kNone;
    for (LayerProperty p : r.lineValues()) strengthListed = strengthListed || p == r.strength;
    if (!strengthListed) return false;
  }
  return true;
}
static_assert(criteriaInOrder(), "row n of the criterion table is criterion code n");
static_assert(kCriteria.size() == static_cast<std::size_t>(Criterion::kUndefined20) + 1,
              "every criterion has its row");

constexpr int criterionCode(Criterion criterion) {
  return static_cast<int>(criterion);
}

// The criterion of an input code; none outside 1 to 20.
constexpr std::optional<Criterion> criterionFromCode(int code) {
  if (code < 1 || code > kCriterionCodes) return std::nullopt;
  return static_cast<Criterion>(code);
}

// The row of a criterion; a value outside the table gets the empty row 0.
constexpr const CriterionRow& criterionRow(Criterion criterion) {
  const int code = criterionCode(criterion);
  return kCriteria[static_cast<std::size_t>(code >= 0 && code <= kCriterionCodes ? code : 0)];
}

}  // namespace quarn
