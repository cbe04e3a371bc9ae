// The quantities of the results and their unit labels in each unit system:
// the labels the structured results (JSON, CSV, Python) give their values.
// The report writes its own fixed-width labels beside the lines that print
// them (UnitLabels of the model, the echo's units of the input).
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/model_options.h"

namespace quarn {

enum class Quantity : int {
  kLength,               // depth along the pile, deflection
  kPileLength,           // pile length of the length study
  kForce,                // shear, axial thrust
  kMoment,               // bending moment along the pile
  kStress,               // total stress
  kBendingStiffness,     // EI along the pile
  kForcePerLength,       // soil reaction p, distributed load, spring Es*h
  kSoilModulus,          // secant modulus Es, force per length per length
  kRotationalStiffness,  // rotational restraint of the pile head
  kCurvature,            // curvature of the moment-curvature tables
  kSectionMoment,        // moment of the moment-curvature tables
  kSectionStiffness,     // EI of the moment-curvature tables
  kSectionThrust,        // axial thrust of the moment-curvature tables
  kPyDeflection,         // y of a p-y curve
  kPyReaction,           // p of a p-y curve
  kSlope,                // slope or rotation of the pile
};

struct QuantityRow {
  Quantity quantity;
  std::string_view key;  // the quantity's name in the structured results
  // Labels in US customary, SI and general units (unit codes 1, 2, 3).
  std::array<std::string_view, 3> labels;
};

inline constexpr std::array<QuantityRow, 16> kQuantities = {{
    {Quantity::kLength, "length", {"in", "m", "L"}},
    {Quantity::kPileLength, "pileLength", {"ft", "m", "L"}},
    {Quantity::kForce, "force", {"lbs", "kN", "F"}},
    {Quantity::kMoment, "moment", {"in-lbs", "kN-m", "F-L"}},
    {Quantity::kStress, "stress", {"psi", "kPa", "F/L^2"}},
    {Quantity::kBendingStiffness, "bendingStiffness", {"lb-in^2", "kN-m^2", "F-L^2"}},
    {Quantity::kForcePerLength, "forcePerLength", {"lb/in", "kN/m", "F/L"}},
    {Quantity::kSoilModulus, "soilModulus", {"lb/in^2", "kN/m^2", "F/L^2"}},
    {Quantity::kRotationalStiffness, "rotationalStiffness", {"in-lbs/rad", "kN-m/rad", "F-L/rad"}},
    {Quantity::kCurvature, "curvature", {"rad/in", "rad/m", "rad/L"}},
    {Quantity::kSectionMoment, "sectionMoment", {"in-kip", "kN-m", "F-L"}},
    {Quantity::kSectionStiffness, "sectionStiffness", {"kip-in^2", "kN-m^2", "F-L^2"}},
    {Quantity::kSectionThrust, "sectionThrust", {"kips", "kN", "F"}},
    {Quantity::kPyDeflection, "pyDeflection", {"in", "m", "L"}},
    {Quantity::kPyReaction, "pyReaction", {"lb/in", "kN/m", "F/L"}},
    {Quantity::kSlope, "slope", {"rad", "rad", "rad"}},
}};

constexpr bool quantitiesInOrder() {
  for (std::size_t i = 0; i < kQuantities.size(); ++i) {
    if (static_cast<std::size_t>(kQuantities[i].quantity) != i) return false;
  }
  return true;
}
static_assert(quantitiesInOrder(), "row n of the quantity table is quantity n");
static_assert(kQuantities.size() == static_cast<std::size_t>(Quantity::kSlope) + 1,
              "every quantity has its row");

constexpr const QuantityRow& quantityRow(Quantity quantity) {
  return kQuantities[static_cast<std::size_t>(quantity)];
}

// The label of a quantity in unit system `unitSystem` (kUnits...); empty for
// a code outside 1 to 3.
constexpr std::string_view unitLabel(Quantity quantity, int unitSystem) {
  if (unitSystem < kUnitsUsCustomary || unitSystem > kUnitsGeneral) return {};
  return quantityRow(quantity).labels[static_cast<std::size_t>(unitSystem - kUnitsUsCustomary)];
}

// The name of a unit system: "US customary", "SI", "general"; empty for a
// code outside 1 to 3.
constexpr std::string_view unitSystemName(int unitSystem) {
  switch (unitSystem) {
    case kUnitsUsCustomary:
      return "US customary";
    case kUnitsSi:
      return "SI";
    case kUnitsGeneral:
      return "general";
    default:
      return {};
  }
}

}  // namespace quarn
