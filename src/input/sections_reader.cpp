/*
 * Reads the SECTIONS input. This is a section count, then for each section its number, type code
 * and dimension lines, followed, where the type calls for them, by concrete, reinforcing bar and
 * prestressing strand data. readSections resets the pile, calls readSection for each section in
 * turn and then builds the property stations. readSection reads and checks one section, advancing
 * a running length that sets its top and bottom depths. Lengths, areas and inertias are converted
 * right after reading, so every check reports its value scaled back to the units it was entered
 * in. Any rejected value or unknown keyword stops the run through a function that does not return.
 */
#include "input/sections_reader.h"

#include <cmath>
#include <string>

#include "engine/message_blocks.h"
#include "engine/messages.h"
#include "input/echo_blocks.h"
#include "input/format_errors.h"
#include "input/free_format.h"
#include "input/list_values.h"
#include "input/reader_errors.h"
#include "input/section_stations.h"
#include "input/strand_table.h"
#include "input/value_errors.h"

namespace quarn::input {

namespace {

using engine::RunContext;

// Stops with input error 95 in `wording`, naming its values.
[[noreturn]] void stopOnOutOfOrder(RunContext& ctx, int wording, std::string_view first,
                                   std::string_view second = "") {
  // `wording` selects which text of the unrecognised-command block is written, and `first` and
  // `second` fill its values.
  engine::stopWithMessage(ctx, formatErrorMessage(kInputUnrecognisedCommand), {first, second},
                          wording);
}

// Writes the one-line reader error (an empty line before it) and stops with
// input error 95.
[[noreturn]] void stopOnUnrecognisedCommand(RunContext& ctx, std::string_view text) {
  // Only one text is shown, so the second value stays empty.
  stopOnOutOfOrder(ctx, kWordingCommandAfterEmptyLine, text);
}

// ------------------------------------------------------ values that must be positive

// The units of what a section holds, as entered; `scale` takes a stored
// dimension back to the entered one (SI dimensions are entered in mm).
struct EnteredUnits {
  echo::InputUnits units;
  // Multiplies a stored length back to the number entered; in SI runs, a stored 0.012 m is shown
  // as 12 mm.
  double scale;
  // Does the same for second moments, which carry the fourth power of length.
  double quarticScale;
};

EnteredUnits enteredUnits(const AnalysisModel& model) {
  const bool si = isSi(model);
  return {echo::inputUnits(model.options.IUNITS), si ? kMillimetresPerMetre : 1.0,
          si ? kQuarticMillimetresPerQuarticMetre : 1.0};
}

// Gives the section's name in value-error texts, for example "pile section 3".
std::string sectionName(int sectionNumber) {
  return "pile section " + std::to_string(sectionNumber);
}

// Stops on a value that must be greater than zero and is not; `shown` is
// the value as entered with its unit.
void requirePositive(RunContext& ctx, int sectionNumber, double value, std::string_view field,
                     double entered, std::string_view unit) {
  // Only a value strictly above zero passes; zero, negative values and NaN all stop the run.
  if (value > 0.0) return;
  stopOnValueError(ctx, ValueError::kNotPositive,
                   {field, sectionName(sectionNumber), valueText(entered, unit)});
}

void requirePositiveStress(RunContext& ctx, int sectionNumber, double value,
                           std::string_view field) {
  // Stresses are kept as entered, so the stored value is also the one shown.
  requirePositive(ctx, sectionNumber, value, field, value, enteredUnits(ctx.model).units.stress);
}

void requirePositiveDimension(RunContext& ctx, int sectionNumber, double value,
                              std::string_view field) {
  const EnteredUnits u = enteredUnits(ctx.model);
  // Dimensions are stored converted, so the shown value is scaled back by the entered-units
  // factor.
  requirePositive(ctx, sectionNumber, value, field, value * u.scale, u.units.dimension);
}

// The values of a section's dimension lines that the section mechanics
// divide by or take roots of. A diameter of zero or less is left to the
// input echo (input error 27), which checks the widths of every section
// together.
void checkDimensions(RunContext& ctx, int sectionNumber, const PileSection& s) {
  const EnteredUnits u = enteredUnits(ctx.model);
  // The test is negated so that a NaN length stops as well as a zero or negative one.
  if (!(s.length > 0.0)) {
    stopOnValueError(ctx, ValueError::kSectionLength,
                     {std::to_string(sectionNumber), valueText(s.length, u.units.depth)});
  }
  switch (s.type) {
    case SectionType::SteelPipe:
    case SectionType::CasedShaft:
    case SectionType::CasedShaftWithCore:
      // These are the steel values that readDimensions reads for every steel-walled type; they are
      // checked after conversion.
      requirePositiveDimension(ctx, sectionNumber, s.wallThickness, "wall thickness");
      requirePositiveStress(ctx, sectionNumber, s.steelYieldStress, "yield stress of the steel");
      requirePositiveStress(ctx, sectionNumber, s.steelModulus, "elastic modulus of the steel");
      break;
    case SectionType::Elastic:
    case SectionType::ElasticPlastic: {
      const ElasticData& e = s.elastic;
      // A shape code outside the table reads nothing more.
      if (e.shape < kShapeRectangular || e.shape > kShapeEmbeddedPole) break;
      requirePositiveStress(ctx, sectionNumber, e.elasticModulus, "elastic modulus");
      // Inertias are shown back in entered units through quarticScale.
      requirePositive(ctx, sectionNumber, e.inertiaTop, "moment of inertia at the top",
                      e.inertiaTop * u.quarticScale, u.units.inertia);
      requirePositive(ctx, sectionNumber, e.inertiaBottom, "moment of inertia at the bottom",
                      e.inertiaBottom * u.quarticScale, u.units.inertia);
      break;
    }
    default:
      break;
  }
}

// ---------------------------------------------------------------- concrete

void readConcreteCurve(RunContext& ctx, int sectionNumber, ConcreteData& concrete) {
  int points = 0;
  readValue(ctx, points);
  // Fewer than two points cannot form a curve. The count is checked before any point is read, so
  // indexes 1 to points stay within kMaxConcreteCurvePoints.
  if (points < 2 || points > kMaxConcreteCurvePoints) {
    stopOnReaderError(ctx, ReaderError::kConcreteCurvePoints,
                      {sectionNumber, points, kMaxConcreteCurvePoints});
  }
  concrete.curvePoints = points;
  for (int j = 1; j <= points; ++j) {
    int lineNumber = 0;
    // Points are stored from index 1. Each line begins with its own point number, which must equal
    // its position; for example, the third line must begin with 3.
    readList(ctx, {&lineNumber, &concrete.curveStrain[j], &concrete.curveStress[j]});
    if (lineNumber != j) {
      // Gives the expected number first and the number read second.
      stopOnOutOfOrder(ctx, kWordingConcreteCurveOrder, std::to_string(j),
                       std::to_string(lineNumber));
    }
  }
}

void readConcrete(RunContext& ctx, int sectionNumber, ConcreteData& concrete) {
  ctx.messages.line("Reading concrete property data for Section " + std::to_string(sectionNumber));
  readValue(ctx, concrete.compressiveStrength);
  // Checked at once, because concreteModulus and the section mechanics take roots of this
  // strength.
  requirePositiveStress(ctx, sectionNumber, concrete.compressiveStrength,
                        "compressive strength of the concrete");
  readValue(ctx, concrete.maxAggregateSize);
  // The aggregate size is a length and is converted like the dimensions, but it is not checked.
  toMetres(ctx.model, concrete.maxAggregateSize);

  const std::string tension = readTextLine(ctx);
  // Each option line must match one of two keywords. The override reads a tensile strength value
  // next; the default reads nothing more.
  if (matchesKeyword(tension, "Use default concrete tensile strength")) {
    concrete.tensileStrengthEntered = false;
  } else if (matchesKeyword(tension, "Override concrete tensile strength")) {
    concrete.tensileStrengthEntered = true;
    readValue(ctx, concrete.tensileStrength);
  } else {
    // Stops the run, so no value after an unknown option is read.
    stopOnUnrecognisedCommand(
        ctx, "INPUT ERROR - Unrecognized command for concrete tensile strength option");
  }

  const std::string curve = readTextLine(ctx);
  if (matchesKeyword(curve, "Use internal stress-strain curve for concrete")) {
    concrete.userStressStrainCurve = false;
  } else if (matchesKeyword(curve, "Input stress-strain curve for concrete")) {
    concrete.userStressStrainCurve = true;
    readConcreteCurve(ctx, sectionNumber, concrete);
  } else {
    stopOnUnrecognisedCommand(ctx,
                              "INPUT ERROR - Unrecognized input for concrete stress-strain option");
  }
}

// -------------------------------------------------------------------- bars

void checkBarCount(RunContext& ctx, int sectionNumber, long long count) {
  // Takes long long so that the product of circular groups and bundle size is tested before it is
  // narrowed to int; one to kMaxBars bars pass.
  if (count < 1 || count > kMaxBars) {
    stopOnReaderError(ctx, ReaderError::kBarCount, {sectionNumber, count, kMaxBars});
  }
}

// The yield stress and modulus of the bars that the section mechanics work with.
void checkBarSteel(RunContext& ctx, int sectionNumber, const ReinforcementData& rebar) {
  requirePositiveStress(ctx, sectionNumber, rebar.yieldStress,
                        "yield stress of the reinforcing bars");
  requirePositiveStress(ctx, sectionNumber, rebar.elasticModulus,
                        "elastic modulus of the reinforcing bars");
}

void readCircularBars(RunContext& ctx, int sectionNumber, ReinforcementData& rebar) {
  const AnalysisModel& model = ctx.model;
  rebar.arrangement = kBarsCircular;
  rebar.nonUniform = false;
  readValue(ctx, rebar.yieldStress);
  readValue(ctx, rebar.elasticModulus);
  checkBarSteel(ctx, sectionNumber, rebar);
  readValue(ctx, rebar.groups);
  readValue(ctx, rebar.bundleSize);
  // The bundle size is tested before the product, so error 82 always reports groups times a valid
  // bundle size.
  if (rebar.bundleSize < 1 || rebar.bundleSize > 3) {
    stopOnReaderError(ctx, ReaderError::kBundleSize, {sectionNumber, rebar.bundleSize});
  }
  // For example, 8 groups in bundles of 3 give 24 bars. Widening before the multiply keeps a large
  // group count from wrapping before the check.
  const long long bars = static_cast<long long>(rebar.groups) * rebar.bundleSize;
  checkBarCount(ctx, sectionNumber, bars);
  rebar.numberOfBars = static_cast<int>(bars);
  readValue(ctx, rebar.barDiameter);
  toMetres(model, rebar.barDiameter);
  readValue(ctx, rebar.barArea);
  toSquareMetres(model, rebar.barArea);
  readValue(ctx, rebar.cover);
  toMetres(model, rebar.cover);
  readValue(ctx, rebar.offset);
  // Both offset and cover are in metres before the test below, which stops the run when the
  // offset's size exceeds the cover; for example, cover 0.075 with offset 0.1 stops.
  toMetres(model, rebar.offset);
  // The outer edge of the bars lies at the cover from the edge of the
  // circle they are laid on; an offset beyond the cover moves bars out.
  if (std::abs(rebar.offset) > rebar.cover) {
    const EnteredUnits u = enteredUnits(model);
    stopOnValueError(ctx, ValueError::kBarOutside,
                     {"The circle of reinforcing bars", std::to_string(sectionNumber),
                      "its offset of " + valueText(rebar.offset * u.scale, u.units.dimension) +
                          " is larger than the concrete cover of " +
                          valueText(rebar.cover * u.scale, u.units.dimension) + "."});
  }
  // Every bar has the same size; the positions follow from the circular
  // layout of the section mechanics.
  for (int k = 1; k <= rebar.numberOfBars; ++k) {
    rebar.bars[k] = BarPosition{0, rebar.barDiameter, rebar.barArea, 0.0, 0.0};
  }
}

// A bar placed by its coordinates lies wholly inside the concrete: inside the
// rectangle of a rectangular section (x across the width, y across the
// depth), otherwise inside the circle of the shaft or of its casing.
void checkBarPosition(RunContext& ctx, int sectionNumber, const PileSection& section, int k,
                      const BarPosition& bar) {
  const double r = bar.diameter / 2.0;
  // A relative tolerance lets a bar that just touches the edge pass despite rounding.
  const double slack = 1.0e-9 * std::abs(section.diameter);
  bool inside = false;
  if (section.type == SectionType::RectangularConcrete) {
    // For rectangles, the bar's farthest edge on each axis must stay within half the width and
    // half the depth. For example, width 0.6 with a 0.025 bar at x = 0.29 reaches 0.3025, beyond
    // 0.3, and stops.
    inside = std::abs(bar.x) + r <= section.diameter / 2.0 + slack &&
             std::abs(bar.y) + r <= section.sectionDepth / 2.0 + slack;
  } else {
    // For other shapes, the concrete circle is the diameter less twice the wall thickness, and the
    // bar's centre distance plus its radius must fit within that circle's radius.
    const double concrete = section.diameter - 2.0 * section.wallThickness;
    inside = std::hypot(bar.x, bar.y) + r <= concrete / 2.0 + slack;
  }
  if (inside) return;
  const EnteredUnits u = enteredUnits(ctx.model);
  stopOnValueError(
      ctx, ValueError::kBarOutside,
      {"Reinforcing bar " + std::to_string(k), std::to_string(sectionNumber),
       "the bar of " + valueText(bar.diameter * u.scale, u.units.dimension) +
           " diameter at x = " + valueText(bar.x * u.scale, u.units.dimension) +
           ", y = " + valueText(bar.y * u.scale, u.units.dimension) + " reaches beyond the edge."});
}

void readNoncircularBars(RunContext& ctx, int sectionNumber, const PileSection& section,
                         ReinforcementData& rebar) {
  const AnalysisModel& model = ctx.model;
  rebar.arrangement = kBarsNoncircular;
  rebar.nonUniform = true;
  readValue(ctx, rebar.yieldStress);
  readValue(ctx, rebar.elasticModulus);
  checkBarSteel(ctx, sectionNumber, rebar);
  int count = 0;
  readValue(ctx, count);
  // At least one bar is required, and the count is tested before any bar line is read into
  // rebar.bars, which counts from 1.
  checkBarCount(ctx, sectionNumber, count);
  rebar.numberOfBars = count;
  for (int k = 1; k <= count; ++k) {
    BarPosition& bar = rebar.bars[k];
    double barNumber = 0.0;  // read and ignored
    // Each bar line holds its number, code, diameter, area, x and y, in that order.
    readList(ctx, {&barNumber, &bar.code, &bar.diameter, &bar.area, &bar.x, &bar.y});
    toMetres(model, bar.diameter);
    toSquareMetres(model, bar.area);
    toMetres(model, bar.x);
    toMetres(model, bar.y);
    // Positions are checked bar by bar after conversion, so the first bar outside the concrete
    // stops the run before the next line is read.
    checkBarPosition(ctx, sectionNumber, section, k, bar);
  }
}

void readBars(RunContext& ctx, int sectionNumber, PileSection& section) {
  ReinforcementData& rebar = section.rebar;
  ctx.messages.line("Reading rebar property data for Section " + std::to_string(sectionNumber));
  const std::string continuation = readTextLine(ctx);
  // With no rebar, the function returns before the continuation option is read, leaving
  // sameAsSectionAbove as it was.
  if (matchesKeyword(continuation, "No rebar")) {
    rebar.arrangement = kBarsNone;
    rebar.numberOfBars = 0;
    return;
  }
  if (matchesKeyword(continuation, "Rebar Arrangement Same As Section Above")) {
    rebar.sameAsSectionAbove = true;
  } else if (matchesKeyword(continuation, "Rebar Arrangement Not Same As Section Above")) {
    rebar.sameAsSectionAbove = false;
  } else {
    stopOnUnrecognisedCommand(
        ctx, "INPUT ERROR - Unrecognized command for rebar continuation from section above option");
  }

  const std::string arrangement = readTextLine(ctx);
  if (matchesKeyword(arrangement, "Rebar in circle")) {
    readCircularBars(ctx, sectionNumber, rebar);
  } else if (matchesKeyword(arrangement, "Rebar in noncircular pattern")) {
    readNoncircularBars(ctx, sectionNumber, section, rebar);
  } else {
    // An unknown arrangement line does not stop the run: the line is consumed, no bar values are
    // read, and the arrangement is marked unspecified.
    rebar.arrangement = kBarsUnspecified;
  }
}

// ----------------------------------------------------------------- strands

void readAutoStrands(RunContext& ctx, int sectionNumber, StrandData& prestress) {
  prestress.autoPositioned = true;
  readValue(ctx, prestress.strandType);
  readValue(ctx, prestress.sizeCode);
  int count = 0;
  readValue(ctx, count);
  // Guarantees at least one strand, which readStrands relies on when it copies strand 1.
  checkBarCount(ctx, sectionNumber, count);
  prestress.numberOfStrands = count;
  readValue(ctx, prestress.jackingForce);
  readValue(ctx, prestress.lossFraction);
  readValue(ctx, prestress.cover);
  toMetres(ctx.model, prestress.cover);
  readValue(ctx, prestress.arrangementCode);
  // Every auto-positioned strand gets the section's single size code and its table size; positions
  // are not set here.
  for (int j = 1; j <= count; ++j) {
    BarPosition& strand = prestress.strands[j];
    strand.code = prestress.sizeCode;
    setStrandFromTable(prestress, strand, prestress.strandType, prestress.sizeCode,
                       isSi(ctx.model));
  }
}

void readManualStrands(RunContext& ctx, int sectionNumber, StrandData& prestress) {
  prestress.autoPositioned = false;
  readValue(ctx, prestress.strandType);
  int count = 0;
  readValue(ctx, count);
  checkBarCount(ctx, sectionNumber, count);
  prestress.numberOfStrands = count;
  readValue(ctx, prestress.jackingForce);
  readValue(ctx, prestress.lossFraction);
  for (int j = 1; j <= count; ++j) {
    BarPosition& strand = prestress.strands[j];
    int strandNumber = 0;
    // Each line repeats the strand type, overwriting the section's, and gives its own size code.
    // The last line read leaves its type and size code on the section.
    readList(ctx, {&strandNumber, &prestress.strandType, &strand.code, &strand.x, &strand.y});
    // The strand number must equal the line's position, counting from 1.
    if (strandNumber != j) stopOnOutOfOrder(ctx, kWordingStrandOrder, std::to_string(strandNumber));
    prestress.sizeCode = strand.code;
    toMetres(ctx.model, strand.x);
    toMetres(ctx.model, strand.y);
    setStrandFromTable(prestress, strand, prestress.strandType, strand.code, isSi(ctx.model));
  }
}

void readStrands(RunContext& ctx, int sectionNumber, StrandData& prestress) {
  ctx.messages.line("Reading prestressing strand data for Section " +
                    std::to_string(sectionNumber));
  const std::string command = readTextLine(ctx);
  if (matchesKeyword(command, "Autoposition strands")) {
    readAutoStrands(ctx, sectionNumber, prestress);
  } else if (matchesKeyword(command, "Manually-positioned strands")) {
    readManualStrands(ctx, sectionNumber, prestress);
  } else {
    // Any other command stops the run. Reaching the copy below therefore means one of the two
    // readers ran, and both require at least one strand, so strand 1 always exists.
    stopOnOutOfOrder(ctx, kWordingStrandCommand, std::to_string(sectionNumber));
  }
  // The first strand gives the strand size of the section; manually placed
  // strands are described the same way.
  prestress.strandDiameter = prestress.strands[1].diameter;
  prestress.strandArea = prestress.strands[1].area;
}

// ------------------------------------------------- elastic sections (11, 12)

void readElastic(RunContext& ctx, ElasticData& e, bool plastic) {
  const AnalysisModel& model = ctx.model;
  readValue(ctx, e.shape);
  // A shape outside the table reads only its code; checkDimensions skips the same range.
  if (e.shape < kShapeRectangular || e.shape > kShapeEmbeddedPole) return;
  readValue(ctx, e.elasticModulus);
  const bool hPile = e.shape == kShapeStrongHPile || e.shape == kShapeWeakHPile;
  // Elastic-plastic sections add plastic moments; an H-pile reads one, which is used at both ends.
  if (plastic) {
    readValue(ctx, e.plasticMomentTop);
    if (hPile) {
      e.plasticMomentBottom = e.plasticMomentTop;
    } else {
      readValue(ctx, e.plasticMomentBottom);
    }
  }
  if (hPile) {
    // One set of values for a prismatic H-pile; the bottom repeats the top
    // so that the pile properties do not taper to zero along the section.
    readValue(ctx, e.widthTop);
    readValue(ctx, e.depthTop);
    readValue(ctx, e.flangeThickness);
    readValue(ctx, e.webThickness);
    readValue(ctx, e.areaTop);
    readValue(ctx, e.inertiaTop);
    toMetres(model, e.widthTop);
    toMetres(model, e.depthTop);
    toSquareMetres(model, e.areaTop);
    toQuarticMetres(model, e.inertiaTop);
    e.widthBottom = e.widthTop;
    e.depthBottom = e.depthTop;
    e.areaBottom = e.areaTop;
    e.inertiaBottom = e.inertiaTop;
    return;
  }
  readValue(ctx, e.widthTop);
  readValue(ctx, e.widthBottom);
  // Only rectangles read depths and only pipes read wall thicknesses; other shapes leave those
  // fields as they were.
  if (e.shape == kShapeRectangular) {
    readValue(ctx, e.depthTop);
    readValue(ctx, e.depthBottom);
  } else if (e.shape == kShapeCircularPipe) {
    readValue(ctx, e.wallThicknessTop);
    readValue(ctx, e.wallThicknessBottom);
  }
  readValue(ctx, e.areaTop);
  readValue(ctx, e.areaBottom);
  readValue(ctx, e.inertiaTop);
  readValue(ctx, e.inertiaBottom);
  // Only an embedded pole reads a hole diameter, after its inertias.
  if (e.shape == kShapeEmbeddedPole) readValue(ctx, e.holeDiameter);
  // Every length field is scaled, including those that this shape did not read.
  for (double* length : {&e.widthTop, &e.widthBottom, &e.depthTop, &e.depthBottom,
                         &e.wallThicknessTop, &e.wallThicknessBottom, &e.holeDiameter}) {
    toMetres(model, *length);
  }
  toSquareMetres(model, e.areaTop);
  toSquareMetres(model, e.areaBottom);
  toQuarticMetres(model, e.inertiaTop);
  toQuarticMetres(model, e.inertiaBottom);
}

// ------------------------------------- user-defined moment versus EI (13)

void readUserEi(RunContext& ctx, int sectionNumber, PileSection& section) {
  int thrusts = 0;
  readValue(ctx, thrusts);
  // Accepts one to kMaxUserEiThrusts curves. Each is read as an axial thrust, a point count, and
  // then that many moment and stiffness pairs.
  if (thrusts < 1 || thrusts > kMaxUserEiThrusts) {
    stopOnReaderError(ctx, ReaderError::kUserEiThrusts,
                      {sectionNumber, thrusts, kMaxUserEiThrusts});
  }
  // assign replaces any curves held before, so the vector size always equals the thrust count.
  section.userEi.assign(static_cast<std::size_t>(thrusts), UserEiCurve{});
  for (UserEiCurve& curve : section.userEi) {
    readValue(ctx, curve.axialThrust);
    int points = 0;
    readValue(ctx, points);
    // Each curve needs two to kMaxUserEiPoints points, checked before its vectors are sized.
    if (points < 2 || points > kMaxUserEiPoints) {
      stopOnReaderError(ctx, ReaderError::kUserEiPoints, {sectionNumber, points, kMaxUserEiPoints});
    }
    curve.moment.assign(static_cast<std::size_t>(points), 0.0);
    curve.stiffness.assign(static_cast<std::size_t>(points), 0.0);
    for (int j = 0; j < points; ++j) {
      // Moment and stiffness alternate, moment first, one value per readValue call.
      readValue(ctx, curve.moment[static_cast<std::size_t>(j)]);
      readValue(ctx, curve.stiffness[static_cast<std::size_t>(j)]);
    }
  }
}

// ----------------------------------------------------------------- section

// The dimension lines after the type code, one value per line.
void readDimensions(RunContext& ctx, int sectionNumber, PileSection& s) {
  const AnalysisModel& model = ctx.model;
  // Reads one dimension entered in millimetres in SI runs.
  auto dimension = [&](double& value) {
    readValue(ctx, value);
    toMetres(model, value);
  };
  // The section length is not converted here, unlike the dimensions below, and checkDimensions
  // tests it later.
  readValue(ctx, s.length);
  switch (s.type) {
    case SectionType::RectangularConcrete:
      dimension(s.diameter);  // the width, also the width used for p-y curves
      dimension(s.sectionDepth);
      break;
    case SectionType::DrilledShaft:
    case SectionType::CircularPrestressed:
    case SectionType::OctagonalPrestressed:
      dimension(s.diameter);
      break;
    case SectionType::CasedShaft:
    case SectionType::SteelPipe:
      dimension(s.diameter);
      dimension(s.wallThickness);
      readValue(ctx, s.steelYieldStress);
      readValue(ctx, s.steelModulus);
      break;
    case SectionType::CasedShaftWithCore:
      dimension(s.diameter);
      dimension(s.wallThickness);
      readValue(ctx, s.steelYieldStress);
      readValue(ctx, s.steelModulus);
      // The core adds its own diameter, wall and steel values after those of the casing.
      dimension(s.coreDiameter);
      dimension(s.coreWallThickness);
      readValue(ctx, s.coreYieldStress);
      readValue(ctx, s.coreModulus);
      break;
    case SectionType::HollowCircularPrestressed:
    case SectionType::HollowOctagonalPrestressed:
      dimension(s.diameter);
      dimension(s.voidDiameter);
      break;
    case SectionType::SquarePrestressed:
      dimension(s.diameter);
      dimension(s.chamfer);
      break;
    case SectionType::HollowSquarePrestressed:
      dimension(s.diameter);
      dimension(s.voidDiameter);
      dimension(s.chamfer);
      break;
    case SectionType::Elastic:
    case SectionType::ElasticPlastic:
      readElastic(ctx, s.elastic, s.type == SectionType::ElasticPlastic);
      // The diameter stands for the section's width: the hole of an embedded pole, otherwise the
      // top width, whatever readElastic left in it.
      s.diameter =
          s.elastic.shape == kShapeEmbeddedPole ? s.elastic.holeDiameter : s.elastic.widthTop;
      break;
    case SectionType::UserEi:
      dimension(s.diameter);
      readUserEi(ctx, sectionNumber, s);
      break;
    // Micropile sections, and any type without a case here, read only their length.
    default:
      break;
  }
}

void readSection(RunContext& ctx, int sectionNumber, PileSection& section, double& runningLength) {
  ctx.messages.line("Reading section properties for Section " + std::to_string(sectionNumber));
  int numberRead = 0;
  readValue(ctx, numberRead);
  // Sections must appear in the order 1, 2, 3, and so on; error 95 names the expected number and
  // the number read.
  if (numberRead != sectionNumber) {
    stopOnOutOfOrder(ctx, kWordingSectionOrder, std::to_string(sectionNumber),
                     std::to_string(numberRead));
  }

  int typeCode = 0;
  readValue(ctx, typeCode);
  // The negated code of CasedShaftWithCore selects the same type with an unfilled core; its
  // positive code gives a filled core.
  if (typeCode == -sectionTypeCode(SectionType::CasedShaftWithCore)) {
    section.type = SectionType::CasedShaftWithCore;
    section.coreFilled = false;
  } else if (isSectionTypeCode(typeCode)) {
    // Once isSectionTypeCode accepts the code, the cast maps it to the enumerator of the same
    // value.
    section.type = static_cast<SectionType>(typeCode);
    section.coreFilled = section.type == SectionType::CasedShaftWithCore;
  } else {
    stopOnReaderError(ctx, ReaderError::kSectionType, {sectionNumber, typeCode});
  }

  readDimensions(ctx, sectionNumber, section);
  if (section.type == SectionType::Micropile) {
    // Only the length of a micropile section is given: there is nothing to
    // compute its bending stiffness or its width from.
    stopOnReaderError(ctx, ReaderError::kMicropile, {sectionNumber});
  }
  // Runs after the dimensions and before the material data, so a bad dimension stops the run
  // before any concrete line is read.
  checkDimensions(ctx, sectionNumber, section);
  // The type's table entry decides which material blocks follow, always in the order concrete,
  // bars, strands.
  const SectionTypeInfo& info = sectionTypeInfo(section.type);
  if (info.concrete) readConcrete(ctx, sectionNumber, section.concrete);
  if (info.bars) readBars(ctx, sectionNumber, section);
  if (info.strands) readStrands(ctx, sectionNumber, section.prestress);

  // Depths accumulate from zero at the pile head: with lengths 5 and 10, the second section has a
  // top of 5 and a bottom of 15.
  section.topDepth = runningLength;
  runningLength += section.length;
  section.bottomDepth = runningLength;
}

}  // namespace

void readSections(RunContext& ctx) {
  Pile& pile = ctx.model.pile;
  int count = 0;
  readValue(ctx, count);
  // Only a count above the capacity stops the run; a zero or negative count gives a pile with no
  // sections.
  if (count > kMaxSections) {
    stopOnReaderError(ctx, ReaderError::kTooManySections, {count, kMaxSections});
  }

  // A later SECTIONS replaces everything an earlier one read.
  pile.numberOfSections = count > 0 ? count : 0;
  pile.length = 0.0;
  pile.sections.clear();
  pile.sectionBoundaryDepths.fill(0.0);
  pile.stations.fill(PropertyStation{});
  pile.numberOfStations = 0;

  double runningLength = 0.0;
  for (int i = 1; i <= pile.numberOfSections; ++i) {
    readSection(ctx, i, pile.sections[i], runningLength);
    // Boundary i holds the top of section i, and the entry after the last holds the pile length;
    // with lengths 5 and 10, the boundaries are 0, 5 and 15.
    pile.sectionBoundaryDepths[i] = pile.sections[i].topDepth;
    pile.length = runningLength;
  }
  pile.sectionBoundaryDepths[pile.numberOfSections + 1] = pile.length;
  // Stations are built only after every section's depths are known.
  fillPropertyStations(ctx.model);
}

}  // namespace quarn::input
