// What the layer sweep remembers at the nodes between iterations never shows
// in a result: every modulus of a sweep that reuses the remembered values is
// bit for bit the modulus of a context that starts from nothing; and a
// change of the profile, the pile or an option between sweeps is seen at
// once, never hidden by a remembered value.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "soil/py_framework.h"
#include "soil_fixture.h"

namespace quarn::soil {
namespace {

using testing::addLayer;
using testing::makeSoilContext;
using testing::placeVerticalNodes;
using testing::setUniformPile;
using testing::setValue;

// Two layers in US customary units (lb, in), 40 nodes along a 36 in pile.
struct Profile {
  Criterion upper = Criterion::kSoftClay;
  Criterion lower = Criterion::kSandApi;
  double strength =
      0.06;           // a clay layer has 100 times this in lb/in2 at its top, 200 at its bottom
  double phi = 35.0;  // degrees of a sand layer
  double diameter = 24.0;
  int units = kUnitsUsCustomary;
  bool cyclic = false;
  // Effective slope angle of the ground (radians): on sloping ground the
  // curves follow the deflections, and so does the equivalent depth of the
  // lower layer.
  double slope = 0.0;
};

void fillLayer(SoilLayer& layer, Criterion criterion, const Profile& p) {
  setValue(layer.unitWeight, 0.035, 0.035);
  if (criterion == Criterion::kSandApi || criterion == Criterion::kSandReese) {
    setValue(layer.frictionAngle, p.phi, p.phi + 1.0);
  } else {
    setValue(layer.cohesion, p.strength * 100.0, p.strength * 200.0);
    setValue(layer.epsilon50, 0.01, 0.01);
  }
}

void build(engine::RunContext& ctx, const Profile& p) {
  AnalysisModel& model = ctx.model;
  model.soil.numberOfLayers = 0;
  model.options.IUNITS = p.units;
  model.options.cyclicLoading = p.cyclic;
  model.options.numberOfCycles = p.cyclic ? 100.0 : 0.0;
  model.tables.batter.effectiveSlopeAngle = p.slope;
  fillLayer(addLayer(model, p.upper, 0.0, 120.0), p.upper, p);
  fillLayer(addLayer(model, p.lower, 120.0, 400.0), p.lower, p);
  model.layerCorrection.fill(-10000.0);
  setUniformPile(model, 360.0, p.diameter);
  placeVerticalNodes(model, 40);
}

// Deflections of sweep n: a decaying shape that changes from sweep to sweep,
// whose upper third (the upper layer) turns to the other side in every other
// sweep. On sloping ground the resistance of the upper layer then changes,
// and with it the equivalent depth of the lower layer, while the lower
// layer's nodes keep their side.
void deflect(AnalysisModel& model, int n) {
  PileModel& pm = model.pileModel;
  for (int k = 1; k <= pm.N; ++k) {
    const double side = n % 2 == 1 && k <= pm.N / 3 ? -1.0 : 1.0;
    pm.y(k) = side * (0.5 + 0.1 * n) * std::exp(-0.1 * k);
  }
}

std::vector<std::uint64_t> moduli(const AnalysisModel& model) {
  std::vector<std::uint64_t> bits;
  for (int k = 1; k <= model.pileModel.N; ++k) {
    bits.push_back(std::bit_cast<std::uint64_t>(model.pileModel.node[k].Es));
  }
  return bits;
}

// The moduli of one sweep of a context that has never swept.
std::vector<std::uint64_t> freshModuli(const Profile& p, int n) {
  auto ctx = makeSoilContext(p.units);
  build(*ctx, p);
  deflect(ctx->model, n);
  updateSoilModuli(*ctx);
  EXPECT_EQ(ctx->model.state.errorCode, 0);
  return moduli(ctx->model);
}

TEST(SweepMemory, RemembersNothingThatShowsInAResult) {
  struct Change {
    const char* name;
    std::function<void(Profile&)> apply;
  };
  const std::vector<Change> changes = {
      {"nothing", [](Profile&) {}},
      {"the strength of the clay", [](Profile& p) { p.strength *= 1.5; }},
      {"the friction angle of the sand", [](Profile& p) { p.phi = 38.0; }},
      {"the pile diameter", [](Profile& p) { p.diameter = 30.0; }},
      {"the unit system", [](Profile& p) { p.units = kUnitsSi; }},
      {"cyclic loading", [](Profile& p) { p.cyclic = true; }},
  };
  const std::vector<std::pair<Criterion, Criterion>> profiles = {
      {Criterion::kSoftClay, Criterion::kSandApi},
      {Criterion::kSandApi, Criterion::kStiffClayNoFreeWater},
      {Criterion::kStiffClayNoFreeWater, Criterion::kSoftClay}};
  for (const double slope : {0.0, 0.1}) {
    for (const auto& [upper, lower] : profiles) {
      for (const Change& change : changes) {
        SCOPED_TRACE(std::string(criterionRow(upper).key) + " over " +
                     std::string(criterionRow(lower).key) + ", slope " + std::to_string(slope) +
                     ", changing " + change.name);
        Profile p;
        p.upper = upper;
        p.lower = lower;
        p.slope = slope;
        auto ctx = makeSoilContext(p.units);
        build(*ctx, p);
        // Several sweeps of one case: the later ones reuse what the first formed.
        for (int n = 0; n < 3; ++n) {
          deflect(ctx->model, n);
          updateSoilModuli(*ctx);
          ASSERT_EQ(ctx->model.state.errorCode, 0);
          EXPECT_EQ(moduli(ctx->model), freshModuli(p, n)) << "sweep " << n;
        }
        // The change, then a sweep of the same context.
        change.apply(p);
        build(*ctx, p);
        deflect(ctx->model, 3);
        updateSoilModuli(*ctx);
        ASSERT_EQ(ctx->model.state.errorCode, 0);
        EXPECT_EQ(moduli(ctx->model), freshModuli(p, 3));
      }
    }
  }
}

}  // namespace
}  // namespace quarn::soil
