#include "input/format_errors.h"

#include <array>

namespace quarn::input {

namespace {

using engine::ErrorFamily;
using engine::kToReport;
using engine::kToReportAndMessages;

constexpr std::string_view kSoilMovementLines =
    "**** Input Data Error No. 53 ****\n"
    "\n"
    "Number of lines specified for soil movement data = {1}\n"
    "The number of lines of soil movement data cannot be less than 2 or exceed 100.\n"
    "\n";

constexpr std::string_view kTooFewIncrements =
    "**** Input Data Error No. 55 ****\n"
    "\n"
    "Problem:  The number of pile increments is less than 40.\n"
    "\n"
    "Solution: Increase the number of pile increments to more than 40, preferably more than "
    "100 increments.\n";

constexpr std::string_view kTooManyIncrements =
    "**** Input Data Error No. 56 ****\n"
    "\n"
    "Problem:  The number of pile increments is more than 500.\n"
    "\n"
    "Solution: Limit the number of pile increments to 500 or less.\n";

constexpr std::string_view kToleranceTooSmallUs =
    "\n"
    "**** Input Data Error No. 65 ****\n"
    "\n"
    "Input value for convergence tolerance is too small (less than 1E-10 inches). \n"
    "The recommended value for convergence tolerance is 0.00001 inches.\n"
    "\n";

constexpr std::string_view kToleranceTooLargeUs =
    "\n"
    "**** Input Data Error No. 66 ****\n"
    "\n"
    "Input value for convergence tolerance is too large (more than 0.1 inches). \n"
    "The recommended value for convergence tolerance is 0.00001 inches.\n"
    "\n";

constexpr std::string_view kToleranceTooSmallSi =
    "\n"
    "**** Input Data Error No. 67 ****\n"
    "\n"
    "Input value of convergence tolerance too small (less than 2.5E-12 meters). \n"
    "The recommended value for convergence tolerance is 2.54E-7 meters.\n"
    "\n";

constexpr std::string_view kToleranceTooLargeSi =
    "\n"
    "**** Input Data Error No. 68 ****\n"
    "\n"
    "Input value of convergence tolerance too large (more than 2.54E-3 meters). \n"
    "The recommended value for convergence tolerance is 2.54E-7 meters.\n"
    "\n";

constexpr std::string_view kBadValue =
    "\n"
    "\n"
    "**** Input Data Error No. 90 ****\n"
    "\n"
    "Problem:  Line {1} of the input data file holds \"{2}\" where {3} is expected:\n"
    "{4}\n"
    "Solution: Correct the value in this line of the input data file.\n"
    "          {5}\n"
    "\n";

constexpr std::string_view kTooManyAxialThrusts =
    "\n"
    "\n"
    "**** Input Data Error No. 91 ****\n"
    "\n"
    "Problem:  The loads hold more than {1} different axial thrust forces ({2} values in all).\n"
    "Solution: Limit the number of different axial thrust forces to {1} or less.\n"
    "\n";

// The LRFD blocks: the report only, two empty lines before and after, an
// empty line after the title.
constexpr std::string_view kLrfdFactorsZero =
    "\n"
    "\n"
    "***** Input Data Error No. 72 *****\n"
    "\n"
    "All input load factors for LRFD analysis are zero.\n"
    "The number of the LRFD load combination in error is {1}\n"
    "\n"
    "\n";

constexpr std::string_view kLrfdCombinationCount =
    "\n"
    "\n"
    "***** Input Data Error No. 94 *****\n"
    "\n"
    "Number of LRFD load combinations outside of the valid range of 1 to 100.\n"
    "Number of LRFD load combinations input is {1}\n"
    "\n"
    "\n";

constexpr std::string_view kLrfdDistributedOrder =
    "\n"
    "\n"
    "***** Input Data Error No. 96 *****\n"
    "\n"
    "Input appears to be out-of-order for LRFD distributed load {1}\n"
    "\n"
    "Input distributed load point is {2}\n"
    " and the expected point number is {3}\n"
    "\n"
    "\n";

constexpr std::string_view kLrfdLoadOrder =
    "\n"
    "\n"
    "***** Input Data Error No. 97 *****\n"
    "\n"
    "Input appears to be out-of-order for LRFD loading\n"
    "Input load number is {1} and the expected load number is {2}\n"
    "\n"
    "\n";

constexpr std::string_view kLrfdLoadCount =
    "\n"
    "\n"
    "***** Input Data Error No. 98 *****\n"
    "\n"
    "Number of LRFD loads specified is {1}\n"
    "This is outside of the valid range to 1 to 100\n"
    "\n"
    "\n";

// ---- input error 95 ------------------------------------------------------------------

constexpr std::string_view kIterationsBelow =
    "***** Input Data Error No. 95 *****\n"
    "\n"
    "Problem: Input value for iterations limit = {1} and is less than 30 iteractions\n"
    "Solution:  Correct input value to be between 30 and 1000 iterations.\n"
    "\n"
    "\n";

constexpr std::string_view kIterationsAbove =
    "***** Input Data Error No. 95 *****\n"
    "\n"
    "Problem: Input value for iterations limit = {1} and is more than 1,000 iteractions\n"
    "Solution:  Correct input value to be between 30 and 1000 iterations.\n"
    "\n"
    "\n";

constexpr std::string_view kPrintIncrement =
    "***** Input Data Error No. 95 *****\n"
    "\n"
    "Problem: Input value for printing increment = {1} and is less than 1\n"
    "Solution:  Correct input value to be 1 or more (nodal spacing of printed output).\n"
    "\n"
    "\n";

constexpr std::string_view kLrfdDistributedPoints =
    "\n"
    "\n"
    "***** Input Data Error No. 95 *****\n"
    "\n"
    "Number of distributed load points for LRFD load number {1} is outside of the valid range "
    "of 0 or 2 to 100.\n"
    "\n"
    "The input number of distributed load points is {2}\n"
    "\n"
    "\n";

constexpr std::array<engine::MessageBlock, 15> kBlocks = {{
    {ErrorFamily::kInput,
     kInputSoilMovementLines,
     "INP00053",
     1,
     {{{kToReportAndMessages, kSoilMovementLines}}}},
    {ErrorFamily::kInput,
     kInputTooFewIncrements,
     "INP00055",
     0,
     {{{kToReportAndMessages, kTooFewIncrements}}}},
    {ErrorFamily::kInput,
     kInputTooManyIncrements,
     "INP00056",
     0,
     {{{kToReportAndMessages, kTooManyIncrements}}}},
    {ErrorFamily::kInput,
     kInputToleranceTooSmallUs,
     "INP00065",
     0,
     {{{kToReportAndMessages, kToleranceTooSmallUs}}}},
    {ErrorFamily::kInput,
     kInputToleranceTooLargeUs,
     "INP00066",
     0,
     {{{kToReportAndMessages, kToleranceTooLargeUs}}}},
    {ErrorFamily::kInput,
     kInputToleranceTooSmallSi,
     "INP00067",
     0,
     {{{kToReportAndMessages, kToleranceTooSmallSi}}}},
    {ErrorFamily::kInput,
     kInputToleranceTooLargeSi,
     "INP00068",
     0,
     {{{kToReportAndMessages, kToleranceTooLargeSi}}}},
    {ErrorFamily::kInput, kInputLrfdFactorsZero, "INP00072", 1, {{{kToReport, kLrfdFactorsZero}}}},
    {ErrorFamily::kInput, kBadValueError, "INP00090", 5, {{{kToReportAndMessages, kBadValue}}}},
    {ErrorFamily::kInput,
     kTooManyAxialThrustsError,
     "INP00091",
     2,
     {{{kToReportAndMessages, kTooManyAxialThrusts}}}},
    {ErrorFamily::kInput,
     kInputLrfdCombinationCount,
     "INP00094",
     1,
     {{{kToReport, kLrfdCombinationCount}}}},
    {ErrorFamily::kInput,
     kInputUnrecognisedCommand,
     "INP00095",
     2,
     {{{kToReport, kIterationsBelow, kWordingIterationsBelow},
       {kToReport, kIterationsAbove, kWordingIterationsAbove},
       {kToReport, kPrintIncrement, kWordingPrintIncrement},
       {kToReport, kLrfdDistributedPoints, kWordingLrfdDistributed},
       {kToReport, "\n{1}\n", kWordingCommandAfterEmptyLine},
       {kToReport, "\n{1}\n\n", kWordingCommandBetweenEmptyLines},
       {kToReport, "{1}\n", kWordingCommand},
       {kToReport, "INPUT ERROR - Input out-of-order for strand no. {1}\n", kWordingStrandOrder},
       {kToReport, "INPUT ERROR - Unrecognized input for strand no. {1}\n\n",
        kWordingStrandCommand},
       {kToReport,
        "\n"
        "INPUT ERROR - Sequence error encountered when reading concrete stress-strain curve\n"
        "\n"
        "Expecting line no. {1} but line no. {2} was read\n"
        "\n"
        "\n",
        kWordingConcreteCurveOrder},
       {kToReport,
        "SECTION DATA OUT-OF-ORDER\n"
        "\n"
        "Expecting section number {1}, but section number {2} was found\n",
        kWordingSectionOrder}}}},
    {ErrorFamily::kInput,
     kInputLrfdDistributedOrder,
     "INP00096",
     3,
     {{{kToReport, kLrfdDistributedOrder}}}},
    {ErrorFamily::kInput, kInputLrfdLoadOrder, "INP00097", 2, {{{kToReport, kLrfdLoadOrder}}}},
    {ErrorFamily::kInput, kInputLrfdLoadCount, "INP00098", 1, {{{kToReport, kLrfdLoadCount}}}},
}};

}  // namespace

std::span<const engine::MessageBlock> formatErrorMessages() {
  return kBlocks;
}

const engine::MessageBlock& formatErrorMessage(int number) {
  return engine::findMessageBlock(kBlocks, number);
}

}  // namespace quarn::input
