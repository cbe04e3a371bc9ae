#include "soil/node_memory.h"

#include <cstring>
#include <type_traits>

namespace quarn::soil {

namespace {

template <class T>
void appendBytes(std::vector<std::byte>& bytes, const T& value) {
  static_assert(std::is_trivially_copyable_v<T>);
  const std::size_t at = bytes.size();
  bytes.resize(at + sizeof value);
  std::memcpy(bytes.data() + at, &value, sizeof value);
}

}  // namespace

SweepMemory& SweepMemory::atSweepStart(engine::RunContext& ctx) {
  if (!ctx.sweepMemory) ctx.sweepMemory = std::make_shared<SweepMemory>();
  auto& memory = *static_cast<SweepMemory*>(ctx.sweepMemory.get());
  memory.checkInputs(ctx.model);
  return memory;
}

// The profile values read at a node depend on the layers, the pile length
// (the strength exactly at the tip), the unit system and the loading (the
// defaults), the soil constant of J, and the cycles of loading with the
// layers that hold nodes. Any difference makes every node forget.
void SweepMemory::checkInputs(const AnalysisModel& model) {
  const Soil& soil = model.soil;
  const int layers = soil.numberOfLayers;
  scratch_.clear();
  appendBytes(scratch_, layers);
  for (int k = 1; k <= layers; ++k) {
    appendBytes(scratch_, soil.layers[static_cast<std::size_t>(k)]);
    appendBytes(scratch_, model.pileModel.i_TopNodeInLayer[static_cast<std::size_t>(k)]);
  }
  appendBytes(scratch_, model.pile.length);
  appendBytes(scratch_, model.options.IUNITS);
  appendBytes(scratch_, model.options.cyclicLoading);
  appendBytes(scratch_, model.options.numberOfCycles);
  appendBytes(scratch_, model.soilConstantHalf);
  if (scratch_ != inputs_) {
    inputs_.swap(scratch_);
    ++generation_;
  }
}

}  // namespace quarn::soil
