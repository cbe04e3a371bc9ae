// Blocks 6 to 9 of the input echo: ground slope and pile batter, the soil and
// rock layers with their descriptions, property lines and warnings, the
// summary table of the soil properties and the p-multipliers.
#include <algorithm>
#include <array>
#include <numbers>
#include <optional>
#include <span>
#include <string>
#include <variant>

#include "engine/messages.h"
#include "engine/single_precision.h"
#include "input/echo_blocks.h"
#include "output/format.h"
#include "output/report_writers.h"

namespace quarn::input::echo {

namespace {

using engine::Channel;
using engine::RunContext;
using output::write;

// Slope and batter angles are held in radians; multiplying by this gives degrees, so 0.1 rad
// prints as 5.730 degrees.
constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

// Indexed directly by the field-test code, so entry 0 stays blank and only codes from
// kFieldTestSpt to kFieldTestPmt are printed from it.
constexpr std::array<std::string_view, 5> kFieldTests = {
    "",
    "   The type of field test is the Standard Penetration Test (SPT)",
    "   The type of field test is the Cone Penetration Test (CPT)",
    "   The type of field test is the Dilatometer Test (DMT)",
    "   The type of field test is the Pressuremeter Test (DMT)",
};

// ---- rock types of massive rock -------------------------------------------------

struct RockType {
  std::string_view name;
  int mi;  // Hoek-Brown material constant
};

// Indexed directly by rock-type code: entry 0 is a blank filler, so that codes 1 to 42 pick their
// name and mi without an offset.
constexpr std::array<RockType, 43> kRockTypes = {{
    {"", 0},
    // 1-15 sedimentary
    {"anhydrite", 12},
    {"breccias", 20},
    {"chalk", 7},
    {"claystones", 4},
    {"conglomerates", 21},
    {"dolomites", 9},
    {"greywackes", 18},
    {"gypsum", 10},
    {"marls", 7},
    {"sandstones", 17},
    {"siltstones", 7},
    {"shales", 6},
    {"crystalline limestones", 12},
    {"micritic limestones", 8},
    {"sparitic limestones", 10},
    // 16-25 metamorphic
    {"amphibolites", 26},
    {"gneiss", 28},
    {"hornfels", 19},
    {"marble", 9},
    {"metasandstone", 19},
    {"migmatite", 29},
    {"phyllites", 7},
    {"quartzites", 20},
    {"schists", 10},
    {"slates", 7},
    // 26-42 igneous
    {"agglomerate", 19},
    {"andesite", 25},
    {"basalt", 25},
    {"breccia", 19},
    {"dacite", 25},
    {"diabase", 15},
    {"diorite", 25},
    {"dolerite", 16},
    {"gabbro", 27},
    {"granite", 32},
    {"granodiorite", 29},
    {"norite", 20},
    {"obsidian", 19},
    {"perioditite", 25},
    {"porphyries", 20},
    {"rhyolite", 25},
    {"tuff", 13},
}};

// Codes 43 up to this value have no table entry and are echoed as user-defined rock.
constexpr int kLastUnclassifiedRock = 71;

// Prints nothing for codes outside 1 to 71. The category comes from the code's range, and the name
// and mi come from kRockTypes up to 42 or are derived above it.
void writeRockType(Channel& out, int code) {
  if (code < 1 || code > kLastUnclassifiedRock) return;
  std::string_view category;
  std::string_view name;
  int mi = 0;
  if (code <= 15) {
    category = "sedimentary";
  } else if (code <= 25) {
    category = "metamorphic";
  } else if (code <= 42) {
    category = "igneous";
  } else {
    category = "unclassified";
  }
  if (code <= 42) {
    name = kRockTypes[static_cast<std::size_t>(code)].name;
    mi = kRockTypes[static_cast<std::size_t>(code)].mi;
  } else {
    name = "User-defined";
    // Above 42, mi is carried in the code itself: code 43 gives mi = 4 and code 71 gives mi = 32.
    mi = code - 39;
  }
  write(out, "(\" The rock type is (\" A \") \" A \", Hoek-Brown Material Constant mi = \" I0)",
        {category, name, mi});
}

// ---- the property lines of a layer --------------------------------------------

// One property at the top and at the bottom of a layer.
void pairLines(Channel& out, std::string_view property, const LayerValue& value,
               std::string_view unit) {
  // value[0] is the top of the layer and value[1] the bottom. The same pairing is used by
  // summaryRow's side index.
  valueLine(out, "   " + std::string(property) + " at top of layer", value[0], unit);
  valueLine(out, "   " + std::string(property) + " at bottom of layer", value[1], unit);
}

// Prints the point count, a column head built from the unit labels, and then the 1-based y and p
// arrays of one user-entered p-y curve.
void userCurveLines(Channel& out, const UserPyCurve& curve, std::string_view where,
                    const InputUnits& u, const UnitLabels& labels) {
  integerLine(out, "   Number of points on p-y curve at " + std::string(where) + " of layer",
              curve.points);
  // Drops trailing blanks from a label. A label of all blanks gives npos, and npos + 1 wraps to 0,
  // so the result is empty.
  const auto trimmed = [](const std::string& s) {
    return s.substr(0, s.find_last_not_of(' ') + 1);
  };
  write(out, "(\"      Point               y               p\" / T26 A T38 A A A)",
        {trimmed(labels.deflection), trimmed(labels.force), "/", trimmed(labels.length)});
  (void)u;
  // The count is clamped so that a larger entered count cannot index past the arrays. The loop
  // starts at 1 because the arrays are 1-based.
  const int points = std::min(curve.points, kMaxUserPyPoints);
  for (int j = 1; j <= points; ++j) {
    const auto i = static_cast<std::size_t>(j);
    write(out, "(I11 2ES16.5)", {j, curve.y[i], curve.p[i]});
  }
}

// Whether the echo shows a value of the layer's property lines: the integer
// codes are not shown, and of the field-test values of a layer that names
// its field test only that test's value.
bool echoed(const SoilLayer& layer, LayerProperty property) {
  // The two integer codes are shown elsewhere: in writeSoilLayers as a field-test sentence or
  // rock-type line, or not at all. They are never shown as a property pair.
  if (property == LayerProperty::kFieldTestCode || property == LayerProperty::kRockTypeCode)
    return false;
  // Only criteria whose line values include a field-test code need the per-test filtering below.
  // All other properties of any other criterion are shown.
  const std::span<const LayerProperty> values = criterionRow(layer.criterion).lineValues();
  if (std::find(values.begin(), values.end(), LayerProperty::kFieldTestCode) == values.end())
    return true;
  for (int test = kFieldTestSpt; test <= kFieldTestPmt; ++test) {
    // A property that belongs to some field test is shown only when that test is the layer's own.
    // For example, a layer with the CPT code hides its SPT N60 value. Properties tied to no test
    // fall through to true.
    if (fieldTestValue(test) == property) return test == layer.fieldTestCode[0];
  }
  return true;
}

// The real values of a property of the layer, top and bottom.
const LayerValue& valuesOf(const SoilLayer& layer, LayerProperty property) {
  // layerSlot gives a variant. std::get throws std::bad_variant_access unless the slot holds a
  // LayerValue member pointer, so callers must first filter out the integer codes, as echoed does.
  return layer.*std::get<LayerValue SoilLayer::*>(layerSlot(property));
}

// The label is a fixed text, while the unit is copied from InputUnits, which differs by unit
// system.
struct PropertyLabel {
  std::string_view label;
  std::string unit;
};

// How the echo labels a property of a layer, with the unit it was entered in.
PropertyLabel propertyLabel(const SoilLayer& layer, LayerProperty property, int units,
                            const InputUnits& u) {
  // Rock criteria reuse the cohesion slot for uniaxial compressive strength, so both the label and
  // the unit switch on this flag.
  const bool rock = criterionRow(layer.criterion).rock;
  switch (property) {
    case LayerProperty::kUnitWeight:
      return {"Effective unit weight", u.unitWeight};
    case LayerProperty::kCohesion:
      return rock ? PropertyLabel{"Uniaxial compressive strength", u.stress}
                  : PropertyLabel{"Undrained cohesion", u.soilStress};
    case LayerProperty::kEpsilon50:
      return {"Epsilon-50", ""};
    case LayerProperty::kSubgradeK:
      return {layer.criterion == Criterion::kElasticSubgrade ? "Elastic subgrade modulus"
                                                             : "p-y subgrade modulus k",
              u.subgrade};
    case LayerProperty::kFrictionAngle:
      return {"Friction angle", "deg."};
    case LayerProperty::kJFactor:
      return {"J factor", ""};
    case LayerProperty::kRockModulus:
      return {"Initial modulus of rock", u.stress};
    case LayerProperty::kRqd:
      return {"RQD of rock", "%"};
    case LayerProperty::kKrm:
      return {"Rock mass parameter k rm", ""};
    case LayerProperty::kSptN60:
      // The blow-count unit follows the unit system: feet for US customary, 0.3 m for SI, and
      // plain blows for general units.
      return {"SPT N60 value", units == kUnitsUsCustomary ? "blows/ft"
                               : units == kUnitsSi        ? "blows/0.3 m"
                                                          : "blows"};
    case LayerProperty::kConeTip:
      // Loess takes its cone tip resistance in the units of rock strength.
      return {"Cone tip resistance qc",
              layer.criterion == Criterion::kLoess ? u.stress : u.soilStress};
    case LayerProperty::kDilatometerModulus:
      return {"Dilatometer modulus", u.soilStress};
    case LayerProperty::kPressuremeterModulus:
      return {"Pressuremeter modulus", u.soilStress};
    case LayerProperty::kGsi:
      return {"Geological Strength Index (GSI)", ""};
    case LayerProperty::kPoissonRatio:
      return {"Poisson's ratio", ""};
    case LayerProperty::kNone:
    case LayerProperty::kFieldTestCode:
    case LayerProperty::kRockTypeCode:
      break;
  }
  // Reached only for kNone and the two integer codes. These are never passed here, because echoed
  // rejects the codes.
  engine::failInvariant("the echo has no label for a soil property");
}

// Writes the property pairs of one layer in the order of its criterion's line values, after
// filtering through echoed.
void propertyLines(Channel& out, const SoilLayer& layer, int units, const InputUnits& u,
                   const UnitLabels& labels) {
  // User-defined curves have no property pairs. Instead, each side's unit weight is printed just
  // before the curve for that side.
  if (criterionRow(layer.criterion).userCurves) {
    valueLine(out, "   Effective unit weight at top of layer", layer.unitWeight[0], u.unitWeight);
    userCurveLines(out, layer.userCurves[0], "top", u, labels);
    valueLine(out, "   Effective unit weight at bottom of layer", layer.unitWeight[1],
              u.unitWeight);
    userCurveLines(out, layer.userCurves[1], "bottom", u, labels);
    return;
  }
  for (LayerProperty property : criterionRow(layer.criterion).lineValues()) {
    if (!echoed(layer, property)) continue;
    const PropertyLabel label = propertyLabel(layer, property, units, u);
    pairLines(out, label.label, valuesOf(layer, property), label.unit);
  }
}

// Rollins et al. based their liquefied sand curves on tests down to 6 m.
constexpr double kLiquefiedSandDepthFeet = sp(19.685039520263672f);
// The limit is compared with depth below the ground surface, in the same length units the layer
// depths were entered in.
constexpr double kLiquefiedSandDepthMetres = 6.0;
constexpr int kWarningLiquefiedSandDepth = -354;

// Writes a warning to the report for a liquefied-sand layer whose bottom lies deeper than the
// limit below the ground surface, and registers it in the model state. General units are skipped,
// since they have no known length unit.
void checkLiquefiedSandDepth(RunContext& ctx, const SoilLayer& layer) {
  const int units = ctx.model.options.IUNITS;
  if (layer.criterion != Criterion::kLiquefiedSand) return;
  if (units != kUnitsUsCustomary && units != kUnitsSi) return;
  const double limit =
      units == kUnitsUsCustomary ? kLiquefiedSandDepthFeet : kLiquefiedSandDepthMetres;
  // Depth is measured from the ground surface. For example, a bottom at 30 ft with the ground 5 ft
  // below the pile top gives 25 ft, which exceeds the limit. Written as a negated comparison, a
  // NaN depth also returns here without a warning.
  if (!(layer.bottom - ctx.model.pile.groundSurfaceDepth > limit)) return;
  Channel& out = ctx.report;
  // The two unit systems print the same warning with different line breaks.
  if (units == kUnitsUsCustomary) {
    out.line("   Warning : The depth of this layer is deeper than the recommended depth limit ");
    write(out, "(\"             for using the p-y criteria for liquefied sand.\" /)", {});
    out.line("   Please consult the Quarn Technical Manual for additional background ");
    write(out,
          "(\"   information regarding limitations on the use of the liquefied sand criteria.\" /)",
          {});
  } else {
    out.line("   Warning : The depth of this layer is deeper than the recommended depth ");
    write(out, "(\"             limit for using the p-y criteria for liquefied sand.\" /)", {});
    out.line("   Please consult the Quarn Technical Manual for additional background ");
    out.line("   information regarding limitations on the use of the liquefied sand ");
    write(out, "(\"   criteria.\" /)", {});
  }
  engine::registerWarning(ctx.model.state, kWarningLiquefiedSandDepth);
}

// Effective unit weights outside 20 to 140 pcf (3.15 to 22 kN/m3) are
// probably in error; general units cannot be judged.
constexpr double kCubicInchesPerCubicFoot = 1728.0;
// These pci bounds are the same numbers quoted in the US-customary warning text below.
constexpr double kLowestUnitWeightPci = sp(0.011574f);
constexpr double kHighestUnitWeightPci = sp(0.0810019f);
constexpr double kLowestUnitWeightSi = sp(3.15f);
constexpr double kHighestUnitWeightSi = 22.0;

// Checks both the top and the bottom unit weight of every layer, stopping at the first value out
// of range. For example, 120 pcf is 120 / 1728 = 0.0694 pci, which is inside the bounds.
bool unitWeightOutside(const AnalysisModel& model) {
  const int units = model.options.IUNITS;
  const Soil& soil = model.soil;
  for (int j = 1; j <= std::min(soil.numberOfLayers, kMaxLayers); ++j) {
    for (double gamma : soil.layers[static_cast<std::size_t>(j)].unitWeight) {
      if (units == kUnitsUsCustomary) {
        // Entered in pcf, judged in pci as the analysis uses them.
        const double pci = gamma / kCubicInchesPerCubicFoot;
        if (pci < kLowestUnitWeightPci || pci > kHighestUnitWeightPci) return true;
      } else if (gamma < kLowestUnitWeightSi || gamma > kHighestUnitWeightSi) {
        return true;
      }
    }
  }
  return false;
}

// Runs once for the whole profile. Each warning goes to both the messages channel and the report.
void checkUnitWeights(RunContext& ctx) {
  const int units = ctx.model.options.IUNITS;
  // General units cannot be compared with physical limits, so the only output is a notice that no
  // check was made.
  if (units != kUnitsUsCustomary && units != kUnitsSi) {
    for (Channel* channel : {&ctx.messages, &ctx.report}) {
      write(*channel,
            "(/ \"**** Warning ****\" / / \"Values of effective unit weight cannot be checked "
            "because \" / \"general units have been selected.\" /)",
            {});
    }
    return;
  }
  if (!unitWeightOutside(ctx.model)) return;
  for (Channel* channel : {&ctx.messages, &ctx.report}) {
    write(*channel,
          "(/ \"**** Warning - Possible Input Data Error ****\" / / \"Values entered for "
          "effective unit weights of soil were outside\")",
          {});
    if (units == kUnitsUsCustomary) {
      write(*channel,
            "(\"the limits of 0.011574 pci (20 pcf) or 0.0810019 pci (140 pcf)\" / \"This data "
            "may be erroneous.  Please check your data.\" /)",
            {});
    } else {
      channel->line("the limits of 3.15 kN/m3 or 22 kN/m3.");
      // In SI, the closing sentence differs by channel: the report names unit weight, while the
      // messages channel uses a shorter form.
      write(*channel, "(A /)",
            {channel == &ctx.messages
                 ? "The input data may be erroneous. Please check your data."
                 : "The input data for effective unit weight may be erroneous. Please check your "
                   "data."});
    }
  }
}

}  // namespace

// Writes block 22: each angle is printed first in degrees and then in radians. The extra blank
// lines after the batter angle separate this block from the next one.
void writeSlopeAndBatter(RunContext& ctx) {
  const BatterAndSlope& angles = ctx.model.tables.batter;
  Channel& out = ctx.report;
  heading(out, 22, "Ground Slope and Pile Batter Angles");
  write(out, "(\"Ground Slope Angle\" T56 \"= \" F12.3 \" degrees\")",
        {angles.slopeAngle * kDegreesPerRadian});
  write(out, "(T56 \"= \" F12.3 \" radians\" /)", {angles.slopeAngle});
  write(out, "(\"Pile Batter Angle\" T56 \"= \" F12.3 \" degrees\")",
        {angles.batterAngle * kDegreesPerRadian});
  write(out, "(T56 \"= \" F12.3 \" radians\" 2/)", {angles.batterAngle});
}

// Writes block 23: for each layer, the criterion description, any field-test or rock-type line,
// depths and property lines, then the liquefied-sand check. After the loop come the extension of
// the profile below the pile tip and the unit weight check.
void writeSoilLayers(RunContext& ctx) {
  const AnalysisModel& model = ctx.model;
  const Soil& soil = model.soil;
  const int units = model.options.IUNITS;
  const InputUnits u = inputUnits(units);
  Channel& out = ctx.report;
  heading(out, 23, "Soil and Rock Layering Information", 2);
  // The layer count is clamped to the array size. Layers are stored 1-based, so index 0 is not
  // used.
  const int layers = std::min(soil.numberOfLayers, kMaxLayers);
  write(out, "(\"The soil profile is modelled using \" I0 \" layers\" /)", {layers});
  for (int j = 1; j <= layers; ++j) {
    const SoilLayer& layer = soil.layers[static_cast<std::size_t>(j)];
    write(out, "(\"Layer \" I0 \" is \" A /)", {j, criterionRow(layer.criterion).description});
    if (layer.criterion == Criterion::kPiedmont) {
      const int test = layer.fieldTestCode[0];
      if (test >= kFieldTestSpt && test <= kFieldTestPmt)
        out.line(kFieldTests[static_cast<std::size_t>(test)]);
    }
    if (layer.criterion == Criterion::kMassiveRock) writeRockType(out, layer.rockTypeCode[0]);
    valueLine(out, "   Distance from top of pile to top of layer", layer.top, u.depth);
    valueLine(out, "   Distance from top of pile to bottom of layer", layer.bottom, u.depth);
    propertyLines(out, layer, units, u, model.labels);
    out.endLine();
    checkLiquefiedSandDepth(ctx, layer);
  }
  // Measured from the bottom of the last layer. For example, a bottom at 60 and a pile length of
  // 50 print 10.00. A profile ending above the tip prints a negative value, and with no layers the
  // result is the negative pile length.
  const double lowest = layers >= 1 ? soil.layers[static_cast<std::size_t>(layers)].bottom : 0.0;
  write(out, "(\"   (Depth of lowest soil layer extends \" F7.2 1X A \" below pile tip)\" /)",
        {lowest - model.pile.length, u.depth});
  checkUnitWeights(ctx);
}

// ---- block 8 -----------------------------------------------------------------

namespace {

// The columns of the soil summary after the layer number and name: each 12
// wide, a value where the criterion has one and blanks elsewhere.
enum Column : int {
  // The enumerator order is the left-to-right column order. kColumnHeads and the unitOf
  // initializer in writeSoilSummary list their entries in this same order, so any change must be
  // made in all three.
  kDepth,
  kGamma,
  kCohesion,
  kFriction,
  kStrength,
  kRqdOrGsi,
  kStrainFactor,
  kJ,
  kKpy,
  kRockModulus,
  kKrm,
  kTestValue,
  kSubgrade,
  // Count of columns, also used as the "no column" result of summaryColumn.
  kColumns
};

struct ColumnHead {
  std::string_view line1;
  std::string_view line2;
};

constexpr std::array<ColumnHead, kColumns> kColumnHeads = {{
    {"Layer", "Depth"},
    {"Effective", "Unit Wt."},
    {"Undrained", "Cohesion"},
    {"Angle of", "Friction"},
    {"Uniaxial", "qu"},
    {"RQD %", "or GSI"},
    {"Strain", "Factor E50"},
    {"", "J"},
    {"", "kpy"},
    {"Rock Mass", "Modulus"},
    {"", "krm"},
    {"In-situ", "Test Value"},
    {"Elastic", "Subgrade k"},
}};

// A summary cell is 12 characters wide, while the inserted test-type cell is 13.
constexpr int kColumnWidth = 12;
constexpr int kTestTypeWidth = 13;
constexpr int kTestTypeBefore = kTestValue;  // the test type stands before its value

// Cuts the text to width and then pads it on the left. For example, "Test Type" at width 13
// becomes four blanks followed by its nine characters.
std::string rightJustified(std::string_view text, int width) {
  std::string s(text.substr(0, static_cast<std::size_t>(width)));
  return std::string(static_cast<std::size_t>(width) - s.size(), ' ') + s;
}

using Row = std::array<std::optional<double>, kColumns>;

// A value as the report writes it in w columns.
std::string reportNumber(double value, int w) {
  // Formats the number through the report's own writer into an in-memory channel, so that summary
  // cells match numbers elsewhere in the report. The final character, written by endLine, is then
  // dropped.
  Channel scratch;
  scratch.captureInMemory();
  output::Write_Report_Number(scratch, value, w);
  scratch.endLine();
  std::string text = scratch.text();
  text.pop_back();
  return text;
}

// Returns an empty string for text that is blank or all spaces.
std::string withoutTrailingBlanks(const std::string& text) {
  const std::size_t last = text.find_last_not_of(' ');
  return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

// The summary column of a property of a layer; kColumns for none.
Column summaryColumn(const SoilLayer& layer, LayerProperty property) {
  // Poisson's ratio and the integer codes have no summary column. RQD and GSI share one column, as
  // do the four field-test values.
  switch (property) {
    case LayerProperty::kUnitWeight:
      return kGamma;
    case LayerProperty::kCohesion:
      return criterionRow(layer.criterion).rock ? kStrength : kCohesion;
    case LayerProperty::kEpsilon50:
      return kStrainFactor;
    case LayerProperty::kJFactor:
      return kJ;
    case LayerProperty::kSubgradeK:
      return layer.criterion == Criterion::kElasticSubgrade ? kSubgrade : kKpy;
    case LayerProperty::kFrictionAngle:
      return kFriction;
    case LayerProperty::kRockModulus:
      return kRockModulus;
    case LayerProperty::kRqd:
    case LayerProperty::kGsi:
      return kRqdOrGsi;
    case LayerProperty::kKrm:
      return kKrm;
    case LayerProperty::kSptN60:
    case LayerProperty::kConeTip:
    case LayerProperty::kDilatometerModulus:
    case LayerProperty::kPressuremeterModulus:
      return kTestValue;
    case LayerProperty::kNone:
    case LayerProperty::kFieldTestCode:
    case LayerProperty::kRockTypeCode:
    case LayerProperty::kPoissonRatio:
      break;
  }
  return kColumns;
}

// The values of a layer at its top (side 0) or bottom (side 1).
Row summaryRow(const SoilLayer& layer, int side) {
  // Unset optionals stay blank in the table. Depth is always set, and the other columns depend
  // only on the criterion, not on the side. So the top row and the bottom row of a layer fill the
  // same columns.
  Row row;
  row[kDepth] = side == 0 ? layer.top : layer.bottom;
  for (LayerProperty property : criterionRow(layer.criterion).lineValues()) {
    const Column column = summaryColumn(layer, property);
    if (column == kColumns || !echoed(layer, property)) continue;
    // If a criterion lists both RQD and GSI, the one later in its line values overwrites the other
    // in the shared column.
    row[column] = valuesOf(layer, property)[static_cast<std::size_t>(side)];
  }
  return row;
}

std::string_view testType(const SoilLayer& layer) {
  // Each returned text is exactly kTestTypeWidth characters wide. Loess always reports CPT, other
  // criteria apart from Piedmont have no test type, and an unknown code gives an empty cell.
  if (layer.criterion == Criterion::kLoess) return "    CPT      ";
  if (layer.criterion != Criterion::kPiedmont) return "";
  switch (layer.fieldTestCode[0]) {
    case kFieldTestSpt:
      return "    SPT      ";
    case kFieldTestCpt:
      return "    CPT      ";
    case kFieldTestDmt:
      return "    DMT      ";
    case kFieldTestPmt:
      return "    PMT      ";
    default:
      return "";
  }
}

}  // namespace

// Writes the summary table: it first chooses the visible columns, then builds the headings, then
// prints two rows per layer (top and bottom). The number-and-name prefix appears only on the top
// row.
void writeSoilSummary(RunContext& ctx) {
  const AnalysisModel& model = ctx.model;
  const int units = model.options.IUNITS;
  const InputUnits u = inputUnits(units);
  const Soil& soil = model.soil;
  const int layers = std::min(soil.numberOfLayers, kMaxLayers);
  Channel& out = ctx.report;
  out.emptyLines(2);
  write(out, "(T28 \"Summary of Soil Properties\" /)", {});

  // The depth and unit weight columns always; of the others those that some
  // layer of the profile has, so that the table stays readable.
  std::array<bool, kColumns> shown{};
  shown[kDepth] = shown[kGamma] = true;
  bool anyTest = false;
  for (int j = 1; j <= layers; ++j) {
    const SoilLayer& layer = soil.layers[static_cast<std::size_t>(j)];
    // The top row is enough to decide visibility, because summaryRow sets the same columns for
    // both sides.
    const Row row = summaryRow(layer, 0);
    for (int c = 0; c < kColumns; ++c) {
      if (row[static_cast<std::size_t>(c)]) shown[static_cast<std::size_t>(c)] = true;
    }
    // One layer with a test type is enough to insert the test-type column for every row. Layers
    // without one get blanks.
    if (!testType(layer).empty()) anyTest = true;
  }

  const bool general = units != kUnitsUsCustomary && units != kUnitsSi;
  // Units of the columns as the values were entered; general units have none.
  std::array<std::string, kColumns> unitOf{};
  if (!general) {
    // The thirteen units follow the Column order. The test-value unit is blank because it depends
    // on which test a layer uses.
    unitOf = {u.depth, u.unitWeight, u.soilStress, "deg.", u.stress, "",        "",
              "",      u.subgrade,   u.stress,     "",     "",       u.subgrade};
  }
  // The heading prefixes are 42 characters wide, as is the blank prefix of each layer's bottom
  // row.
  std::string line1 = "                                          ";  // layer number and name
  std::string line2 = "Layer  Soil Type Name                     ";
  std::string line3 = " Num.  (p-y Curve Type)                   ";
  std::string rule = "-----  ---------------------------------- ";
  for (int c = 0; c < kColumns; ++c) {
    // The test-type cell goes in before the test-value position even when that column itself is
    // hidden, so headings and rows must use this same check.
    if (c == kTestTypeBefore && anyTest) {
      line1 += rightJustified("In-situ  ", kTestTypeWidth);
      line2 += rightJustified("Test Type", kTestTypeWidth);
      line3 += std::string(kTestTypeWidth, ' ');
      rule += rightJustified("---------", kTestTypeWidth);
    }
    if (!shown[static_cast<std::size_t>(c)]) continue;
    line1 += rightJustified(kColumnHeads[static_cast<std::size_t>(c)].line1, kColumnWidth);
    line2 += rightJustified(kColumnHeads[static_cast<std::size_t>(c)].line2, kColumnWidth);
    line3 += rightJustified(unitOf[static_cast<std::size_t>(c)], kColumnWidth);
    rule += rightJustified("----------", kColumnWidth);
  }
  for (const std::string* line : {&line1, &line2, &line3, &rule})
    out.line(withoutTrailingBlanks(*line));

  for (int j = 1; j <= layers; ++j) {
    const SoilLayer& layer = soil.layers[static_cast<std::size_t>(j)];
    for (int side = 0; side < 2; ++side) {
      std::string text;
      if (side == 0) {
        text = output::formatInteger(j, 5) + "  " +
               output::formatText(criterionRow(layer.criterion).name, output::kCriterionNameWidth) +
               " ";
      } else {
        // The bottom row repeats no number or name, just the 42-character prefix width.
        text = std::string(42, ' ');
      }
      const Row row = summaryRow(layer, side);
      for (int c = 0; c < kColumns; ++c) {
        if (c == kTestTypeBefore && anyTest)
          text += rightJustified(testType(layer), kTestTypeWidth);
        if (!shown[static_cast<std::size_t>(c)]) continue;
        const std::optional<double>& value = row[static_cast<std::size_t>(c)];
        text += value ? reportNumber(*value, kColumnWidth) : std::string(kColumnWidth, ' ');
      }
      // Trailing blanks from empty last cells are trimmed, in the same way as the heading lines.
      out.line(withoutTrailingBlanks(text));
    }
  }
}

// Writes block 19 only when the table has at least one row: it prints the count, a three-line
// heading, and then each point's depth and its p and y multipliers.
void writePyMultipliers(RunContext& ctx) {
  const AnalysisModel& model = ctx.model;
  const MultiplierTable& table = model.tables.multipliers;
  if (table.rows <= 0) return;
  const InputUnits u = inputUnits(model.options.IUNITS);
  Channel& out = ctx.report;
  heading(out, 19, "p-y Modification Factors for Group Action", 3);
  write(out, "(\"Distribution of p-y modifiers with depth defined using \" I0 \" points\" /)",
        {table.rows});
  out.line("Point      Depth X         p-mult         y-mult");
  write(out, "(\" No.          \" A)", {u.depth});
  out.line("-----     ----------     ----------     ----------");
  // The row count is clamped to the array capacity. The arrays are 1-based, so row j reads index
  // j.
  const int rows = std::min(table.rows, kMaxMultiplierRows);
  for (int j = 1; j <= rows; ++j) {
    const auto i = static_cast<std::size_t>(j);
    write(out, "(I3 F17.3 F15.4 F15.4)",
          {j, table.depth[i], table.pMultiplier[i], table.yMultiplier[i]});
  }
}

}  // namespace quarn::input::echo
