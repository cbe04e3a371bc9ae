/*
 * Reads the load sections of the input into ctx.model.loads: pile-head load cases with their
 * distributed-load table, LRFD unfactored load groups with their distributed points, LRFD
 * combinations of load and resistance factors, and axial thrust forces for bending-stiffness-only
 * runs. Each reader first takes a count with readValue, checks it against its maximum, then reads
 * one free-format list per entry into arrays indexed from 1. readLoading and readAxialThrustLoads
 * each set thrustSource, so whichever of the two sections is read last decides where the thrusts
 * come from. A zero factor sum is raised with raiseWithMessage and acted on only by
 * unwindIfStopped once every combination has been read.
 */
#include "input/loading_reader.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/messages.h"
#include "input/echo_blocks.h"
#include "input/format_errors.h"
#include "input/free_format.h"
#include "input/list_values.h"
#include "input/reader_errors.h"
#include "input/value_errors.h"

namespace quarn::input {

namespace {

using engine::RunContext;

std::string str(long long value) { return std::to_string(value); }

// Points must be numbered 1, 2, 3 in order: with a count of 3 and point lines numbered 1 then 3,
// the second line stops the run naming load, 3 and the expected 2. A count of 0 reads no lines.
void readLrfdDistributedLoad(RunContext& ctx, int loadNumber, LrfdLoad& load) {
  for (int j = 1; j <= load.distributedPointCount; ++j) {
    int pointNumber = 0;
    readList(ctx, {&pointNumber, &load.distributedDepth[j], &load.distributedLoad[j]});
    if (pointNumber != j) {
      engine::stopWithMessage(ctx, formatErrorMessage(kInputLrfdDistributedOrder),
                              {str(loadNumber), str(pointNumber), str(j)});
    }
  }
}

}  // namespace

void readLoading(RunContext& ctx) {
  AnalysisModel& model = ctx.model;
  Loads& loads = model.loads;
  ctx.messages.line("Reading pile head loading data");
  int cases = 0;
  readValue(ctx, cases);
  // Only too many cases stop the run; a negative count is clamped below, so -2 gives 0 cases and
  // no case lines are read.
  if (cases > kMaxLoadCases) {
    stopOnReaderError(ctx, ReaderError::kTooManyLoadCases, {cases, kMaxLoadCases});
  }
  loads.numberOfLoadCases = std::max(cases, 0);
  loads.thrustSource = kThrustsFromLoading;
  // The load types matter when the cases are analysed: not in an LRFD
  // analysis and not in a bending-stiffness-only run, which uses the thrusts.
  const bool casesAnalysed = !model.options.useLrfd && model.options.ICOM != kAnalysisEiOnly;
  for (int i = 1; i <= loads.numberOfLoadCases; ++i) {
    PileHeadLoad& load = loads.headLoads[i];
    double loadNumber = 0.0;  // read and ignored
    int loadTypeCode = 0;
    int lengthStudyCode = 0;
    readList(ctx, {&loadNumber, &loadTypeCode, &load.condition1, &load.condition2,
                   &load.axialThrust, &lengthStudyCode});
    // Only a code of exactly 1 switches the length study off; 0 or any other value keeps it on.
    load.computeLengthStudy = lengthStudyCode != 1;
    const std::optional<HeadLoadType> loadType = headLoadTypeFromCode(loadTypeCode);
    if (loadType) {
      load.loadType = *loadType;
      // A restraint that pushes the head further round its rotation is no
      // restraint; zero is a free head.
      if (casesAnalysed && load.loadType == HeadLoadType::kShearRotationalStiffness &&
          load.condition2 < 0.0) {
        stopOnValueError(ctx, ValueError::kRotationalRestraint,
                         {std::to_string(i),
                          valueText(load.condition2,
                                    echo::inputUnits(model.options.IUNITS).moment + "/radian")});
      }
    } else if (casesAnalysed) {
      stopOnReaderError(ctx, ReaderError::kHeadLoadType, {i, loadTypeCode});
    } else {
      // When the cases are not analysed, an unknown code does not stop the run; the case takes the
      // default load type of PileHeadLoad instead.
      load.loadType = PileHeadLoad{}.loadType;
    }
  }

  DistributedLoadTable& table = loads.distributed;
  int points = 0;
  readValue(ctx, points);
  // Zero or a negative count leaves the table empty, with its first entry zeroed, and reads no
  // point lines.
  if (points <= 0) {
    table.points = 0;
    table.depth[1] = 0.0;
    table.load[1] = 0.0;
    return;
  }
  if (points > kMaxDistributedPoints) {
    stopOnReaderError(ctx, ReaderError::kTooManyDistributedPoints, {points, kMaxDistributedPoints});
  }
  table.points = points;
  for (int j = 1; j <= points; ++j) {
    double pointNumber = 0.0;  // read and ignored
    readList(ctx, {&pointNumber, &table.depth[j], &table.load[j]});
  }
}

void readLrfdLoads(RunContext& ctx) {
  Loads& loads = ctx.model.loads;
  ctx.messages.line("Reading LRFD unfactored load data");
  int groups = 0;
  readValue(ctx, groups);
  // Unlike the pile-head load cases, at least one LRFD group is required.
  if (groups < 1 || groups > kMaxLrfdLoads) {
    engine::stopWithMessage(ctx, formatErrorMessage(kInputLrfdLoadCount), {str(groups)});
  }
  loads.numberOfLrfdLoads = groups;
  for (int i = 1; i <= groups; ++i) {
    LrfdLoad& load = loads.lrfdLoads[i];
    int loadNumber = 0;
    readList(ctx, {&loadNumber, &load.loadTypeIndex, &load.horizontalForce, &load.moment,
                   &load.axialForce, &load.distributedPointCount});
    // Group lines must be numbered 1 to groups in order.
    if (loadNumber != i) {
      engine::stopWithMessage(ctx, formatErrorMessage(kInputLrfdLoadOrder),
                              {str(loadNumber), str(i)});
    }
    const int n = load.distributedPointCount;
    // A count of 0 means the group has no distributed load; otherwise at least 2 points are
    // needed, so a count of 1 stops the run.
    if (n != 0 && (n < 2 || n > kMaxLrfdDistributedPoints)) {
      engine::stopWithMessage(ctx, formatErrorMessage(kInputUnrecognisedCommand), {str(i), str(n)},
                              kWordingLrfdDistributed);
    }
    if (load.loadTypeIndex < 1 || load.loadTypeIndex > kLrfdLoadTypes) {
      stopOnReaderError(ctx, ReaderError::kLrfdLoadTypeIndex,
                        {i, load.loadTypeIndex, kLrfdLoadTypes});
    }
    // Reads distributedPointCount lines only after the count and the type index have passed their
    // checks.
    readLrfdDistributedLoad(ctx, i, load);
  }
}

void readLrfdFactors(RunContext& ctx) {
  Loads& loads = ctx.model.loads;
  ctx.messages.line("Reading LRFD load and resistance factor data ");
  int combinations = 0;
  readValue(ctx, combinations);
  if (combinations < 1 || combinations > kMaxLrfdCombinations) {
    engine::stopWithMessage(ctx, formatErrorMessage(kInputLrfdCombinationCount),
                            {str(combinations)});
  }
  loads.numberOfLrfdCombinations = combinations;
  for (int i = 1; i <= combinations; ++i) {
    LrfdCombination& c = loads.lrfdCombinations[i];
    double number = 0.0;  // read and ignored
    auto& f = c.loadFactors;
    // One line per combination: a number, 13 load factors and the flexure and shear resistance
    // factors; the name follows on its own line.
    readList(ctx, {&number, &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7], &f[8], &f[9],
                   &f[10], &f[11], &f[12], &f[13], &c.flexureResistanceFactor,
                   &c.shearResistanceFactor});
    std::string name = readTextLine(ctx);
    // An all-blank name gives npos, and npos + 1 wraps to 0, so the whole string is erased.
    name.erase(name.find_last_not_of(' ') + 1);
    c.name = std::move(name);

    // A zero or negative resistance factor is taken to mean the default.
    if (c.flexureResistanceFactor <= 0.0) c.flexureResistanceFactor = kDefaultResistanceFactor;
    if (c.shearResistanceFactor <= 0.0) c.shearResistanceFactor = kDefaultResistanceFactor;

    double sum = 0.0;
    // Only factors 1 to kLrfdLoadTypes count towards the sum; the combination fails when they add
    // to zero or less.
    for (int t = 1; t <= kLrfdLoadTypes; ++t) sum += f[t];
    if (sum <= 0.0) {
      // Every combination is still read and tested; the run stops at the end
      // of the section.
      engine::raiseWithMessage(ctx, formatErrorMessage(kInputLrfdFactorsZero), {str(i)});
    }
  }
  // Stops here if any combination raised the zero-factor error above.
  engine::unwindIfStopped(ctx.model);
}

void readAxialThrustLoads(RunContext& ctx) {
  Loads& loads = ctx.model.loads;
  // The derived thrust list is cleared so that it is built again from these forces.
  loads.numberOfAxialThrusts = 0;
  loads.axialThrusts.fill(0.0);
  loads.thrustSource = kThrustsFromAxialThrustLoads;
  loads.thrustLoads.fill(0.0);
  int count = 0;
  readValue(ctx, count);
  if (count < 1) {
    // thrustLoads[1] is already 0 from the fill above.
    loads.numberOfThrustLoads = 1;  // one axial thrust force of 0
    return;
  }
  if (count > kMaxAxialThrusts) {
    stopOnReaderError(ctx, ReaderError::kTooManyAxialThrusts, {count, kMaxAxialThrusts});
  }
  ctx.messages.line("Reading axial thrust force data for EI-only computations");
  loads.numberOfThrustLoads = count;
  for (int i = 1; i <= count; ++i) {
    double number = 0.0;  // read and ignored
    readList(ctx, {&number, &loads.thrustLoads[i]});
  }
  // Sorts entries 1 to count in place, leaving index 0 alone: 50, 0, 20 becomes 0, 20, 50.
  std::sort(loads.thrustLoads.begin() + 1, loads.thrustLoads.begin() + 1 + count);
}

}  // namespace quarn::input
