#include "run/finish_run.h"

#include <string>
#include <string_view>

#include "engine/message_blocks.h"
#include "engine/messages.h"
#include "report/warning_summary.h"
#include "run/run_files.h"

namespace quarn::run {

using engine::Channel;
using engine::kInputErrorBase;
using engine::kRuntimeErrorBase;
using engine::kRuntimeOutputNotWritable;
using engine::kSeveralWarnings;

namespace {

void writeClosingLine(engine::RunContext& ctx, std::string_view text) {
  for (Channel* channel : {&ctx.messages, &ctx.report}) {
    channel->endLine();
    channel->line(text);
    channel->endLine();
  }
}

// The last guard of a run that would end normally: no infinite or
// not-a-number value may stand in its report or plot file. The results are
// checked where they are computed; this catches any that were not.
void guardNonFiniteOutput(engine::RunContext& ctx) {
  if (ctx.model.state.errorCode > 0) return;
  const char* file = ctx.report.nonFiniteNumbers() > 0 ? "output report file"
                     : ctx.plot.nonFiniteNumbers() > 0 ? "plot output file"
                                                       : nullptr;
  if (file == nullptr) return;
  engine::raiseWithMessage(
      ctx, engine::findMessageBlock(engine::runMessageBlocks(), engine::kRuntimeNotFinite),
      {std::string("A number written to the ") + file,
       "Check the input for values far outside those of real piles and soils."});
}

}  // namespace

int finishRun(engine::RunContext& ctx) {
  RunState& state = ctx.model.state;
  guardNonFiniteOutput(ctx);
  const int code = state.errorCode;
  if (code >= 100 && code <= 199) {
    writeClosingLine(ctx, "The analysis ended due to input error No. " +
                              std::to_string(code - kInputErrorBase) + ".");
  } else if (code >= 200 && code <= 299) {
    writeClosingLine(ctx, "The analysis ended due to runtime error No. " +
                              std::to_string(code - kRuntimeErrorBase) + ".");
  }
  if (state.warningCount > 0) {
    ctx.messages.emptyLines(2);
    ctx.messages.line(
        "The analysis ended with one or more warning messages. See the output report file for "
        "more details.");
    ctx.messages.emptyLines(2);
    state.warningCount = report::Write_Warning_Summary(ctx);
  }
  if (code == 0) writeClosingLine(ctx, "The analysis ended normally. ");

  const bool outputLost = ctx.report.failed() || ctx.plot.failed() || ctx.messages.failed();
  closeRunFiles(ctx);
  // A report, plot or message file that could not be written completely must
  // never be handed back as a normal end.
  const bool closeLost = ctx.report.failed() || ctx.plot.failed() || ctx.messages.failed();
  if (code <= 0 && (outputLost || closeLost)) {
    engine::writeMessageBlock(
        ctx, engine::findMessageBlock(engine::runMessageBlocks(), kRuntimeOutputNotWritable), {""},
        engine::kWordingOutputIncomplete);
    state.errorCode = kRuntimeErrorBase + kRuntimeOutputNotWritable;
    return state.errorCode;
  }

  if (code > 0) return code;
  if (state.warningCount == 1) return state.lastWarningCode;
  if (state.warningCount > 1) return kSeveralWarnings;
  return 0;
}

}  // namespace quarn::run
