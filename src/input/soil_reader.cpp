#include "input/soil_reader.h"

#include <array>
#include <optional>
#include <span>
#include <variant>

#include "engine/model.h"
#include "input/echo_blocks.h"
#include "input/free_format.h"
#include "input/list_values.h"
#include "input/reader_errors.h"
#include "input/value_errors.h"

namespace quarn::input {

namespace {

using engine::RunContext;

// One property line of the layer's criterion: its values at the top (side 0)
// or bottom.
void readPropertyLine(RunContext& ctx, const CriterionRow& row, SoilLayer& layer, int side) {
  std::array<ListItem, kMaxPropertiesPerLine> items;
  const std::span<const LayerProperty> values = row.lineValues();
  for (std::size_t k = 0; k < values.size(); ++k) {
    items[k] = std::visit(
        [&](auto member) -> ListItem { return &(layer.*member)[static_cast<std::size_t>(side)]; },
        layerSlot(values[k]));
  }
  // readList takes its items as a braced list; one call per line length.
  static_assert(kMaxPropertiesPerLine == 6, "one case per possible line length");
  const auto& v = items;
  switch (values.size()) {
    case 1: readList(ctx, {v[0]}); break;
    case 2: readList(ctx, {v[0], v[1]}); break;
    case 3: readList(ctx, {v[0], v[1], v[2]}); break;
    case 4: readList(ctx, {v[0], v[1], v[2], v[3]}); break;
    case 5: readList(ctx, {v[0], v[1], v[2], v[3], v[4]}); break;
    case 6: readList(ctx, {v[0], v[1], v[2], v[3], v[4], v[5]}); break;
    default: break;
  }
}

// Deflections of a user p-y curve start at zero or above and never decrease
// (two equal ones make a vertical step of the curve).
void checkUserCurve(RunContext& ctx, int layerNumber, const UserPyCurve& curve, int side) {
  for (int j = 1; j <= curve.points; ++j) {
    const double y = curve.y[static_cast<std::size_t>(j)];
    const double before = j == 1 ? 0.0 : curve.y[static_cast<std::size_t>(j - 1)];
    if (y >= before) continue;
    const echo::InputUnits units = echo::inputUnits(ctx.model.options.IUNITS);
    stopOnValueError(ctx, ValueError::kUserPyDeflection,
                     {std::to_string(j), side == 0 ? "top" : "bottom", std::to_string(layerNumber),
                      valueText(y, units.deflection)});
  }
}

// A layer has thickness: its bottom lies below its top, which for a layer
// below the first is the bottom of the layer above. An effective unit
// weight is zero or positive.
void checkLayer(RunContext& ctx, int layerNumber, const SoilLayer& layer, double top) {
  const echo::InputUnits units = echo::inputUnits(ctx.model.options.IUNITS);
  if (!(layer.bottom > top)) {
    stopOnValueError(ctx, ValueError::kLayerThickness,
                     {std::to_string(layerNumber), valueText(top, units.depth),
                      valueText(layer.bottom, units.depth)});
  }
  for (double gamma : layer.unitWeight) {
    if (gamma < 0.0) {
      stopOnValueError(ctx, ValueError::kUnitWeight,
                       {std::to_string(layerNumber), valueText(gamma, units.unitWeight)});
    }
  }
}

void readUserCurve(RunContext& ctx, int layerNumber, SoilLayer& layer, int side) {
  UserPyCurve& curve = layer.userCurves[static_cast<std::size_t>(side)];
  int points = 0;
  readList(ctx, {&layer.unitWeight[static_cast<std::size_t>(side)], &points});
  if (points < 2 || points > kMaxUserPyPoints) {
    stopOnReaderError(ctx, ReaderError::kUserPyPoints, {layerNumber, points, kMaxUserPyPoints});
  }
  curve.points = points;
  curve.depth = side == 0 ? layer.top : layer.bottom;
  for (int j = 1; j <= points; ++j) readList(ctx, {&curve.y[j], &curve.p[j]});
  checkUserCurve(ctx, layerNumber, curve, side);
}

}  // namespace

void readSoilLayers(RunContext& ctx) {
  Soil& soil = ctx.model.soil;
  ctx.messages.line("Reading soil layering data");
  int count = 0;
  readValue(ctx, count);
  if (count > kMaxLayers) stopOnReaderError(ctx, ReaderError::kTooManyLayers, {count, kMaxLayers});

  // A later SOIL LAYERS replaces the profile of an earlier one.
  soil.numberOfLayers = 0;
  soil.layers.clear();
  if (count <= 0) return;
  int counted = 0;
  for (int i = 1; i <= count; ++i) {
    SoilLayer layer;
    int code = 0;
    readList(ctx, {&code, &layer.top, &layer.bottom});
    const std::optional<Criterion> criterion = criterionFromCode(code);
    if (!criterion) stopOnReaderError(ctx, ReaderError::kCriterionCode, {i, code, kCriterionCodes});
    layer.criterion = *criterion;
    const CriterionRow& row = criterionRow(layer.criterion);
    // An "Undefined" code: no property lines, and the layer is not counted.
    if (!row.namesCriterion()) continue;
    if (row.userCurves) {
      readUserCurve(ctx, i, layer, 0);
      readUserCurve(ctx, i, layer, 1);
    } else if (!row.lineValues().empty()) {
      readPropertyLine(ctx, row, layer, 0);
      readPropertyLine(ctx, row, layer, 1);
    }
    // Weak rock keeps k_rm also in the strain-factor slot of the profile,
    // where the soil queries look for it.
    if (layer.criterion == Criterion::kWeakRock) layer.epsilon50 = layer.krm;
    checkLayer(ctx, counted + 1, layer, counted == 0 ? layer.top : soil.layers[counted].bottom);
    soil.layers[++counted] = layer;
    soil.numberOfLayers = counted;
  }
  soil.numberOfLayers = counted;
  ctx.model.pile.groundSurfaceDepth = counted > 0 ? soil.layers[1].top : 0.0;
}

}  // namespace quarn::input
