// The numbered error blocks of the section analysis: thrusts beyond the
// structural capacity, the prestressing areas, the neutral-axis search, bar
// layouts that cannot be built and user stiffness tables out of range.
#pragma once

#include <span>

#include "engine/message_blocks.h"

namespace quarn::section {

// Runtime errors (codes 200 + n).
inline constexpr int kRuntimePrestressConcreteArea = 14;
inline constexpr int kRuntimePrestressSteelArea = 15;
inline constexpr int kRuntimeNeutralAxis = 16;
inline constexpr int kRuntimeThrustAboveCapacity = 24;
inline constexpr int kRuntimeThrustBelowTensileCapacity = 25;
inline constexpr int kRuntimeLrfdThrustAboveCapacity = 26;
inline constexpr int kRuntimeLrfdThrustBelowTensileCapacity = 27;
// A bar or strand layout that cannot be built (no diameter, no cover, the
// bar circle without radius, ...).
inline constexpr int kRuntimeBarLayout = 42;

// Input error 51: the stiffness of a user-defined section varies by more
// than a factor of 100 within one axial thrust.
inline constexpr int kInputUserEiRange = 51;

std::span<const engine::MessageBlock> sectionMessageBlocks();

// The block of error `number` of the table above.
const engine::MessageBlock& sectionMessageBlock(int number);

}  // namespace quarn::section
