/*
 * Builds the p-y curve for Piedmont residual soil from a field test. The test code given with the
 * layer's top values picks a factor, and that factor turns the test value at the node's depth into
 * an initial modulus Ei. makePiedmontCurve then sets two deflections from the diameter: p rises
 * linearly up to y1, follows a logarithmic branch up to yu, and stays at pu beyond. piedmontCurve
 * stores the result for the analysis, and writePiedmontBlock prints it; a code that names no test
 * stops the run.
 */
#include "soil/piedmont.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "engine/messages.h"
#include "engine/single_precision.h"
#include "output/format.h"
#include "output/report_writers.h"
#include "soil/curve_block.h"
#include "soil/py_curve.h"
#include "soil/soil_errors.h"
#include "soil/soil_profile.h"

namespace quarn::soil {

namespace {

using curve_block::PrintedCurve;
using engine::Channel;
using engine::RunContext;

// Below this deflection the criterion takes its initial modulus instead of
// the secant (1e-14 in single precision).
constexpr double kNoDeflection = sp(1e-14f);

// A Piedmont layer whose field-test code names no test: the criterion has no
// modulus to work with.
[[noreturn]] void stopOnUnknownFieldTest(RunContext& ctx, int k, int code) {
  // The error number comes from the Piedmont criterion's own error table, and the message shows
  // the layer and the offending code.
  const int number = criterionInfo(Criterion::kPiedmont).errors.fieldTest;
  engine::stopWithMessage(ctx, soilInputBlock(number), {std::to_string(k), std::to_string(code)});
}

// The test value of the layer's field test (a valid code), given at the layer
// top and bottom.
const LayerValue& testValues(const SoilLayer& layer, int test) {
  // Maps the test code to a SoilLayer member holding top and bottom values, then reads that member
  // from the layer.
  return layer.*std::get<LayerValue SoilLayer::*>(layerSlot(fieldTestValue(test)));
}

void writeBlock(RunContext& ctx, const PyPoint& point, const PiedmontAtPoint& at) {
  const int test = at.test;
  const PiedmontCurve& curve = at.curve;
  const AnalysisModel& model = ctx.model;
  const UnitLabels& labels = model.labels;
  const bool us = model.options.IUNITS == kUnitsUsCustomary;
  Channel& out = ctx.report;
  curve_block::writeTitle(out, "p-y Curve for Piedmont Residual Soil Criteria");
  curve_block::writeLayerNumber(out, point.layer, "I12");
  curve_block::writeDepthLines(out, model, point.depth);
  output::writeLabelledValue(out, "Shaft Diameter", "F12.3", point.D, labels.length);
  struct TestTexts {
    std::string_view name;
    std::string_view valueLabel;
  };
  constexpr std::array<TestTexts, 4> kTests = {{
      {"Standard Penetration Test", "SPT  N60-value"},
      {"Cone Penetration Test", "CPT qc"},
      {"Dilatometer Test", "DMT Edmt"},
      {"Pressuremeter Test", "DMT Epmt"},
  }};
  // The code is used as a 1-based index into kTests; piedmontCurve has already stopped the run on
  // any code that has no factor.
  const TestTexts& texts = kTests[static_cast<std::size_t>(test - 1)];
  output::writeLabelledValue(out, "Type of Field Test", "A", texts.name);
  // The SPT value is a blow count per unit of penetration; the other tests are stresses.
  const std::string_view unit =
      test == kFieldTestSpt ? (us ? "blows/ft" : "blows/0.3 m") : (us ? "psf" : "kPa");
  output::writeLabelledValue(out, texts.valueLabel, "F12.3", at.testValue, unit);
  output::writeLabelledValue(out, "Initial Modulus from Field Tests", "F12.3", curve.Ei,
                             labels.subgradeModulus);
  curve_block::writeMultiplierLines(out, point.pm, point.ym);
  curve_block::writeHeaderAt22(out, labels);

  // The initial line to y1, 14 steps to yu, and one point beyond.
  PrintedCurve printed;
  printed.y[0] = 0.0;
  // y[0] and y[1] span the initial straight line; the loop fills y[2] to y[14] in equal steps of
  // (yu - y1) / 14. With b = 1 the step is 0.0365 / 14 ≈ 0.002607, so y[2] ≈ 0.003607.
  printed.y[1] = curve.y1;
  for (int j = 1; j <= 13; ++j) {
    printed.y[static_cast<std::size_t>(j + 1)] = curve.y1 + j * (curve.yu - curve.y1) / 14.0;
  }
  printed.y[15] = curve.yu;
  // The last point, 1.05 yu, shows the flat part of the curve beyond yu.
  printed.y[16] = sp(1.05f) * curve.yu;
  // p is left unscaled here; writeCurveRows and writeCurvePlot apply pm and ym.
  for (std::size_t j = 0; j < printed.y.size(); ++j) printed.p[j] = curve.p(printed.y[j]);
  curve_block::writeCurveRows(out, printed, point.pm, point.ym);
  curve_block::writeCurvePlot(ctx, Criterion::kPiedmont, point.depth, point.index, printed,
                              point.pm, point.ym);
}

}  // namespace

// Only the SPT factor depends on the unit system. An unknown code returns 0, which piedmontCurve
// takes as the signal to stop.
double piedmontModulusFactor(int fieldTest, int unitSystem) {
  switch (fieldTest) {
    case kFieldTestSpt:
      return unitSystem == kUnitsUsCustomary ? 22.0 : 151.68465995788574;
    case kFieldTestCpt:
      return sp(0.118f);
    case kFieldTestDmt:
      return sp(0.076f);
    case kFieldTestPmt:
      return sp(0.235f);
    default:
      return 0.0;
  }
}

PiedmontCurve makePiedmontCurve(double Ei, double b) {
  PiedmontCurve curve;
  curve.Ei = Ei;
  curve.b = b;
  // Both limits scale with the diameter: b = 2 gives y1 = 0.002 and yu = 0.075.
  curve.y1 = sp(0.001f) * b;
  curve.yu = sp(0.0375f) * b;
  curve.pu = 0.21632074170043247 * Ei * b * curve.yu;
  return curve;
}

double PiedmontCurve::p(double y) const {
  // At y = y1, 1000 y / b is 1 and the log is 0, so both branches give Ei b y1 there and the curve
  // is continuous.
  if (y < y1) return Ei * b * y;
  if (y < yu) return Ei * b * y * (1.0 - 0.21624703162973105 * std::log(1000.0 * y / b));
  return pu;
}

bool PiedmontAtPoint::belowSmallDeflectionLimit(double y) const {
  return y < kNoDeflection;
}

PyCurve piedmontCurve(RunContext& ctx, const PyPoint& point, LayerSweep& /*sweep*/) {
  const AnalysisModel& model = ctx.model;
  const SoilLayer& layer = model.soil.layers[static_cast<std::size_t>(point.layer)];
  // The layer's field test is the one given with its top values.
  PiedmontAtPoint at;
  at.test = layer.fieldTestCode[0];
  const double factor = piedmontModulusFactor(at.test, model.options.IUNITS);
  // stopOnUnknownFieldTest does not return, so testValues and writeBlock only ever see a code that
  // has a factor.
  if (factor == 0.0) stopOnUnknownFieldTest(ctx, point.layer, at.test);
  // The test value is taken at the node's depth from the values given at the layer's top and
  // bottom.
  at.testValue = layerValueAt(layer, testValues(layer, at.test), point.depth);
  // Ei is the factor times the test value: for a CPT, qc = 100 gives Ei ≈ 11.8.
  at.curve = makePiedmontCurve(factor * at.testValue, point.D);
  return PyCurve{at};
}

void writePiedmontBlock(RunContext& ctx, const PyPoint& point, const PyCurve& curve) {
  // Reads back the PiedmontAtPoint that piedmontCurve stored in the PyCurve.
  writeBlock(ctx, point, curve.as<PiedmontAtPoint>());
}

}  // namespace quarn::soil
