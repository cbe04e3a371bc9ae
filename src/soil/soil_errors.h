// The numbered error blocks of the soil subsystem: the stops of the
// soil-property lookup and of the p-y criteria, as two tables (input errors
// and runtime errors share some numbers). The criteria find their numbers in
// their rows of soil/criteria.h.
#pragma once

#include <span>

#include "engine/message_blocks.h"

namespace quarn::soil {

// Input errors of the soil-property lookup.
inline constexpr int kInputBelowAverageStrengthData = 3;
inline constexpr int kInputBelowFrictionAngleData = 4;
inline constexpr int kInputBelowStrengthData = 5;
inline constexpr int kInputBelowUnitWeightData = 15;
inline constexpr int kInputBelowRqdData = 31;
inline constexpr int kInputInvalidRqd = 49;
inline constexpr int kInputZeroDepthIncrement = 60;
// Input error 23, non-fatal: a p-y output depth above the ground surface.
inline constexpr int kInputPyDepthAboveGround = 23;

// Runtime errors of the soil-property lookup.
inline constexpr int kRuntimeUnknownSoilPair = 30;
// The internal error of the soil-property lookup (code 999) is numbered by
// its code in the runtime table.
inline constexpr int kSoilLookupInterfaceNotFound = 999;

std::span<const engine::MessageBlock> soilInputMessageBlocks();
std::span<const engine::MessageBlock> soilRuntimeMessageBlocks();

// The block of input error `number` and of runtime error `number`.
const engine::MessageBlock& soilInputBlock(int number);
const engine::MessageBlock& soilRuntimeBlock(int number);

// The wordings of input error 13 (stiff clay without free water and without
// cohesion): the criterion without k and the one with k.
inline constexpr int kWordingStiffClayWithoutK = 1;
inline constexpr int kWordingStiffClayWithK = 2;

// The wordings of runtime error 20 (a rock layer whose top and bottom
// coincide), which takes the layer and the depth of its top.
inline constexpr int kWordingWeakRock = 1;
inline constexpr int kWordingMassiveRock = 2;

}  // namespace quarn::soil
