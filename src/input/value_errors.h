// Input values that would make the analysis meaningless, checked by the
// readers where the values are read: lengths, dimensions, moduli and
// strengths that must be positive, reinforcing bars outside the concrete,
// soil layers without thickness, user p-y curves whose deflections run
// backwards, a negative unit weight or rotational restraint. Each error has
// one numbered block in the table of value_errors.cpp; its number is the
// enumerator's value. The blocks name the field and the value as entered.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "engine/message_blocks.h"

namespace quarn::input {

// Input error numbers, apart from those of the rest of the engine; 47 and 57
// keep the meaning the error register gives them.
enum class ValueError {
  kNotPositive = 32,          // {1} the field, {2} its owner ("pile section 1"), {3} the value
  kBarOutside = 35,           // {1} the bars, {2} the section, {3} where they lie
  kUserPyDeflection = 36,     // {1} point, {2} "top"/"bottom", {3} layer, {4} the deflection
  kRotationalRestraint = 37,  // {1} load case, {2} the restraint
  kUnitWeight = 38,           // {1} layer, {2} the unit weight
  kLayerThickness = 47,       // {1} layer, {2} its top, {3} its bottom
  kSectionLength = 57,        // {1} section, {2} its length
};

std::span<const engine::MessageBlock> valueErrorMessages();
const engine::MessageBlock& valueErrorMessage(ValueError id);

// Writes the block of `id` with its values to the run-message file and the
// report, followed by the input line of `value` (the line read last when
// none is given or its line is no longer known), raises the input error and
// unwinds.
[[noreturn]] void stopOnValueError(engine::RunContext& ctx, ValueError id,
                                   std::initializer_list<std::string_view> values,
                                   const void* value = nullptr);

// A value as the blocks show it: up to six significant digits, no padding,
// followed by a blank and the unit when it has one ("-60 ft", "0 psi").
std::string valueText(double value, std::string_view unit = {});

}  // namespace quarn::input
