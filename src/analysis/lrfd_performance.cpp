/*
 * Judges the moment capacity of every pile section under every LRFD combination, using the maxima
 * the load-case analysis kept in model.results. For each pair it takes the plastic or nominal
 * moment that the section type needs, factors it by the combination's phiM, and compares it with
 * the largest moment in the section. It reads the thrust indices set by Compute_Lrfd_Loads and the
 * moment-curvature tables, so both must exist first. A warning is registered for each failing row.
 */
#include "analysis/lrfd_performance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>

#include "analysis/stiffness_update.h"
#include "engine/messages.h"

namespace quarn::analysis {

namespace {

constexpr int kLrfdFailureWarning = -400;
constexpr double kKipsToPounds = 1000.0;

double lrfdNominalMoment(const AnalysisModel& model, int section, int combination) {
  const SectionCurves& curves = model.momentCurvature.section[static_cast<std::size_t>(section)];
  const LrfdCombinationLoads& loads = model.lrfd.combination[static_cast<std::size_t>(combination)];
  // ThrustIndex points into the distinct combination thrusts that the section tables follow;
  // user-EI sections are the exception handled below.
  int t = loads.ThrustIndex;
  const PileSection& input = model.pile.sections[static_cast<std::size_t>(section)];
  if (input.type == SectionType::UserEi) {
    // A section with user-defined bending stiffness has tables for the
    // thrusts of its own input: the combination's thrust picks among them
    // as it does for the stiffness of the section.
    std::array<double, kMaxUserEiThrusts> thrusts{};
    // At most kMaxUserEiThrusts table thrusts are searched, copied from the 1-based tables into
    // the 0-based array that thrustIndex reads.
    const int n = std::min(curves.thrusts, kMaxUserEiThrusts);
    for (int e = 1; e <= n; ++e) {
      thrusts[static_cast<std::size_t>(e - 1)] =
          curves.table[static_cast<std::size_t>(e)].axialThrust;
    }
    t = thrustIndex(std::span<const double>(thrusts.data(), static_cast<std::size_t>(n)),
                    tableThrust(model, loads.FactoredAxial));
  }
  // An index that falls outside the section's tables stops the run here rather than reading a
  // wrong table.
  QUARN_ASSERT(
      t >= 1 && t <= curves.thrusts && static_cast<std::size_t>(t) < curves.table.size(),
      "no moment-curvature table " + std::to_string(t) + " of section " + std::to_string(section));
  return curves.table[static_cast<std::size_t>(t)].nominalMoment;
}

// Plastic moment of an elastic-plastic section where it carried its largest
// moment. A section in which no node lies (or whose moments are all zero)
// has no such node: its plastic moment at its top stands for it.
double lrfdPlasticMoment(const AnalysisModel& model, int section, const SectionMaxima& maxima) {
  const PileSection& input = model.pile.sections[static_cast<std::size_t>(section)];
  const PileModel& pm = model.pileModel;
  const int k = maxima.momentNode;
  // A node index outside the grid marks a section with no maximum node, and the section top stands
  // in for it.
  const double x = (k >= 1 && k <= pm.N) ? pm.node[static_cast<std::size_t>(k)].x : input.topDepth;
  return plasticMomentAt(input, x);
}

}  // namespace

void judgeLrfdRow(LrfdPerformanceRow& row) {
  const double magnitude = std::fabs(row.maxMoment);
  // Cleared first so a row judged again without a capacity keeps no stale fraction. Capacity 500
  // and moment −400 give 0.8 and a pass; capacity 400 and moment 400 fail.
  row.fractionMobilized.reset();
  if (row.capacity) row.fractionMobilized = magnitude / *row.capacity;
  row.passes = lrfdMomentPasses(row.capacity, magnitude);
}

std::optional<double> factoredMomentCapacity(SectionType sectionType, double phiM,
                                             double plasticMoment, double nominalMoment,
                                             int unitSystem) {
  if (sectionType == SectionType::Elastic) return std::nullopt;
  if (sectionType == SectionType::ElasticPlastic) return phiM * plasticMoment;
  // Nominal moments in in-kips are turned into in-lbs: phiM 0.9 and Mn 2000 give 0.9 × 2,000,000 =
  // 1,800,000.
  const double Mn = unitSystem == kUnitsUsCustomary ? nominalMoment * kKipsToPounds : nominalMoment;
  return phiM * Mn;
}

std::vector<LrfdPerformanceRow> Evaluate_Lrfd_Performance(AnalysisModel& model) {
  const int units = model.options.IUNITS;
  const int cases = model.loads.numberOfLrfdCombinations;
  // Out-of-range section counts are clamped; a negative combination count gives no rows and
  // reserves nothing.
  const int sections = std::clamp(model.pile.numberOfSections, 0, kMaxSections);
  std::vector<LrfdPerformanceRow> rows;
  rows.reserve(static_cast<std::size_t>(std::max(cases, 0) * sections));
  for (int j = 1; j <= cases; ++j) {
    const LrfdCombination& combination = model.loads.lrfdCombinations[static_cast<std::size_t>(j)];
    // Results are indexed by combination number, so the load cases must have been analysed as the
    // LRFD combinations.
    const CaseResult& result = model.results.cases[static_cast<std::size_t>(j)];
    for (int i = 1; i <= sections; ++i) {
      const SectionType type = model.pile.sections[static_cast<std::size_t>(i)].type;
      const SectionMaxima& maxima = result.sectionMaxima[static_cast<std::size_t>(i)];
      // Each moment is looked up only for the section type whose capacity uses it; the other is
      // passed as 0 and ignored.
      const double Mp =
          type == SectionType::ElasticPlastic ? lrfdPlasticMoment(model, i, maxima) : 0.0;
      const double Mn = type == SectionType::Elastic || type == SectionType::ElasticPlastic
                            ? 0.0
                            : lrfdNominalMoment(model, i, j);
      LrfdPerformanceRow row;
      row.combination = j;
      row.section = i;
      row.flexureResistanceFactor = combination.flexureResistanceFactor;
      row.capacity =
          factoredMomentCapacity(type, combination.flexureResistanceFactor, Mp, Mn, units);
      row.maxMoment = maxima.moment;
      row.maxShear = maxima.shear;
      row.headDeflection = result.headDeflection;
      row.headRotation = result.headSlope;
      // The name views the combination's text held in the model, so the rows must not outlive the
      // model.
      row.name = combination.name;
      judgeLrfdRow(row);
      // Each failing section-combination pair registers the warning again.
      if (!row.passes) engine::registerWarning(model.state, kLrfdFailureWarning);
      rows.push_back(row);
    }
  }
  return rows;
}

}  // namespace quarn::analysis
