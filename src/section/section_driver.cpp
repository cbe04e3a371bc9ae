/*
 * Drives the bending-stiffness analysis of every pile section. Analyze_Pile_Sections first builds
 * the run's thrust list in the model's moment-curvature tables and clears each section's results.
 * Elastic, elastic-plastic and user-EI sections then go to the elastic analysis. Every other
 * section is sliced, given its prestrain and axial capacities, and has its thrusts filtered or
 * checked against those capacities. It then gets one moment-curvature table per thrust, computed
 * on the run's thread or shared with helper threads and always written in thrust order. One
 * SectionWork is reused by every section, and each analysis overwrites its state.
 */
#include "section/section_driver.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/helper_threads.h"
#include "engine/messages.h"
#include "output/format.h"
#include "output/plot_records.h"
#include "section/capacities.h"
#include "section/elastic_sections.h"
#include "section/material_warnings.h"
#include "section/section_report.h"
#include "section/section_setup.h"
#include "section/section_units.h"

namespace quarn::section {

namespace {

using engine::Channel;
using engine::RunContext;
using output::write;

// Thrust loads of US customary runs are multiplied by 1 / 1000 (pounds to kips) before they join
// or are compared with the thrust list; SI values are used as entered.
constexpr double kPoundsPerKip = 1000.0;

// These types skip slicing: Analyze_Section hands them to Analyze_Elastic_Section with the run's
// thrust list.
bool givesStiffnessDirectly(SectionType type) {
  return type == SectionType::Elastic || type == SectionType::ElasticPlastic ||
         type == SectionType::UserEi;
}

// Relies on the enum order: a prestressed type declared outside this range would be sliced without
// prestrain and keep the reinforced-concrete capacities.
bool isPrestressedType(SectionType type) {
  return type >= SectionType::CircularPrestressed &&
         type <= SectionType::HollowOctagonalPrestressed;
}

// Written once, before section 1; computeInteraction is tested before useLrfd, so it decides the
// source line whenever both are set.
void writeHeading(RunContext& ctx) {
  const AnalysisModel& model = ctx.model;
  Channel& out = ctx.report;
  out.emptyLines(2);
  out.line(std::string(80, '-'));
  out.line("    Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness");
  out.line(std::string(80, '-'));
  out.endLine();
  if (model.options.computeInteraction) {
    out.line("Axial thrust force values were determined from input values");
  } else if (model.options.useLrfd) {
    out.line("Axial thrust force values were determined from LRFD load combinations");
  } else {
    out.line("Axial thrust force values were determined from pile-head loading conditions");
  }
  out.endLine();
  write(out, "(\"Number of Pile Sections Analyzed = \" I0 /)", {model.pile.numberOfSections});
}

// The thrusts a nonlinear section is analysed for.
struct ThrustSelection {
  int count = 0;
  std::array<double, kMaxAxialThrusts + 1> thrust{};
  bool dropped = false;  // bending stiffness only: values outside the capacities were left out
};

// The load case (or LRFD combination) whose thrust is P, for the error
// blocks; the position in the thrust list when none matches.
int caseOfThrust(const AnalysisModel& model, double P, int position) {
  const Loads& loads = model.loads;
  if (model.options.useLrfd) {
    // The first combination whose factored thrust is this one.
    for (int L = 1; L <= loads.numberOfLrfdCombinations && L <= kMaxLrfdCombinations; ++L) {
      // LRFD combinations are matched by the index of their factored thrust, not by its value.
      if (model.lrfd.combination[static_cast<std::size_t>(L)].ThrustIndex == position) return L;
    }
    return position;
  }
  const double scale = model.options.IUNITS == kUnitsUsCustomary ? 1.0 / kPoundsPerKip : 1.0;
  if (loads.thrustSource == kThrustsFromAxialThrustLoads) {
    for (int i = 1; i <= loads.numberOfThrustLoads && i <= kMaxAxialThrusts; ++i) {
      if (loads.thrustLoads[static_cast<std::size_t>(i)] * scale == P) return i;
    }
    return position;
  }
  for (int L = 1; L <= loads.numberOfLoadCases && L <= kMaxLoadCases; ++L) {
    if (loads.headLoads[static_cast<std::size_t>(L)].axialThrust * scale == P) return L;
  }
  return position;
}

// The message number depends on compression or tension and on LRFD; the case number, P and the
// capacity (width 15, 3 decimals) and the force label fill the block.
[[noreturn]] void stopOnThrustBeyondCapacity(RunContext& ctx, int caseNumber, double P,
                                             double capacity, bool compression) {
  const bool lrfd = ctx.model.options.useLrfd;
  const SectionUnitLabels& labels = sectionUnitLabels(ctx.model.options.IUNITS);
  const int number =
      compression
          ? (lrfd ? kRuntimeLrfdThrustAboveCapacity : kRuntimeThrustAboveCapacity)
          : (lrfd ? kRuntimeLrfdThrustBelowTensileCapacity : kRuntimeThrustBelowTensileCapacity);
  engine::stopWithMessage(ctx, sectionMessageBlock(number),
                          {std::to_string(caseNumber), output::formatFixed(P, 15, 3),
                           output::formatFixed(capacity, 15, 3), labels.force});
}

// In EI-only runs, thrusts outside the open interval (Tcap, Pcap) are left out and flagged. Other
// runs stop at the first thrust beyond either capacity. A thrust exactly equal to Pcap therefore
// passes a full analysis but is dropped in EI-only mode.
ThrustSelection selectThrusts(RunContext& ctx, const SectionState& s) {
  const AnalysisModel& model = ctx.model;
  const MomentCurvatureTables& tables = model.momentCurvature;
  const AxialCapacities& cap = s.capacities;
  ThrustSelection selection;
  const bool eiOnly = model.options.ICOM == kAnalysisEiOnly;
  for (int e = 1; e <= tables.numberOfThrusts; ++e) {
    const double P = tables.thrust[static_cast<std::size_t>(e)];
    if (eiOnly) {
      // Only thrusts strictly inside the capacities have a curve.
      if (cap.Tcap < P && P < cap.Pcap) {
        // Pre-increment keeps the selection 1-based, like the model's thrust arrays.
        selection.thrust[static_cast<std::size_t>(++selection.count)] = P;
      } else {
        selection.dropped = true;
      }
      continue;
    }
    if (P > cap.Pcap) stopOnThrustBeyondCapacity(ctx, caseOfThrust(model, P, e), P, cap.Pcap, true);
    if (P < cap.Tcap)
      stopOnThrustBeyondCapacity(ctx, caseOfThrust(model, P, e), P, cap.Tcap, false);
    selection.thrust[static_cast<std::size_t>(++selection.count)] = P;
  }
  return selection;
}

// In EI-only runs the note appears only when a thrust was dropped; other runs print the count
// instead. Both then list the selected thrusts.
void writeThrustList(RunContext& ctx, const ThrustSelection& selection) {
  Channel& out = ctx.report;
  const SectionUnitLabels& labels = sectionUnitLabels(ctx.model.options.IUNITS);
  if (ctx.model.options.ICOM == kAnalysisEiOnly) {
    if (selection.dropped) {
      out.endLine();
      out.line(
          "The following computations were performed only for the axial thrust values in "
          "the valid range.");
    }
  } else {
    out.endLine();
    write(out, "(\"Number of Axial Thrust Force Values Determined from Pile-head Loadings = \" I0)",
          {selection.count});
  }
  out.endLine();
  out.line("   Number     Axial Thrust Force");
  write(out, "(T20, A)", {labels.force});
  out.line("   ------     ------------------");
  for (int e = 1; e <= selection.count; ++e) {
    write(out, "(I7, 9X, F12.3)", {e, selection.thrust[static_cast<std::size_t>(e)]});
  }
}

output::ThrustSource thrustSource(const Options& options) {
  // EI-only is tested first, so it wins over LRFD.
  if (options.ICOM == kAnalysisEiOnly) return output::ThrustSource::kEiOnly;
  if (options.useLrfd) return output::ThrustSource::kLrfd;
  return output::ThrustSource::kLoadCases;
}

// One header record per table, then one record per point in point order, read from the stored
// table.
void writeCurvePlotRecords(RunContext& ctx, int index, int e, const MomentCurvatureTable& t) {
  const int units = ctx.model.options.IUNITS;
  const auto kind = output::PlotSectionKind::kNonlinear;
  output::writePlotLine4(ctx.plot, t.points, t.axialThrust, t.nominalMoment, kind, units);
  for (int k = 1; k <= t.points; ++k) {
    const auto u = static_cast<std::size_t>(k);
    output::writePlotLine5(ctx.plot, t.moment[u], t.EI[u], t.curvature[u], index, e, k, kind,
                           units);
  }
}

// Writes table e of the section (computed already) with its warnings and
// plot records, and stores it in the model.
void writeCurve(RunContext& ctx, int index, int e, const SectionState& s,
                const MomentCurvatureCurve& curve, MomentCurvatureTable& table) {
  // storeCurve must run before the plot records, which read the table it fills.
  writeCurveTable(ctx, s, curve);
  if (curve.reachedPointLimit) {
    writePointLimitWarning(ctx.report, curve.points);
    engine::registerWarning(ctx.model.state, kWarningTooManyCurvePoints);
  }
  if (!curve.nominalStrainReached) {
    engine::registerWarning(ctx.model.state, kWarningPossibleDesignError);
  }
  storeCurve(curve, table);
  writeCurvePlotRecords(ctx, index, e, table);
}

// The tables of the section's thrusts. One after the other on the run's
// thread, each written as soon as it is computed; or, when helper threads
// share them, computed in the order of the thrusts by the helpers and the
// run's thread (each worker on a copy of the sliced section, which a curve
// changes as it goes) and written in that order as soon as each one's turn
// comes, while the helpers go on with the next: exactly what the first way
// writes, as a curve depends on its thrust and the section alone, never on
// the curve before. A table whose neutral axis is not found stops the run
// at its turn, after the tables before it were written.
void computeAndWriteCurves(RunContext& ctx, int index, SectionWork& work,
                           const ThrustSelection& selection, double strandPrestrain,
                           SectionCurves& curves) {
  // With no helpers the curves run serially through work.curve, each table written before the next
  // is computed.
  const int count = selection.count;
  const auto thrust = [&](int e) { return selection.thrust[static_cast<std::size_t>(e)]; };
  engine::Helpers helpers(ctx, count);
  if (helpers.count() == 0) {
    for (int e = 1; e <= count; ++e) {
      computeMomentCurvature(ctx, work.state, thrust(e), strandPrestrain, work.curve);
      writeCurve(ctx, index, e, work.state, work.curve,
                 curves.table[static_cast<std::size_t>(e)]);
    }
    return;
  }
  const AnalysisModel& model = ctx.model;
  // Grown only, never shrunk, so a later section with fewer thrusts reuses the buffers.
  if (work.curves.size() < static_cast<std::size_t>(count)) {
    work.curves.resize(static_cast<std::size_t>(count));
  }
  // Copies are taken before any task starts, so every helper begins from the same sliced section;
  // worker 0 uses work.state itself.
  std::vector<SectionState> states(static_cast<std::size_t>(helpers.count()), work.state);
  // char rather than bool: std::vector<bool> packs elements into shared bits, and tasks on
  // different threads write different elements at once.
  std::vector<char> found(static_cast<std::size_t>(count), 0);
  // Task i is 0-based and computes thrust i + 1.
  engine::OrderedTasks tasks(helpers, count, [&](int i, int worker) {
    SectionState& s = worker == 0 ? work.state : states[static_cast<std::size_t>(worker - 1)];
    found[static_cast<std::size_t>(i)] = tryMomentCurvature(
        model, s, thrust(i + 1), strandPrestrain, work.curves[static_cast<std::size_t>(i)]);
  });
  for (int e = 1; e <= count; ++e) {
    const auto i = static_cast<std::size_t>(e - 1);
    // A task that threw has its exception rethrown at its turn, after the tables before it were
    // written.
    if (const std::exception_ptr failure = tasks.wait(e - 1)) std::rethrow_exception(failure);
    if (!found[i]) stopOnNeutralAxis(ctx);
    writeCurve(ctx, index, e, work.state, work.curves[i], curves.table[static_cast<std::size_t>(e)]);
  }
}

// The sliced analysis of a concrete or steel pipe section.
void analyseNonlinearSection(RunContext& ctx, int index, SectionWork& work, bool firstSection) {
  AnalysisModel& model = ctx.model;
  SectionState& s = work.state;
  const SectionUnitLabels& labels = sectionUnitLabels(model.options.IUNITS);
  // The order matters: prestress needs the slices, and the capacities must be computed before
  // being overridden and before thrusts are checked against them.
  loadSectionState(ctx, index, s);
  checkSectionMaterials(model, s);
  sliceSection(s, &ctx.report);

  const bool prestressed = isPrestressedType(s.sectionType);
  PrestressValues prestress;
  if (prestressed) prestress = Calculate_Strains_Due_To_Prestressing(ctx, s);
  writeDimensions(ctx, s, prestressed ? &prestress : nullptr);
  Compute_Axial_Structural_Capacity(ctx, s, labels);
  Compute_Tensile_Capacities(ctx, s, labels);
  // Must come after Compute_Axial_Structural_Capacity and Compute_Tensile_Capacities, which would
  // otherwise overwrite these values.
  if (prestressed) {
    // The prestressed section's capacities replace the reinforced-concrete ones.
    s.capacities.Pcap = prestress.Pcap;
    s.capacities.Tcap = prestress.Tcap;
    s.capacities.Pcr = 0.0;
  }
  writeBarTable(ctx, s);
  writeConcreteProperties(ctx, s);

  const ThrustSelection selection = selectThrusts(ctx, s);
  writeThrustList(ctx, selection);
  // The plot's thrust-count record is written once, for the first section.
  if (firstSection) {
    output::writePlotLine3(ctx.plot, selection.count, output::PlotSectionKind::kNonlinear,
                           thrustSource(model.options));
  }

  const bool pipe = s.slices.kind == SectionKind::SteelPipePile;
  writeRunMessageDefinitions(ctx.report, pipe);
  SectionCurves& curves = model.momentCurvature.section[static_cast<std::size_t>(index)];
  curves.thrusts = selection.count;
  // count + 1 entries because tables are indexed from 1; entry 0 stays empty.
  curves.table.assign(static_cast<std::size_t>(selection.count + 1), MomentCurvatureTable{});
  computeAndWriteCurves(ctx, index, work, selection, prestressed ? prestress.strandPrestrain : 0.0,
                        curves);
  writeCapacitySummary(ctx, index, pipe, curves);
}

}  // namespace

// Interaction runs take the scaled thrust loads; other runs take axialThrusts unchanged. A count
// outside 0 to kMaxAxialThrusts is clamped, so a negative count yields an empty list.
int runThrustList(const AnalysisModel& model, std::array<double, kMaxAxialThrusts + 1>& thrusts) {
  const Loads& loads = model.loads;
  int n = 0;
  if (model.options.computeInteraction) {
    const double scale = model.options.IUNITS == kUnitsUsCustomary ? 1.0 / kPoundsPerKip : 1.0;
    n = std::clamp(loads.numberOfThrustLoads, 0, kMaxAxialThrusts);
    for (int i = 1; i <= n; ++i) {
      thrusts[static_cast<std::size_t>(i)] = loads.thrustLoads[static_cast<std::size_t>(i)] * scale;
    }
    return n;
  }
  n = std::clamp(loads.numberOfAxialThrusts, 0, kMaxAxialThrusts);
  for (int i = 1; i <= n; ++i) {
    thrusts[static_cast<std::size_t>(i)] = loads.axialThrusts[static_cast<std::size_t>(i)];
  }
  return n;
}

void Analyze_Section(RunContext& ctx, int index, SectionWork& work, bool firstSection) {
  AnalysisModel& model = ctx.model;
  const SectionType type = model.pile.sections[static_cast<std::size_t>(index)].type;
  // Micropile sections stop the run through stopOnUnsupported before any table is written.
  if (type == SectionType::Micropile) {
    engine::stopOnUnsupported(
        ctx, "The bending stiffness of the micropile section " + std::to_string(index));
  }
  if (givesStiffnessDirectly(type)) {
    const MomentCurvatureTables& tables = model.momentCurvature;
    // The span skips element 0 of the 1-based thrust array.
    const std::span<const double> thrusts(tables.thrust.data() + 1,
                                          static_cast<std::size_t>(tables.numberOfThrusts));
    Analyze_Elastic_Section(ctx, index, thrusts, firstSection);
    return;
  }
  analyseNonlinearSection(ctx, index, work, firstSection);
}

void Analyze_Pile_Sections(RunContext& ctx, bool progressForEverySection) {
  AnalysisModel& model = ctx.model;
  MomentCurvatureTables& tables = model.momentCurvature;
  tables.numberOfThrusts = runThrustList(model, tables.thrust);
  // Clearing every section's count, not just those analysed, leaves no table of an earlier run
  // counted.
  for (SectionCurves& curves : tables.section) curves.thrusts = 0;
  tables.b_BeyondTable.fill(false);
  tables.anyBeyondTable = false;

  const int sections = std::clamp(model.pile.numberOfSections, 0, kMaxSections);
  // The working state of the sliced analysis (tens of kilobytes), made only
  // when a section needs it.
  std::unique_ptr<SectionWork> work;
  for (int i = 1; i <= sections; ++i) {
    // Allocated on the first section only, so a pile with no sections allocates nothing.
    if (!work) work = std::make_unique<SectionWork>();
    // The start message is written for section 1 always, for later sections only on request; the
    // completion message is written for each.
    if (progressForEverySection || i == 1) {
      write(ctx.messages, "(\"Computing nonlinear bending stiffness of section \" I0)", {i});
    }
    if (i == 1) writeHeading(ctx);
    write(ctx.report, "(\"Pile Section No. \" I0 \":\" /)", {i});
    Analyze_Section(ctx, i, *work, i == 1);
    write(ctx.messages, "(\"Completed computing nonlinear bending stiffness of section \" I0 /)",
          {i});
  }
}

}  // namespace quarn::section
