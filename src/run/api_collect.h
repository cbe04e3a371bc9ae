// The structured results of a run: a RunObserver that the programming
// interface attaches to the run context, filled as the run goes (message
// blocks, p-y curves, every analysed case, length studies, stiffness terms)
// and completed from the model when the run has ended.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "analysis/case_response.h"
#include "analysis/head_stiffness.h"
#include "analysis/length_study.h"
#include "engine/run_context.h"

// The interface's types (quarn/quarn.hpp), declared here so that the run
// sequence, which names the engine's own Options and SoilLayer, never sees
// them.
namespace quarn {
inline namespace api {
struct Result;
struct Units;
}  // namespace api
}  // namespace quarn

namespace quarn::run {

class ResultCollector final : public engine::RunObserver {
 public:
  explicit ResultCollector(api::Result& result) : result_(result) {}

  void messageBlock(int code, std::string_view text) override;
  void pyCurveLayer(int layer) override { pyLayer_ = layer; }
  void pyCurve(double depth, int criterionCode, std::span<const double> y,
               std::span<const double> p) override;

  // A case (or LRFD combination) whose results were just written.
  void addCase(const AnalysisModel& model, const analysis::CaseResponse& response);
  void addLengthStudy(const AnalysisModel& model, const analysis::LengthStudy& study);
  void setHeadStiffness(const AnalysisModel& model, const analysis::HeadStiffness& stiffness);

  // After the run: outcome, units, title, summary, sections, soil profile,
  // warnings and errors from the model the run left.
  void finish(const AnalysisModel& model, int returnCode);

  // The collector of a run context, or none.
  static ResultCollector* of(const engine::RunContext& ctx) {
    return dynamic_cast<ResultCollector*>(ctx.observer);
  }

 private:
  api::Result& result_;
  int pyLayer_ = 0;
  std::vector<std::pair<int, std::string>> blocks_;  // code and text, in order
};

}  // namespace quarn::run
