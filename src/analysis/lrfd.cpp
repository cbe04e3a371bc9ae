/*
 * Turns the LRFD load groups and combinations into factored head loads and distributed node loads,
 * and writes the distributed loads to the report. Compute_Lrfd_Loads sums the groups by load type
 * and applies each combination's factors. For a battered pile it rotates those sums onto the pile
 * axis, and it collects the distinct axial thrusts that the moment-curvature tables use.
 * Compute_Lrfd_Distributed_Loads needs the placed pile grid and fills average intensities per load
 * type at the nodes; fn_Lrfd_Node_Load then factors those for one combination. lrfdHeadCondition
 * asserts the computed flag, so Compute_Lrfd_Loads must run before it, and every table here is
 * indexed from 1.
 */
#include "analysis/lrfd.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/messages.h"
#include "engine/pile_properties.h"
#include "output/format.h"

namespace quarn::analysis {

namespace {

constexpr double kPoundsPerKip = 1000.0;
constexpr double kInchesPerFoot = 12.0;

// The combination count, asserted to fit the combination arrays; the loops run from 1 to M, so 0
// means no combinations are processed.
int checkedCombinations(const AnalysisModel& model) {
  const int M = model.loads.numberOfLrfdCombinations;
  QUARN_ASSERT(M >= 0 && M <= kMaxLrfdCombinations, "LRFD combinations outside 0 to 100");
  return M;
}

int checkedGroups(const AnalysisModel& model) {
  const int n = model.loads.numberOfLrfdLoads;
  QUARN_ASSERT(n >= 0 && n <= kMaxLrfdLoads, "LRFD load groups outside 0 to 100");
  return n;
}

// Group m (1-based), with its load type asserted in range because that type indexes the per-type
// totals and the node-load rows.
const LrfdLoad& groupOf(const AnalysisModel& model, int m) {
  const LrfdLoad& group = model.loads.lrfdLoads[static_cast<std::size_t>(m)];
  QUARN_ASSERT(group.loadTypeIndex >= 1 && group.loadTypeIndex <= kLrfdLoadTypes,
               "LRFD load type index outside 1 to 13");
  return group;
}

}  // namespace

void Compute_Lrfd_Loads(AnalysisModel& model) {
  LrfdResults& r = model.lrfd;
  // The loops below add into these fields, so they are reset first; without the reset a second
  // call would add onto the earlier sums.
  r.totals.fill(LrfdTypeTotals{});
  r.combination.clear();
  r.numberOfThrusts = 0;
  r.thrust.fill(0.0);

  const int groups = checkedGroups(model);
  // Groups of one load type add up: two groups of the same type with moments 10 and 5 give a type
  // total of 15 and a group count of 2.
  for (int m = 1; m <= groups; ++m) {
    const LrfdLoad& group = groupOf(model, m);
    LrfdTypeTotals& t = r.totals[static_cast<std::size_t>(group.loadTypeIndex)];
    ++t.groups;
    t.horizontalForce += group.horizontalForce;
    t.moment += group.moment;
    t.axialForce += group.axialForce;
  }

  const int M = checkedCombinations(model);
  for (int L = 1; L <= M; ++L) {
    const LrfdCombination& c = model.loads.lrfdCombinations[static_cast<std::size_t>(L)];
    LrfdCombinationLoads& f = r.combination[static_cast<std::size_t>(L)];
    // Every factor counts in the sums, also a negative one.
    for (int g = 1; g <= kLrfdLoadTypes; ++g) {
      const double factor = c.loadFactors[static_cast<std::size_t>(g)];
      const LrfdTypeTotals& t = r.totals[static_cast<std::size_t>(g)];
      f.horizontalForce += factor * t.horizontalForce;
      f.verticalForce += factor * t.axialForce;
      f.FactoredMoment += factor * t.moment;
    }
    // Without batter the shear is the horizontal sum and the axial force is the vertical sum; the
    // batter block below may replace both.
    f.FactoredShear = f.horizontalForce;
    f.FactoredAxial = f.verticalForce;
  }

  // A battered pile carries the horizontal and vertical head loads as a
  // shear across and an axial force along its axis.
  const double beta = model.tables.batter.batterAngle;
  // Angles within the threshold leave the loads unrotated. Example: horizontal 10, vertical 100,
  // sin 0.1 and cos 0.995 give shear 10×0.995 + 100×0.1 = 19.95 and axial −1 + 99.5 = 98.5.
  r.batterTransformed = std::fabs(beta) > kLrfdBatterThreshold;
  if (r.batterTransformed) {
    const double cosB = std::cos(beta);
    const double sinB = std::sin(beta);
    for (int L = 1; L <= M; ++L) {
      LrfdCombinationLoads& f = r.combination[static_cast<std::size_t>(L)];
      f.FactoredShear = f.horizontalForce * cosB + f.verticalForce * sinB;
      f.FactoredAxial = -f.horizontalForce * sinB + f.verticalForce * cosB;
    }
  }

  // The distinct axial forces, ascending; equal values (exactly) count once.
  std::array<double, kMaxLrfdCombinations> sorted{};
  for (int L = 1; L <= M; ++L) {
    sorted[static_cast<std::size_t>(L - 1)] =
        r.combination[static_cast<std::size_t>(L)].FactoredAxial;
  }
  const auto first = sorted.begin();
  // Only the first M entries are sorted. Axial forces 50, 20, 50 sort to 20, 50, 50, and unique
  // keeps 20, 50, so numberOfThrusts is 2.
  std::sort(first, first + M);
  const auto last = std::unique(first, first + M);
  r.numberOfThrusts = static_cast<int>(last - first);
  // Stored from index 1 to match the 1-based thrust tables: thrust[1] = 20, thrust[2] = 50.
  std::copy(first, last, r.thrust.begin() + 1);
  for (int L = 1; L <= M; ++L) {
    LrfdCombinationLoads& f = r.combination[static_cast<std::size_t>(L)];
    // The exact search finds each value because it is the same double that was sorted. In the
    // example, combinations 1 and 3 get ThrustIndex 2 and combination 2 gets 1.
    const auto at = std::find(first, last, f.FactoredAxial);
    QUARN_ASSERT(at != last, "factored axial force missing from the distinct thrusts");
    f.ThrustIndex = static_cast<int>(at - first) + 1;
  }

  // The section analysis works with kips in US customary runs.
  Loads& loads = model.loads;
  // Thrusts in pounds are divided by 1000 in US customary runs, so 50000 becomes 50 kips;
  // numberOfAxialThrusts is replaced by the distinct count.
  const double scale = model.options.IUNITS == kUnitsUsCustomary ? 1.0 / kPoundsPerKip : 1.0;
  loads.numberOfAxialThrusts = r.numberOfThrusts;
  for (int i = 1; i <= r.numberOfThrusts; ++i) {
    loads.axialThrusts[static_cast<std::size_t>(i)] = r.thrust[static_cast<std::size_t>(i)] * scale;
  }
  r.computed = true;
}

void Compute_Lrfd_Distributed_Loads(AnalysisModel& model) {
  LrfdResults& r = model.lrfd;
  const PileModel& pm = model.pileModel;
  // The nodes must already be placed, at least a head and a tip node within capacity.
  QUARN_ASSERT(pm.N >= 2 && pm.N <= kNodeCapacity, "LRFD distributed loads without a pile grid");
  r.LrfdTypeNodeLoad.clear();

  // Depths of the distributed loads are entered like every depth along the
  // pile: in feet in US customary input (the group table heads them "ft"),
  // so they are taken in inches here, where the nodes lie.
  const double depthScale = model.options.IUNITS == kUnitsUsCustomary ? kInchesPerFoot : 1.0;
  // Shared by all groups; only the first `points` entries of each group are filled and passed to
  // the profile.
  std::array<double, kMaxLrfdDistributedPoints + 1> depth{};
  const int groups = checkedGroups(model);
  for (int g = 1; g <= kLrfdLoadTypes; ++g) {
    auto& row = r.LrfdTypeNodeLoad[static_cast<std::size_t>(g)];
    for (int m = 1; m <= groups; ++m) {
      const LrfdLoad& group = groupOf(model, m);
      const int points = group.distributedPointCount;
      // Groups of another type, or with no distributed points, add nothing to this row.
      if (group.loadTypeIndex != g || points < 1) continue;
      QUARN_ASSERT(points <= kMaxLrfdDistributedPoints, "too many LRFD distributed-load points");
      for (int j = 1; j <= points; ++j) {
        depth[static_cast<std::size_t>(j)] =
            group.distributedDepth[static_cast<std::size_t>(j)] * depthScale;
      }
      const engine::LoadProfile profile{points, depth, group.distributedLoad};
      for (int k = 1; k <= pm.N; ++k) {
        // Each group of the type adds its integral at the node, so overlapping groups of one type
        // sum.
        row[static_cast<std::size_t>(k)] +=
            engine::fn_DistributedLoadIntegral(profile, pm.node[k].x, pm.h, pm.length);
      }
    }
    // Average intensities: head and tip nodes carry half an increment.
    for (int k = 1; k <= pm.N; ++k) {
      // Dividing by the length each node stands for gives an intensity. With h = 12, an integral
      // of 120 becomes 10 at an interior node and 20 at the head or tip.
      row[static_cast<std::size_t>(k)] /= (k == 1 || k == pm.N) ? pm.h / 2.0 : pm.h;
    }
  }
}

void writeLrfdDistributedLoads(engine::RunContext& ctx) {
  const AnalysisModel& model = ctx.model;
  const PileModel& pm = model.pileModel;
  const UnitLabels& labels = model.labels;
  // Trailing blanks are cut. A label of blanks only gives an empty string, because
  // find_last_not_of returns npos and npos + 1 wraps to 0.
  const auto trimmed = [](const std::string& label) {
    return label.substr(0, label.find_last_not_of(' ') + 1);
  };
  const std::string force = trimmed(labels.force);
  const std::string length = trimmed(labels.length);
  for (int g = 1; g <= kLrfdLoadTypes; ++g) {
    const auto& row = model.lrfd.LrfdTypeNodeLoad[static_cast<std::size_t>(g)];
    const auto loaded = [&row](int k) { return row[static_cast<std::size_t>(k)] != 0.0; };
    bool any = false;
    // A load type that is zero at every node prints no block at all.
    for (int k = 1; k <= pm.N && !any; ++k) any = loaded(k);
    if (!any) continue;
    engine::Channel& out = ctx.report;
    output::write(out,
                  "(2/ \"Distributed Lateral Loads for LRFD:\" / "
                  "\"-----------------------------------\" /)",
                  {});
    output::write(out, "(/ \"Sums of Distributed Lateral Load Per Unit Length due to \" A30 /)",
                  {kLrfdLoadTypeTexts[static_cast<std::size_t>(g)].distributedName});
    output::write(out,
                  "(\"   Depth     Distributed Load\" / T5 A3 T19 A A A / "
                  "\"----------   ----------------\")",
                  {labels.length, force, "/", length});
    for (int k = 1; k <= pm.N; ++k) {
      // Only nodes with a nonzero intensity get a line, so unloaded stretches are left out of the
      // table.
      if (loaded(k))
        output::write(out, "(F10.2 3X F10.2)", {pm.node[k].x, row[static_cast<std::size_t>(k)]});
    }
    output::write(out, "(/)", {});
  }
}

// The factored distributed intensity of combination L at node k: the same factor-weighted sum over
// load types as the head loads, negative factors included. It reads the rows that
// Compute_Lrfd_Distributed_Loads filled.
double fn_Lrfd_Node_Load(const AnalysisModel& model, int k, int L) {
  QUARN_ASSERT(L >= 1 && L <= kMaxLrfdCombinations, "LRFD combination outside 1 to 100");
  QUARN_ASSERT(k >= 1 && k <= kNodeCapacity, "node outside the pile grid");
  const LrfdCombination& c = model.loads.lrfdCombinations[static_cast<std::size_t>(L)];
  double w = 0.0;
  for (int g = 1; g <= kLrfdLoadTypes; ++g) {
    w += c.loadFactors[static_cast<std::size_t>(g)] *
         model.lrfd.LrfdTypeNodeLoad[static_cast<std::size_t>(g)][static_cast<std::size_t>(k)];
  }
  return w;
}

HeadCondition lrfdHeadCondition(const AnalysisModel& model, int L) {
  QUARN_ASSERT(model.lrfd.computed, "LRFD combination analysed before its factored loads");
  QUARN_ASSERT(L >= 1 && L <= model.loads.numberOfLrfdCombinations,
               "LRFD combination " + std::to_string(L) + " outside the input");
  const LrfdCombinationLoads& f = model.lrfd.combination[static_cast<std::size_t>(L)];
  HeadCondition head;
  // A combination is always analysed with a shear-and-moment head, and the factored axial force
  // becomes its thrust Q.
  head.loadType = HeadLoadType::kShearMoment;
  head.Pt = f.FactoredShear;
  head.Mt = f.FactoredMoment;
  head.Q = f.FactoredAxial;
  return head;
}

}  // namespace quarn::analysis
