/*
 * Holds the message blocks of the input value errors and the functions that raise them. Each block
 * in kMessages carries the input error family, its number (the value of the matching ValueError
 * enumerator), its code, the number of {n} values it takes, and its text for the report and the
 * run messages. A compile-time check makes sure every enumerator finds an input block.
 * stopOnValueError looks up the block, fills it with the caller's strings and stops at the input
 * place of the value. valueText formats numbers for those strings.
 */
#include "input/value_errors.h"

#include <array>
#include <cstdio>

#include "input/error_place.h"

namespace quarn::input {

namespace {

using engine::ErrorFamily;
using engine::kToReportAndMessages;

// The blocks are kept in rising number order, and the array size must change whenever a block is
// added. The fourth entry of each block matches the highest {n} its text uses; for example, block
// 36 uses {1} to {4} and declares 4.
constexpr std::array<engine::MessageBlock, 7> kMessages = {{
    {ErrorFamily::kInput,
     32,
     "INP00032",
     3,
     {{{kToReportAndMessages,
        "\n"
        "**** Input Data Error No. 32 ****\n"
        "\n"
        "Problem:  The {1} of {2} is {3}.\n"
        "          The analysis needs a value greater than zero.\n"
        "Solution: Correct the {1} of {2}.\n"
        "\n"}}}},
    {ErrorFamily::kInput,
     35,
     "INP00035",
     3,
     {{{kToReportAndMessages,
        "\n"
        "**** Input Data Error No. 35 ****\n"
        "\n"
        "Problem:  {1} of pile section {2} would lie outside the concrete of the section:\n"
        "          {3}\n"
        "Solution: Correct the position of the reinforcing bars of the section.\n"
        "\n"}}}},
    {ErrorFamily::kInput,
     36,
     "INP00036",
     4,
     {{{kToReportAndMessages,
        "\n"
        "**** Input Data Error No. 36 ****\n"
        "\n"
        "Problem:  Point {1} of the user-specified p-y curve at the {2} of soil layer {3}\n"
        "          has a deflection of {4}.\n"
        "          The deflections of a p-y curve start at zero or above and increase from\n"
        "          point to point.\n"
        "Solution: Enter the points of the p-y curve in the order of increasing deflection.\n"
        "\n"}}}},
    {ErrorFamily::kInput,
     37,
     "INP00037",
     2,
     {{{kToReportAndMessages,
        "\n"
        "**** Input Data Error No. 37 ****\n"
        "\n"
        "Problem:  The rotational restraint of the pile head in load case {1} is {2}.\n"
        "          A rotational restraint is zero (a free head) or greater than zero.\n"
        "Solution: Enter the rotational stiffness of the head restraint as a positive value.\n"
        "\n"}}}},
    {ErrorFamily::kInput,
     38,
     "INP00038",
     2,
     {{{kToReportAndMessages,
        "\n"
        "**** Input Data Error No. 38 ****\n"
        "\n"
        "Problem:  The effective unit weight of soil layer {1} is {2}.\n"
        "          An effective unit weight cannot be negative.\n"
        "Solution: Enter the buoyant unit weight for soil below the water table.\n"
        "\n"}}}},
    {ErrorFamily::kInput,
     47,
     "INP00047",
     3,
     {{{kToReportAndMessages,
        "\n"
        "**** Input Data Error No. 47 ****\n"
        "\n"
        "Problem:  The top of soil layer {1} is at {2} and its bottom at {3}.\n"
        "          The bottom of a soil layer must lie below its top (the top of a layer\n"
        "          below the first is the bottom of the layer above).\n"
        "Solution: Correct the depths of the layer, or remove a layer of zero thickness.\n"
        "\n"}}}},
    {ErrorFamily::kInput,
     57,
     "INP00057",
     2,
     {{{kToReportAndMessages,
        "\n"
        "**** Input Data Error No. 57 ****\n"
        "\n"
        "Problem:  The length of pile section {1} is {2}.\n"
        "          Every section of the pile must have a length greater than zero.\n"
        "Solution: Correct the length of the section.\n"
        "\n"}}}},
}};

// Returns false when the block found for any listed enumerator is not of the input family, so the
// static_assert below fails the build instead of failing at run time.
constexpr bool everyErrorHasItsBlock() {
  using enum ValueError;
  // This list has to name every ValueError enumerator; an enumerator added to the enum but not to
  // this list is not checked.
  for (ValueError id : {kNotPositive, kBarOutside, kUserPyDeflection, kRotationalRestraint,
                        kUnitWeight, kLayerThickness, kSectionLength}) {
    if (engine::findMessageBlock(kMessages, static_cast<int>(id)).family != ErrorFamily::kInput) {
      return false;
    }
  }
  return true;
}
static_assert(everyErrorHasItsBlock());

}  // namespace

std::span<const engine::MessageBlock> valueErrorMessages() {
  return kMessages;
}

// The enumerator's value is the block number, so casting the enumerator gives the lookup key
// directly.
const engine::MessageBlock& valueErrorMessage(ValueError id) {
  return engine::findMessageBlock(kMessages, static_cast<int>(id));
}

void stopOnValueError(engine::RunContext& ctx, ValueError id,
                      std::initializer_list<std::string_view> values, const void* value) {
  // The initializer_list is passed on as a span of its string views. placeOfValue picks the input
  // line that the report shows after the block.
  stopWithBlockAtPlace(ctx, valueErrorMessage(id), std::span(values.begin(), values.size()),
                       placeOfValue(ctx, value));
}

std::string valueText(double value, std::string_view unit) {
  std::array<char, 32> digits{};
  // %.6G keeps at most six significant digits and switches to exponent form for very large or very
  // small magnitudes. For example, -60.0 gives "-60" and 1234567.0 gives "1.23457E+06". A
  // 32-character buffer holds any double printed in this format.
  std::snprintf(digits.data(), digits.size(), "%.6G", value);
  std::string text(digits.data());
  // An empty unit adds no trailing blank, so a value without a unit shows only its digits.
  if (!unit.empty()) {
    text += ' ';
    text += unit;
  }
  return text;
}

}  // namespace quarn::input
