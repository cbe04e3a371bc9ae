/*
 * Reads the MICROPILE SECTIONS lines into the pile sections of micropile type and checks their
 * values. readMicropiles does nothing unless SECTIONS holds a micropile section; otherwise it
 * reads a count, then for each entry a section number followed by grout, bar and casing lines,
 * converting lengths and areas with toMetres and toSquareMetres. MicropileChecks then requires
 * positive values and bars that fit inside the grout or casing, quoting each value back scaled by
 * dimensionScale. fillPropertyStations runs again afterwards, and checkMicropilesDescribed, called
 * separately, stops on any micropile section never marked given.
 */
#include "input/micropile_reader.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "input/echo_blocks.h"
#include "input/error_place.h"
#include "input/format_errors.h"
#include "input/free_format.h"
#include "input/list_values.h"
#include "input/reader_errors.h"
#include "input/section_stations.h"
#include "input/value_errors.h"

namespace quarn::input {

namespace {

using engine::RunContext;

bool hasMicropileSection(const Pile& pile) {
  // The min keeps the scan inside the sections array even when numberOfSections exceeds
  // kMaxSections.
  for (int i = 1; i <= std::min(pile.numberOfSections, kMaxSections); ++i) {
    if (pile.sections[static_cast<std::size_t>(i)].type == SectionType::Micropile) return true;
  }
  return false;
}

// The checks of one micropile's values, naming the section and the value as
// entered (SI dimensions in mm).
class MicropileChecks {
 public:
  // owner_ names the section in every not-positive message.
  MicropileChecks(RunContext& ctx, int section)
      : ctx_(ctx),
        units_(echo::inputUnits(ctx.model.options.IUNITS)),
        owner_("pile section " + std::to_string(section)),
        section_(section) {}

  // The converted value is multiplied back by dimensionScale (squared for an area) so the message
  // shows the figure as entered; the value is taken by reference because its address is passed to
  // stopOnValueError.
  void positiveDimension(const double& value, std::string_view field) {
    positive(value, field, value * units_.dimensionScale, units_.dimension);
  }
  void positiveArea(const double& value, std::string_view field) {
    positive(value, field, value * units_.dimensionScale * units_.dimensionScale, units_.area);
  }
  void positiveStress(const double& value, std::string_view field) {
    positive(value, field, value, units_.stress);
  }

  // The bars lie within the grout, or within the casing's inside.
  void barsInside(const MicropileData& m) {
    // Inside diameter of the casing is its outside diameter less two walls: 7.0 with a 0.5 wall
    // gives 6.0.
    const double inside =
        m.cased ? m.casingDiameter - 2.0 * m.casingWallThickness : m.groutDiameter;
    // A negative radius turns the circle half a turn; the bars reach as far.
    const double reach = std::abs(m.barCircleRadius) + m.barDiameter / 2.0;
    // The small relative allowance lets bars that exactly touch the boundary pass despite
    // round-off. Radius 2.0 with a 1.693 bar reaches 2.8465, within the 3.0 half of a 6.0 inside.
    if (reach <= inside / 2.0 * (1.0 + 1.0e-9)) return;
    const double scale = units_.dimensionScale;
    stopOnValueError(
        ctx_, ValueError::kBarOutside,
        {"The reinforcing bars", std::to_string(section_),
         "bars of " + valueText(m.barDiameter * scale, units_.dimension) +
             " diameter on a circle of " + valueText(m.barCircleRadius * scale, units_.dimension) +
             " radius reach beyond the " + (m.cased ? "inside of the casing" : "grout") + " of " +
             valueText(inside * scale, units_.dimension) + " diameter."},
        &m.barCircleRadius);
  }

 private:
  void positive(const double& value, std::string_view field, double entered,
                std::string_view unit) {
    // Zero fails as well as negative values.
    if (value > 0.0) return;
    stopOnValueError(ctx_, ValueError::kNotPositive, {field, owner_, valueText(entered, unit)},
                     &value);
  }

  RunContext& ctx_;
  echo::InputUnits units_;
  std::string owner_;
  int section_;
};

// Only "Permanent casing" is followed by a value line; any other line stops the run, listing both
// accepted keywords.
void readCasing(RunContext& ctx, MicropileData& m) {
  const std::string line = readTextLine(ctx);
  if (matchesKeyword(line, "No casing")) {
    m.cased = false;
    return;
  }
  if (!matchesKeyword(line, "Permanent casing")) {
    stopWithBlockAtPlace(ctx, formatErrorMessage(kInputUnrecognisedCommand),
                         {"INPUT ERROR - Unrecognized command for micropile casing option", ""},
                         lastLinePlace(ctx, {"No casing", "Permanent casing"}),
                         kWordingCommandAfterEmptyLine);
  }
  m.cased = true;
  readList(ctx,
           {&m.casingDiameter, &m.casingWallThickness, &m.casingYieldStress, &m.casingModulus});
  toMetres(ctx.model, m.casingDiameter);
  toMetres(ctx.model, m.casingWallThickness);
}

void readMicropile(RunContext& ctx, int number, PileSection& section) {
  const AnalysisModel& model = ctx.model;
  MicropileData& m = section.micropile;
  // Reset first, so a section number given twice keeps only its second description.
  m = MicropileData{};
  readList(ctx, {&m.groutDiameter, &m.groutStrength});
  toMetres(model, m.groutDiameter);
  readList(ctx, {&m.numberOfBars, &m.barDiameter, &m.barArea, &m.barCircleRadius});
  // The bar count is checked before any value is converted.
  if (m.numberOfBars < 1 || m.numberOfBars > kMaxBars) {
    stopOnReaderError(ctx, ReaderError::kBarCount, {number, m.numberOfBars, kMaxBars},
                      &m.numberOfBars);
  }
  toMetres(model, m.barDiameter);
  toSquareMetres(model, m.barArea);
  toMetres(model, m.barCircleRadius);
  readList(ctx, {&m.barYieldStress, &m.barModulus});
  readCasing(ctx, m);

  MicropileChecks check(ctx, number);
  check.positiveDimension(m.groutDiameter, "diameter of the grout body");
  check.positiveStress(m.groutStrength, "compressive strength of the grout");
  check.positiveDimension(m.barDiameter, "diameter of the reinforcing bars");
  check.positiveArea(m.barArea, "area of a reinforcing bar");
  check.positiveStress(m.barYieldStress, "yield stress of the reinforcing bars");
  check.positiveStress(m.barModulus, "elastic modulus of the reinforcing bars");
  if (m.cased) {
    check.positiveDimension(m.casingDiameter, "outside diameter of the casing");
    check.positiveDimension(m.casingWallThickness, "wall thickness of the casing");
    check.positiveStress(m.casingYieldStress, "yield stress of the casing");
    check.positiveStress(m.casingModulus, "elastic modulus of the casing");
  }
  check.barsInside(m);
  m.given = true;
  // The soil acts on the drilled hole, or on the casing where it stands out
  // of a hole drilled to its own diameter.
  section.diameter = m.cased ? std::max(m.groutDiameter, m.casingDiameter) : m.groutDiameter;
}

}  // namespace

void readMicropiles(RunContext& ctx) {
  Pile& pile = ctx.model.pile;
  if (!hasMicropileSection(pile)) return;
  ctx.messages.line("Reading micropile section data");
  int count = 0;
  readValue(ctx, count);
  // A zero or negative count reads no entries.
  if (count > kMaxSections) {
    stopOnReaderError(ctx, ReaderError::kTooManySections, {count, kMaxSections});
  }
  for (int k = 1; k <= count; ++k) {
    int number = 0;
    readValue(ctx, number);
    // The number must name an existing section of micropile type.
    if (number < 1 || number > pile.numberOfSections ||
        pile.sections[static_cast<std::size_t>(number)].type != SectionType::Micropile) {
      stopOnReaderError(ctx, ReaderError::kNotAMicropile, {number});
    }
    readMicropile(ctx, number, pile.sections[static_cast<std::size_t>(number)]);
  }
  // The property stations of SECTIONS did not know the micropiles' widths.
  fillPropertyStations(ctx.model);
}

void checkMicropilesDescribed(RunContext& ctx) {
  const Pile& pile = ctx.model.pile;
  for (int i = 1; i <= std::min(pile.numberOfSections, kMaxSections); ++i) {
    const PileSection& section = pile.sections[static_cast<std::size_t>(i)];
    // Only micropile sections that no entry described reach the stop.
    if (section.type != SectionType::Micropile || section.micropile.given) continue;
    ErrorPlace place;
    // The error points to the line where that section's length was read in SECTIONS.
    place.line = ctx.reader.placeOf(&section.length).line;
    const std::string number = std::to_string(i);
    const std::string_view values[] = {number};
    stopWithBlockAtPlace(ctx, readerErrorMessage(ReaderError::kMicropile), values, place);
  }
}

}  // namespace quarn::input
