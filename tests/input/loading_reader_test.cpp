// The load readers: LOADING, LRFD LOADS, LRFD FACTORS AND CASES and AXIAL
// THRUST LOADS, with every check and message block of LRFD input.
#include "input/loading_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/sections_test_support.h"

namespace quarn::input {
namespace {

using namespace quarn::input::testing;

// Three load cases, a distributed-load count of 2 and its two points make 1 + 3 + 1 + 2 = 7 lines
// read, so the trailing "not read" line shows that the reader stops exactly at its section end.
// Each case row is read as case number, load type, two conditions, axial thrust and length-study
// code.
TEST(LoadingReader, StoresLoadCasesAndDistributedLoad) {
  const ReaderResult r = runReader(
      readLoading, {"3", "1 1 20000 0 50000 1", "2 2 30000 0.0 50000 0", "3 5 0.5 0.001 -100 2",
                    "2", "1 0.0 10", "2 20.0 15.5", "not read"});
  ASSERT_FALSE(r.stopped) << r.report();
  EXPECT_EQ(r.linesRead, 7);
  const Loads& loads = r.model().loads;
  ASSERT_EQ(loads.numberOfLoadCases, 3);
  // Load arrays are indexed from 1. Type 1 stores as kShearMoment and type 5 as kDeflectionSlope,
  // each with its two conditions kept as given.
  EXPECT_EQ(loads.headLoads[1].loadType, HeadLoadType::kShearMoment);
  EXPECT_DOUBLE_EQ(loads.headLoads[2].condition1, 30000.0);
  EXPECT_EQ(loads.headLoads[3].loadType, HeadLoadType::kDeflectionSlope);
  EXPECT_DOUBLE_EQ(loads.headLoads[3].condition1, 0.5);
  EXPECT_DOUBLE_EQ(loads.headLoads[3].condition2, 0.001);
  EXPECT_DOUBLE_EQ(loads.headLoads[3].axialThrust, -100.0);
  // Length-study code 1 means no study; 0 and 2 request it.
  EXPECT_FALSE(loads.headLoads[1].computeLengthStudy);
  EXPECT_TRUE(loads.headLoads[2].computeLengthStudy);
  EXPECT_TRUE(loads.headLoads[3].computeLengthStudy);
  EXPECT_EQ(loads.distributed.points, 2);
  EXPECT_DOUBLE_EQ(loads.distributed.depth[2], 20.0);
  EXPECT_DOUBLE_EQ(loads.distributed.load[2], 15.5);
  // Reading this section marks the pile-head cases as the source of axial thrusts, unlike
  // readAxialThrustLoads below.
  EXPECT_EQ(loads.thrustSource, kThrustsFromLoading);
  EXPECT_EQ(r.messages(), "Reading pile head loading data\n");
}

// A count of 0 or below reads no point lines, so only three lines are consumed. The setup leaves
// stale values in entry 1, which the reader must reset along with the point count.
TEST(LoadingReader, NoDistributedPointsClearsTheFirstEntry) {
  for (const char* count : {"0", "-1"}) {
    const ReaderResult r =
        runReader(readLoading, {"1", "1 1 100 0 0 1", count}, [](AnalysisModel& m) {
          m.loads.distributed.points = 2;
          m.loads.distributed.depth[1] = 5.0;
          m.loads.distributed.load[1] = 7.0;
        });
    ASSERT_FALSE(r.stopped);
    EXPECT_EQ(r.linesRead, 3);
    EXPECT_EQ(r.model().loads.distributed.points, 0);
    EXPECT_DOUBLE_EQ(r.model().loads.distributed.depth[1], 0.0);
    EXPECT_DOUBLE_EQ(r.model().loads.distributed.load[1], 0.0);
  }
}

// N groups, each of load type 1 with no distributed load.
std::vector<std::string> lrfdGroups(int count) {
  // The fields are group number, load type index 1, forces 100, 200 and 300, and a
  // distributed-point count of 0, so no point lines follow. The count line plus count group lines
  // give count + 1 lines.
  std::vector<std::string> lines = {std::to_string(count)};
  for (int i = 1; i <= count; ++i) lines.push_back(std::to_string(i) + " 1 100 200 300 0");
  return lines;
}

// The LRFD blocks: two empty lines, the title, an empty line, the lines, two
// empty lines, then the report line of the stop.
std::string lrfdBlock(int number, const std::vector<std::string>& lines) {
  // Four-star-plus-one titles ("*****") mark these LRFD blocks, unlike the four-star blocks of the
  // other reader errors.
  std::string text = "\n\n***** Input Data Error No. " + std::to_string(number) + " *****\n\n";
  for (const std::string& line : lines) text += line + "\n";
  return text + "\n\n";
}

// Both ends of the 1 to 100 range are accepted. The last group, at index count, holds the axial
// force 300.
TEST(LrfdLoadsReader, AcceptsOneToOneHundredGroups) {
  for (int count : {1, 100}) {
    const ReaderResult r = runReader(readLrfdLoads, lrfdGroups(count));
    ASSERT_FALSE(r.stopped) << r.report();
    EXPECT_EQ(r.model().loads.numberOfLrfdLoads, count);
    EXPECT_DOUBLE_EQ(r.model().loads.lrfdLoads[count].axialForce, 300.0);
    EXPECT_EQ(r.linesRead, count + 1);
  }
}

// The points of a group come directly after its own line, so group 2's two point lines follow it.
// Group 1, with count 0, reads none.
TEST(LrfdLoadsReader, StoresGroupsAndTheirDistributedLoads) {
  const ReaderResult r = runReader(readLrfdLoads, {"2", "1 1 10 20 30 0", "2 5 -4 -5 6 2",
                                                   "1 0.0 1.5", "2 10.0 2.5"});
  ASSERT_FALSE(r.stopped) << r.report();
  const LrfdLoad& wind = r.model().loads.lrfdLoads[2];
  EXPECT_EQ(wind.loadTypeIndex, 5);
  EXPECT_DOUBLE_EQ(wind.horizontalForce, -4.0);
  EXPECT_DOUBLE_EQ(wind.moment, -5.0);
  EXPECT_DOUBLE_EQ(wind.axialForce, 6.0);
  EXPECT_EQ(wind.distributedPointCount, 2);
  EXPECT_DOUBLE_EQ(wind.distributedDepth[2], 10.0);
  EXPECT_DOUBLE_EQ(wind.distributedLoad[2], 2.5);
  EXPECT_EQ(r.model().loads.lrfdLoads[1].distributedPointCount, 0);
  EXPECT_EQ(r.messages(), "Reading LRFD unfactored load data\n");
}

// Each stop case carries the reader to run, its input lines, the input error number and the exact
// block expected before the line reference.
struct LrfdStopCase {
  const char* name;
  Reader reader;
  std::vector<std::string> lines;
  int error;
  std::string block;
};

// Group and point numbers must run 1, 2, 3 with no gaps. Point counts are valid at 0 or from 2 to
// 100, and combination counts from 1 to 100. Every stop happens on the last line given.
const std::vector<LrfdStopCase> kLrfdStops = {
    {"no groups", readLrfdLoads, {"0"}, 98,
     lrfdBlock(98, {"Number of LRFD loads specified is 0",
                    "This is outside of the valid range to 1 to 100"})},
    {"101 groups", readLrfdLoads, {"101"}, 98,
     lrfdBlock(98, {"Number of LRFD loads specified is 101",
                    "This is outside of the valid range to 1 to 100"})},
    {"groups numbered 1 and 3", readLrfdLoads, {"2", "1 1 1 1 1 0", "3 2 1 1 1 0"}, 97,
     lrfdBlock(97, {"Input appears to be out-of-order for LRFD loading",
                    "Input load number is 3 and the expected load number is 2"})},
    {"one distributed point", readLrfdLoads, {"1", "1 1 1 1 1 1"}, 95,
     lrfdBlock(95, {"Number of distributed load points for LRFD load number 1 is outside of the "
                    "valid range of 0 or 2 to 100.",
                    "", "The input number of distributed load points is 1"})},
    {"101 distributed points", readLrfdLoads, {"2", "1 1 1 1 1 0", "2 1 1 1 1 101"}, 95,
     lrfdBlock(95, {"Number of distributed load points for LRFD load number 2 is outside of the "
                    "valid range of 0 or 2 to 100.",
                    "", "The input number of distributed load points is 101"})},
    {"distributed points out of order", readLrfdLoads,
     {"1", "1 1 1 1 1 3", "1 0 1", "3 5 1"}, 96,
     lrfdBlock(96, {"Input appears to be out-of-order for LRFD distributed load 1", "",
                    "Input distributed load point is 3", " and the expected point number is 2"})},
    {"no combinations", readLrfdFactors, {"0"}, 94,
     lrfdBlock(94, {"Number of LRFD load combinations outside of the valid range of 1 to 100.",
                    "Number of LRFD load combinations input is 0"})},
    {"101 combinations", readLrfdFactors, {"101"}, 94,
     lrfdBlock(94, {"Number of LRFD load combinations outside of the valid range of 1 to 100.",
                    "Number of LRFD load combinations input is 101"})},
};

TEST(LrfdReaders, StopWithTheirBlocks) {
  for (const LrfdStopCase& c : kLrfdStops) {
    SCOPED_TRACE(c.name);
    const ReaderResult r = runReader(c.reader, c.lines);
    EXPECT_TRUE(r.stopped);
    // The stop code is the input error number plus 100, e.g. 98 gives 198.
    EXPECT_EQ(r.errorCode(), 100 + c.error);
    // The block names the line it was found on (the last line read), and
    // goes to the run-message file too.
    const std::string where = inputLine(static_cast<long>(c.lines.size()), c.lines.back());
    // The report alone ends with the premature-end line, while the run-message file gets only the
    // block and its line.
    EXPECT_EQ(r.report(), c.block + where + "\n\n" + prematureEndLine(c.error));
    EXPECT_NE(r.messages().find(c.block + where), std::string::npos) << r.messages();
    EXPECT_EQ(r.linesRead, static_cast<long>(c.lines.size()));
  }
}

// These are the accepted edges of the "0 or 2 to 100" point range; a count of 2 needs its two
// numbered point lines.
TEST(LrfdLoadsReader, AcceptsZeroOrTwoDistributedPoints) {
  for (const char* count : {"0", "2"}) {
    std::vector<std::string> lines = {"1", std::string("1 1 1 1 1 ") + count};
    if (std::string(count) == "2") {
      lines.push_back("1 0 1");
      lines.push_back("2 5 1");
    }
    const ReaderResult r = runReader(readLrfdLoads, lines);
    EXPECT_FALSE(r.stopped) << r.report();
  }
}

// One combination line: number, 13 factors, two resistance factors.
std::string combination(int number, const std::string& factors, const std::string& resistance) {
  // Each combination line is followed in the input by a separate name line.
  return std::to_string(number) + " " + factors + " " + resistance;
}
// It holds thirteen factors with only the first two nonzero, so it never trips the all-zero check.
const std::string kStrength1 = "1.25 1.75 0 0 0 0 0 0 0 0 0 0 0";
const std::string kNoFactors = "0 0 0 0 0 0 0 0 0 0 0 0 0";

// The name line "Strength I   " is stored without its trailing blanks. Resistance factors of 0 and
// -1 both come back as 0.75, while 0.9 and 0.85 are kept. The progress message ends in a blank
// before its newline.
TEST(LrfdFactorsReader, StoresCombinationsAndDefaultsResistanceFactors) {
  const ReaderResult r = runReader(
      readLrfdFactors, {"2", combination(1, kStrength1, "0.9 0.85"), "Strength I   ",
                        combination(2, "0.9 0 0 0 1.4 0 0 0 0 0 0 0 0.5", "0 -1"), "Wind case"});
  ASSERT_FALSE(r.stopped) << r.report();
  const Loads& loads = r.model().loads;
  ASSERT_EQ(loads.numberOfLrfdCombinations, 2);
  EXPECT_DOUBLE_EQ(loads.lrfdCombinations[1].loadFactors[2], 1.75);
  EXPECT_DOUBLE_EQ(loads.lrfdCombinations[1].flexureResistanceFactor, 0.9);
  EXPECT_DOUBLE_EQ(loads.lrfdCombinations[1].shearResistanceFactor, 0.85);
  EXPECT_EQ(loads.lrfdCombinations[1].name, "Strength I");
  EXPECT_DOUBLE_EQ(loads.lrfdCombinations[2].loadFactors[13], 0.5);
  EXPECT_DOUBLE_EQ(loads.lrfdCombinations[2].flexureResistanceFactor, 0.75);
  EXPECT_DOUBLE_EQ(loads.lrfdCombinations[2].shearResistanceFactor, 0.75);
  EXPECT_EQ(loads.lrfdCombinations[2].name, "Wind case");
  EXPECT_EQ(r.messages(), "Reading LRFD load and resistance factor data \n");
}

// Combinations 1 and 3 have all thirteen factors zero. Each writes its own block, yet reading goes
// on to the last name line, and one stop with error 72 (code 172) results.
TEST(LrfdFactorsReader, EveryAllZeroCombinationWritesItsBlock) {
  const std::vector<std::string> lines = {
      "3", combination(1, kNoFactors, "0.9 0.9"), "first", combination(2, kStrength1, "0.9 0.9"),
      "second", combination(3, kNoFactors, "0.9 0.9"), "third"};
  const ReaderResult r = runReader(readLrfdFactors, lines);
  EXPECT_TRUE(r.stopped);
  EXPECT_EQ(r.errorCode(), 172);
  EXPECT_EQ(r.linesRead, 7);  // the section is read to its end
  EXPECT_EQ(r.model().loads.lrfdCombinations[3].name, "third");
  // Each block names the line of its load factors.
  const auto block = [&lines](int combinationNumber, long line) {
    return lrfdBlock(72, {"All input load factors for LRFD analysis are zero.",
                          "The number of the LRFD load combination in error is " +
                              std::to_string(combinationNumber)}) +
           inputLine(line, lines[static_cast<std::size_t>(line - 1)]);
  };
  const std::string end = "\n\n" + prematureEndLine(72);
  // Each block is followed in the report by its own premature-end line, while the run-message file
  // carries the blocks back to back.
  EXPECT_EQ(r.report(), block(1, 2) + end + block(3, 6) + end);
  EXPECT_EQ(r.messages(), "Reading LRFD load and resistance factor data \n" + block(1, 2) +
                              block(3, 6));
}

// The forces are stored in ascending order (500, -100, 250 become -100, 250, 500). Any thrusts
// derived earlier, seeded here as two entries, are emptied so that this list is the only source.
TEST(AxialThrustLoadsReader, SortsTheForces) {
  const ReaderResult r = runReader(readAxialThrustLoads, {"3", "1 500", "2 -100", "3 250"},
                                   [](AnalysisModel& m) {
                                     m.loads.numberOfAxialThrusts = 2;
                                     m.loads.axialThrusts[1] = 9.0;
                                   });
  ASSERT_FALSE(r.stopped);
  const Loads& loads = r.model().loads;
  ASSERT_EQ(loads.numberOfThrustLoads, 3);
  EXPECT_DOUBLE_EQ(loads.thrustLoads[1], -100.0);
  EXPECT_DOUBLE_EQ(loads.thrustLoads[2], 250.0);
  EXPECT_DOUBLE_EQ(loads.thrustLoads[3], 500.0);
  EXPECT_EQ(loads.numberOfAxialThrusts, 0);  // the derived list is cleared
  EXPECT_DOUBLE_EQ(loads.axialThrusts[1], 0.0);
  EXPECT_EQ(loads.thrustSource, kThrustsFromAxialThrustLoads);
  EXPECT_EQ(r.messages(), "Reading axial thrust force data for EI-only computations\n");
}

// A count of 0 or below reads no force lines, leaving only the count line read and one zero force.
// It writes no progress message, as the empty message text shows.
TEST(AxialThrustLoadsReader, CountBelowOneLeavesOneZeroForce) {
  for (const char* count : {"0", "-3"}) {
    const ReaderResult r = runReader(readAxialThrustLoads, {count, "1 700"});
    ASSERT_FALSE(r.stopped);
    EXPECT_EQ(r.linesRead, 1);
    EXPECT_EQ(r.model().loads.numberOfThrustLoads, 1);
    EXPECT_DOUBLE_EQ(r.model().loads.thrustLoads[1], 0.0);
    EXPECT_EQ(r.messages(), "");
  }
}

}  // namespace
}  // namespace quarn::input
