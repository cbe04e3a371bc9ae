/*
 * Builds, at compile time, the catalogue that describes the input in its JSON form. It covers the
 * dimension fields of each pile section type, the values of each elastic shape, the property
 * fields of each p-y criterion and the two values of each pile-head condition. Each field carries
 * a JSON key, a label, a value kind, a physical quantity and optional bounds, and most are paired
 * with a pointer to the model member that stores the value. The criterion forms are derived from
 * the property lines of quarn::kCriteria. The public functions return these tables as spans, or
 * find one row by key or code and return null when none matches.
 */
#include "inputmodel/input_description.h"

namespace quarn::inputmodel {

namespace {

// ---- section dimensions, in the order of their text lines ----

constexpr Field diameterField(std::string_view label) {
  // Every section's diameter uses the JSON key "diameter" and must be above zero; only the label
  // changes from one section type to another.
  return {"diameter", label, Kind::kReal, Quantity::kDimension, above(0.0)};
}
// Square and octagonal sections store their width in PileSection::diameter, as the rows below
// show.
constexpr Field kWidth{"width", "Pile width", Kind::kReal, Quantity::kDimension, above(0.0)};
constexpr Field kVoid{"voidDiameter", "Diameter of the void", Kind::kReal, Quantity::kDimension,
                      above(0.0)};
// A chamfer may be zero, while the other dimensions in this group must be above zero.
constexpr Field kChamfer{"chamfer", "Corner chamfer", Kind::kReal, Quantity::kDimension,
                         atLeast(0.0)};

// Fields are listed in the order of their values on the section's text line. The rectangle's width
// also goes into PileSection::diameter, as its label says.
constexpr std::array<SectionField, 2> kRectangular = {{
    {{"width", "Width (also the width used for p-y curves)", Kind::kReal, Quantity::kDimension,
      above(0.0)},
     &PileSection::diameter},
    {{"sectionDepth", "Depth in the bending direction", Kind::kReal, Quantity::kDimension,
      above(0.0)},
     &PileSection::sectionDepth},
}};
constexpr std::array<SectionField, 1> kShaft = {{
    {diameterField("Diameter"), &PileSection::diameter},
}};
constexpr std::array<SectionField, 4> kCased = {{
    {diameterField("Outside diameter of the casing"), &PileSection::diameter},
    {{"casingThickness", "Wall thickness of the casing", Kind::kReal, Quantity::kDimension,
      above(0.0)},
     &PileSection::wallThickness},
    {{"casingYieldStress", "Yield stress of the casing", Kind::kReal, Quantity::kStress,
      above(0.0)},
     &PileSection::steelYieldStress},
    {{"casingModulus", "Elastic modulus of the casing", Kind::kReal, Quantity::kStress, above(0.0)},
     &PileSection::steelModulus},
}};
// Reuses the first two casing fields unchanged. The stress and modulus fields are written out
// again only to change their labels; their keys and members are the same as in kCased. The core's
// stress and modulus have no lower bound, so 0 can be entered, which the labels describe as taking
// the casing's value.
constexpr std::array<SectionField, 8> kCasedWithCore = {{
    kCased[0],
    kCased[1],
    {{"casingYieldStress", "Yield stress of the casing (and of the core unless given)", Kind::kReal,
      Quantity::kStress, above(0.0)},
     &PileSection::steelYieldStress},
    {{"casingModulus", "Elastic modulus of the casing (and of the core unless given)", Kind::kReal,
      Quantity::kStress, above(0.0)},
     &PileSection::steelModulus},
    {{"coreDiameter", "Outside diameter of the core tube", Kind::kReal, Quantity::kDimension,
      above(0.0)},
     &PileSection::coreDiameter},
    {{"coreWallThickness", "Wall thickness of the core tube", Kind::kReal, Quantity::kDimension,
      atLeast(0.0)},
     &PileSection::coreWallThickness},
    {{"coreYieldStress", "Yield stress of the core tube (0: that of the casing)", Kind::kReal,
      Quantity::kStress},
     &PileSection::coreYieldStress},
    {{"coreModulus", "Elastic modulus of the core tube (0: that of the casing)", Kind::kReal,
      Quantity::kStress},
     &PileSection::coreModulus},
}};
// A pipe section's fields all describe the steel tube: diameter, wall thickness, yield stress and
// modulus.
constexpr std::array<SectionField, 4> kPipe = {{
    {diameterField("Outside diameter"), &PileSection::diameter},
    {{"wallThickness", "Wall thickness", Kind::kReal, Quantity::kDimension, above(0.0)},
     &PileSection::wallThickness},
    {{"yieldStress", "Yield stress of the steel", Kind::kReal, Quantity::kStress, above(0.0)},
     &PileSection::steelYieldStress},
    {{"elasticModulus", "Elastic modulus of the steel", Kind::kReal, Quantity::kStress, above(0.0)},
     &PileSection::steelModulus},
}};
// Hollow sections add the void diameter after the outside size, and square sections end with the
// chamfer.
constexpr std::array<SectionField, 2> kHollowCircle = {{
    {diameterField("Outside diameter"), &PileSection::diameter},
    {kVoid, &PileSection::voidDiameter},
}};
constexpr std::array<SectionField, 2> kSquare = {{
    {kWidth, &PileSection::diameter},
    {kChamfer, &PileSection::chamfer},
}};
constexpr std::array<SectionField, 3> kHollowSquare = {{
    {kWidth, &PileSection::diameter},
    {kVoid, &PileSection::voidDiameter},
    {kChamfer, &PileSection::chamfer},
}};
constexpr std::array<SectionField, 1> kOctagon = {{
    {kWidth, &PileSection::diameter},
}};
constexpr std::array<SectionField, 2> kHollowOctagon = {{
    {kWidth, &PileSection::diameter},
    {kVoid, &PileSection::voidDiameter},
}};

// The table is indexed by section code: sectionTypeByCode reads kSectionTypes[code] directly, so
// row n must hold code n. The five booleans after the field list are SectionTypeRow members. The
// elastic, elastic-plastic, user-EI and micropile rows have an empty field list, and the fourth
// boolean is true only for the two elastic rows, the fifth only for the user-EI row.
constexpr std::array<SectionTypeRow, kSectionTypeCount> kSectionTypes = {{
    {0, "rectangularConcrete", "Rectangular concrete pile", kRectangular, true, true, false, false,
     false},
    {1, "drilledShaft", "Drilled shaft (bored pile)", kShaft, true, true, false, false, false},
    {2, "casedShaft", "Drilled shaft with permanent casing", kCased, true, true, false, false,
     false},
    {3, "casedShaftWithCore", "Drilled shaft with casing and a core tube", kCasedWithCore, true,
     true, false, false, false},
    {4, "steelPipe", "Steel pipe pile", kPipe, false, false, false, false, false},
    {5, "circularPrestressed", "Circular solid prestressed pile", kShaft, true, false, true, false,
     false},
    {6, "hollowCircularPrestressed", "Circular hollow prestressed pile", kHollowCircle, true, false,
     true, false, false},
    {7, "squarePrestressed", "Square solid prestressed pile", kSquare, true, false, true, false,
     false},
    {8, "hollowSquarePrestressed", "Square hollow prestressed pile", kHollowSquare, true, false,
     true, false, false},
    {9, "octagonalPrestressed", "Octagonal solid prestressed pile", kOctagon, true, false, true,
     false, false},
    {10, "hollowOctagonalPrestressed", "Octagonal hollow prestressed pile", kHollowOctagon, true,
     false, true, false, false},
    {11, "elastic", "Elastic pile", {}, false, false, false, true, false},
    {12,
     "elasticPlastic",
     "Elastic pile with a plastic moment capacity",
     {},
     false,
     false,
     false,
     true,
     false},
    {13,
     "userEi",
     "Pile with user-defined nonlinear bending stiffness",
     {},
     false,
     false,
     false,
     false,
     true},
    {14,
     "micropile",
     "Micropile (its cross-section data are not read yet: input error 87)",
     {},
     false,
     false,
     false,
     false,
     false},
}};

// ---- elastic shapes ----

constexpr ShapeValue pairOf(std::string_view key, std::string_view label, Quantity q,
                            double ElasticData::*top, double ElasticData::*bottom, Bound min = {}) {
  // A pair field takes two values, top and bottom, which go into the two members given.
  return {{key, label, Kind::kPair, q, min}, top, bottom};
}
constexpr ShapeValue oneOf(std::string_view key, std::string_view label, Quantity q,
                           double ElasticData::*member, Bound min = {}) {
  // A single value has no bottom member, and the null pointer marks that.
  return {{key, label, Kind::kReal, q, min}, member, nullptr};
}

// The width, area and inertia pairs are shared by several shapes. Area may be zero, but width and
// inertia must be above zero.
constexpr ShapeValue kWidthPair =
    pairOf("width", "Width (diameter) [top, bottom]", Quantity::kDimension, &ElasticData::widthTop,
           &ElasticData::widthBottom, above(0.0));
constexpr ShapeValue kAreaPair =
    pairOf("area", "Cross-section area [top, bottom]", Quantity::kArea, &ElasticData::areaTop,
           &ElasticData::areaBottom, atLeast(0.0));
constexpr ShapeValue kInertiaPair =
    pairOf("inertia", "Moment of inertia [top, bottom]", Quantity::kInertia,
           &ElasticData::inertiaTop, &ElasticData::inertiaBottom, above(0.0));

constexpr std::array<ShapeValue, 4> kShapeRectangle = {{
    kWidthPair,
    pairOf("sectionDepth", "Section depth [top, bottom]", Quantity::kDimension,
           &ElasticData::depthTop, &ElasticData::depthBottom, above(0.0)),
    kAreaPair,
    kInertiaPair,
}};
constexpr std::array<ShapeValue, 3> kShapeCircle = {{kWidthPair, kAreaPair, kInertiaPair}};
constexpr std::array<ShapeValue, 4> kShapePipe = {{
    kWidthPair,
    pairOf("wallThickness", "Wall thickness [top, bottom]", Quantity::kDimension,
           &ElasticData::wallThicknessTop, &ElasticData::wallThicknessBottom, atLeast(0.0)),
    kAreaPair,
    kInertiaPair,
}};
// H-piles take single values and store them in the top members (widthTop, depthTop, areaTop,
// inertiaTop). The strong and weak H-pile rows both use this list.
constexpr std::array<ShapeValue, 6> kShapeHPile = {{
    oneOf("flangeWidth", "Flange width", Quantity::kDimension, &ElasticData::widthTop, above(0.0)),
    oneOf("sectionDepth", "Section depth", Quantity::kDimension, &ElasticData::depthTop,
          above(0.0)),
    oneOf("flangeThickness", "Flange thickness", Quantity::kThickness,
          &ElasticData::flangeThickness, atLeast(0.0)),
    oneOf("webThickness", "Web thickness", Quantity::kThickness, &ElasticData::webThickness,
          atLeast(0.0)),
    oneOf("area", "Cross-section area", Quantity::kArea, &ElasticData::areaTop, atLeast(0.0)),
    oneOf("inertia", "Moment of inertia", Quantity::kInertia, &ElasticData::inertiaTop, above(0.0)),
}};
// The embedded pole adds its hole diameter as a single value after the three shared pairs.
constexpr std::array<ShapeValue, 4> kShapePole = {{
    kWidthPair,
    kAreaPair,
    kInertiaPair,
    oneOf("holeDiameter", "Diameter of the drilled hole (width used for p-y curves)",
          Quantity::kDimension, &ElasticData::holeDiameter, above(0.0)),
}};

// Shape codes start at 1 and shapeByCode searches for them rather than indexing. The final flag is
// false only for the two H-pile rows, the ones whose values are single.
constexpr std::array<ShapeRow, 6> kShapes = {{
    {1, "rectangular", "Rectangular", kShapeRectangle, true},
    {2, "circular", "Circular", kShapeCircle, true},
    {3, "circularPipe", "Circular Pipe", kShapePipe, true},
    {4, "strongHPile", "Strong H-Pile", kShapeHPile, false},
    {5, "weakHPile", "Weak H-Pile", kShapeHPile, false},
    {6, "embeddedPole", "Embedded Circular Pole", kShapePole, true},
}};

// ---- p-y criteria ----

// The JSON name, label, unit and limits of a property of the catalogue, as a
// criterion uses it (rock keeps its compressive strength where soils keep
// their cohesion; cemented silt may have no cohesion).
constexpr Field propertyField(LayerProperty property, const quarn::CriterionRow& row) {
  const Criterion c = row.criterion;
  auto pair = [](std::string_view key, std::string_view label, Quantity q, Bound min = {},
                 Bound max = {}) { return Field{key, label, Kind::kPair, q, min, max}; };
  // The key, label and bounds can depend on the criterion. For example, kCohesion of a rock
  // criterion becomes "compressiveStrength" and must be above 0, for cemented silt it may be 0,
  // and for the other soils it must be above 0.
  switch (property) {
    case LayerProperty::kUnitWeight:
      return pair("unitWeight", "Effective unit weight", Quantity::kUnitWeight, atLeast(0.0));
    case LayerProperty::kCohesion:
      if (row.rock) {
        return pair("compressiveStrength", "Uniaxial compressive strength", Quantity::kStress,
                    above(0.0));
      }
      if (c == Criterion::kCementedSilt) {
        return pair("undrainedShearStrength", "Cohesion", Quantity::kSoilStress, atLeast(0.0));
      }
      return pair("undrainedShearStrength", "Undrained shear strength (cohesion)",
                  Quantity::kSoilStress, above(0.0));
    case LayerProperty::kEpsilon50:
      return pair("epsilon50", "Strain at 50 percent of strength (epsilon-50); 0 for the default",
                  Quantity::kStrain, atLeast(0.0));
    case LayerProperty::kSubgradeK:
      if (c == Criterion::kElasticSubgrade) {
        return pair("subgradeModulus", "Elastic subgrade modulus", Quantity::kSubgrade,
                    atLeast(0.0));
      }
      return pair("subgradeModulus", "p-y subgrade modulus k; 0 for the default",
                  Quantity::kSubgrade, atLeast(0.0));
    case LayerProperty::kFrictionAngle:
      // Cemented silt needs a friction angle above 0; the other criteria accept 0 up to 90.
      return pair("frictionAngle", "Friction angle", Quantity::kAngle,
                  c == Criterion::kCementedSilt ? above(0.0) : atLeast(0.0), atMost(90.0));
    case LayerProperty::kJFactor:
      return pair("jFactor", "J factor", Quantity::kNone, atLeast(0.0));
    case LayerProperty::kRockModulus:
      return pair("rockModulus", "Initial modulus of rock", Quantity::kStress, atLeast(0.0));
    case LayerProperty::kRqd:
      return pair("rqd", "RQD of rock", Quantity::kPercent, atLeast(0.0), atMost(100.0));
    case LayerProperty::kKrm:
      return pair("krm", "Rock mass parameter k rm", Quantity::kNone, above(0.0));
    case LayerProperty::kFieldTestCode:
      // Integer pair fields take whole numbers, and the field test code is limited to 1 to 4.
      return {"fieldTest",
              "Field test: 1 standard penetration, 2 cone penetration, 3 dilatometer, 4 "
              "pressuremeter",
              Kind::kIntPair,
              Quantity::kNone,
              atLeast(1),
              atMost(4)};
    case LayerProperty::kSptN60:
      return pair("sptN60", "SPT N60 value", Quantity::kBlowCount, atLeast(0.0));
    case LayerProperty::kConeTip:
      // Loess takes its cone tip resistance in the stress unit; the other criteria use the soil
      // stress unit.
      return pair("coneTipResistance", "Cone tip resistance qc",
                  c == Criterion::kLoess ? Quantity::kStress : Quantity::kSoilStress, atLeast(0.0));
    case LayerProperty::kDilatometerModulus:
      return pair("dilatometerModulus", "Dilatometer modulus", Quantity::kSoilStress, atLeast(0.0));
    case LayerProperty::kPressuremeterModulus:
      return pair("pressuremeterModulus", "Pressuremeter modulus", Quantity::kSoilStress,
                  atLeast(0.0));
    case LayerProperty::kRockTypeCode:
      // The rock type code may be 0 to 71.
      return {"rockType",     "Rock type code (selects the rock-type sentence of the report)",
              Kind::kIntPair, Quantity::kNone,
              atLeast(0),     atMost(71)};
    case LayerProperty::kGsi:
      return pair("gsi", "Geological strength index (GSI)", Quantity::kNone, atLeast(0.0),
                  atMost(100.0));
    case LayerProperty::kPoissonRatio:
      return pair("poissonRatio", "Poisson's ratio", Quantity::kNone, atLeast(0.0), atMost(0.5));
    // A property not listed here gives an empty Field.
    default:
      return {};
  }
}

// The JSON key of each criterion that names one (codes 1 to 17).
constexpr std::array<std::string_view, 18> kCriterionJsonKeys = {"",
                                                                 "softClay",
                                                                 "stiffClayFreeWater",
                                                                 "stiffClayNoFreeWater",
                                                                 "stiffClayNoFreeWaterK",
                                                                 "sand",
                                                                 "apiSand",
                                                                 "liquefiedSand",
                                                                 "weakRock",
                                                                 "vuggyLimestone",
                                                                 "piedmont",
                                                                 "cementedSilt",
                                                                 "loess",
                                                                 "elasticSubgrade",
                                                                 "userPy",
                                                                 "softClayJ",
                                                                 "massiveRock",
                                                                 "frozenSoil"};

// A fixed-capacity list, so it can be built inside a constexpr lambda; count says how many entries
// of values are filled.
struct PropertyList {
  std::array<SoilProperty, kMaxPropertiesPerLine> values{};
  std::size_t count = 0;
};

// The property lines of every criterion, from the catalogue. A layer of user
// p-y curves has curves in place of property lines.
constexpr std::array<PropertyList, kCriterionJsonKeys.size()> kPropertyLists = [] {
  std::array<PropertyList, kCriterionJsonKeys.size()> lists{};
  for (std::size_t code = 1; code < lists.size(); ++code) {
    const quarn::CriterionRow& row = quarn::kCriteria[code];
    if (row.userCurves) continue;
    for (LayerProperty p : row.lineValues()) {
      lists[code].values[lists[code].count++] = {propertyField(p, row), layerSlot(p)};
    }
  }
  return lists;
}();

// Builds the public row for one code. Its span points into kPropertyLists, which has static
// storage, so the row stays valid for the whole program.
constexpr CriterionRow criterionForm(std::size_t code) {
  const quarn::CriterionRow& row = quarn::kCriteria[code];
  return {
      static_cast<int>(code),
      kCriterionJsonKeys[code],
      row.trimmedKey(),
      row.name,
      std::span<const SoilProperty>(kPropertyLists[code].values.data(), kPropertyLists[code].count),
      row.userCurves};
}

// Holds codes 1 to 17 at indices 0 to 16, so code 0 has no form. criterionByCode therefore
// searches by code instead of indexing.
constexpr std::array<CriterionRow, 17> kCriteriaForms = [] {
  std::array<CriterionRow, 17> rows{};
  for (std::size_t code = 1; code <= rows.size(); ++code) rows[code - 1] = criterionForm(code);
  return rows;
}();

// ---- head conditions ----

constexpr Field kShear{"shear", "Pile-head shear", Kind::kReal, Quantity::kForce};
constexpr Field kMoment{"moment", "Pile-head moment", Kind::kReal, Quantity::kMoment};
constexpr Field kSlope{"slope", "Pile-head slope (0: fixed head)", Kind::kReal, Quantity::kSlope};
// The only head value with a bound is the rotational stiffness, which must be at least zero; value
// error 37 rejects the same case when text input is read.
constexpr Field kRotation{"rotationalStiffness", "Rotational stiffness of the head restraint",
                          Kind::kReal, Quantity::kRotationalStiffness, atLeast(0.0)};
constexpr Field kDeflection{"deflection", "Pile-head deflection", Kind::kReal,
                            Quantity::kDeflection};

// Each head condition names its first and second value. Conditions starting with shear share
// kShear, and those starting with deflection share kDeflection.
constexpr std::array<HeadConditionRow, 5> kHeadConditions = {{
    {HeadLoadType::kShearMoment, "shearMoment", "Shear and moment", kShear, kMoment},
    {HeadLoadType::kShearSlope, "shearSlope", "Shear and slope", kShear, kSlope},
    {HeadLoadType::kShearRotationalStiffness, "shearRotationalStiffness",
     "Shear and rotational stiffness", kShear, kRotation},
    {HeadLoadType::kDeflectionMoment, "deflectionMoment", "Deflection and moment", kDeflection,
     kMoment},
    {HeadLoadType::kDeflectionSlope, "deflectionSlope", "Deflection and slope", kDeflection,
     kSlope},
}};

// A linear search that returns the first matching row, or null when none matches.
template <typename Row, std::size_t N, typename Pred>
const Row* findRow(const std::array<Row, N>& rows, Pred pred) {
  for (const Row& row : rows) {
    if (pred(row)) return &row;
  }
  return nullptr;
}

}  // namespace

// Chooses the unit label of a quantity by unit system; any system other than US customary and SI
// gets the general label.
std::string_view unitOf(Quantity q, int unitSystem) {
  const QuantityInfo& info = quantityInfo(q);
  switch (unitSystem) {
    case kUnitsUsCustomary:
      return info.uscs;
    case kUnitsSi:
      return info.si;
    default:
      return info.general;
  }
}

std::span<const SectionTypeRow> sectionTypes() {
  return kSectionTypes;
}
// Returns the first row whose JSON key matches exactly, or null.
const SectionTypeRow* sectionTypeByKey(std::string_view key) {
  for (const SectionTypeRow& row : sectionTypes()) {
    if (row.key == key) return &row;
  }
  return nullptr;
}
const SectionTypeRow* sectionTypeByCode(int code) {
  // Indexes the table directly, which works because row n holds code n and isSectionTypeCode
  // rejects codes outside the table.
  return isSectionTypeCode(code) ? &kSectionTypes[static_cast<std::size_t>(code)] : nullptr;
}

std::span<const ShapeRow> elasticShapes() {
  return kShapes;
}
const ShapeRow* shapeByKey(std::string_view key) {
  return findRow(kShapes, [&](const ShapeRow& r) { return r.key == key; });
}
const ShapeRow* shapeByCode(int code) {
  return findRow(kShapes, [&](const ShapeRow& r) { return r.code == code; });
}

std::span<const CriterionRow> criteria() {
  return kCriteriaForms;
}
// The keys are the JSON keys of kCriterionJsonKeys; the empty key of code 0 is not among the
// forms, so it never matches.
const CriterionRow* criterionByKey(std::string_view key) {
  return findRow(kCriteriaForms, [&](const CriterionRow& r) { return r.key == key; });
}
const CriterionRow* criterionByCode(int code) {
  return findRow(kCriteriaForms, [&](const CriterionRow& r) { return r.code == code; });
}

std::span<const HeadConditionRow> headConditions() {
  return kHeadConditions;
}
const HeadConditionRow* headConditionByKey(std::string_view key) {
  return findRow(kHeadConditions, [&](const HeadConditionRow& r) { return r.key == key; });
}

}  // namespace quarn::inputmodel
