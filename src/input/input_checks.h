// The checks of `quarn check`: input that reads without error but is
// probably not what the user meant. The readers note what they see in the
// text as they read it (an option label that is not the label of its line, a
// decimal comma, a number of cycles outside columns 15 to 20); the function
// here adds the values of sections and soil layers that lie far outside the
// range of real piles and soils (a concrete strength entered in ksi, a
// diameter in feet), and hands every note back in the order of the input.
#pragma once

#include <vector>

#include "engine/model.h"
#include "engine/reader_state.h"

namespace quarn::input {

// Notes the section and layer values of `model` (as read, before any unit
// conversion) that lie far outside the range of real piles and soils, with
// the places the log has for them. US customary and SI input only: general
// units have no scale to judge by.
void noteValuesOutsideRealRanges(const AnalysisModel& model, engine::InputCheckLog& log);

// Every note of the log, by line and column (notes without a line last).
std::vector<engine::InputNote> inputWarnings(const engine::InputCheckLog& log);

}  // namespace quarn::input
