/*
 * Writes the summary table of pile responses to the report channel, one plot record per case to
 * the plot channel, and the LRFD moment-performance table. Write_Pile_Summary picks the path. With
 * LRFD on, writeLrfdSummary builds each row from a combination's factored shear, moment and axial
 * load. Otherwise each row takes the type and two head-condition values of an input head load.
 * Both paths write writeSummaryHeading, then one writeSummaryRow per case, then writePlotLines13,
 * all reading model.results.cases by the same 1-based case number. writeLrfdPerformanceTable
 * stands apart: it prints rows the analysis already judged and returns how many did not pass.
 */
#include "report/summary.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engine/messages.h"
#include "output/format.h"
#include "output/plot_records.h"
#include "output/report_writers.h"
#include "report/printed_value.h"

namespace quarn::report {

namespace {

using engine::Channel;

// Fixed width of the last column of a performance row. Longer names are cut and shorter ones
// padded with blanks, so every row ends at the same column.
constexpr std::size_t kCombinationNameWidth = 256;

// Heading for pile-head load cases. The definition lines of each kHeadLoadTypes entry, in SI or US
// wording, are printed only for the two known unit systems. Any other unitSystem gets just the two
// unit-free heading lines, and the caller's rule line follows directly.
void writeLoadTypeDefinitions(Channel& out, int unitSystem) {
  out.line("Definitions of Pile-head Loading Conditions:");
  out.endLine();
  if (unitSystem == kUnitsUsCustomary || unitSystem == kUnitsSi) {
    for (const HeadLoadTypeText& type : kHeadLoadTypes) {
      out.line(unitSystem == kUnitsSi ? type.definitionSi : type.definitionUs);
    }
    out.emptyLines(2);
  }
  out.line("               Pile-head      Pile-head ");
  out.line(
      "Load  Load    Condition 1    Condition 2        Axial        Pile-head       Maximum      "
      "  Maximum       Pile-head  ");
  if (unitSystem == kUnitsUsCustomary) {
    out.line(
        "Case  Type    V(lbs) or     in-lb, rad.,       Loading      Deflection       Moment     "
        "     Shear        Rotation   ");
    out.line(
        " No.   No.    y(inches)     or in-lb/rad.        lbs          inches         in-lbs     "
        "      lbs          radians   ");
  } else if (unitSystem == kUnitsSi) {
    out.line(
        "Case  Type    V(kN) or       kN-m, rad.,       Loading      Deflection       Moment     "
        "     Shear        Rotation   ");
    out.line(
        " No.   No.    y(meters)      or kN-m/rad.        kN           meters          kN-m      "
        "      kN           radians   ");
  }
}

// Column heading for LRFD rows. writeLrfdSummary always writes these as shear-and-moment cases, so
// the condition columns are labelled Shear and Moment and no load type definitions are printed.
// Unit rows exist only for US customary and SI.
void writeLrfdColumnHeading(Channel& out, int unitSystem) {
  out.line(
      "Load  Load      Pile-head     Pile-head         Axial        Pile-head       Maximum      "
      "  Maximum       Pile-Head  ");
  if (unitSystem == kUnitsUsCustomary) {
    out.line(
        "Case  Type        Shear         Moment           Load        Deflection       Moment    "
        "     Shear        Rotation    ");
    out.line(
        " No.   No.         lbs          in-lbs           lbs          inches          in-lbs    "
        "      lbs          radians   ");
  } else if (unitSystem == kUnitsSi) {
    out.line(
        "Case  Type       Shear          Moment           Load        Deflection       Moment    "
        "     Shear        Rotation   ");
    out.line(
        " No.   No.    kilonewtons        kN-m             kN           meters          kN-m     "
        "      kN           radians   ");
  }
}

// The format strings frame the title with 80-dash rules and blank lines before the five column
// heading lines.
void writeLrfdPerformanceHeading(Channel& out) {
  output::write(out, "(2/ 80(\"-\"))", {});
  output::write(out, "(19X \"LRFD Performance by Load Case Combination\")", {});
  output::write(out, "(80(\"-\") 2/)", {});
  out.line(
      "Load             Resistance    Factored      Maximum    Fact. Mom.    Pass/Fail     "
      "Maximum                           ");
  out.line(
      "Case   Section     Factor       Moment        Moment     Fraction     for LRFD    Shear "
      "For.    Pile-Top     Pile-Top ");
  out.line(
      " No.     No.     for Moment    Capacity     Developed    Mobilized     Moment      "
      "Developed   Deflection    Rotation ");
  out.line(
      "                              of Section   in Section   in Section   of Section   in "
      "Section    Developed    Developed   Name of Load Case Combination");
  out.line(
      "----   -------   ----------   ----------   ----------   ----------   ----------   "
      "----------   ----------   ----------   -----------------------------------------");
}

// One row as the analysis judged it.
void writeLrfdPerformanceRow(Channel& out, const analysis::LrfdPerformanceRow& row) {
  // Fields go left to right on one line. A missing optional value is replaced by ten characters of
  // text, the width of the number it replaces, so later columns keep their place.
  int width = 3;
  output::Write_Report_Integer(out, row.combination, width);
  output::Write_Report_Blanks(out, 1);
  width = 7;
  output::Write_Report_Integer(out, row.section, width);
  output::Write_Report_Blanks(out, 3);
  output::Write_Report_Number(out, row.flexureResistanceFactor, 10);
  output::Write_Report_Blanks(out, 6);
  // An empty capacity prints Infinite here, and the pass/fail column below then reads N/A whatever
  // row.passes holds.
  if (row.capacity) {
    output::Write_Report_Number(out, *row.capacity, 10);
  } else {
    out.put(" Infinite ");
  }
  output::Write_Report_Blanks(out, 3);
  output::Write_Report_Number(out, row.maxMoment, 10);
  output::Write_Report_Blanks(out, 3);
  if (row.fractionMobilized) {
    // Four decimals for the mobilized fraction, e.g. 0.8523. The row goes on after this write,
    // since the remaining columns still follow.
    output::write(out, "(F10.4 $)", {*row.fractionMobilized});
  } else {
    out.put("    N/A   ");
  }
  output::Write_Report_Blanks(out, 3);
  // Each of the three pass/fail texts is 13 characters long, so the shear column starts at the
  // same place on every row.
  if (!row.capacity) {
    out.put("    N/A      ");
  } else if (row.passes) {
    out.put("   Pass      ");
  } else {
    out.put(" > FAIL <    ");
  }
  output::Write_Report_Number(out, row.maxShear, 10);
  output::Write_Report_Blanks(out, 3);
  // Head deflection goes through printedValue here, as it does in the summary rows and plot
  // records.
  output::Write_Report_Number(out, printedValue(row.headDeflection), 10);
  output::Write_Report_Blanks(out, 3);
  output::Write_Report_Number(out, row.headRotation, 10);
  output::Write_Report_Blanks(out, 3);
  // The name fills its whole 256-character field.
  std::string name(row.name.substr(0, kCombinationNameWidth));
  name.resize(kCombinationNameWidth, ' ');
  // Only this call ends the row; every earlier field uses put or a write that leaves the line
  // open.
  out.line(name);
}

}  // namespace

// The title block is the same in both modes; lrfd only chooses the column heading. The dash line
// closes the heading for every unit system, including those that get no unit rows.
void writeSummaryHeading(engine::Channel& report, int unitSystem, bool lrfd) {
  output::write(report, "(/ / / 80(\"-\") / 27X \"Summary of Pile Response(s)\" / 80(\"-\") 2/)",
                {});
  if (lrfd) {
    writeLrfdColumnHeading(report, unitSystem);
  } else {
    writeLoadTypeDefinitions(report, unitSystem);
  }
  report.line(
      "----  ----  --------------  --------------  -------------  -------------  -------------  "
      "-------------  -------------");
}

// The two labels of t's text entry sit before the two condition values, so the same numeric widths
// serve every load type. Widths: 3 for the case, 11 and 11 for the conditions, 15 each for axial
// load, deflection and moment, then 11 for shear after four blanks.
void writeSummaryRow(engine::Channel& report, int L, HeadLoadType t, double value1, double value2,
                     double axialLoad, const CaseResult& result) {
  const HeadLoadTypeText* text = headLoadTypeText(t);
  // A load type with no text entry stops the run here, with its numeric code in the message,
  // instead of printing a row without labels.
  QUARN_ASSERT(text != nullptr, "load type " + std::to_string(headLoadTypeCode(t)));
  int width = 3;
  output::Write_Report_Integer(report, L, width);
  output::Write_Report_Blanks(report, 1);
  report.put(text->summaryLabel1);
  output::Write_Report_Number(report, value1, 11);
  report.put(text->summaryLabel2);
  output::Write_Report_Number(report, value2, 11);
  output::Write_Report_Number(report, axialLoad, 15);
  output::Write_Report_Number(report, printedValue(result.headDeflection), 15);
  output::Write_Report_Number(report, result.maxMoment, 15);
  output::Write_Report_Blanks(report, 4);
  output::Write_Report_Number(report, result.maxShear, 11);
  // Rotation in fixed point with eight decimals, e.g. 0.00123456. No earlier field in this row
  // ends the line.
  output::write(report, "(F15.8)", {result.headSlope});
}

// Prints the heading, one row per entry in the given order, then a closing sentence. An empty span
// gives the all-passed sentence and returns 0. The count follows row.passes alone; e.g. two
// failing rows print "2 LRFD load combinations have failed."
int writeLrfdPerformanceTable(engine::Channel& out,
                              std::span<const analysis::LrfdPerformanceRow> rows) {
  writeLrfdPerformanceHeading(out);
  int failures = 0;
  for (const analysis::LrfdPerformanceRow& row : rows) {
    writeLrfdPerformanceRow(out, row);
    if (!row.passes) ++failures;
  }
  if (failures == 0) {
    output::write(out, "(/ \"All LRFD load combinations have passed for all pile sections.\")", {});
  } else {
    output::write(out, "(/ I0 \" LRFD load combinations have failed.\")", {failures});
  }
  return failures;
}

namespace {

// One plot record (Line 13) per case.
void writePlotLines13(engine::RunContext& ctx, int cases) {
  const AnalysisModel& model = ctx.model;
  const int units = model.options.IUNITS;
  // Case numbers are 1-based: cases[0] is never read, and results.cases must hold at least cases +
  // 1 entries.
  for (int L = 1; L <= cases; ++L) {
    const CaseResult& result = model.results.cases[static_cast<std::size_t>(L)];
    output::writePlotLine13(ctx.plot, printedValue(result.headShear),
                            printedValue(result.headDeflection), result.maxMoment, result.maxShear,
                            result.headSlope, units);
  }
}

void writeLrfdSummary(engine::RunContext& ctx) {
  const AnalysisModel& model = ctx.model;
  Channel& out = ctx.report;
  const int units = model.options.IUNITS;
  // This is the combination count, not numberOfLoadCases: in LRFD mode results.cases is indexed by
  // combination number.
  const int cases = model.loads.numberOfLrfdCombinations;
  // The factored loads must exist before any row is written, or the run stops here.
  QUARN_ASSERT(model.lrfd.computed, "LRFD summary without the factored loads");
  writeSummaryHeading(out, units, true);
  for (int L = 1; L <= cases; ++L) {
    // Every combination is written as a shear-and-moment case. The same index L selects its
    // factored loads and its results.
    const LrfdCombinationLoads& f = model.lrfd.combination[static_cast<std::size_t>(L)];
    writeSummaryRow(out, L, HeadLoadType::kShearMoment, f.FactoredShear, f.FactoredMoment,
                    f.FactoredAxial, model.results.cases[static_cast<std::size_t>(L)]);
  }
  writePlotLines13(ctx, cases);
}

}  // namespace

void Write_Pile_Summary(engine::RunContext& ctx) {
  const AnalysisModel& model = ctx.model;
  const Options& options = model.options;
  // LRFD runs leave through writeLrfdSummary; the rest handles the input load cases.
  if (options.useLrfd) {
    writeLrfdSummary(ctx);
    return;
  }
  Channel& out = ctx.report;
  const int units = options.IUNITS;
  const int cases = model.loads.numberOfLoadCases;
  writeSummaryHeading(out, units, false);
  // headLoads and results.cases share the 1-based case number L; index 0 of each is not read here.
  for (int L = 1; L <= cases; ++L) {
    const PileHeadLoad& load = model.loads.headLoads[static_cast<std::size_t>(L)];
    writeSummaryRow(out, L, load.loadType, load.condition1, load.condition2, load.axialThrust,
                    model.results.cases[static_cast<std::size_t>(L)]);
  }
  writePlotLines13(ctx, cases);
}

}  // namespace quarn::report
