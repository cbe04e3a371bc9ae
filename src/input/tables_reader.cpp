/*
 * Reads the optional table sections of the input into ctx.model.tables: tip shear points, batter
 * and slope angles, p-y multipliers, soil movements and p-y output depths. Each table section
 * starts with a count and then has one list line per row. The rows are stored at indices 1 to
 * count, and the leading row number on each line is discarded. A count above a table's capacity
 * stops the run. The soil movement and p-y output readers do nothing unless their flag in
 * ctx.model.options is set, so those options must already have been read.
 */
#include "input/tables_reader.h"

#include <numbers>
#include <string>

#include "engine/message_blocks.h"
#include "engine/messages.h"
#include "input/format_errors.h"
#include "input/free_format.h"
#include "input/list_values.h"
#include "input/reader_errors.h"

namespace quarn::input {

namespace {

using engine::RunContext;

// Converts the entered degrees to the radians kept in the batter table; for example, 30 degrees
// becomes about 0.5236.
constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
// A soil movement count below this, or above kMaxSoilMovementPoints, stops the run.
constexpr int kMinSoilMovementPoints = 2;

// Reads a count that fills a table of `capacity` rows: a count of 0 or less
// is an empty table, one above the capacity stops the run.
int readTableCount(RunContext& ctx, int capacity, ReaderError tooMany) {
  int count = 0;
  readValue(ctx, count);
  if (count > capacity) stopOnReaderError(ctx, tooMany, {count, capacity});
  // A count of zero or less is returned as 0, so callers can always loop from 1 to the result; for
  // example, -3 gives 0.
  return count > 0 ? count : 0;
}

}  // namespace

void readTipShear(RunContext& ctx) {
  TipShearCurve& curve = ctx.model.tables.tipShear;
  curve.points = readTableCount(ctx, kMaxTipShearPoints, ReaderError::kTooManyTipShearPoints);
  // An empty table has no row lines, and the progress message is written only when there are rows
  // to read.
  if (curve.points == 0) return;
  ctx.messages.line("Reading tip shear data");
  for (int j = 1; j <= curve.points; ++j) {
    double number = 0.0;  // read and ignored
    // Each row fills index j of both arrays, so index 0 is never written by this reader.
    readList(ctx, {&number, &curve.displacement[j], &curve.shear[j]});
  }
}

void readBatterAndSlope(RunContext& ctx) {
  BatterAndSlope& angles = ctx.model.tables.batter;
  ctx.messages.line("Reading pile batter and ground slope angles");
  double slopeDegrees = 0.0;
  double batterDegrees = 0.0;
  readValue(ctx, slopeDegrees);
  readValue(ctx, batterDegrees);
  angles.slopeAngle = slopeDegrees * kRadiansPerDegree;
  angles.batterAngle = batterDegrees * kRadiansPerDegree;
  // The effective slope is the slope angle less the batter angle; for example, a slope of 10
  // degrees and a batter of 4 degrees give 6 degrees, about 0.1047 rad.
  angles.effectiveSlopeAngle = angles.slopeAngle - angles.batterAngle;
}

void readGroupEffectFactors(RunContext& ctx) {
  MultiplierTable& table = ctx.model.tables.multipliers;
  table.rows = readTableCount(ctx, kMaxMultiplierRows, ReaderError::kTooManyMultiplierRows);
  if (table.rows == 0) return;
  ctx.messages.line("Reading p-y multiplier data");
  for (int j = 1; j <= table.rows; ++j) {
    double number = 0.0;  // read and ignored
    readList(ctx, {&number, &table.depth[j], &table.pMultiplier[j], &table.yMultiplier[j]});
  }
}

void readSoilMovements(RunContext& ctx) {
  // Without the soil movement option, this section has no lines to read.
  if (!ctx.model.options.useSoilMovement) return;
  SoilMovementTable& table = ctx.model.tables.soilMovement;
  ctx.messages.line("Reading soil movement data");
  int count = 0;
  readValue(ctx, count);
  // Unlike the other tables, an out-of-range count here stops the run with a format-error message
  // that shows the count as entered, and a count below two is also rejected.
  if (count < kMinSoilMovementPoints || count > kMaxSoilMovementPoints) {
    engine::stopWithMessage(ctx, formatErrorMessage(kInputSoilMovementLines),
                            {std::to_string(count)});
  }
  table.points = count;
  for (int j = 1; j <= count; ++j) {
    double number = 0.0;  // read and ignored
    readList(ctx, {&number, &table.depth[j], &table.movement[j]});
    toMetres(ctx.model, table.movement[j]);  // SI movements are entered in millimetres
  }
}

void readPyOutputDepths(RunContext& ctx) {
  if (!ctx.model.options.printPyCurves) return;
  PyOutputDepths& output = ctx.model.tables.pyOutput;
  ctx.messages.line("Reading p-y output depths data");
  // The message is written before the count is read, so it also appears when the count turns out
  // to be zero.
  output.count = readTableCount(ctx, kMaxPyOutputDepths, ReaderError::kTooManyPyOutputDepths);
  for (int j = 1; j <= output.count; ++j) {
    double number = 0.0;  // read and ignored
    readList(ctx, {&number, &output.depth[j]});
  }
}

}  // namespace quarn::input
