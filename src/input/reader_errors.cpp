/*
 * Holds the numbered message blocks for the section readers' input errors, and the functions that
 * look them up or stop a run with one. kMessages has one block per ReaderError enumerator, found
 * by the enumerator's integer value, and is listed in ascending order of number. A compile-time
 * check confirms that looking up each listed enumerator yields an input-family block.
 * stopOnReaderError turns its integer values into text, fetches the block through
 * readerErrorMessage and passes both, with the input place of the offending value, to
 * stopWithBlockAtPlace; the header declares it not to return.
 */
#include "input/reader_errors.h"

#include <array>
#include <string>
#include <string_view>

#include "input/error_place.h"

namespace quarn::input {

namespace {

using engine::ErrorFamily;
using engine::kToReportAndMessages;

// Each block gives its family and a number equal to its enumerator's value. It also gives the code
// printed with it, and a count that matches the highest {n} placeholder its text uses. The last
// part is the text, sent to both the report and the run messages. Placeholders {1} to {3} take the
// values given to stopOnReaderError in order, and a text may use one more than once, as block 73
// does with {2}. The array lists exactly twenty entries.
constexpr std::array<engine::MessageBlock, 20> kMessages = {{
    {ErrorFamily::kInput,
     34,
     "INP00034",
     1,
     {{{kToReportAndMessages,
        "\n"
        "**** Input Data Error No. 34 ****\n"
        "\n"
        "Problem:  MICROPILE SECTIONS describes section {1}, which is not a micropile section\n"
        "          (section type 14) of SECTIONS.\n"
        "Solution: Give the number of a micropile section, with SECTIONS before MICROPILE "
        "SECTIONS.\n"
        "\n"}}}},
    {ErrorFamily::kInput,
     73,
     "INP00073",
     2,
     {{{kToReportAndMessages,
        "\n"
        "**** Input Data Error No. 73 ****\n"
        "\n"
        "Problem:  The number of pile sections specified is {1}.\n"
        "          A pile may be divided into at most {2} sections.\n"
        "Solution: Combine sections so that the pile has {2} sections or fewer.\n"
        "\n"}}}},
    {ErrorFamily::kInput,
     74,
     "INP00074",
     2,
     {{{kToReportAndMessages,
        "\n"
        "**** Input Data Error No. 74 ****\n"
        "\n"
        "Problem:  The number of soil layers specified is {1}.\n"
        "          The soil profile may hold at most {2} layers.\n"
        "Solution: Combine layers so that the profile has {2} layers or fewer.\n"
        "\n"}}}},
    {ErrorFamily::kInput,
     75,
     "INP00075",
     3,
     {{{kToReportAndMessages,
        "\n"
        "**** Input Data Error No. 75 ****\n"
        "\n"
        "Problem:  The p-y criterion code of soil layer {1} is {2}.\n"
        "          Valid p-y criterion codes are 1 to {3}.\n"
        "Solution: Select one of the p-y criteria for this layer.\n"
        "\n"}}}},
    {ErrorFamily::kInput,
     76,
     "INP00076",
     3,
     {{{kToReportAndMessages,
        "\n"
        "**** Input Data Error No. 76 ****\n"
        "\n"
        "Problem:  The number of points on a user-specified p-y curve of soil layer {1} is {2}.\n"
        "          A user-specified p-y curve is defined by 2 to {3} points.\n"
        "Solution: Define each user-specified p-y curve with 2 to {3} points.\n"
        "\n"}}}},
    {ErrorFamily::kInput,
     77,
     "INP00077",
     2,
     {{{kToReportAndMessages,
        "\n"
        "**** Input Data Error No. 77 ****\n"
        "\n"
        "Problem:  The number of pile-head load cases specified is {1}.\n"
        "          At most {2} load cases can be analysed in one run.\n"
        "Solution: Divide the load cases over several runs of {2} cases or fewer.\n"
        "\n"}}}},
    {ErrorFamily::kInput,
     78,
     "INP00078",
     2,
     {{{kToReportAndMessages,
        "\n"
        "**** Input Data Error No. 78 ****\n"
        "\n"
        "Problem:  The distributed lateral load is defined by {1} points.\n"
        "          The distributed lateral load may be defined by at most {2} points.\n"
        "Solution: Define the distributed lateral load with {2} points or fewer.\n"
        "\n"}}}},
    {ErrorFamily::kInput,
     79,
     "INP00079",
     2,
     {{{kToReportAndMessages,
        "\n"
        "**** Input Data Error No. 79 ****\n"
        "\n"
        "Problem:  The p-y multipliers are defined by {1} points.\n"
        "          p-y multipliers versus depth may be defined by at most {2} points.\n"
        "Solution: Define the p-y multipliers with {2} points or fewer.\n"
        "\n"}}}},
    {ErrorFamily::kInput,
     80,
     "INP00080",
     2,
     {{{kToReportAndMessages,
        "\n"
        "**** Input Data Error No. 80 ****\n"
        "\n"
        "Problem:  Printing of p-y curves was specified at {1} depths.\n"
        "          p-y curves may be printed at {2} depths at most.\n"
        "Solution: Specify {2} or fewer depths for printing of p-y curves.\n"
        "\n"}}}},
    {ErrorFamily::kInput,
     81,
     "INP00081",
     2,
     {{{kToReportAndMessages,
        "\n"
        "**** Input Data Error No. 81 ****\n"
        "\n"
        "Problem:  The shear resistance curve at the pile tip is defined by {1} points.\n"
        "          The tip shear resistance curve may be defined by at most {2} points.\n"
        "Solution: Define the tip shear resistance curve with {2} points or fewer.\n"
        "\n"}}}},
    {ErrorFamily::kInput,
     82,
     "INP00082",
     3,
     {{{kToReportAndMessages,
        "\n"
        "**** Input Data Error No. 82 ****\n"
        "\n"
        "Problem:  The number of reinforcing bars or strands of section {1} is {2}.\n"
        "          A section holds 1 to {3} reinforcing bars or strands.\n"
        "Solution: Correct the number of bars, bar groups or strands of the section.\n"
        "\n"}}}},
    {ErrorFamily::kInput,
     83,
     "INP00083",
     2,
     {{{kToReportAndMessages,
        "\n"
        "**** Input Data Error No. 83 ****\n"
        "\n"
        "Problem:  The bundle size of the reinforcing bars of section {1} is {2}.\n"
        "          Bars are placed singly or in bundles of 2 or 3 bars.\n"
        "Solution: Specify a bundle size of 1, 2 or 3.\n"
        "\n"}}}},
    {ErrorFamily::kInput,
     84,
     "INP00084",
     3,
     {{{kToReportAndMessages,
        "\n"
        "**** Input Data Error No. 84 ****\n"
        "\n"
        "Problem:  The number of points on the concrete stress-strain curve of section {1} is "
        "{2}.\n"
        "          A concrete stress-strain curve is defined by 2 to {3} points.\n"
        "Solution: Define the concrete stress-strain curve with 2 to {3} points.\n"
        "\n"}}}},
    {ErrorFamily::kInput,
     85,
     "INP00085",
     3,
     {{{kToReportAndMessages,
        "\n"
        "**** Input Data Error No. 85 ****\n"
        "\n"
        "Problem:  The number of axial thrust forces with bending stiffness data of section {1} is "
        "{2}.\n"
        "          Nonlinear bending stiffness may be given for 1 to {3} axial thrust forces.\n"
        "Solution: Give the bending stiffness for 1 to {3} axial thrust forces.\n"
        "\n"}}}},
    {ErrorFamily::kInput,
     86,
     "INP00086",
     3,
     {{{kToReportAndMessages,
        "\n"
        "**** Input Data Error No. 86 ****\n"
        "\n"
        "Problem:  The number of points on a curve of moment versus bending stiffness of section "
        "{1} is {2}.\n"
        "          Each curve is defined by 2 to {3} points.\n"
        "Solution: Define each curve of bending moment versus stiffness with 2 to {3} points.\n"
        "\n"}}}},
    {ErrorFamily::kInput,
     87,
     "INP00087",
     1,
     {{{kToReportAndMessages,
        "\n"
        "**** Input Data Error No. 87 ****\n"
        "\n"
        "Problem:  Section {1} is a micropile section (section type 14).\n"
        "          No MICROPILE SECTIONS section gives its cross-section to analyse.\n"
        "Solution: Give its grout, bars and casing in a MICROPILE SECTIONS section after "
        "SECTIONS.\n"
        "\n"}}}},
    {ErrorFamily::kInput,
     88,
     "INP00088",
     2,
     {{{kToReportAndMessages,
        "\n"
        "**** Input Data Error No. 88 ****\n"
        "\n"
        "Problem:  The type code of section {1} is {2}.\n"
        "          Valid section type codes are 0 to 14 and -3.\n"
        "Solution: Correct the section type code.\n"
        "\n"}}}},
    {ErrorFamily::kInput,
     89,
     "INP00089",
     2,
     {{{kToReportAndMessages,
        "\n"
        "**** Input Data Error No. 89 ****\n"
        "\n"
        "Problem:  The load type of pile-head load case {1} is {2}.\n"
        "          Valid pile-head load types are 1 to 5.\n"
        "Solution: Correct the load type of the load case.\n"
        "\n"}}}},
    {ErrorFamily::kInput,
     92,
     "INP00092",
     3,
     {{{kToReportAndMessages,
        "\n"
        "**** Input Data Error No. 92 ****\n"
        "\n"
        "Problem:  The load type index of LRFD load number {1} is {2}.\n"
        "          Valid LRFD load type indices are 1 to {3}.\n"
        "Solution: Correct the load type index of the LRFD load.\n"
        "\n"}}}},
    {ErrorFamily::kInput,
     93,
     "INP00093",
     2,
     {{{kToReportAndMessages,
        "\n"
        "**** Input Data Error No. 93 ****\n"
        "\n"
        "Problem:  The number of axial thrust forces specified is {1}.\n"
        "          At most {2} axial thrust forces can be analysed.\n"
        "Solution: Specify {2} or fewer axial thrust forces.\n"
        "\n"}}}},
}};

// Every reader error has its block.
constexpr bool everyErrorHasItsBlock() {
  using enum ReaderError;
  // The enumerators are written out by hand here, so a new ReaderError is checked only once it is
  // added to this list as well.
  for (ReaderError id : {kNotAMicropile,
                         kTooManySections,
                         kTooManyLayers,
                         kCriterionCode,
                         kUserPyPoints,
                         kTooManyLoadCases,
                         kTooManyDistributedPoints,
                         kTooManyMultiplierRows,
                         kTooManyPyOutputDepths,
                         kTooManyTipShearPoints,
                         kBarCount,
                         kBundleSize,
                         kConcreteCurvePoints,
                         kUserEiThrusts,
                         kUserEiPoints,
                         kMicropile,
                         kSectionType,
                         kHeadLoadType,
                         kLrfdLoadTypeIndex,
                         kTooManyAxialThrusts}) {
    // The test is on the family of the block the lookup returns; if any listed enumerator yields a
    // block that is not of the input family, the whole check is false.
    if (engine::findMessageBlock(kMessages, static_cast<int>(id)).family != ErrorFamily::kInput) {
      return false;
    }
  }
  return true;
}
// The check runs at compile time, so a failed lookup stops the build rather than a run.
static_assert(everyErrorHasItsBlock());

}  // namespace

// The span views the static table, so it stays valid for the whole program and lists the blocks in
// kMessages order.
std::span<const engine::MessageBlock> readerErrorMessages() {
  return kMessages;
}

// The enumerator's integer value is also the block's number, so kBundleSize finds block 83.
const engine::MessageBlock& readerErrorMessage(ReaderError id) {
  return engine::findMessageBlock(kMessages, static_cast<int>(id));
}

// Each value fills one placeholder in order. For example, kBarCount with {2, 45, 40} fills {1}
// with section 2, {2} with 45 bars and {3} with the capacity 40.
void stopOnReaderError(engine::RunContext& ctx, ReaderError id,
                       std::initializer_list<long long> values, const void* value) {
  constexpr std::size_t kMostValues = 3;
  // No block text uses a placeholder beyond {3}; the assertion keeps a longer list from running
  // past the fixed-size arrays below.
  QUARN_ASSERT(values.size() <= kMostValues, "a reader error takes at most three values");
  // texts owns the strings that arguments only views. Both live in this frame, which is never left
  // by a return, so the views stay valid while the block is written.
  std::array<std::string, kMostValues> texts;
  std::array<std::string_view, kMostValues> arguments;
  std::size_t n = 0;
  // n counts the values actually given, so a one-value error such as kMicropile passes a span of a
  // single argument.
  for (long long value : values) {
    texts[n] = std::to_string(value);
    arguments[n] = texts[n];
    ++n;
  }
  // placeOfValue locates the input line that held `value`; with the default nullptr, the header
  // says the line read last is shown.
  stopWithBlockAtPlace(ctx, readerErrorMessage(id), std::span(arguments.data(), n),
                       placeOfValue(ctx, value));
}

}  // namespace quarn::input
