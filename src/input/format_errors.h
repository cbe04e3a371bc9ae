// The numbered errors of reading the input format: the free-format reader,
// the keyword loop and the readers of the OPTIONS, SECTIONS, LOADING, LRFD and
// soil movement sections. Each error has one block in the table of
// format_errors.cpp; input error 95, which the readers raise in several
// situations, has one wording for each.
#pragma once

#include <span>

#include "engine/message_blocks.h"

namespace quarn::input {

// Input error numbers.
inline constexpr int kInputSoilMovementLines = 53;  // {1} lines given
inline constexpr int kInputTooFewIncrements = 55;
inline constexpr int kInputTooManyIncrements = 56;
inline constexpr int kInputToleranceTooSmallUs = 65;
inline constexpr int kInputToleranceTooLargeUs = 66;
inline constexpr int kInputToleranceTooSmallSi = 67;
inline constexpr int kInputToleranceTooLargeSi = 68;
inline constexpr int kInputLrfdFactorsZero = 72;  // {1} the combination
// An item that is not a valid value for its numeric field (a number in a
// wrong form, a text where a number belongs, an integer out of range, a
// repeat count of 0): {1} the line number, {2} the item, {3} what is
// expected, {4} the line as shown, {5} the rule of the field.
inline constexpr int kBadValueError = 90;
// {1} the capacity, {2} the thrusts the loads hold.
inline constexpr int kTooManyAxialThrustsError = 91;
inline constexpr int kInputLrfdCombinationCount = 94;  // {1} combinations given
inline constexpr int kInputUnrecognisedCommand = 95;   // see the wordings below
inline constexpr int kInputLrfdDistributedOrder = 96;  // {1} load, {2} point read, {3} expected
inline constexpr int kInputLrfdLoadOrder = 97;         // {1} load read, {2} expected
inline constexpr int kInputLrfdLoadCount = 98;         // {1} loads given

// The wordings of input error 95 and the values each takes ({2} unused where
// only {1} is named).
inline constexpr int kWordingIterationsBelow = 1;  // {1} the iteration limit, below 30
inline constexpr int kWordingIterationsAbove = 2;  // {1} the iteration limit, above 1000
inline constexpr int kWordingPrintIncrement = 3;   // {1} the printing increment
inline constexpr int kWordingLrfdDistributed = 4;  // {1} the LRFD load, {2} its points
// {1} the reader's one-line complaint about a command line: after an empty
// line, between empty lines, or alone.
inline constexpr int kWordingCommandAfterEmptyLine = 5;
inline constexpr int kWordingCommandBetweenEmptyLines = 6;
inline constexpr int kWordingCommand = 7;
inline constexpr int kWordingStrandOrder = 8;          // {1} the strand number read
inline constexpr int kWordingStrandCommand = 9;        // {1} the section
inline constexpr int kWordingConcreteCurveOrder = 10;  // {1} the line expected, {2} read
inline constexpr int kWordingSectionOrder = 11;        // {1} the section expected, {2} read

std::span<const engine::MessageBlock> formatErrorMessages();

const engine::MessageBlock& formatErrorMessage(int number);

}  // namespace quarn::input
