// What the layer sweep remembers at every node from one iteration to the next.
//
// Much of a node's p-y curve depends only on the node's depth and layer: the
// soil properties there (strength, unit weight, friction angle, strain
// factor, subgrade modulus and their defaults), the coefficients of the sand
// wedge with their tangents and cosines, and, as long as the depth of the
// resistance formulas stays where it was, the curve's ultimate resistances
// and bearing factors. An analysis sweep works them out at a node once and
// takes them again in the later iterations of the load case; the iteration
// then forms only what depends on the deflection, and allocates nothing.
//
// Reuse never changes a bit of a result. A derived value is taken again only
// for the very inputs it was computed from (compared bit for bit), so the
// same operations on the same operands give it. Values read from the soil
// profile are kept for the node's layer, depth and diameter, and forgotten
// by every node as soon as the profile, the pile length or an option they
// depend on differs from the last sweep's.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "engine/charconv_compat.h"
#include "engine/run_context.h"
#include "soil/py_framework.h"
#include "soil/sand.h"
#include "soil/soft_clay.h"
#include "soil/soil_profile.h"
#include "soil/stiff_clay.h"

namespace quarn::soil {

// The output of a computation together with the inputs it came from.
template <std::size_t N, class Output>
class Remembered {
 public:
  using Inputs = std::array<double, N>;

  // The remembered output when the inputs are bit for bit those of the last
  // computation; otherwise computes it (compute() may stop the run: nothing
  // is remembered then).
  template <class Compute>
  const Output& get(const Inputs& inputs, Compute&& compute) {
    if (!valid_ || !sameBits(inputs)) {
      output_ = compute();
      inputs_ = inputs;
      valid_ = true;
    }
    return output_;
  }

 private:
  bool sameBits(const Inputs& inputs) const {
    std::uint64_t difference = 0;
    for (std::size_t i = 0; i < N; ++i) {
      difference |=
          compat::bit_cast<std::uint64_t>(inputs[i]) ^ compat::bit_cast<std::uint64_t>(inputs_[i]);
    }
    return difference == 0;
  }

  bool valid_ = false;
  Inputs inputs_{};
  Output output_{};
};

// The key of values read from the soil profile at a node.
inline std::array<double, 3> profileKey(const PyPoint& point) {
  return {static_cast<double>(point.layer), point.depth, point.D};
}

// ---- what each criterion remembers ---------------------------------------------

struct ApiSandMemory {
  Remembered<3, SandSoil> soil;                     // by profileKey
  Remembered<2, ApiSandCoefficients> coefficients;  // by phi and the slope angle
  Remembered<4, double> layeredResistance;          // by z, pu, kz and b
};

struct ReeseSandMemory {
  Remembered<3, SandSoil> soil;  // by profileKey
  // By phi, gamma, b, z, k, theta, the node's deflection on sloping ground
  // (0 on level ground, where it plays no part) and the loading (1 cyclic).
  Remembered<8, ReeseSandCurve> curve;
};

// Soft clay: the profile values of the node.
struct SoftClaySoil {
  StrengthAtDepth strength;
  double gamma = 0.0;
  double J = 0.0;
  double e50 = 0.0;  // the input value, or its default
};

struct SoftClayMemory {
  Remembered<3, SoftClaySoil> soil;
  // By c, gamma, e50, J, D, z, fs and the loading (1 cyclic).
  Remembered<8, SoftClayCurve> curve;
};

// Stiff clay: the profile values of the node.
struct StiffClaySoil {
  StrengthAtDepth strength;
  double gamma = 0.0;
  double e50 = 0.0;  // the input value, or its default (0 when none exists)
  double k = 0.0;
  bool defaultK = false;
  double cycles = 0.0;  // cycles of loading of the profile
};

struct StiffClayMemory {
  Remembered<3, StiffClaySoil> soil;
  // By c, gamma, e50, b, z, fs, the loading, N, withK and k.
  Remembered<10, StiffClayNoWaterCurve> noWater;
};

using NodeMemory =
    std::variant<std::monostate, ApiSandMemory, ReeseSandMemory, SoftClayMemory, StiffClayMemory>;

// The pile at a node: its diameter and multipliers, which depend on the
// node's distance along the pile and on the property stations and the
// multiplier table (which the inputs of the memory hold).
struct PileAtNode {
  double D = 0.0;
  double pm = 1.0;
  double ym = 1.0;
};

// ---- the memory of the sweeps of a run context -------------------------------------

class SweepMemory {
 public:
  // The memory of the context at the start of an analysis sweep, created on
  // first use. Every node forgets what it holds when the inputs of the
  // profile values differ from those of the last sweep.
  static SweepMemory& atSweepStart(engine::RunContext& ctx);

  // Node i's memory of criterion kind M, started empty when the node last
  // held another kind or held it before the inputs changed.
  template <class M>
  M& node(int i) {
    Slot& slot = nodes_[static_cast<std::size_t>(i)];  // the sweep start sized it for the grid
    if (slot.generation != generation_ || !std::holds_alternative<M>(slot.memory)) {
      slot.memory.template emplace<M>();
      slot.generation = generation_;
    }
    return std::get<M>(slot.memory);
  }

  // Node i's pile values, computed again only when its distance x along the
  // pile is not the one they were computed for, or the inputs changed.
  template <class Compute>
  const PileAtNode& pileAt(int i, double x, Compute&& compute) {
    Slot& slot = nodes_[static_cast<std::size_t>(i)];
    if (slot.pileGeneration != generation_) {
      slot.pile = {};
      slot.pileGeneration = generation_;
    }
    return slot.pile.get({x}, compute);
  }

 private:
  void checkInputs(const AnalysisModel& model);

  struct Slot {
    // Empty (monostate) without zeroing the room of the largest memory first.
    Slot() noexcept {}
    unsigned long generation = 0;
    NodeMemory memory;
    unsigned long pileGeneration = 0;
    Remembered<1, PileAtNode> pile;
  };
  // What the profile values depend on, as of the last sweep.
  struct Inputs {
    int layers = 0;
    std::vector<SoilLayer> layer;               // 1..layers, copied bit for bit
    std::array<int, kMaxLayers + 1> topNode{};  // 1..layers
    int stations = 0;
    std::array<PropertyStation, 2 * kMaxSections + 1> station{};  // 1..stations
    MultiplierTable multipliers;
    double pileLength = 0.0;
    int IUNITS = 0;
    bool cyclicLoading = false;
    double numberOfCycles = 0.0;
    double soilConstantHalf = 0.0;
  };
  unsigned long generation_ = 1;
  bool checked_ = false;  // inputs_ holds the inputs of a sweep
  Inputs inputs_;
  std::vector<Slot> nodes_;  // one per node of the grid, grown to the largest grid of the run
};

// The memory of kind M of the node at an analysis point of a sweep that
// remembers, or none (printed curves, calls outside the layer sweep).
template <class M>
M* nodeMemory(LayerSweep& sweep, const PyPoint& point) {
  SweepMemory* memory = sweep.memory();
  if (memory == nullptr || point.printed) return nullptr;
  return &memory->template node<M>(point.index);
}

}  // namespace quarn::soil
