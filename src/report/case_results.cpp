#include "report/case_results.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/load_cases.h"
#include "engine/messages.h"
#include "output/format.h"
#include "output/plot_records.h"
#include "output/report_writers.h"
#include "report/equilibrium_verdict.h"
#include "report/printed_value.h"

namespace quarn::report {

namespace {

using analysis::CaseResponse;
using analysis::NodeResult;

// Only these two unit codes get the head conditions, the table header and the output summary; any
// other code skips them.
bool isLinearUnits(int units) {
  return units == kUnitsUsCustomary || units == kUnitsSi;
}

// I0 prints the case number in as few columns as it needs, so the heading is as wide as its text
// and has no padding before the number.
void writeHeading(engine::Channel& out, int L) {
  output::write(out,
                "(/ / 80(\"-\") / 17X \"Computed Values of Pile Loading and Deflection\" / "
                "19X \"for Lateral Loading for Load Case Number \" I0 / 80(\"-\") /)",
                {L});
}

// An LRFD combination is named by its number and its name (as a 256-column
// field) in place of the head conditions.
void writeLrfdHeading(engine::Channel& out, int L, const std::string& name) {
  output::write(out,
                "(/ / 80(\"-\") / 17X \"Computed Values of Pile Loading and Deflection\" / "
                "17X \"for Lateral Loading for LRFD Load Case Number \" I0 / 80(\"-\") /)",
                {L});
  output::write(out, "(/ \"Load Case No. \" I0 \":  \" A256 2/)", {L, name});
}

// The pile-head conditions of the case as entered, in the words of its load type.
void writeHeadConditions(engine::Channel& out, const PileHeadLoad& load, bool si) {
  // headLoadTypeText gives null for a load type outside 1 to 5, and the assert stops the run
  // before it dereferences that null.
  const HeadLoadTypeText* text = headLoadTypeText(load.loadType);
  QUARN_ASSERT(text != nullptr, "pile-head load type outside 1 to 5");
  out.line(text->conditions);
  const char* force = si ? " kN" : " lbs";
  const char* moment = si ? " kN-m" : " in-lbs";
  // Types 1 and 2 write their blank lines with endLine before and after, while types 3 to 5 end
  // their format with "/", which closes the line and writes the blank line inside the format.
  // Types 2 and 5 print the rotation in ES15.3, so a small slope such as 2.5E-04 keeps its digits.
  switch (load.loadType) {
    case HeadLoadType::kShearMoment:
      out.endLine();
      output::write(out, "(\"Shear force at pile head\" T56 \"= \" F15.3 A)",
                    {load.condition1, force});
      output::write(out, "(\"Applied moment at pile head        \" T56 \"= \" F15.3 A)",
                    {load.condition2, moment});
      output::write(out, "(\"Axial thrust load on pile head     \" T56 \"= \" F15.3 A)",
                    {load.axialThrust, force});
      out.endLine();
      break;
    case HeadLoadType::kShearSlope:
      out.endLine();
      output::write(out, "(\"Shear force at pile head\" T56 \"= \" F15.3 A)",
                    {load.condition1, force});
      output::write(out, "(\"Rotation of pile head   \" T56 \"= \" ES15.3 \" radians\")",
                    {load.condition2});
      output::write(out, "(\"Axial load at pile head \" T56 \"= \" F15.3 A)",
                    {load.axialThrust, force});
      out.endLine();
      break;
    case HeadLoadType::kShearRotationalStiffness:
      output::write(out,
                    "(\"Shear force at pile head\" T56 \"= \" F15.3 1X A / "
                    "\"Rotational stiffness    \" T56 \"= \" F15.3 1X A / "
                    "\"Axial load at pile head \" T56 \"= \" F15.3 1X A /)",
                    {load.condition1, si ? "kN" : "lb", load.condition2,
                     si ? "kN-m/rad" : "in-lb/rad", load.axialThrust, si ? "kN" : "lbs"});
      break;
    case HeadLoadType::kDeflectionMoment:
      output::write(out,
                    "(\"Displacement of pile head\" T56 \"= \" F15.6 1X A / "
                    "\"Moment at pile head      \" T56 \"= \" F15.3 1X A / "
                    "\"Axial load at pile head  \" T56 \"= \" F15.3 1X A /)",
                    {load.condition1, si ? "meters" : "inches", load.condition2,
                     si ? "kN-m" : "in-lbs", load.axialThrust, si ? "kN" : "lbs"});
      break;
    case HeadLoadType::kDeflectionSlope:
      output::write(out,
                    "(\"Displacement of pile head\" T56 \"= \" F15.6 1X A / "
                    "\"Rotation of pile head    \" T56 \"= \" ES15.3 1X \"radians\" / "
                    "\"Axial load on pile head  \" T56 \"= \" F15.3 1X A /)",
                    {load.condition1, si ? "meters" : "inches", load.condition2, load.axialThrust,
                     si ? "kN" : "lbs"});
      break;
  }
}

// The fixed-head note of load type 2 is written in every unit system.
void writeSlopeNote(engine::Channel& out, const PileHeadLoad& load) {
  if (load.loadType != HeadLoadType::kShearSlope) return;
  // A slope below 1.0e-10 counts as zero. For example 5.0e-11 prints the fixed-head note and
  // 2.0e-4 prints the rotated-head note.
  out.line(std::fabs(load.condition2) < 1.0e-10
               ? "(Zero slope for this load indicates fixed-head conditions)"
               : "(Non-zero slope for this load does indicates rotated pile-head condition)");
  out.endLine();
}

void writeTableHeader(engine::Channel& out, bool si) {
  out.line(
      "   Depth    Deflect.    Bending    Shear       Slope      Total    Bending   Soil Res.  "
      "Soil Spr.   Distrib. ");
  out.line(
      "     X         y        Moment     Force         S       Stress   Stiffness      p         "
      "Es*h    Lat. Load ");
  out.line(si ? "   meters    meters      kN-m       kN        radians     kPa*      kN-m^2     "
                "kN/m        kN/m      kN/m    "
              : "   inches    inches     in-lbs      lbs       radians     psi*      lb-in^2    "
                "lb/in      lb/inch    lb/inch ");
  out.line(
      "---------- ---------- ---------- ---------- ---------- ---------- ---------- ---------- "
      "---------- ----------");
}

void writeTableRow(engine::Channel& out, const NodeResult& node) {
  output::Write_Report_Number(out, node.x, 10);
  // The depth takes 10 columns and each of the nine other values takes 11, so a row is 10 + 9*11 =
  // 109 columns. That equals the ten 10-dash groups and nine blanks of the header rule, so each
  // value sits under its dash group.
  for (double v : {printedValue(node.y), printedValue(node.M), printedValue(node.V), node.S,
                   node.stress, node.EI, printedValue(node.p), node.spring, node.w}) {
    output::Write_Report_Number(out, v, 11);
  }
  output::End_Report_Line(out);
}

void writeStressNote(engine::Channel& out, const Pile& pile) {
  bool allElastic = true;
  // Sections are numbered from 1. A single section that is neither Elastic nor ElasticPlastic
  // selects the longer nonlinear note. With no sections the loop does not run and the short note
  // is written.
  for (int j = 1; j <= pile.numberOfSections; ++j) {
    const SectionType type = pile.sections[j].type;
    if (type != SectionType::Elastic && type != SectionType::ElasticPlastic) allElastic = false;
  }
  if (allElastic) {
    output::write(
        out, "(/ \"* The above values of total stress are combined axial and bending stress. \" /)",
        {});
  } else {
    output::write(
        out,
        "(/ \"* This analysis makes computations of pile response using nonlinear "
        "moment-curvature relationships. \" / \"  The above values of total stress are "
        "computed for combined axial and bending stress in elastic \" / \"  sections and do "
        "not equal actual stresses in concrete and steel in the range of nonlinear bending. \" /)",
        {});
  }
}

void writeSummaryNumber(engine::Channel& out, const char* label, double v, const char* unit) {
  // The label ends in "= ". The value takes 14 columns (a blank and a 13-column field), and
  // out.line then appends the unit and ends the line.
  out.put(label);
  output::Write_Report_Number(out, v, 14);
  out.line(unit);
}

void writeSummaryInteger(engine::Channel& out, const char* label, int n) {
  // Write_Report_Integer may reset its width argument, so it needs a variable. The width 14 is
  // inside 1 to 16 and is kept.
  int width = 14;
  out.put(label);
  output::Write_Report_Integer(out, n, width);
  output::End_Report_Line(out);
}

void writeOutputSummary(engine::Channel& out, const CaseResponse& r, bool si) {
  output::write(out, "(/ \"Output Summary for Load Case No. \" I0 \":\" /)", {r.loadCase});
  writeSummaryNumber(out, "Pile-head deflection             = ", printedValue(r.headDeflection()),
                     si ? " meters" : " inches");
  writeSummaryNumber(out, "Computed slope at pile head      = ", r.headSlope, " radians");
  writeSummaryNumber(out, "Maximum bending moment           = ", r.maxMoment,
                     si ? " kN-m" : " inch-lbs");
  writeSummaryNumber(out, "Maximum shear force              = ", r.maxShear, si ? " kN" : " lbs");
  const char* below = si ? " meters below pile head" : " inches below pile head";
  writeSummaryNumber(out, "Depth of maximum bending moment  = ", r.maxMomentX, below);
  writeSummaryNumber(out, "Depth of maximum shear force     = ", r.maxShearX, below);
  writeSummaryInteger(out, "Number of iterations             = ", r.outcome.iterations);
  writeSummaryInteger(out, "Number of zero deflection points = ", r.zeroDeflectionPoints);
  out.endLine();
}

std::string trimmedScientific(double value) {
  const std::string text = output::formatScientific(value, 12, 4);
  // For an all-blank text find_first_not_of returns npos. Taking the min with size makes substr
  // return an empty string instead of throwing out_of_range.
  return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

// The warning beside the results of a case whose head passed the maximum
// allowable deflection (the warning summary repeats it for the run).
void writeDeflectionWarning(engine::Channel& out, const AnalysisModel& model, int L,
                            double headDeflection) {
  std::string unit = model.labels.length;
  // The length label loses its trailing blanks. If the label is all blanks, npos + 1 wraps to 0
  // and erase(0) empties it.
  unit.erase(unit.find_last_not_of(' ') + 1);
  out.endLine();
  out.line("**** Warning - Pile-head Deflection Above the Allowable Deflection ****");
  out.endLine();
  out.line("The pile-head deflection of load case " + std::to_string(L) + " is " +
           trimmedScientific(headDeflection) + " " + unit + ",");
  out.line("larger than the maximum allowable deflection of " +
           trimmedScientific(model.options.maxAllowableDeflection) + " " + unit + ".");
  out.line("The iteration converged, but these results do not describe a pile that the");
  out.line("soil holds: check the loads and the soil and pile properties.");
  out.endLine();
}

}  // namespace

void Write_Case_Results(engine::RunContext& ctx, const CaseResponse& r) {
  const AnalysisModel& model = ctx.model;
  engine::Channel& out = ctx.report;
  const Options& options = model.options;
  const bool full = !options.printSummaryOnly;
  const bool si = options.IUNITS == kUnitsSi;
  const int L = r.loadCase;
  // L indexes lrfdCombinations and headLoads directly, so those arrays are 1-based and the assert
  // keeps L within them.
  QUARN_ASSERT(L >= 1 && L <= kMaxLoadCases, "load case number outside 1 to 100");
  const bool lrfd = options.useLrfd;

  if (full) {
    if (lrfd) {
      writeLrfdHeading(out, L, model.loads.lrfdCombinations[static_cast<std::size_t>(L)].name);
    } else {
      writeHeading(out, L);
    }
  }
  // The count of Line 9 is that of the cases the file holds: the
  // combinations of an LRFD analysis.
  if (L == 1) {
    const int cases = lrfd ? model.loads.numberOfLrfdCombinations : model.loads.numberOfLoadCases;
    output::writePlotLine9(ctx.plot, cases, r.N, options.IUNITS);
  }
  if (!lrfd) {
    const PileHeadLoad& load = model.loads.headLoads[static_cast<std::size_t>(L)];
    if (full && isLinearUnits(options.IUNITS)) writeHeadConditions(out, load, si);
    if (full) writeSlopeNote(out, load);
  }

  // The node table needs ICOM >= kAnalysisFull, but the stress note further down needs ICOM ==
  // kAnalysisFull exactly, so a higher ICOM prints the table without the note.
  const bool table = full && options.ICOM >= kAnalysisFull;
  if (table && isLinearUnits(options.IUNITS)) writeTableHeader(out, si);
  const int printStep = options.printIncrement > 0 ? options.printIncrement : 1;
  for (int i = 1; i <= r.N; ++i) {
    const NodeResult& node = r.nodes[static_cast<std::size_t>(i)];
    output::writePlotLine10(ctx.plot, node.x, printedValue(node.y), printedValue(node.M),
                            printedValue(node.V), printedValue(node.p), node.EI, i);
    if (table && (i - 1) % printStep == 0) writeTableRow(out, node);
  }
  if (full && options.ICOM == kAnalysisFull) writeStressNote(out, model.pile);
  // The equilibrium verdict is written even when only the summary is printed.
  writeEquilibriumVerdict(ctx, r.equilibrium);

  if (full && isLinearUnits(options.IUNITS)) writeOutputSummary(out, r, si);
  // The allowable-deflection check is made for every case, in every unit system and output option,
  // so a summary-only run still gets the warning.
  if (analysis::exceedsAllowableDeflection(model, L, r.headDeflection())) {
    writeDeflectionWarning(out, model, L, r.headDeflection());
  }
}

}  // namespace quarn::report
