// The loading blocks of an LRFD analysis in the input echo: the unfactored
// load groups with their distributed loads, the totals by load type, the
// load and resistance factors, the factored loads of every combination, the
// batter transformation and the distinct factored axial thrusts. The values
// are those the LRFD analysis computed before the echo (model.lrfd).
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/messages.h"
#include "input/echo_blocks.h"
#include "output/format.h"

namespace quarn::input::echo {

namespace {

using engine::Channel;
using engine::RunContext;
using output::write;

// Converts the batter angle, which is held in radians, into degrees for the report; for example,
// an angle of pi/18 prints as 10.000.
constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;
// The resistance factor shown in the factored-loads block when a combination's flexure or shear
// factor is not above zero.
constexpr double kDefaultResistanceFactor = 0.75;

// The combination name as the 256-column field it is held in.
std::string nameField(const std::string& name) {
  // A name longer than kTextLineLength is cut to that length, and a shorter one is padded with
  // spaces. The name column of the factor table therefore always has the same width, and nothing
  // can follow it on the line.
  std::string field = name.substr(0, kTextLineLength);
  field.resize(kTextLineLength, ' ');
  return field;
}

// The text tables are indexed from 1 by load type, like the other tables here. Callers pass only
// values from 1 to kLrfdLoadTypes.
const LrfdLoadTypeText& typeText(int g) {
  return kLrfdLoadTypeTexts[static_cast<std::size_t>(g)];
}

void writeGroups(RunContext& ctx, bool us) {
  const Loads& loads = ctx.model.loads;
  Channel& out = ctx.report;
  // The count is capped at the table size, so a larger entered count never indexes past lrfdLoads.
  const int groups = std::min(loads.numberOfLrfdLoads, kMaxLrfdLoads);
  write(out, "(3/ 79(\"-\"))", {});
  write(out, "(\"                  Unfactored Loading Groups for LRFD Analysis\")", {});
  write(out, "(79(\"-\") /)", {});
  write(out, "(\"Number of Loading Groups = \" I0 /)", {groups});
  out.line(
      "      Load                    Load                Horiz. Force               Moment       "
      "         Axial Force           Number of ");
  out.line(us ? "      Group                   Type                     lbs                  "
                "inch-lbs                   lbs             Distrib. Lds. "
              : "      Group                   Type                     kN                     "
                "kN-m                     kN              Distrib. Lds. ");
  out.line(
      "-----------------      ------------------      ------------------      ------------------  "
      "    ------------------      -------------");
  // Each group is one report line built from pieces: the "$" edit keeps the line open after the
  // group number and after the type text. If the type index is outside 1 to kLrfdLoadTypes, no
  // type text is written and the forces follow the group number directly.
  for (int m = 1; m <= groups; ++m) {
    const LrfdLoad& group = loads.lrfdLoads[static_cast<std::size_t>(m)];
    write(out, "(I9 $)", {m});
    const int g = group.loadTypeIndex;
    if (g >= 1 && g <= kLrfdLoadTypes) write(out, "(15X A $)", {typeText(g).group});
    write(out, "(3F24.2 I14)",
          {group.horizontalForce, group.moment, group.axialForce, group.distributedPointCount});
  }
  // A second pass lists the distributed loads of each group below the summary table. Groups with
  // no points are skipped, and the point count is capped at the table size.
  for (int m = 1; m <= groups; ++m) {
    const LrfdLoad& group = loads.lrfdLoads[static_cast<std::size_t>(m)];
    const int n = std::min(group.distributedPointCount, kMaxLrfdDistributedPoints);
    if (n <= 0) continue;
    write(out,
          "(2/ \"Number of Distributed Loading Points Input for Load Group \" I0 \" = \" I0 /)",
          {m, n});
    out.line("Point           Depth          Distributed Load");
    out.line(us ? "                  ft               lb/inch   "
                : "                  m                kN/m      ");
    out.line("-----     ----------------     ----------------");
    for (int j = 1; j <= n; ++j) {
      const auto i = static_cast<std::size_t>(j);
      // Depth and load are written as stored, with no unit scaling.
      write(out, "(I4 2F21.2)", {j, group.distributedDepth[i], group.distributedLoad[i]});
    }
  }
}

void writeTotals(RunContext& ctx, bool us) {
  const AnalysisModel& model = ctx.model;
  Channel& out = ctx.report;
  write(out, "(2/ \"Totals of Unfactored Loads by Load Type for LRFD Analyses:\")", {});
  write(out, "(\"----------------------------------------------------------\" /)", {});
  write(out, "(\"Number of Defined Unfactored Load Cases = \" I0 /)",
        {std::min(model.loads.numberOfLrfdLoads, kMaxLrfdLoads)});
  write(out,
        "(\"The following table presents the sum of unfactored pile-head loads for each load "
        "type.\" /)",
        {});
  out.line(
      "      Load                Horiz. Force               Moment                Axial Force    "
      "       Number of ");
  out.line(us ? "      Type                     lbs                  inch-lbs                   "
                "lbs                 Loads   "
              : "      Type                     Kn                     Kn-M                     "
                "kN                  Loads   ");
  out.line(
      "-----------------      ------------------      ------------------      ------------------  "
      "    ------------");
  // The totals were summed by the LRFD analysis per load type; only the last type's row adds three
  // blank lines, which separate this table from the factor block.
  for (int g = 1; g <= kLrfdLoadTypes; ++g) {
    const LrfdTypeTotals& t = model.lrfd.totals[static_cast<std::size_t>(g)];
    if (g == kLrfdLoadTypes) {
      write(out, "(A 3F24.2 I12 3/)",
            {typeText(g).totals, t.horizontalForce, t.moment, t.axialForce, t.groups});
    } else {
      write(out, "(A 3F24.2 I12)",
            {typeText(g).totals, t.horizontalForce, t.moment, t.axialForce, t.groups});
    }
  }
}

void writeFactors(RunContext& ctx) {
  const Loads& loads = ctx.model.loads;
  Channel& out = ctx.report;
  const int M = std::min(loads.numberOfLrfdCombinations, kMaxLrfdCombinations);
  write(out, "(77(\"-\"))", {});
  write(out, "(\"     Load and Resistance Factors by Load Combinations for LRFD Analyses      \")",
        {});
  write(out, "(77(\"-\") /)", {});
  write(out, "(\"Number of Factored Load Combinations = \" I0 /)", {M});
  write(out, "(\"Summary of Load and Resistance Factors:\")", {});
  write(out, "(\"---------------------------------------\" /)", {});
  out.line(
      " No.    DL     LL     EQ     IM    Wind   Watr    Ice   Soil   Roof   Rain   Snow   Temp   "
      "Spec   M RF   V RF   Name");
  out.line(
      "----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   "
      "----   ----   ----   ---------------------");
  // One line per combination: its number, one column per load type, the two resistance factors and
  // the padded name.
  for (int L = 1; L <= M; ++L) {
    const LrfdCombination& c = loads.lrfdCombinations[static_cast<std::size_t>(L)];
    write(out, "(I3 \" \" $)", {L});
    for (int g = 1; g <= kLrfdLoadTypes; ++g) {
      const double f = c.loadFactors[static_cast<std::size_t>(g)];
      // A factor that is zero, negative or NaN prints as "--", so only the load types the
      // combination uses show a number.
      if (f > 0.0) {
        write(out, "(F7.2 $)", {f});
      } else {
        write(out, "(\"    -- \" $)", {});
      }
    }
    // The resistance factors are written as entered here, even when zero. Only the factored-loads
    // block below substitutes the default.
    write(out, "(2F7.2 3X A)",
          {c.flexureResistanceFactor, c.shearResistanceFactor, nameField(c.name)});
  }
}

double shownResistanceFactor(double factor) {
  // A factor that is not above zero (including NaN) becomes 0.75. For example, 0.0 prints as 0.750
  // and 0.9 prints as 0.900.
  return factor > 0.0 ? factor : kDefaultResistanceFactor;
}

void writeFactoredLoads(RunContext& ctx, bool us) {
  const AnalysisModel& model = ctx.model;
  const Loads& loads = model.loads;
  Channel& out = ctx.report;
  const int M = std::min(loads.numberOfLrfdCombinations, kMaxLrfdCombinations);
  write(out, "(3/ 78(\"-\"))", {});
  write(out, "(18X \"Computed Factored Loads for LRFD Analyses\")", {});
  write(out, "(78(\"-\") /)", {});
  // Each combination gets its own sub-block: name, resistance factors, the factored-load
  // expression, and the factored forces computed by the LRFD analysis.
  for (int L = 1; L <= M; ++L) {
    const LrfdCombination& c = loads.lrfdCombinations[static_cast<std::size_t>(L)];
    const LrfdCombinationLoads& f = model.lrfd.combination[static_cast<std::size_t>(L)];
    write(out, "(\"Factored Load Combination No. \" I0)", {L});
    write(out, "(\"---------------------------------\" /)", {});
    write(out, "(\"Load Combination Name = \" A256 /)", {c.name});
    write(out, "(\"Structural Resistance Factor for Flexure =\" F6.3)",
          {shownResistanceFactor(c.flexureResistanceFactor)});
    write(out, "(\"Structural Resistance Factor for Shear   =\" F6.3 /)",
          {shownResistanceFactor(c.shearResistanceFactor)});
    // Every term after the first written keeps its " +", also when the
    // first one written is not the dead load.
    write(out, "(\"Factored Load = \" $)", {});
    for (int g = 1; g <= kLrfdLoadTypes; ++g) {
      const double factor = c.loadFactors[static_cast<std::size_t>(g)];
      // This uses the same test as the factor table: load types with a factor that is zero,
      // negative or NaN are left out of the expression.
      if (!(factor > 0.0)) continue;
      if (g == kLrfdDeadLoad) {
        // The dead load is labelled "*DL" directly rather than with its table symbol, and it
        // carries no leading plus.
        write(out, "(F5.2 \"*DL\" $)", {factor});
      } else {
        write(out, "(\" +\" F5.2 A $)", {factor, typeText(g).symbol});
      }
    }
    // Closes the line left open by the "$" edits of the expression.
    write(out, "(\" \" /)", {});
    // The loads before the batter transformation.
    const char* force = us ? " lbs" : " kN";
    write(out, "(\"Factored Horizontal Force = \" F24.2 A)", {f.horizontalForce, force});
    write(out, "(\"Factored Vertical Force   = \" F24.2 A)", {f.verticalForce, force});
    write(out, "(\"Factored Moment           = \" F24.2 A /)",
          {f.FactoredMoment, us ? " in-lbs" : " kN-m"});
  }
}

// The same rule line is used under the headers of both the combination-totals table and the batter
// table.
constexpr const char* kCombinationRule =
    "----------------   ----------------   ----------------   ----------------   "
    "--------------------------------------------------------------";

void writeCombinationTotals(RunContext& ctx) {
  const AnalysisModel& model = ctx.model;
  Channel& out = ctx.report;
  const int units = model.options.IUNITS;
  const int M = std::min(model.loads.numberOfLrfdCombinations, kMaxLrfdCombinations);
  write(out, "(/ \"Totals of Factored Loads by Load Combination:\")", {});
  write(out, "(\"---------------------------------------------\" 2/)", {});
  out.line("      Load             Factored           Factored           Factored      ");
  out.line(
      "   Combination       Horiz. Force          Moment           Vert. Force     Load "
      "Combination Name  ");
  // Only US customary and SI units get a unit row. Any other unit code leaves the header without
  // one.
  if (units == kUnitsUsCustomary) {
    out.line("     Number               lbs              in-lbs               lbs        ");
  } else if (units == kUnitsSi) {
    out.line("     Number               kN                kN-m                kN         ");
  }
  out.line(kCombinationRule);
  for (int L = 1; L <= M; ++L) {
    const LrfdCombinationLoads& f = model.lrfd.combination[static_cast<std::size_t>(L)];
    // The columns follow the header: horizontal force, moment, then vertical force.
    write(out, "(I9 7X 3F19.2 3X A256)",
          {L, f.horizontalForce, f.FactoredMoment, f.verticalForce,
           model.loads.lrfdCombinations[static_cast<std::size_t>(L)].name});
  }
}

void writeBatterTransformation(RunContext& ctx) {
  const AnalysisModel& model = ctx.model;
  // The block appears only when the LRFD analysis applied the batter transformation.
  if (!model.lrfd.batterTransformed) return;
  Channel& out = ctx.report;
  const double beta = model.tables.batter.batterAngle;
  const int M = std::min(model.loads.numberOfLrfdCombinations, kMaxLrfdCombinations);
  write(out, "(2/ \"Factored Loads Transformed for Pile Batter by Load Combination:\")", {});
  write(out, "(\"---------------------------------------------------------------\" /)", {});
  out.line("Horizontal and vertical loads are transformed into transverse shear and axial loads");
  write(out, "(\"using the following:\" /)", {});
  write(out,
        "(\"Pile PileBatter = \" F7.3 \" degrees\" / / \"Transformation Matrix and Equations:\" /)",
        {beta * kDegreesPerRadian});
  // The matrix is printed from the same angle the analysis used. With a batter of 0 it is the
  // identity, so the shear equals the horizontal force and the axial load equals the vertical
  // force.
  write(out, "(\"   T(1,1) =  Cos(PileBatter) = \" F8.4 \"   T(1,2) = Sin(PileBatter) = \" F8.4 /)",
        {std::cos(beta), std::sin(beta)});
  write(out,
        "(\"   T(2,1) = -Sin(PileBatter) = \" F8.4 \"   T(2,2) = Cos(PileBatter) = \" F8.4 2/)",
        {-std::sin(beta), std::cos(beta)});
  out.line("   Shear Force = T(1,1) * Horiz. Force + T(1,2) * Vertical Force");
  write(out, "(\"   Axial Force = T(2,1) * Horiz. Force + T(2,2) * Vertical Force\" 2/)", {});
  out.line("      Load             Factored           Factored          Factored");
  out.line(
      "  Combination         Shear Force          Moment          Axial Force      Load "
      "Combination Name  ");
  out.line(kCombinationRule);
  for (int L = 1; L <= M; ++L) {
    const LrfdCombinationLoads& f = model.lrfd.combination[static_cast<std::size_t>(L)];
    // The shear and axial values are those the analysis stored; they are not recomputed here from
    // the matrix shown above.
    write(out, "(I9 7X 3F19.2 A256)",
          {L, f.FactoredShear, f.FactoredMoment, f.FactoredAxial,
           model.loads.lrfdCombinations[static_cast<std::size_t>(L)].name});
  }
}

void writeDistinctThrusts(RunContext& ctx) {
  const LrfdResults& r = ctx.model.lrfd;
  Channel& out = ctx.report;
  write(out,
        "(2/ \"Sorted Values of Axial Thrust Forces Sorted for LRFD Computations:\" / "
        "\"------------------------------------------------------------------\" 2/ \"Number of "
        "Unique Axial Thrust Values = \" I0 /)",
        {r.numberOfThrusts});
  out.line("Number   Factored Axial Thrust");
  out.line("------   ---------------------");
  // The thrusts are listed from 1 to numberOfThrusts in the order the analysis stored them, with
  // three decimals.
  for (int i = 1; i <= r.numberOfThrusts; ++i) {
    write(out, "(I4 F16.3)", {i, r.thrust[static_cast<std::size_t>(i)]});
  }
}

}  // namespace

void writeLrfdLoads(RunContext& ctx) {
  // Every block below reads model.lrfd, so this echo must run after the LRFD loads are computed.
  QUARN_ASSERT(ctx.model.lrfd.computed, "LRFD loads echoed before they were computed");
  // Only US customary units have their own unit words; every other unit
  // system is labelled in SI words.
  const bool us = ctx.model.options.IUNITS == kUnitsUsCustomary;
  // The blocks are written in this fixed order. Only the batter block may be absent.
  writeGroups(ctx, us);
  writeTotals(ctx, us);
  writeFactors(ctx);
  writeFactoredLoads(ctx, us);
  writeCombinationTotals(ctx);
  writeBatterTransformation(ctx);
  writeDistinctThrusts(ctx);
}

}  // namespace quarn::input::echo
