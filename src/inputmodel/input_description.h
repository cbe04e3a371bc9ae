// The input as data: one description of every field of the input, per record
// (title, options, sections, soil layers, loads, tables). Each field has its
// JSON name, the label a person reads, its quantity (which gives its unit in
// each unit system exactly as the text format holds it: section dimensions
// in mm in SI, for example) and its limits; counts have their capacities.
// The JSON reader and writer, the writer of the text format, the JSON Schema,
// the input reference and the field metadata of the front ends all walk these
// tables, so a field is named, labelled and limited in one place.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <variant>

#include "engine/limits.h"
#include "engine/model_input.h"
#include "engine/model_options.h"

namespace quarn::inputmodel {

// ------------------------------------------------------------ quantities ---

// What a value measures. The units of a quantity differ between the unit
// systems; a few quantities are entered in a smaller unit than the engine
// works in (SI section dimensions in mm), and the text reader divides them.
enum class Quantity : int {
  kNone,                 // a code, a count or a plain ratio
  kDepth,                // lengths along the pile and depths: ft, m
  kDimension,            // section dimensions: in, mm (divided by 1000 in SI)
  kThickness,            // H-pile flange and web thickness: in, mm, kept as entered
  kArea,                 // in2, mm2 (divided by 1e6 in SI)
  kInertia,              // in4, mm4 (divided by 1e12 in SI)
  kStress,               // material strengths and moduli: psi, kPa
  kForce,                // lbs, kN
  kMoment,               // in-lbs, kN-m
  kRotationalStiffness,  // in-lbs/radian, kN-m/radian
  kDeflection,           // pile-head deflection, tip displacement: in, m
  kMovement,             // soil movement: in, mm (divided by 1000 in SI)
  kSlope,                // radians
  kAngle,                // degrees
  kSoilStress,           // cohesion and in-situ test moduli: psf, kPa
  kUnitWeight,           // pcf, kN/m3
  kSubgrade,             // subgrade modulus: pci, kN/m3
  kDistributedLoad,      // lbs/in, kN/m
  kStrain,               // dimensionless strain
  kPercent,              // percent
  kBendingStiffness,     // EI of a user curve: lb-in2, kN-m2
  kBlowCount,            // SPT blows per foot or per 0.3 m
  kPyResistance,         // p of a user p-y curve: lbs/in, kN/m
};

struct QuantityInfo {
  Quantity quantity;
  std::string_view key;  // the quantity's name in the metadata
  std::string_view uscs;
  std::string_view si;
  std::string_view general;
  // The text holds SI values this many times the value the engine keeps
  // (1 when the text holds what the engine keeps).
  double siTextScale;
};

inline constexpr std::array<QuantityInfo, 23> kQuantities = {{
    {Quantity::kNone, "none", "", "", "", 1.0},
    {Quantity::kDepth, "depth", "ft", "m", "L", 1.0},
    {Quantity::kDimension, "dimension", "in", "mm", "L", 1.0e3},
    {Quantity::kThickness, "thickness", "in", "mm", "L", 1.0},
    {Quantity::kArea, "area", "in2", "mm2", "L2", 1.0e6},
    {Quantity::kInertia, "inertia", "in4", "mm4", "L4", 1.0e12},
    {Quantity::kStress, "stress", "psi", "kPa", "F/L2", 1.0},
    {Quantity::kForce, "force", "lbs", "kN", "F", 1.0},
    {Quantity::kMoment, "moment", "in-lbs", "kN-m", "F-L", 1.0},
    {Quantity::kRotationalStiffness, "rotationalStiffness", "in-lbs/radian", "kN-m/radian",
     "F-L/radian", 1.0},
    {Quantity::kDeflection, "deflection", "in", "m", "L", 1.0},
    {Quantity::kMovement, "movement", "in", "mm", "L", 1.0e3},
    {Quantity::kSlope, "slope", "radians", "radians", "radians", 1.0},
    {Quantity::kAngle, "angle", "degrees", "degrees", "degrees", 1.0},
    {Quantity::kSoilStress, "soilStress", "psf", "kPa", "F/L2", 1.0},
    {Quantity::kUnitWeight, "unitWeight", "pcf", "kN/m3", "F/L3", 1.0},
    {Quantity::kSubgrade, "subgradeModulus", "pci", "kN/m3", "F/L3", 1.0},
    {Quantity::kDistributedLoad, "distributedLoad", "lbs/in", "kN/m", "F/L", 1.0},
    {Quantity::kStrain, "strain", "", "", "", 1.0},
    {Quantity::kPercent, "percent", "%", "%", "%", 1.0},
    {Quantity::kBendingStiffness, "bendingStiffness", "lb-in2", "kN-m2", "F-L2", 1.0},
    {Quantity::kBlowCount, "blowCount", "blows/ft", "blows/0.3 m", "blows", 1.0},
    {Quantity::kPyResistance, "pyResistance", "lbs/in", "kN/m", "F/L", 1.0},
}};

constexpr const QuantityInfo& quantityInfo(Quantity q) {
  return kQuantities[static_cast<std::size_t>(q)];
}

// The unit systems of the input: JSON name, the text's option line, the code.
struct UnitSystemInfo {
  std::string_view key;
  std::string_view textLine;
  int code;
  std::string_view label;
};
inline constexpr std::array<UnitSystemInfo, 3> kUnitSystems = {{
    {"USCS", "Units USCS", kUnitsUsCustomary, "US customary (ft, in, lbs, psi)"},
    {"SI", "Units SI", kUnitsSi, "SI (m, mm, kN, kPa)"},
    {"general", "Units GENERAL", kUnitsGeneral, "general (any consistent set, labelled F and L)"},
}};

// The unit of a quantity in a unit system (code 1, 2 or 3).
std::string_view unitOf(Quantity q, int unitSystem);

// ----------------------------------------------------------------- fields ---

enum class Kind : int {
  kReal,     // a number
  kInteger,  // a whole number
  kFlag,     // true or false (YES or NO in the text)
  kText,     // a text line
  kPair,     // [top, bottom]: a number at the top and at the bottom of a layer or section
  kIntPair,  // [top, bottom] of whole numbers
};

struct Bound {
  bool set = false;
  double value = 0.0;
  bool exclusive = false;  // the value itself is outside
};
constexpr Bound atLeast(double v) {
  return {true, v, false};
}
constexpr Bound above(double v) {
  return {true, v, true};
}
constexpr Bound atMost(double v) {
  return {true, v, false};
}

struct Field {
  std::string_view key;    // JSON name (camelCase)
  std::string_view label;  // what a person reads
  Kind kind = Kind::kReal;
  Quantity quantity = Quantity::kNone;
  Bound min{};
  Bound max{};
};

// ------------------------------------------------------------ title, options

inline constexpr std::size_t kTitleNotes = kTitleLines - 1;  // lines after the title

// The options in the order of their text lines. Flags are written as
// "<TextName> YES" or "<TextName> NO"; values as "<TextName> <value>".
struct OptionRow {
  Field field;
  std::string_view textName;
};

enum class OptionIndex : std::size_t {
  kUseLrfd,
  kComputeHeadStiffness,
  kUseTipShear,
  kUseSoilMovement,
  kUsePyModifiers,
  kBendingStiffnessOnly,
  kLoading,
  kNumberOfCycles,
  kMaxIterations,
  kMaxDeflection,
  kConvergenceTolerance,
  kNumberOfIncrements,
  kPrintSummaryOnly,
  kPrintIncrement,
  kPrintPyCurves,
  kComputeInteraction,
  kInteractionCode,
  kCount
};

inline constexpr std::array<OptionRow, static_cast<std::size_t>(OptionIndex::kCount)> kOptions = {{
    {{"useLrfd", "LRFD load groups and combinations instead of load cases", Kind::kFlag},
     "UseLRFD"},
    {{"computeHeadStiffness", "Compute the pile-head stiffness matrix", Kind::kFlag},
     "ComputeKmatrix"},
    {{"useTipShear", "Shear resistance curve at the pile tip", Kind::kFlag}, "UseTipShear"},
    {{"useSoilMovement", "Lateral soil movement versus depth", Kind::kFlag}, "UseSoilMovement"},
    {{"usePyModifiers", "p-y multipliers versus depth", Kind::kFlag}, "UsePYModifiers"},
    {{"bendingStiffnessOnly", "Compute the nonlinear bending stiffness of the sections only",
      Kind::kFlag},
     "ComputeEIOnly"},
    {{"loading", "Loading type: \"static\" or \"cyclic\"", Kind::kText}, "Loading"},
    {{"numberOfCycles", "Number of cycles of cyclic loading (2 to 5000 when cyclic)", Kind::kReal,
      Quantity::kNone, atLeast(0.0), atMost(999999.0)},
     ""},
    {{"maxIterations", "Maximum number of iterations", Kind::kInteger, Quantity::kNone, atLeast(30),
      atMost(1000)},
     "MaxIterations"},
    {{"maxDeflection", "Maximum allowable pile-head deflection", Kind::kReal, Quantity::kDeflection,
      above(0.0)},
     "MaxDeflection"},
    {{"convergenceTolerance",
      "Convergence tolerance on nodal deflections (at most 0.1 in or 0.00254 m)", Kind::kReal,
      Quantity::kDeflection, above(0.0)},
     "Tolerance"},
    {{"numberOfIncrements", "Number of pile increments", Kind::kInteger, Quantity::kNone,
      atLeast(kMinIncrements), atMost(kMaxIncrements)},
     "Increments"},
    {{"printSummaryOnly", "Print only the summary tables", Kind::kFlag}, "PrintSummaryOnly"},
    {{"printIncrement", "Printing increment (nodal spacing of printed points)", Kind::kInteger,
      Quantity::kNone, atLeast(1), atMost(kMaxIncrements)},
     "PrintIncrement"},
    {{"printPyCurves", "Print p-y curves at given depths", Kind::kFlag}, "PrintPYCurves"},
    {{"computeInteraction", "Compute interaction diagrams for the axial thrust loads", Kind::kFlag},
     "ComputeInteraction"},
    {{"interactionCode",
      "Design code of the interaction diagrams: \"AASHTO\", \"ACI318\" or "
      "\"Eurocode2\" (only with computeInteraction)",
      Kind::kText},
     "InteractionCode"},
}};

constexpr const OptionRow& option(OptionIndex i) {
  return kOptions[static_cast<std::size_t>(i)];
}

inline constexpr std::array<std::string_view, 3> kInteractionCodes = {"AASHTO", "ACI318",
                                                                      "Eurocode2"};

// --------------------------------------------------------------- sections ---

// A value of a section's dimension lines and the member of the model it fills.
struct SectionField {
  Field field;
  double PileSection::*member;
};

struct SectionTypeRow {
  int code;
  std::string_view key;                      // JSON discriminator
  std::string_view label;                    // what the type is
  std::span<const SectionField> dimensions;  // after the length, one line each
  bool concrete;
  bool bars;
  bool strands;
  bool elastic;  // types 11 and 12: a shape and its values
  bool userEi;   // type 13: curves of moment versus bending stiffness
};

inline constexpr Field kSectionLength{"length", "Length of the section along the pile", Kind::kReal,
                                      Quantity::kDepth, above(0.0)};

std::span<const SectionTypeRow> sectionTypes();
const SectionTypeRow* sectionTypeByKey(std::string_view key);
const SectionTypeRow* sectionTypeByCode(int code);
// Type 3 (casing with a core): filled with concrete (text code 3) or void (-3).
inline constexpr Field kCoreFilled{"coreFilled",
                                   "Core filled with concrete (true, type code 3) or void "
                                   "(false, type code -3)",
                                   Kind::kFlag};

// The concrete block.
struct ConcreteFields {
  Field compressiveStrength{"compressiveStrength", "Compressive strength of concrete f'c",
                            Kind::kReal, Quantity::kStress, above(0.0)};
  Field maxAggregateSize{"maxAggregateSize", "Maximum coarse aggregate size", Kind::kReal,
                         Quantity::kDimension, atLeast(0.0)};
  Field tensileStrength{"tensileStrength",
                        "Tensile strength (modulus of rupture), entered; absent: computed",
                        Kind::kReal, Quantity::kStress, atLeast(0.0)};
  Field stressStrainCurve{"stressStrainCurve",
                          "User stress-strain curve of the concrete (2 to 100 points); absent: "
                          "the built-in curve",
                          Kind::kReal};
  Field strain{"strain", "Strain", Kind::kReal, Quantity::kStrain};
  Field stress{"stress", "Stress", Kind::kReal, Quantity::kStress};
};
inline constexpr ConcreteFields kConcrete{};

// The reinforcing bar block.
inline constexpr std::array<std::string_view, 4> kBarArrangements = {"none", "circle", "placed",
                                                                     "unspecified"};
struct BarFields {
  Field arrangement{"arrangement",
                    "\"none\", \"circle\" (bars on a circle), \"placed\" (each bar at its "
                    "coordinates) or \"unspecified\"",
                    Kind::kText};
  Field sameAsSectionAbove{"sameAsSectionAbove", "Use the bar arrangement of the section above",
                           Kind::kFlag};
  Field yieldStress{"yieldStress", "Yield stress of the bars", Kind::kReal, Quantity::kStress,
                    above(0.0)};
  Field elasticModulus{"elasticModulus", "Elastic modulus of the bars", Kind::kReal,
                       Quantity::kStress, above(0.0)};
  Field groups{"groups",       "Number of bar groups on the circle",
               Kind::kInteger, Quantity::kNone,
               atLeast(1),     atMost(kMaxBars)};
  Field bundleSize{"bundleSize",   "Bars per group (bundle size)",
                   Kind::kInteger, Quantity::kNone,
                   atLeast(1),     atMost(3)};
  Field barDiameter{"barDiameter", "Bar diameter", Kind::kReal, Quantity::kDimension, atLeast(0.0)};
  Field barArea{"barArea", "Bar area", Kind::kReal, Quantity::kArea, atLeast(0.0)};
  Field cover{"cover", "Clear cover to the bars", Kind::kReal, Quantity::kDimension, atLeast(0.0)};
  Field offset{"offset", "Offset of the bar cage from the centre in the bending direction",
               Kind::kReal, Quantity::kDimension};
  Field bars{"bars", "The bars, each at its coordinates (1 to 300)", Kind::kReal};
  Field code{"code", "Bar size designation (kept, not used)", Kind::kInteger};
  Field diameter{"diameter", "Bar diameter", Kind::kReal, Quantity::kDimension, atLeast(0.0)};
  Field area{"area", "Bar area", Kind::kReal, Quantity::kArea, atLeast(0.0)};
  Field x{"x", "x coordinate of the bar centre", Kind::kReal, Quantity::kDimension};
  Field y{"y", "y coordinate of the bar centre (bending direction)", Kind::kReal,
          Quantity::kDimension};
};
inline constexpr BarFields kBars{};

// The prestressing strand block.
inline constexpr std::array<std::string_view, 2> kStrandPlacements = {"auto", "manual"};
struct StrandFields {
  Field placement{"placement",
                  "\"auto\" (positioned by a pattern) or \"manual\" (each strand at its "
                  "coordinates)",
                  Kind::kText};
  Field strandType{"strandType",
                   "Strand type: 0 PCI 250, 1 PCI 270, 2 PCI 300, 3 smooth 145 ksi bars, 4 smooth "
                   "160 ksi bars, 5 deformed bars",
                   Kind::kInteger,
                   Quantity::kNone,
                   atLeast(0),
                   atMost(5)};
  Field sizeCode{"sizeCode",     "Strand size code of the strand table",
                 Kind::kInteger, Quantity::kNone,
                 atLeast(0),     atMost(7)};
  Field count{"count",         "Number of strands", Kind::kInteger,
              Quantity::kNone, atLeast(1),          atMost(kMaxBars)};
  Field jackingForce{"jackingForce", "Jacking force of all strands", Kind::kReal, Quantity::kForce,
                     atLeast(0.0)};
  Field lossFraction{"lossFraction", "Loss of prestress as a fraction of the jacking force",
                     Kind::kReal,    Quantity::kNone,
                     atLeast(0.0),   atMost(1.0)};
  Field cover{"cover", "Clear cover to the strands", Kind::kReal, Quantity::kDimension,
              atLeast(0.0)};
  Field pattern{"pattern",      "Strand pattern: 0 on a circle, 1 and 2 the square patterns",
                Kind::kInteger, Quantity::kNone,
                atLeast(0),     atMost(2)};
  Field strands{"strands", "The strands, each at its coordinates (1 to 300)", Kind::kReal};
  Field size{"sizeCode",      "Strand size code", Kind::kInteger,
             Quantity::kNone, atLeast(0),         atMost(7)};
  Field x{"x", "x coordinate of the strand centre", Kind::kReal, Quantity::kDimension};
  Field y{"y", "y coordinate of the strand centre", Kind::kReal, Quantity::kDimension};
};
inline constexpr StrandFields kStrands{};

// Elastic (11) and elastic-plastic (12) sections: a shape and its values. A
// value with a bottom member is a [top, bottom] pair (two lines in the text).
struct ShapeValue {
  Field field;
  double ElasticData::*top;
  double ElasticData::*bottom;  // nullptr: one value
};
struct ShapeRow {
  int code;
  std::string_view key;
  std::string_view label;              // as the report names the shape
  std::span<const ShapeValue> values;  // after the modulus and the plastic moments
  bool pairedPlasticMoment;            // type 12: plastic moment at top and bottom
};
std::span<const ShapeRow> elasticShapes();
const ShapeRow* shapeByKey(std::string_view key);
const ShapeRow* shapeByCode(int code);
inline constexpr Field kShape{"shape", "Cross-section shape", Kind::kText};
inline constexpr Field kElasticModulus{"elasticModulus", "Elastic modulus", Kind::kReal,
                                       Quantity::kStress, above(0.0)};
inline constexpr Field kPlasticMoment{
    "plasticMoment", "Plastic moment capacity: [top, bottom], or one value for the H-pile shapes",
    Kind::kPair, Quantity::kMoment};

// User-defined moment versus bending stiffness (13).
struct UserEiFields {
  Field diameter{"diameter", "Diameter (width used for p-y curves)", Kind::kReal,
                 Quantity::kDimension, above(0.0)};
  Field curves{"curves", "One curve per axial thrust (1 to 100)", Kind::kReal};
  Field axialThrust{"axialThrust", "Axial thrust of the curve", Kind::kReal, Quantity::kForce};
  Field points{"points", "Points of the curve (2 to 150)", Kind::kReal};
  Field moment{"moment", "Bending moment", Kind::kReal, Quantity::kMoment};
  Field bendingStiffness{"bendingStiffness", "Bending stiffness EI", Kind::kReal,
                         Quantity::kBendingStiffness};
};
inline constexpr UserEiFields kUserEi{};

// ------------------------------------------------------------ soil layers ---

// The criteria, their keys, names and property lines are the engine's
// criterion catalogue (engine/criterion.h); the input description adds the
// JSON key of each criterion and the JSON name, label, unit and limits of
// each property.
struct SoilProperty {
  Field field;  // kPair or kIntPair
  LayerSlot member;
};
struct CriterionRow {
  int code;                  // the criterion code of the text
  std::string_view key;      // JSON discriminator
  std::string_view textKey;  // the key of the criterion catalogue, without its padding
  std::string_view label;    // the catalogue's name of the criterion
  std::span<const SoilProperty> properties;  // one text line of top values, one of bottom values
  bool userCurves;                           // "User p-y": two curves instead of property lines
};
std::span<const CriterionRow> criteria();
const CriterionRow* criterionByKey(std::string_view key);
const CriterionRow* criterionByCode(int code);
inline constexpr Field kLayerTop{"top", "Depth of the layer top below the pile head", Kind::kReal,
                                 Quantity::kDepth};
inline constexpr Field kLayerBottom{"bottom", "Depth of the layer bottom below the pile head",
                                    Kind::kReal, Quantity::kDepth};
struct UserCurveFields {
  Field topCurve{"topCurve", "p-y curve at the layer top", Kind::kReal};
  Field bottomCurve{"bottomCurve", "p-y curve at the layer bottom", Kind::kReal};
  Field unitWeight{"unitWeight", "Effective unit weight", Kind::kReal, Quantity::kUnitWeight,
                   atLeast(0.0)};
  Field points{"points", "Points of the curve (2 to 30)", Kind::kReal};
  Field y{"y", "Lateral deflection y", Kind::kReal, Quantity::kDeflection, atLeast(0.0)};
  Field p{"p", "Soil resistance p", Kind::kReal, Quantity::kPyResistance};
};
inline constexpr UserCurveFields kUserCurve{};

// ------------------------------------------------------------------ loads ---

struct HeadConditionRow {
  HeadLoadType type;
  std::string_view key;
  std::string_view label;
  Field condition1;
  Field condition2;
};
std::span<const HeadConditionRow> headConditions();
const HeadConditionRow* headConditionByKey(std::string_view key);
inline constexpr Field kHeadCondition{"headCondition", "Pile-head conditions", Kind::kText};
inline constexpr Field kAxialThrust{"axialThrust", "Axial thrust force on the pile head",
                                    Kind::kReal, Quantity::kForce};
inline constexpr Field kLengthStudy{
    "lengthStudy", "Compute pile-head deflection versus pile length for this case", Kind::kFlag};
inline constexpr Field kDistributedDepth{"depth", "Depth along the pile", Kind::kReal,
                                         Quantity::kDepth};
inline constexpr Field kDistributedLoad{"load", "Distributed lateral load", Kind::kReal,
                                        Quantity::kDistributedLoad};

struct LrfdLoadTypeRow {
  int index;
  std::string_view key;
  std::string_view label;
};
inline constexpr std::array<LrfdLoadTypeRow, kLrfdLoadTypes> kLrfdLoadTypeRows = {{
    {1, "dead", "dead load (DL)"},
    {2, "live", "live load (LL)"},
    {3, "earthquake", "earthquake (EQ)"},
    {4, "impact", "impact load (IM)"},
    {5, "wind", "wind load (W)"},
    {6, "water", "water load (HW)"},
    {7, "ice", "ice load (Ice)"},
    {8, "horizontalSoil", "horizontal soil load (Hs)"},
    {9, "liveRoof", "live roof load (Lr)"},
    {10, "rain", "rain load"},
    {11, "snow", "snow load"},
    {12, "temperature", "temperature (Tm)"},
    {13, "special", "special (Sp)"},
}};
struct LrfdFields {
  Field loadType{"loadType", "Load type of the group (which factor of a combination applies)",
                 Kind::kText};
  Field shear{"shear", "Pile-head shear", Kind::kReal, Quantity::kForce};
  Field moment{"moment", "Pile-head moment", Kind::kReal, Quantity::kMoment};
  Field axialForce{"axialForce", "Axial force", Kind::kReal, Quantity::kForce};
  Field distributedLoads{"distributedLoads", "Distributed load (none, or 2 to 100 points)",
                         Kind::kReal};
  Field name{"name", "Name of the combination", Kind::kText};
  Field loadFactors{"loadFactors",
                    "The 13 load factors, in the order of the load types (their sum is above 0)",
                    Kind::kReal};
  Field flexureResistanceFactor{"flexureResistanceFactor",
                                "Structural resistance factor for flexure", Kind::kReal,
                                Quantity::kNone, above(0.0)};
  Field shearResistanceFactor{"shearResistanceFactor", "Structural resistance factor for shear",
                              Kind::kReal, Quantity::kNone, above(0.0)};
};
inline constexpr LrfdFields kLrfd{};

// ----------------------------------------------------------------- tables ---

struct TableFields {
  Field tipDisplacement{"displacement", "Tip displacement", Kind::kReal, Quantity::kDeflection};
  Field tipShear{"shear", "Tip shear force", Kind::kReal, Quantity::kForce};
  Field slopeAngle{"slopeAngle",     "Ground slope angle", Kind::kReal,
                   Quantity::kAngle, atLeast(-90.0),       atMost(90.0)};
  Field batterAngle{"batterAngle",    "Pile batter angle", Kind::kReal,
                    Quantity::kAngle, atLeast(-90.0),      atMost(90.0)};
  Field depth{"depth", "Depth below the pile head", Kind::kReal, Quantity::kDepth};
  Field pMultiplier{"pMultiplier", "p-multiplier", Kind::kReal, Quantity::kNone, atLeast(0.0)};
  Field yMultiplier{"yMultiplier", "y-multiplier", Kind::kReal, Quantity::kNone, above(0.0)};
  Field movement{"movement", "Lateral soil movement", Kind::kReal, Quantity::kMovement};
  Field pyDepth{"pyOutputDepths", "Depth of a printed p-y curve", Kind::kReal, Quantity::kDepth};
  Field axialThrust{"axialThrustLoads", "Axial thrust force", Kind::kReal, Quantity::kForce};
};
inline constexpr TableFields kTables{};

// ------------------------------------------------------------ the records ---

// The keyword sections of the text and the JSON member each fills, in the
// order a text written from JSON lists them.
struct KeywordRow {
  std::string_view keyword;
  std::string_view jsonKey;  // the member whose presence writes the section
  std::string_view label;
  std::size_t capacity;  // rows of the table, 0 for a record
};
inline constexpr std::array<KeywordRow, 14> kKeywords = {{
    {"TITLE", "title", "Title and four lines of description", 0},
    {"OPTIONS", "options", "Unit system, analyses, loading type, solution and output controls", 0},
    {"SECTIONS", "sections", "Pile sections from the head down", kMaxSections},
    {"AXIAL THRUST LOADS", "axialThrustLoads",
     "Axial thrust forces of a bending-stiffness-only run or of the interaction diagrams",
     kMaxAxialThrusts},
    {"SOIL LAYERS", "soilLayers", "Soil layers and their p-y criteria", kMaxLayers},
    {"TIP SHEAR", "tipShear", "Shear resistance curve at the pile tip", kMaxTipShearPoints},
    {"PILE BATTER AND SLOPE", "batterAndSlope", "Ground slope and pile batter angles", 0},
    {"GROUP EFFECT FACTORS", "pyMultipliers", "p-y multipliers versus depth", kMaxMultiplierRows},
    {"LRFD LOADS", "lrfdLoads", "Unfactored LRFD load groups", kMaxLrfdLoads},
    {"LRFD FACTORS AND CASES", "lrfdCombinations", "LRFD load combinations", kMaxLrfdCombinations},
    {"LOADING", "loadCases", "Pile-head load cases and the distributed lateral load",
     kMaxLoadCases},
    {"SOIL MOVEMENTS", "soilMovements", "Lateral soil movement versus depth",
     kMaxSoilMovementPoints},
    {"DEPTHS OF PRINTED P-Y CURVES", "pyOutputDepths", "Depths of printed p-y curves",
     kMaxPyOutputDepths},
    {"END", "", "End of the input", 0},
}};
// The other spelling of the p-y multiplier keyword; a text that uses it keeps it.
inline constexpr std::string_view kGroupEffectShortKeyword = "GROUPEFF";

inline constexpr std::string_view kFormatName = "quarn-input";
inline constexpr int kFormatVersion = 1;

}  // namespace quarn::inputmodel
