// What a run hands, beyond its channels, to a program that wants its results
// as values: the text of every numbered message block and the p-y curves
// printed at the output depths. The programming interface attaches one to
// the run context; a plain run has none and pays one pointer test per block
// or curve.
#pragma once

#include <span>
#include <string_view>

namespace quarn::engine {

class RunObserver {
 public:
  RunObserver() = default;
  RunObserver(const RunObserver&) = delete;
  RunObserver& operator=(const RunObserver&) = delete;
  virtual ~RunObserver() = default;

  // A message block written for error `code` (100 + n, 200 + n): its text
  // as the report (or, for a block without report lines, the message file)
  // shows it, placeholders filled.
  virtual void messageBlock(int code, std::string_view text) = 0;

  // The p-y curves that follow belong to soil layer `layer`.
  virtual void pyCurveLayer(int layer) = 0;

  // A p-y curve printed at `depth` below the pile head by criterion
  // `criterionCode`, its points as printed (multipliers applied).
  virtual void pyCurve(double depth, int criterionCode, std::span<const double> y,
                       std::span<const double> p) = 0;
};

}  // namespace quarn::engine
