#include "engine/model.h"

#include <memory>
#include <string>
#include <utility>

namespace quarn {

// The whole model is replaced by a freshly built one, so nothing of an
// earlier run is left behind (a section, layer, load case or table that the
// next input does not mention would otherwise be analysed again). The fresh
// model is value-initialised and the assignment is the compiler's, member by
// member, so no field can be missed. The large tables are FixedTables, whose
// capacity lies outside the model object: the fresh model holds none, and
// taking it drops only the entries the last run built, so the reset costs
// what that run used rather than the capacity of the model. The fresh model
// is built on the heap; when that fails the old model is left as it was and
// the failure ends the run.
void initializeModel(AnalysisModel& model, std::string_view version) {
  auto fresh = std::make_unique<AnalysisModel>();
  fresh->run.version = std::string(version);  // the view may point into the old model
  model = std::move(*fresh);
  model.soilConstantHalf = 0.5;
  model.layerCorrection.fill(-10000.0);
}

void setUnitLabels(AnalysisModel& model) {
  UnitLabels& l = model.labels;
  switch (model.options.IUNITS) {
    case kUnitsUsCustomary:
      l = {"in ", "lbs", "in-lb   ", "lb/in", "pcf  ", "psi ", "ft", "in", "in", "pci  "};
      break;
    case kUnitsSi:
      l = {"m  ", "kN ", "kN-m    ", "kN/m ", "kN/m3", "kPa ", "m ", "mm", "m ", "kN/m3"};
      break;
    case kUnitsGeneral:
      l = {"L  ", "F  ", "F-L     ", "F/L  ", "F/L3 ", "F/L2", "L ", "L ", "L ", "F/L3 "};
      break;
    default:
      break;
  }
}

namespace {

constexpr double kInchesPerFoot = 12.0;
constexpr double kSquareInchesPerSquareFoot = 144.0;
constexpr double kCubicInchesPerCubicFoot = 1728.0;

void scale(LayerValue& value, double factor) {
  value[0] *= factor;
  value[1] *= factor;
}

// Divides rather than multiplying by the reciprocal, so that a value divided
// and multiplied back by the same factor returns exactly as entered.
void divide(LayerValue& value, double divisor) {
  value[0] /= divisor;
  value[1] /= divisor;
}

}  // namespace

void convertUsCustomary(AnalysisModel& model) {
  if (model.options.IUNITS != kUnitsUsCustomary || model.state.unitsConverted) return;
  model.state.unitsConverted = true;

  Pile& pile = model.pile;
  pile.length *= kInchesPerFoot;
  pile.groundSurfaceDepth *= kInchesPerFoot;
  pile.numberOfSectionsForNodes = pile.numberOfSections;
  for (double& depth : pile.sectionBoundaryDepths) depth *= kInchesPerFoot;
  for (int i = 1; i <= pile.numberOfSections; ++i) {
    PileSection& section = pile.sections[i];
    section.length *= kInchesPerFoot;
    section.topDepth *= kInchesPerFoot;
    section.bottomDepth *= kInchesPerFoot;
  }
  for (int k = 1; k <= pile.numberOfStations; ++k) pile.stations[k].depth *= kInchesPerFoot;

  for (int i = 1; i <= model.soil.numberOfLayers; ++i) {
    SoilLayer& layer = model.soil.layers[i];
    layer.top *= kInchesPerFoot;
    layer.bottom *= kInchesPerFoot;
    divide(layer.unitWeight, kCubicInchesPerCubicFoot);
    // Cohesion is entered in psf; rock strength (massive rock's too) is
    // entered in psi already and goes back to psi after the common division:
    // dividing it by 144 would weaken the rock a hundredfold.
    divide(layer.cohesion, kSquareInchesPerSquareFoot);
    if (criterionRow(layer.criterion).rock) scale(layer.cohesion, kSquareInchesPerSquareFoot);
    for (UserPyCurve& curve : layer.userCurves) curve.depth *= kInchesPerFoot;
  }

  for (double& depth : model.tables.soilMovement.depth) depth *= kInchesPerFoot;
  PyOutputDepths& output = model.tables.pyOutput;
  for (int i = 1; i <= output.count; ++i) output.depth[i] *= kInchesPerFoot;
  MultiplierTable& multipliers = model.tables.multipliers;
  for (int i = 1; i <= multipliers.rows; ++i) multipliers.depth[i] *= kInchesPerFoot;
}

}  // namespace quarn
