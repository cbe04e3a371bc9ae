/*
 * Holds the soil module's error texts as constant string views and groups them into two fixed
 * tables of engine::MessageBlock records: 24 input errors and 13 runtime errors. Each record gives
 * a family, an error number, a code text, a placeholder count and a list of parts. Each part is
 * sent to the report, to the messages or to both, and some parts carry a wording tag. A
 * compile-time check walks kCriterionTable and requires every nonzero error number a criterion
 * names to have a block in the matching table. The four functions at the end expose the tables
 * whole or look a block up by number, for callers such as the soft clay curve code, which stops
 * through soilInputBlock with seven argument strings.
 */
#include "soil/soil_errors.h"

#include <array>

#include "soil/criteria.h"

namespace quarn::soil {

namespace {

using engine::ErrorFamily;
using engine::kToMessages;
using engine::kToReport;
using engine::kToReportAndMessages;

// ---- input errors of the soil-property lookup ----------------------------------------
// {1} the depth of the pile station (ES12.4); error 5 also {2} the deepest
// strength point (F10.3).

constexpr std::string_view kBelowStrengthData =
    "**** Input Data Error No. 5 ****\n"
    "\n"
    "An error was detected that is related to an incompatibility\n"
    "between the input data defining pile embedment depth and soil \n"
    "shear strength values versus depth.\n"
    "\n"
    "Problem:  The value for a pile station depth is {1}\n"
    "This depth is below the deepest extent of the input curve for\n"
    "soil shear strength versus depth at {2}\n"
    "\n"
    "Solution:  Please revise the input data by either extending \n"
    "the maximum depth for soil shear strength or shorten the \n"
    "pile to be wholly within the defined soil layers.\n";

// {1} the depth of computation (F10.3).
constexpr std::string_view kZeroDepthIncrement =
    "**** Input Data Error No. 60 ****\n"
    "\n"
    "An error was found in the strength of soil input data when interpolating \n"
    "to obtain values of cohesion or uniaxial compressive strength.\n"
    "\n"
    "Problem:  The depth increment between the upper and lower soil depths in a \n"
    "layer is zero.  The depth of computation is {1}\n"
    "\n"
    "Solution:  Examine the program output file to find the depth in question\n"
    "and correct the soil layer depth values. \n";

// Input error 3 uses one placeholder: {1} is the station depth. Its block takes its number from
// the constant kInputBelowAverageStrengthData, while its code text "INP00003" is written out, so
// the two have to agree.
constexpr std::string_view kBelowAverageStrengthData =
    "**** Input Data Error No. 3 ****\n"
    "\n"
    "An error was detected that is related to an incompatibility\n"
    "between the input data defining the embedment of the pile and\n"
    "the maximum depth of the soil shear strength data.\n"
    "\n"
    "The value for a pile station depth is {1}\n"
    "This depth is below the deepest extent of the input data for\n"
    "soil shear strength versus depth.\n"
    "\n"
    "Solution:\n"
    "Please revise the input data by either extending the maximum\n"
    "depth for soil shear strength or shorten the pile to correct\n"
    "this problem.\n";

// Input error 4 has the same one-placeholder layout as error 3, but its text names the
// friction-angle data instead of the strength data. Its block number comes from
// kInputBelowFrictionAngleData.
constexpr std::string_view kBelowFrictionAngleData =
    "**** Input Data Error No. 4 ****\n"
    "\n"
    "An error was detected that is related to an incompatibility\n"
    "between the input data defining the embedment of the pile and\n"
    "the maximum depth of the soil shear strength data.\n"
    "\n"
    "Problem:  The value for a pile station depth is {1}\n"
    "This depth is below the deepest extent of the input data for\n"
    "soil friction angle versus depth.\n"
    "\n"
    "Solution:  Please revise the input data by either extending \n"
    "the maximum depth for soil friction angle or shorten the \n"
    "pile to correct this problem.\n";

// Input error 15, with {1} the station depth, is for unit weights deeper than the input data
// reaches. Its block number comes from kInputBelowUnitWeightData.
constexpr std::string_view kBelowUnitWeightData =
    "**** Input Data Error No. 15 ****\n"
    "\n"
    "An error was detected related to an incompatibility between \n"
    "the data defining pile embedment depth and effective unit \n"
    "weights versus depth.\n"
    "\n"
    "The value for a pile station depth is {1}\n"
    "This depth is below the deepest extent of the input curve for\n"
    "effective unit weight versus depth.\n"
    "\n"
    "Solution:\n"
    "Please revise the input data by either extending the maximum\n"
    "depth for effective unit weight or shorten the length of pile\n"
    "to be within the range of defined soil properties.\n";

// Input error 31, with {1} the station depth, is for a station below the RQD data. Its block
// number comes from kInputBelowRqdData.
constexpr std::string_view kBelowRqdData =
    "**** Input Data Error No. 31 ****\n"
    "\n"
    "An error was detected that is related to an incompatibility\n"
    "between the input data defining the embedment of the pile and\n"
    "the maximum depth of the soil shear strength data.\n"
    "\n"
    "Problem:  The value for a pile station depth is {1}\n"
    "This depth is below the deepest extent of the input data for\n"
    "RQD versus depth.\n"
    "\n"
    "Solution:  Revise the input data by either extending the \n"
    "maximum depth for RQD or shorten the pile to correct this \n"
    "problem.\n";

// {1} the interpolated RQD (ES12.4).
constexpr std::string_view kInvalidRqd =
    "**** Input Data Error No. 49 ****\n"
    "\n"
    "Problem:  The interpolated value of RQD used for p-y curves in weak rock \n"
    "was found to be invalid because it was either less than zero or more than \n"
    "100 percent.\n"
    "\n"
    "Solution:  Check your input data and revise in the data for RQD.\n"
    "\n"
    "The interpolated value of RQD = {1} %\n";

// {1} the number of the depth, {2} the depth and {4} the ground surface below
// the pile head (F9.3), {3} their unit.
constexpr std::string_view kPyDepthAboveGround =
    "**** Input Data Error No. 23 (NON-FATAL) ****\n"
    "\n"
    "p-y curves cannot be generated at depth number {1}\n"
    "This location is {2} {3} below the pile head and \n"
    "is above the ground surface for this problem.\n"
    "\n"
    "The ground surface is {4} {3} below the top of the pile.\n"
    "\n";

// ---- input errors of the criteria ---------------------------------------------------

// {1} the layer.
constexpr std::string_view kApiZeroFriction =
    "**** Input Data Error No. 1 ****\n"
    "\n"
    "An error was detected in the input data when computing a p-y.\n"
    "curve using the API sand criteria for layer {1}.\n"
    "\n"
    "Problem:  A zero was input for the friction angle for sand.\n"
    "\n"
    "Solution:  Check the friction angle values and revise the \n"
    "data to correct this problem.\n";

// {1} the layer.
constexpr std::string_view kApiSteepSlope =
    "**** Input Data Error No. 2 ****\n"
    "\n"
    "An error was detected in the input data when computing a p-y.\n"
    "curve using the API criteria for sand for layer {1}.\n"
    "\n"
    "Problem:  The angle of the ground slope can not be greater \n"
    "than the internal friction angle of the sand.\n"
    "\n"
    "Solution:  Set the value for slope angle to be less than \n"
    "the angle of friction.\n";

// Block 8 sends this text only to the messages (kToMessages) and declares zero placeholders, so it
// names no layer, unlike the sand slope errors beside it.
constexpr std::string_view kReeseZeroFriction =
    "**** Input Data Error No. 8 ****\n"
    "\n"
    "An error was detected in the input data for friction angle.\n"
    "Problem:  Zero was input for the friction angle for a sand when computing \n"
    "          a p-y curve using the Reese et al. criteria.\n"
    "\n"
    "Solution: Check values of soil strength values and revise the input data.\n";

// {1} the layer.
constexpr std::string_view kReeseSteepSlope =
    "**** Input Data Error No. 9 ****\n"
    "\n"
    "An error was found in the input data when computing a p-y curve using \n"
    "the Reese sand criteria for layer {1}.\n"
    "\n"
    "Problem:  The angle of the ground slope can not be greater than the \n"
    "internal friction angle of the sand.\n"
    "\n"
    "Solution:  Set the value for slope angle to be less than the angle of friction.\n";

// Block 10 declares zero placeholders and sends this to both report and messages; it does not name
// the layer, whereas error 11 for silt does.
constexpr std::string_view kSiltNoFriction =
    "**** Input Data Error No. 10 ****\n"
    "\n"
    "Problem:  A negative or zero value was input for the friction angle for a silt.\n"
    "\n"
    "Solution:  Please revise and correct the input data.  \n"
    "Both cohesion and friction angle must be non-zero for the cemented silt soil.\n";

// {1} the layer.
constexpr std::string_view kSiltSteepSlope =
    "**** Input Data Error No. 11 ****\n"
    "\n"
    "An error was detected in the input data when computing a p-y.\n"
    "curve using the criteria for silt for layer {1}.\n"
    "\n"
    "Problem:  The angle of the ground slope can not be greater \n"
    "than the internal friction angle of cohesionless silt.\n"
    "\n"
    "Solution:  Set the value for slope angle to be less than \n"
    "the angle of friction.\n"
    "\n";

// Soft clay, input errors 12 and 71: {1} the layer, {2} the node, {3} the
// layer's top node, {4} the depth (F10.3), {5} the cohesion (F10.3); the
// report adds {6} the pile length (F10.3) and {7} the layer's bottom node.
constexpr std::string_view kSoftClayCohesionStart =
    "\n"
    "An error was detected that is related to an incompatibility between the input \n"
    "data defining soil layering and soil shear strength values when computing a \n"
    "p-y curve using the Matlock soft clay criteria.\n"
    "\n";
// In blocks 12 and 71 this closing text comes before the location line, so the layer, node and
// depth values are printed after the solution.
constexpr std::string_view kSoftClayCohesionEnd =
    "\n"
    "Solution:  Please compare the depth values for soil layering and soil shear \n"
    "strength values and revise the input data.\n"
    "\n"
    "\n";
// This location line is the messages form and stops at {5}. The sixth and seventh arguments (pile
// length and bottom node) therefore reach only the report.
constexpr std::string_view kSoftClayWhereMessages =
    "Layer no. = {1}, Node no. = {2}, Top node in layer = {3}, Elevation = {4}, c(x) = {5}\n";
// This report form reuses {3}, the layer's top node, as ITOP, and adds {6} and {7}. That is why
// blocks 12 and 71 declare seven placeholders and why the soft clay caller passes seven strings:
// layer, node, first node, depth, cohesion, pile length and last node.
constexpr std::string_view kSoftClayWhereReport =
    "Layer no. = {1}, Node no. = {2}, Top node in layer = {3}, Elevation = {4}, c(x) = {5}, "
    "Pile length = {6}\n"
    ", ITOP = {3}, IBOT = {7}\n";

// Its solution is worded in two ways, for the criterion without k and the
// one with k.
constexpr std::string_view kStiffClayNoWaterCohesion =
    "**** Input Data Error No. 13 ****\n"
    "\n"
    "An error was detected in the input data.\n"
    "Problem:  Zero was input for cohesion of stiff clay without free water.\n"
    "\n";
// This is the solution line for the criterion without k. Block 13 tags it with
// kWordingStiffClayWithoutK after the shared problem text.
constexpr std::string_view kStiffClayNoWaterSolution =
    "Solution:  Please check the values of soil shear strength and revise the input data.\n";
// This is the same sentence as the line above with a different line break, and block 13 tags it
// with kWordingStiffClayWithK.
constexpr std::string_view kStiffClayNoWaterKSolution =
    "Solution:  Please check the values of soil shear strength and revise \n"
    "the input data.\n";

// Input error 14 has no placeholders and goes to both report and messages through block 14.
constexpr std::string_view kStiffClayFreeWaterCohesion =
    "**** Input Data Error No. 14 ****\n"
    "\n"
    "An error was detected in the input data used to compute p-y curves in \n"
    "stiff clay with free water.\n"
    "\n"
    "Problem:  Zero was input for the cohesion of a stiff clay. \n"
    "\n"
    "Solution:  Check and compare the values of shear strength and revise the \n"
    "input so that the strength values are correct for the soil types specified.\n";

// Block 16 sends this text only to the report, with zero placeholders. Error 62 below carries the
// layer number for weak rock strength instead.
constexpr std::string_view kWeakRockNoStrengthBelowTop =
    "**** Input Data Error No. 16 ****\n"
    "\n"
    "An error was detected when computing the p-y curve for weak rock.\n"
    "Problem:   The input value for the compressive strength of a weak rock was \n"
    "           input as negative or zero (0).\n"
    "\n"
    "Solution:  Check the depth values for soil layering and soil shear strength \n"
    "           values and correct the input data.\n";

// {1} the layer, {2} the field test code.
constexpr std::string_view kPiedmontFieldTest =
    "\n"
    "\n"
    "**** Input Data Error No. 44 ****\n"
    "\n"
    "Problem:  The field test code of Piedmont residual soil layer {1} is {2}.\n"
    "          The code must be 1 (SPT), 2 (CPT), 3 (DMT) or 4 (PMT).\n"
    "\n"
    "Solution:  Correct the field test code of the layer in the input data.\n"
    "\n";

// {1} the layer, {2} the depth (F13.8), {3} the cohesion (ES10.3).
constexpr std::string_view kSiltNoCohesion =
    "**** Input Data Error No. 48 ****\n"
    "\n"
    "Problem: A negative or zero value of cohesion was input for \n"
    "a soil defined as a silt.\n"
    "\n"
    "Layer = {1}, Depth = {2}, c = {3}\n"
    "\n"
    "Solution:  Please revise and correct the input data.  \n"
    "Both cohesion and friction angle should be non-zero for silt soils.\n";

// {1} the layer.
constexpr std::string_view kWeakRockNoStrength =
    "**** Input Data Error No. 62 ****\n"
    "\n"
    "Problem:   The input value for compressive strength is less than or equal to zero.\n"
    "\n"
    "Solution:  Check the input values for layer {1}\n";

// {1} the layer.
constexpr std::string_view kWeakRockNoKrm =
    "**** Input Data Error No. 63 ****\n"
    "\n"
    "Problem:  The input value for k_rm for weak rock is less than or equal to zero.\n"
    "\n"
    "Solution: Check the input values for layer {1}\n";

// {1} the layer, {2} the number of cycles (F12.1).
constexpr std::string_view kLoessCycles =
    "\n"
    "\n"
    "**** Input Data Error No. 70 ****\n"
    "PROBLEM: Soil layer {1} is a loess and the input value for the number of cycles of "
    "loading = {2}\n"
    "This value is greater than 10. The soil model for loess is valid only for 1 to 10 cycles "
    "of loading. \n"
    "SOLUTION: Revise the input data so that the number of cycles of loading is in the range of "
    "1 to 10.\n"
    "\n";

// Input blocks are written as {family, number, code text, placeholder count, parts}. In every
// entry the placeholder count equals the highest {n} used by any of its texts; for example, error
// 23 uses {1} to {4} and declares 4. Code texts mostly pad the number to five digits, but 63 and
// 70 map to "INP00163" and "INP00170". Blocks 12 and 71 are assembled from shared parts and differ
// only in their title and problem line.
constexpr std::array<engine::MessageBlock, 24> kInputBlocks = {{
    {ErrorFamily::kInput, 1, "INP00001", 1, {{{kToReportAndMessages, kApiZeroFriction}}}},
    {ErrorFamily::kInput, 2, "INP00002", 1, {{{kToReportAndMessages, kApiSteepSlope}}}},
    {ErrorFamily::kInput,
     kInputBelowAverageStrengthData,
     "INP00003",
     1,
     {{{kToReportAndMessages, kBelowAverageStrengthData}}}},
    {ErrorFamily::kInput,
     kInputBelowFrictionAngleData,
     "INP00004",
     1,
     {{{kToReportAndMessages, kBelowFrictionAngleData}}}},
    {ErrorFamily::kInput,
     kInputBelowStrengthData,
     "INP00005",
     2,
     {{{kToReportAndMessages, kBelowStrengthData}}}},
    {ErrorFamily::kInput, 8, "INP00008", 0, {{{kToMessages, kReeseZeroFriction}}}},
    {ErrorFamily::kInput, 9, "INP00009", 1, {{{kToReportAndMessages, kReeseSteepSlope}}}},
    {ErrorFamily::kInput, 10, "INP00010", 0, {{{kToReportAndMessages, kSiltNoFriction}}}},
    {ErrorFamily::kInput, 11, "INP00011", 1, {{{kToReportAndMessages, kSiltSteepSlope}}}},
    {ErrorFamily::kInput,
     12,
     "INP00012",
     7,
     {{{kToReportAndMessages, "**** Input Data Error No. 12 ****\n"},
       {kToReportAndMessages, kSoftClayCohesionStart},
       {kToReportAndMessages,
        "Problem:  A negative or zero value of cohesion was input for a soft clay soil.\n"},
       {kToReportAndMessages, kSoftClayCohesionEnd},
       {kToMessages, kSoftClayWhereMessages},
       {kToReport, kSoftClayWhereReport}}}},
    {ErrorFamily::kInput,
     13,
     "INP00013",
     0,
     {{{kToReportAndMessages, kStiffClayNoWaterCohesion},
       {kToReportAndMessages, kStiffClayNoWaterSolution, kWordingStiffClayWithoutK},
       {kToReportAndMessages, kStiffClayNoWaterKSolution, kWordingStiffClayWithK}}}},
    {ErrorFamily::kInput,
     14,
     "INP00014",
     0,
     {{{kToReportAndMessages, kStiffClayFreeWaterCohesion}}}},
    {ErrorFamily::kInput,
     kInputBelowUnitWeightData,
     "INP00015",
     1,
     {{{kToReportAndMessages, kBelowUnitWeightData}}}},
    {ErrorFamily::kInput, 16, "INP00016", 0, {{{kToReport, kWeakRockNoStrengthBelowTop}}}},
    {ErrorFamily::kInput,
     kInputPyDepthAboveGround,
     "INP00023",
     4,
     {{{kToReportAndMessages, kPyDepthAboveGround}}}},
    {ErrorFamily::kInput,
     kInputBelowRqdData,
     "INP00031",
     1,
     {{{kToReportAndMessages, kBelowRqdData}}}},
    {ErrorFamily::kInput, 44, "INP00044", 2, {{{kToReportAndMessages, kPiedmontFieldTest}}}},
    {ErrorFamily::kInput, 48, "INP00048", 3, {{{kToReportAndMessages, kSiltNoCohesion}}}},
    {ErrorFamily::kInput, kInputInvalidRqd, "INP00049", 1, {{{kToReportAndMessages, kInvalidRqd}}}},
    {ErrorFamily::kInput,
     kInputZeroDepthIncrement,
     "INP00060",
     1,
     {{{kToReportAndMessages, kZeroDepthIncrement}}}},
    {ErrorFamily::kInput, 62, "INP00062", 1, {{{kToReportAndMessages, kWeakRockNoStrength}}}},
    // Its code text carries a third digit.
    {ErrorFamily::kInput, 63, "INP00163", 1, {{{kToReport, kWeakRockNoKrm}}}},
    {ErrorFamily::kInput, 70, "INP00170", 2, {{{kToReport, kLoessCycles}}}},
    {ErrorFamily::kInput,
     71,
     "INP00071",
     7,
     {{{kToReportAndMessages, "**** Input Data Error No. 71 ****\n"},
       {kToReportAndMessages, kSoftClayCohesionStart},
       {kToReportAndMessages,
        "Problem:  A negative or zero value of cohesion was input for a soft clay soil with J.\n"},
       {kToReportAndMessages, kSoftClayCohesionEnd},
       {kToMessages, kSoftClayWhereMessages},
       {kToReport, kSoftClayWhereReport}}}},
}};

// ---- runtime errors ---------------------------------------------------------------------

constexpr std::string_view kDefaultKInGeneralUnits =
    "\n"
    "\n"
    "**** Runtime Error No. 13 ****\n"
    "\n"
    "Problem:  General units have been selected for use in computations in      \n"
    "combination with default values of k for a layer classified as API sand    \n"
    "criteria. This combination of data cannot be used because Quarn cannot     \n"
    "compute default values of subgrade modulus in general units.               \n"
    "\n"
    "Solution:  You must select either US customary for SI units for the        \n"
    "units of computation to use a default value for subgrade subgrade modulus  \n"
    "for the API sand criteria or enter an appropriate proper value by entering \n"
    "a non-zero for k.\n";

// Worded for weak rock and for massive rock, which names {1} the layer and
// {2} the depth of its top (ES12.4).
constexpr std::string_view kZeroThickness =
    "**** Runtime Error No. 20 ****\n"
    "\n";
// This weak rock wording has no placeholders, while the massive rock wording uses {1} and {2}.
// Runtime block 20 declares 2 placeholders so that the massive rock case is covered.
constexpr std::string_view kZeroThicknessWeakRock =
    "Problem:  The top and bottom elevations for weak rock layer are equal.\n"
    "Solution: Correct the input data for elevations defining weak rock layer.\n";
// Runtime block 20 sends its shared title, kZeroThickness, and then the wording-tagged problem
// text, all only to the report.
constexpr std::string_view kZeroThicknessMassiveRock =
    "Problem:  The top and bottom elevations for massive rock layer are equal.\n"
    "          The top and bottom elevations for layer {1} = {2}\n"
    "\n"
    "\n"
    "Solution: Correct the input data for elevations defining the massive rock layer.\n";

// {1} the layer.
constexpr std::string_view kWeakRockStrainRange =
    "**** Runtime Error No. 22 ****\n"
    "\n"
    "An error was detected when computing the p-y curve for weak rock.     \n"
    "Problem:  The input value for k_rm is less than or equal to 0. \n"
    "\n"
    "Solution:  Check the input values for the week rock properties in the soil layer {1}\n";

// {1} the layer.
constexpr std::string_view kSiltSlopeSteeperThanFriction =
    "**** Runtime Error No. 23 ****\n"
    "\n"
    "A runtime error occurred due to the ground slope angle being\n"
    "greater than the friction angle for silt for layer {1}.\n"
    "\n"
    "Problem:  The angle of the ground slope can not be greater \n"
    "than the internal friction angle of silt.\n"
    "\n"
    "Solution:  Set the value for slope angle to be less than \n"
    "the angle of friction or convert the layer into an equivalent\n"
    "strength clay layer.\n"
    "\n";

// {1} the depth; {2} and {3} the soil classes above and below, {4} and {5}
// the codes of cohesionless and cohesive soil; {6} the index of the profile
// point below the depth, {7} T at the pile tip; {8} and {9} the criterion
// codes of the layers about that point (all list-directed).
constexpr std::string_view kUnknownSoilPair =
    "\n"
    "\n"
    " ***** Runtime Error No. 30 *****\n"
    "\n"
    "Error in fn_c, please report by email to support@tolvek.com\n"
    "\n"
    " X value for f(c) = {1}\n"
    " Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4= user input)\n"
    " Soil type above        = {2}\n"
    " Soil type below        = {3}\n"
    " cohesionless           = {4}\n"
    " cohesive               = {5}\n"
    " JBOT index             = {6} = index number of strength value below depth in question\n"
    " At tip condition       = {7}, T = true, F = false\n"
    " i_SoilLayer_py_Type(JBOT/2)          = {8}\n"
    " i_SoilLayer_py_Type(JBOT/2+1)        = {9}\n";

// The soil modulus of a node that is not a number: {1} the node, {2} the
// criterion as the texts name it. The limiting modulus is the default one;
// the computed (secant) modulus of soft clay has a short block.
constexpr std::string_view kDefaultModulusNotANumber =
    "\n"
    "The default value of soil modulus computed in {2} is not-a-number for node number {1}\n"
    "\n"
    "This problem is usually due to a required soil property being left equal to zero.\n";
// This long form, with a blank line before it, follows the "Runtime Error No. 31" title. The short
// form below is used by errors 34 and 36, and errors 32, 33 and 35 use the default-modulus text.
constexpr std::string_view kComputedModulusNotANumber =
    "\n"
    "The computed value of soil modulus computed in {2} is not-a-number for node number {1}\n"
    "\n"
    "This problem is usually due to a required soil property being left equal to zero.\n";
// This is the same message as kComputedModulusNotANumber without the blank lines, and it follows
// the titles of runtime errors 34 and 36.
constexpr std::string_view kComputedModulusNotANumberShort =
    "The computed value of soil modulus computed in {2} is not-a-number for node number {1}\n"
    "This problem is usually due to a required soil property being left equal to zero.\n";

// {1} the layer.
constexpr std::string_view kStiffClayDefaultsInGeneralUnits =
    "\n"
    "\n"
    "**** Runtime Error No. 41 ****\n"
    "\n"
    "Problem:  General units have been selected for use in computations in \n"
    "combination with default values of epsilon-50 or k for stiff clay in soil \n"
    "layer {1}.  Quarn cannot compute default values of these properties in general units.\n"
    "\n"
    "Solution:  Select US customary or SI units for the computations, or enter \n"
    "non-zero values of epsilon-50 and k for the layer.\n";

// {1} the depth, {2} T at a layer interface, {3} T between interfaces, {4} T
// at the pile tip, {5} T at a node, {6} and {7} the layers above and below,
// {8} and {9} the distances from their bottom and top (all list-directed).
constexpr std::string_view kInterfaceNotFound =
    "\n"
    "\n"
    "Internal error in function C (undrained shear strength)\n"
    "The layer interface cannot be located\n"
    "Please contact Tolvek for support\n"
    "\n"
    "Elevation             = {1}\n"
    "b_AtInterface         = {2}\n"
    "b_InMiddle            = {3}\n"
    "b_AtTip               = {4}\n"
    "b_AtNode              = {5}\n"
    "Layer index above     = {6}\n"
    "Layer index below     = {7}\n"
    "DABS(X-XLayerBottom(KTOP))    = {8}\n"
    "DABS(X-XLayerTop(KBOT))    = {9}\n";

// Runtime blocks use the same layout as the input table. Error 22 sends a short fixed line to the
// messages and the full text to the report. The last entry belongs to the kSoilLookup family, not
// kRuntime, with code "RUN00999", yet it sits in this table, so soilRuntimeBlock finds it under
// kSoilLookupInterfaceNotFound.
constexpr std::array<engine::MessageBlock, 13> kRuntimeBlocks = {{
    {ErrorFamily::kRuntime, 13, "RUN00013", 0, {{{kToReportAndMessages, kDefaultKInGeneralUnits}}}},
    {ErrorFamily::kRuntime,
     20,
     "RUN00020",
     2,
     {{{kToReport, kZeroThickness},
       {kToReport, kZeroThicknessWeakRock, kWordingWeakRock},
       {kToReport, kZeroThicknessMassiveRock, kWordingMassiveRock}}}},
    {ErrorFamily::kRuntime,
     22,
     "RUN00022",
     1,
     {{{kToMessages, "ERROR 1 BEFORE EQN 11\n"}, {kToReport, kWeakRockStrainRange}}}},
    {ErrorFamily::kRuntime,
     23,
     "RUN00023",
     1,
     {{{kToReportAndMessages, kSiltSlopeSteeperThanFriction}}}},
    {ErrorFamily::kRuntime,
     kRuntimeUnknownSoilPair,
     "RUN00030",
     9,
     {{{kToReport, kUnknownSoilPair}}}},
    {ErrorFamily::kRuntime,
     31,
     "RUN00031",
     2,
     {{{kToReport, "**** Runtime Error No. 31 ****\n"}, {kToReport, kComputedModulusNotANumber}}}},
    {ErrorFamily::kRuntime,
     32,
     "RUN00032",
     2,
     {{{kToReport, "**** Runtime Error No. 32 ****\n"}, {kToReport, kDefaultModulusNotANumber}}}},
    {ErrorFamily::kRuntime,
     33,
     "RUN00033",
     2,
     {{{kToReport, "**** Runtime Error No. 33 ****\n"}, {kToReport, kDefaultModulusNotANumber}}}},
    {ErrorFamily::kRuntime,
     34,
     "RUN00034",
     2,
     {{{kToReport, "**** Runtime Error No. 34 ****\n"},
       {kToReport, kComputedModulusNotANumberShort}}}},
    {ErrorFamily::kRuntime,
     35,
     "RUN00035",
     2,
     {{{kToReport, "**** Runtime Error No. 35 ****\n"}, {kToReport, kDefaultModulusNotANumber}}}},
    // Its title has its full stop after the number.
    {ErrorFamily::kRuntime,
     36,
     "RUN00036",
     2,
     {{{kToReport, "**** Runtime Error No 36. ****\n"},
       {kToReport, kComputedModulusNotANumberShort}}}},
    {ErrorFamily::kRuntime,
     41,
     "RUN00041",
     1,
     {{{kToReportAndMessages, kStiffClayDefaultsInGeneralUnits}}}},
    {ErrorFamily::kSoilLookup,
     kSoilLookupInterfaceNotFound,
     "RUN00999",
     9,
     {{{kToReport, kInterfaceNotFound}}}},
}};

// The numbers the criteria raise have their blocks.
constexpr bool criteriaErrorsHaveBlocks() {
  // This runs during constant evaluation over every criterion in kCriterionTable, so the table and
  // findMessageBlock must both be usable in a constant expression.
  for (const CriterionInfo& info : kCriterionTable) {
    // A number of zero in a criterion's error set means that criterion does not raise that error,
    // and the checks below skip it.
    const CriterionErrors& e = info.errors;
    // These are the input-family numbers, checked against kInputBlocks. For soft clay,
    // noStrengthBelowTop resolves to block 12 or 71.
    for (int number : {e.noStrength, e.noStrengthBelowTop, e.noFriction, e.steepSlope,
                       e.noStrainFactor, e.fieldTest, e.cycles}) {
      // A lookup counts as found only when the returned block carries the number asked for; any
      // other returned block fails the check.
      if (number != 0 && engine::findMessageBlock(kInputBlocks, number).number != number)
        return false;
    }
    // These are the runtime-family numbers, checked against kRuntimeBlocks, for example the
    // limiting and secant modulus errors 31 to 36.
    for (int number : {e.steepSlopeRuntime, e.noDefaults, e.noStrainRange, e.zeroThickness,
                       e.limitingModulus, e.secantModulus}) {
      // This uses the same found-only-if-the-number-matches rule, applied to the runtime table.
      if (number != 0 && engine::findMessageBlock(kRuntimeBlocks, number).number != number)
        return false;
    }
  }
  // This is reached only when every nonzero number of every criterion has a matching block in its
  // family's table.
  return true;
}
// The build fails whenever a criterion's error set names a number that has no block. A new error
// number in the criterion table therefore needs its block added here in the same change.
static_assert(criteriaErrorsHaveBlocks(), "every error number of a criterion has its block");

}  // namespace

// This returns the whole input table. The array has static storage, so the span stays valid for
// the life of the program.
std::span<const engine::MessageBlock> soilInputMessageBlocks() {
  return kInputBlocks;
}

// This returns the whole runtime table, including the soil-lookup entry numbered with
// kSoilLookupInterfaceNotFound, and its span stays valid for the whole run.
std::span<const engine::MessageBlock> soilRuntimeMessageBlocks() {
  return kRuntimeBlocks;
}

// This finds an input block by error number. For example, the soft clay curve code passes its
// criterion's noStrengthBelowTop number, 12 or 71, and then fills that block's seven placeholders.
const engine::MessageBlock& soilInputBlock(int number) {
  // The result refers into the static table, so callers may keep the reference without copying the
  // block.
  return engine::findMessageBlock(kInputBlocks, number);
}

// This finds a runtime block by error number, using the same lookup rule as soilInputBlock.
const engine::MessageBlock& soilRuntimeBlock(int number) {
  // The returned reference points into kRuntimeBlocks, which lives for the whole program.
  return engine::findMessageBlock(kRuntimeBlocks, number);
}

}  // namespace quarn::soil
