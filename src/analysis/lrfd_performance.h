// LRFD moment performance: every pile section under every factored load
// combination, its factored moment capacity against the moment it carried,
// and the verdict. Computed once here; the report prints the rows and the
// programming interface copies them.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/run_context.h"

namespace quarn::analysis {

// One row of the performance table: pile section i under combination j.
struct LrfdPerformanceRow {
  int combination = 0;                   // j
  int section = 0;                       // i
  double flexureResistanceFactor = 0.0;  // phiM of the combination
  // Factored moment capacity in the report's moment unit; none for an
  // elastic section, whose capacity is unlimited.
  std::optional<double> capacity;
  double maxMoment = 0.0;       // signed moment of largest magnitude in the section
  double maxShear = 0.0;        // signed shear of largest magnitude in the section
  double headDeflection = 0.0;  // y(1) of the combination
  double headRotation = 0.0;
  std::string_view name;  // of the combination
  // |maxMoment| / capacity; none without a capacity.
  std::optional<double> fractionMobilized;
  bool passes = true;
};

// The pass rule: an elastic section (no capacity) never fails; a capacity
// equal to the magnitude of the moment does.
constexpr bool lrfdMomentPasses(const std::optional<double>& capacity, double magnitude) {
  return !capacity || *capacity > magnitude;
}

// Completes a row whose capacity and moment are set: the fraction of the
// capacity mobilized and the verdict.
void judgeLrfdRow(LrfdPerformanceRow& row);

// Factored moment capacity C of a section: none for an elastic section
// (type 11); phiM x Mp for an elastic-plastic section (type 12), Mp being the
// plastic moment at the node of the section's maximum moment (in-lbs in US
// customary units); otherwise phiM x Mn, Mn from the moment-curvature table
// of the combination's thrust (in-kips in US customary units, so times 1000).
std::optional<double> factoredMomentCapacity(SectionType sectionType, double phiM,
                                             double plasticMoment, double nominalMoment,
                                             int unitSystem);

// The rows of every combination, section by section, from the results the
// analysis kept; every failing row registers warning -400.
std::vector<LrfdPerformanceRow> Evaluate_Lrfd_Performance(AnalysisModel& model);

}  // namespace quarn::analysis
