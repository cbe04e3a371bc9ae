// The summary of pile responses written after the last load case: one table
// row per case with its pile-head conditions, axial load, head deflection,
// maximum moment, maximum shear and head rotation, one plot record (Line 13)
// per case, and for LRFD analyses the moment performance of every pile
// section under every load combination.
#pragma once

#include <span>

#include "analysis/lrfd_performance.h"
#include "engine/run_context.h"

namespace quarn::report {

// The summary of every load case from the results the analysis kept
// (model.results); for LRFD combinations the performance table follows it
// (writeLrfdPerformanceTable). The pile-head stiffness runs come after it
// and never call it.
void Write_Pile_Summary(engine::RunContext& ctx);

// The table heading: title, load type definitions (pile-head load cases) and
// column headings, down to the rule line.
void writeSummaryHeading(engine::Channel& report, int unitSystem, bool lrfd);

// One row of the table: case L of head-condition type t (shear and moment
// for every LRFD combination) with its two head-condition values, its axial
// load and the results the analysis kept for it.
void writeSummaryRow(engine::Channel& report, int L, HeadLoadType t, double value1, double value2,
                     double axialLoad, const CaseResult& result);

// ---- LRFD moment performance ------------------------------------------------

// The LRFD performance table with its heading and closing line, the rows as
// the analysis judged them (analysis/lrfd_performance.h). Returns the number
// of failing rows.
int writeLrfdPerformanceTable(engine::Channel& report,
                              std::span<const analysis::LrfdPerformanceRow> rows);

}  // namespace quarn::report
