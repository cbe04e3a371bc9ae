/*
 * Writes the report and plot pieces that each p-y criterion's printed block shares: the title, the
 * layer and depth lines, the angle and multiplier lines, and a two-column table of y and p. A
 * criterion fills a PrintedCurve with unscaled y and p values, writes its own lines through these
 * helpers, and then calls writeCurveRows and writeCurvePlot. Those two calls apply the y- and
 * p-multipliers only when writing, so the curve itself stays unscaled. Angles are held in radians
 * and printed in degrees.
 */
#include "soil/curve_block.h"

#include <cstddef>
#include <numbers>

#include "output/format.h"
#include "output/plot_records.h"
#include "output/report_writers.h"

namespace quarn::soil::curve_block {

namespace {

// Converts stored radians to printed degrees; for example, 0.5236 rad prints as about 30.000.
constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

}  // namespace

void writeTitle(engine::Channel& out, std::string_view title, std::string_view secondLine) {
  // Two blank lines separate the block from what came before; an empty secondLine is skipped, so a
  // one-line title takes no extra line.
  out.emptyLines(2);
  out.line(title);
  if (!secondLine.empty()) out.line(secondLine);
  out.endLine();
}

void writeLayerNumber(engine::Channel& out, int layer, std::string_view descriptor) {
  output::writeLabelledValue(out, "Soil Layer Number", descriptor, layer);
}

void writeDepthLines(engine::Channel& out, const AnalysisModel& model, double depth) {
  // In US customary units depths are divided by 12 and carry the depth label instead of the length
  // label, so a depth of 120 prints as 10.000.
  const bool us = model.options.IUNITS == kUnitsUsCustomary;
  const double scale = us ? 1.0 / 12.0 : 1.0;
  const std::string_view unit = us ? model.labels.depth : model.labels.length;
  // Layer 1 (layers are indexed from 1) starts at the ground surface, so its top gives the ground
  // depth: a depth of 120 with a top of 24 prints 10.000 and 8.000 below the ground.
  const double xg = model.soil.layers[1].top;
  output::writeLabelledValue(out, "Depth below pile head", "F12.3", depth * scale, unit);
  output::writeLabelledValue(out, "Depth below ground surface", "F12.3", (depth - xg) * scale,
                             unit);
}

void writeAngleLines(engine::Channel& out, const AnalysisModel& model,
                     std::string_view batterLabel) {
  const BatterAndSlope& angles = model.tables.batter;
  output::writeLabelledValue(out, "Ground Slope Angle", "F12.3",
                             angles.slopeAngle * kDegreesPerRadian, "degrees");
  output::writeLabelledValue(out, batterLabel, "F12.3", angles.batterAngle * kDegreesPerRadian,
                             "degrees");
  output::writeLabelledValue(out, "Effective Slope", "F12.3",
                             angles.effectiveSlopeAngle * kDegreesPerRadian, "degrees");
}

void writeMultiplierLines(engine::Channel& out, double pm, double ym) {
  output::writeLabelledValue(out, "p-multiplier", "F12.5", pm);
  output::writeLabelledValue(out, "y-multiplier", "F12.5", ym);
}

void writeHeaderAt22(engine::Channel& out, const UnitLabels& labels) {
  out.endLine();
  // The y label opens the line and the p label is tabbed to column 22, which lines the labels up
  // over the row numbers written below.
  output::write(out, "(\"        y, \", A, T22, \"p, \", A)",
                {labels.length, labels.forcePerLength});
  out.line("---------------   ---------------");
}

void writeCurveRows(engine::Channel& out, const PrintedCurve& curve, double pm, double ym) {
  // All entries false and an empty mark: the rows print with no mark.
  const std::array<bool, kPrintedCurvePoints> unmarked{};
  writeMarkedRows(out, curve, unmarked, {}, pm, ym);
}

void writeMarkedRows(engine::Channel& out, const PrintedCurve& curve,
                     const std::array<bool, kPrintedCurvePoints>& marked, std::string_view mark,
                     double pm, double ym) {
  // Each row holds 3 blanks, y times ym in 12 columns, 5 blanks and p times pm in 12 columns, with
  // the mark appended only where marked[n] is set.
  for (std::size_t n = 0; n < curve.y.size(); ++n) {
    output::Write_Report_Blanks(out, 3);
    output::Write_Report_Number(out, curve.y[n] * ym, 12);
    output::Write_Report_Blanks(out, 5);
    output::Write_Report_Number(out, curve.p[n] * pm, 12);
    if (marked[n]) out.put(mark);
    output::End_Report_Line(out);
  }
}

void writeCurvePlot(engine::RunContext& ctx, Criterion criterion, double depth, int curveNumber,
                    const PrintedCurve& curve, double pm, double ym) {
  const Options& options = ctx.model.options;
  // A type-7 plot record heads the curve with its depth, point count, criterion, units and curve
  // number, and one type-8 record follows per point, numbered from 1.
  output::writePlotLine7(ctx.plot, depth, kPrintedCurvePoints, criterion, options.IUNITS,
                         curveNumber);
  std::array<double, kPrintedCurvePoints> y{};
  std::array<double, kPrintedCurvePoints> p{};
  for (std::size_t n = 0; n < curve.y.size(); ++n) {
    y[n] = curve.y[n] * ym;
    p[n] = curve.p[n] * pm;
    output::writePlotLine8(ctx.plot, y[n], p[n], static_cast<int>(n) + 1, criterion, options.IUNITS,
                           options.cyclicLoading);
  }
  // The observer, if any, receives the same scaled values that go to the plot.
  if (ctx.observer != nullptr) ctx.observer->pyCurve(depth, criterionCode(criterion), y, p);
}

}  // namespace quarn::soil::curve_block
