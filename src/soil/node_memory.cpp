#include "soil/node_memory.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace quarn::soil {

namespace {

// Bit for bit, so that a value that is equal but differently spelled (0 and
// -0) counts as a change, like any other: the memory then only forgets.
template <class T>
bool sameBits(const T& a, const T& b) {
  static_assert(std::is_trivially_copyable_v<T>);
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

template <class T>
bool sameBits(const T* a, const T* b, std::size_t count) {
  static_assert(std::is_trivially_copyable_v<T>);
  return count == 0 || std::memcmp(a, b, count * sizeof(T)) == 0;
}

}  // namespace

SweepMemory& SweepMemory::atSweepStart(engine::RunContext& ctx) {
  if (!ctx.sweepMemory) ctx.sweepMemory = std::make_shared<SweepMemory>();
  auto& memory = *static_cast<SweepMemory*>(ctx.sweepMemory.get());
  const auto nodes = static_cast<std::size_t>(std::max(ctx.model.pileModel.N, 0)) + 1;
  if (memory.nodes_.size() < nodes) memory.nodes_.resize(nodes);
  memory.checkInputs(ctx.model);
  return memory;
}

// The profile values read at a node depend on the layers, the pile length
// (the strength exactly at the tip), the unit system and the loading (the
// defaults), the soil constant of J, and the cycles of loading with the
// layers that hold nodes; the pile values on the property stations and the
// multipliers. Any difference makes every node forget. The
// comparison reads the layers of the profile in place, bit for bit (the
// layers are plain data, built zeroed, padding included), and copies them
// only when they changed.
void SweepMemory::checkInputs(const AnalysisModel& model) {
  const Soil& soil = model.soil;
  const int layers = std::clamp(soil.numberOfLayers, 0, kMaxLayers);
  const auto count = static_cast<std::size_t>(layers);
  const PileModel& pm = model.pileModel;
  bool same = checked_ && layers == inputs_.layers &&
              sameBits(model.pile.length, inputs_.pileLength) &&
              model.options.IUNITS == inputs_.IUNITS &&
              model.options.cyclicLoading == inputs_.cyclicLoading &&
              sameBits(model.options.numberOfCycles, inputs_.numberOfCycles) &&
              sameBits(model.soilConstantHalf, inputs_.soilConstantHalf) &&
              sameBits(pm.i_TopNodeInLayer.data() + 1, inputs_.topNode.data() + 1, count);
  const Pile& pile = model.pile;
  const int stations = std::clamp(pile.numberOfStations, 0, 2 * kMaxSections);
  const MultiplierTable& multipliers = model.tables.multipliers;
  const auto rows = static_cast<std::size_t>(std::clamp(multipliers.rows, 0, kMaxMultiplierRows));
  same = same && stations == inputs_.stations &&
         sameBits(pile.stations.data() + 1, inputs_.station.data() + 1,
                  static_cast<std::size_t>(stations)) &&
         multipliers.rows == inputs_.multipliers.rows &&
         sameBits(multipliers.depth.data() + 1, inputs_.multipliers.depth.data() + 1, rows) &&
         sameBits(multipliers.pMultiplier.data() + 1, inputs_.multipliers.pMultiplier.data() + 1,
                  rows) &&
         sameBits(multipliers.yMultiplier.data() + 1, inputs_.multipliers.yMultiplier.data() + 1,
                  rows);
  for (int k = 1; same && k <= layers; ++k) {
    const auto u = static_cast<std::size_t>(k);
    same = sameBits(soil.layers[u], inputs_.layer[u]);
  }
  if (same) return;
  inputs_.stations = stations;
  inputs_.station = pile.stations;
  inputs_.multipliers = multipliers;
  inputs_.layers = layers;
  inputs_.layer.resize(count + 1);
  for (int k = 1; k <= layers; ++k) {
    const auto u = static_cast<std::size_t>(k);
    std::memcpy(&inputs_.layer[u], &soil.layers[u], sizeof(SoilLayer));
    inputs_.topNode[u] = pm.i_TopNodeInLayer[u];
  }
  inputs_.pileLength = model.pile.length;
  inputs_.IUNITS = model.options.IUNITS;
  inputs_.cyclicLoading = model.options.cyclicLoading;
  inputs_.numberOfCycles = model.options.numberOfCycles;
  inputs_.soilConstantHalf = model.soilConstantHalf;
  checked_ = true;
  ++generation_;
}

}  // namespace quarn::soil
