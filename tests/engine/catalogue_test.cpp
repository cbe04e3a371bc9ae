// The catalogues of the engine: the p-y criteria, the head load types and the
// unit labels of the structured results.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/criterion.h"
#include "engine/head_load_type.h"
#include "engine/units.h"

namespace {

using namespace quarn;

TEST(CriterionCatalogue, InputCodesSelectTheirRowsAndNothingElse) {
  for (int code : {-1, 0, 21}) EXPECT_FALSE(criterionFromCode(code)) << code;
  for (int code = 1; code <= kCriterionCodes; ++code) {
    const std::optional<Criterion> criterion = criterionFromCode(code);
    ASSERT_TRUE(criterion) << code;
    EXPECT_EQ(criterionCode(criterionRow(*criterion).criterion), code);
  }
  // A value outside the table (a broken record) reads as no criterion.
  EXPECT_EQ(criterionRow(static_cast<Criterion>(21)).criterion, Criterion::kNone);
  EXPECT_FALSE(criterionRow(Criterion::kNone).namesCriterion());
}

TEST(CriterionCatalogue, KeysInTheirThreeLengths) {
  struct Case {
    Criterion criterion;
    std::string key;
    std::string shortKey;
    std::string trimmedKey;
  };
  const Case cases[] = {
      {Criterion::kSandReese, "Sand      ", "Sand    ", "Sand"},
      {Criterion::kSandApi, "API Sand  ", "API Sand", "API Sand"},
      {Criterion::kUserPy, "User p-y  ", "User p-y", "User p-y"},
      {Criterion::kUndefined19, "Undefined ", "Undefine", "Undefined"},
  };
  for (const Case& c : cases) {
    const CriterionRow& row = criterionRow(c.criterion);
    EXPECT_EQ(row.key, c.key);
    EXPECT_EQ(row.shortKey(), c.shortKey);
    EXPECT_EQ(row.trimmedKey(), c.trimmedKey);
  }
}

TEST(CriterionCatalogue, TheStrengthIsTheSecondValueOfItsLine) {
  // A study that varies a layer's strength edits the second value of both
  // property lines; the criteria without a strength have none to vary.
  for (const CriterionRow& row : kCriteria) {
    SCOPED_TRACE(std::string(row.key));
    if (row.strength == LayerProperty::kNone) {
      EXPECT_TRUE(row.strengthName.empty());
      continue;
    }
    ASSERT_GE(row.lineValues().size(), 2u);
    EXPECT_EQ(row.lineValues()[0], LayerProperty::kUnitWeight);
    EXPECT_EQ(row.lineValues()[1], row.strength);
    EXPECT_FALSE(row.strengthName.empty());
    // Rock strength is a compressive strength, never a cohesion.
    EXPECT_EQ(row.rock, row.strengthName == "uniaxial compressive strength");
  }
}

TEST(UnitCatalogue, LabelsOfEverySystemAndNoneOutside) {
  EXPECT_EQ(unitLabel(Quantity::kMoment, kUnitsUsCustomary), "in-lbs");
  EXPECT_EQ(unitLabel(Quantity::kMoment, kUnitsSi), "kN-m");
  EXPECT_EQ(unitLabel(Quantity::kMoment, kUnitsGeneral), "F-L");
  for (const QuantityRow& row : kQuantities) {
    SCOPED_TRACE(std::string(row.key));
    for (int system : {kUnitsUsCustomary, kUnitsSi, kUnitsGeneral})
      EXPECT_FALSE(unitLabel(row.quantity, system).empty());
    EXPECT_TRUE(unitLabel(row.quantity, 0).empty());
    EXPECT_TRUE(unitLabel(row.quantity, 4).empty());
  }
  EXPECT_EQ(unitSystemName(kUnitsSi), "SI");
  EXPECT_TRUE(unitSystemName(0).empty());
}

TEST(HeadLoadTypeCatalogue, ConditionsInTheirUnits) {
  // The two prescribed values of each load type in SI units.
  struct Case {
    HeadLoadType type;
    const char* name;
    const char* unit1;
    const char* unit2;
  };
  const Case cases[] = {
      {HeadLoadType::kShearMoment, "Shear and Moment", "kN", "kN-m"},
      {HeadLoadType::kShearSlope, "Shear and Slope", "kN", "rad"},
      {HeadLoadType::kShearRotationalStiffness, "Shear and Rotational Restraint", "kN", "kN-m/rad"},
      {HeadLoadType::kDeflectionMoment, "Deflection and Moment", "m", "kN-m"},
      {HeadLoadType::kDeflectionSlope, "Deflection and Slope", "m", "rad"},
  };
  for (const Case& c : cases) {
    const HeadLoadTypeText* type = headLoadTypeText(c.type);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(type->name, c.name);
    EXPECT_EQ(unitLabel(type->condition1, kUnitsSi), c.unit1) << c.name;
    EXPECT_EQ(unitLabel(type->condition2, kUnitsSi), c.unit2) << c.name;
  }
}

}  // namespace
