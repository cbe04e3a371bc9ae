// The SOIL LAYERS section: the layers of the soil profile with their p-y
// criteria and property values at the top and bottom of each layer.
#pragma once

#include "engine/run_context.h"

namespace quarn::input {

// Entered after the "SOIL LAYERS" keyword line; returns after the last line
// of the last layer, with the ground-surface depth set to the first layer top.
void readSoilLayers(engine::RunContext& ctx);

}  // namespace quarn::input
