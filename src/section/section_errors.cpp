/*
 * Holds the table of numbered message blocks for the section analysis and the two ways to reach
 * it. Each entry ties an error family, its number, a code text and a placeholder count to one or
 * two texts and the channels they go to. Texts with placeholders {n} are filled from the values
 * the caller passes. The four thrust blocks share kThrustSolution as their second text. The bar
 * layout block is the only one sent to both the report and the messages; every other block goes to
 * the report alone.
 */
#include "section/section_errors.h"

#include <array>

namespace quarn::section {

namespace {

using engine::ErrorFamily;
using engine::kToReport;
using engine::kToReportAndMessages;

// {1} the area (F15.5).
constexpr std::string_view kPrestressConcreteArea =
    "\n"
    "\n"
    "**** Runtime Error No. 14 ****\n"
    "\n"
    "An error occurred in prestressing computations\n"
    "The computed area of concrete in the section is less than 0.0 = {1}\n"
    "\n";

// {1} the area (F15.5), as in error 14.
constexpr std::string_view kPrestressSteelArea =
    "\n"
    "\n"
    "**** Runtime Error No. 15 ****\n"
    "\n"
    "An error occurred in prestressing computations\n"
    "The computed area of steel in the section is less than 0.0 = {1}\n"
    "\n";

// Has no placeholders, so its block below declares a count of 0.
constexpr std::string_view kNeutralAxis =
    "\n"
    "\n"
    "**** Runtime Error No. 16 ****\n"
    "\n"
    "Location of neutral axis was not found within 1,000 iterations.\n"
    "\n";

// Thrusts beyond the capacity: {1} the load case, {2} the thrust and {3} the
// capacity (F15.3), {4} their unit. The texts are those the engine has always
// written: error 25 names an LRFD load case too.
constexpr std::string_view kThrustSolution =
    "\n"
    "SOLUTION: Change the properties of the section to increase the axial structural "
    "capacity.\n"
    "\n";

// Names a plain load case, unlike errors 25 to 27.
constexpr std::string_view kThrustAboveCapacity =
    "\n"
    "\n"
    "**** Runtime Error No. 24 ****\n"
    "\n"
    "PROBLEM:  The axial thrust load for load case no. {1} exceeds the axial structural capacity "
    "in compression.\n"
    "          Axial thrust load                  = {2}{4}\n"
    "          Nominal axial compressive capacity = {3}{4}\n";

constexpr std::string_view kThrustBelowTensileCapacity =
    "\n"
    "\n"
    "**** Runtime Error No. 25 ****\n"
    "\n"
    "PROBLEM:  The axial thrust load for LRFD load case no. {1} exceeds the axial structural "
    "capacity in tension.\n"
    "          Axial thrust load              = {2}{4}\n"
    "          Nominal axial tensile capacity = {3}{4}\n";

// The LRFD compression texts report the factored thrust, where error 24 reports the unfactored
// one.
constexpr std::string_view kLrfdThrustAboveCapacity =
    "\n"
    "\n"
    "**** Runtime Error No. 26 ****\n"
    "\n"
    "PROBLEM:  The axial thrust load for LRFD load case no. {1} exceeds the axial structural "
    "capacity in compression.\n"
    "          Factored axial thrust load     = {2}{4}\n"
    "          Nominal axial compressive capacity = {3}{4}\n";

// The tension counterpart of error 26: {2} is the factored thrust and {3} the nominal tensile
// capacity.
constexpr std::string_view kLrfdThrustBelowTensileCapacity =
    "\n"
    "\n"
    "**** Runtime Error No. 27 ****\n"
    "\n"
    "PROBLEM:  The axial thrust load for LRFD load case no. {1} exceeds the axial structural "
    "capacity in tension.\n"
    "          Factored axial thrust load     = {2}{4}\n"
    "          Nominal axial tensile capacity = {3}{4}\n";

// {1} the section, {2} why its bars cannot be placed.
constexpr std::string_view kBarLayout =
    "\n"
    "**** Runtime Error No. 42 ****\n"
    "\n"
    "Problem:  The reinforcing bars or strands of section {1} cannot be placed:\n"
    "          {2}\n"
    "Solution: Check the section diameter, the bar or strand diameter, the cover\n"
    "          and the number of bars or strands of the section.\n"
    "\n";

// {1} the section, {2} the axial thrust, {3} and {4} the smallest and largest
// bending stiffness (ES12.4).
constexpr std::string_view kUserEiRange =
    "\n"
    "\n"
    "**** Input Data Error No. 51 ****\n"
    "\n"
    "An error was detected in the input data.\n"
    "\n"
    "Problem:  The nonlinear bending stiffness input by the user varies by more than \n"
    "a factor of 100 for a given axial thrust force.\n"
    "          Section {1}, axial thrust no. {2}: bending stiffness from {3} to {4}\n"
    "\n"
    "Solution: Enter positive values of bending stiffness that describe the section\n"
    "          from its uncracked to its fully yielded state.\n";

// The fourth value of each block equals the number of placeholders in its texts. Error 16 has
// none, so its value is 0. Error 42 fills {1} and {2}, so its value is 2. Errors 24 to 27 and 51
// fill {1} to {4}, so their value is 4. The array size of 9 must change whenever a block is added
// or removed.
constexpr std::array<engine::MessageBlock, 9> kBlocks = {{
    {ErrorFamily::kRuntime,
     kRuntimePrestressConcreteArea,
     "RUN00014",
     1,
     {{{kToReport, kPrestressConcreteArea}}}},
    {ErrorFamily::kRuntime,
     kRuntimePrestressSteelArea,
     "RUN00015",
     1,
     {{{kToReport, kPrestressSteelArea}}}},
    {ErrorFamily::kRuntime, kRuntimeNeutralAxis, "RUN00016", 0, {{{kToReport, kNeutralAxis}}}},
    {ErrorFamily::kRuntime,
     kRuntimeThrustAboveCapacity,
     "RUN00024",
     4,
     {{{kToReport, kThrustAboveCapacity}, {kToReport, kThrustSolution}}}},
    {ErrorFamily::kRuntime,
     kRuntimeThrustBelowTensileCapacity,
     "RUN00025",
     4,
     {{{kToReport, kThrustBelowTensileCapacity}, {kToReport, kThrustSolution}}}},
    {ErrorFamily::kRuntime,
     kRuntimeLrfdThrustAboveCapacity,
     "RUN00026",
     4,
     {{{kToReport, kLrfdThrustAboveCapacity}, {kToReport, kThrustSolution}}}},
    {ErrorFamily::kRuntime,
     kRuntimeLrfdThrustBelowTensileCapacity,
     "RUN00027",
     4,
     {{{kToReport, kLrfdThrustBelowTensileCapacity}, {kToReport, kThrustSolution}}}},
    {ErrorFamily::kRuntime,
     kRuntimeBarLayout,
     "RUN00042",
     2,
     {{{kToReportAndMessages, kBarLayout}}}},
    {ErrorFamily::kInput, kInputUserEiRange, "INP00051", 4, {{{kToReport, kUserEiRange}}}},
}};

}  // namespace

// Exposes the whole table without copying it, since kBlocks has static storage.
std::span<const engine::MessageBlock> sectionMessageBlocks() {
  return kBlocks;
}

// Looks up a block by its error number (for example kRuntimeBarLayout, 42) through the shared
// engine search.
const engine::MessageBlock& sectionMessageBlock(int number) {
  return engine::findMessageBlock(kBlocks, number);
}

}  // namespace quarn::section
