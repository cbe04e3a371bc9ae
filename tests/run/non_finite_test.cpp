// No number that is infinite or not a number reaches the report or the plot
// file of a run that ends normally.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/run_context.h"
#include "engine/scratch_dir.h"
#include "lgo_library.h"
#include "output/format.h"
#include "run/finish_run.h"
#include "run/run.h"

namespace {

using namespace quarn;
namespace qt = quarn::testing;

const RunFiles kFiles{"in.qin", "out.rpt", "out.plt", "out.msg"};

bool contains(const std::string& text, const std::string& piece) {
  return text.find(piece) != std::string::npos;
}

// A concrete strength typed in ksi where psi are meant (4.0 for 4000): the
// tensile strength 7.5 sqrt(f'c) exceeds f'c itself, and the cracking strain
// is the root of a negative number.
TEST(NonFiniteResult, TinyConcreteStrengthStopsWithRuntimeError52) {
  std::string input = qt::example("cased-drilled-shaft-clay-over-sand.qin");
  input.replace(input.find("\n4000.0\n"), 8, "\n4.0\n");
  auto ctx = engine::makeRunContext();
  ctx->console.captureInMemory();
  EXPECT_EQ(run::runInMemory(*ctx, input, kFiles), 252);
  const std::string block =
      "\n\n**** Runtime Error No. 52 ****\n\n"
      "Problem:  The tensile load for cracking of concrete of section 1 is not a finite number.\n"
      "Solution: Check the material strengths and moduli and the dimensions of the section.\n\n";
  EXPECT_TRUE(
      contains(ctx->report.text(), block + "\nThe analysis ended due to runtime error No. 52.\n"));
  EXPECT_TRUE(contains(ctx->messages.text(), block));
  EXPECT_EQ(ctx->console.text(), block);
  // The line is not written; neither is any other number that is not finite.
  EXPECT_FALSE(contains(ctx->report.text(), "Tensile Load for Cracking"));
  EXPECT_FALSE(contains(ctx->report.text(), "NaN"));
  EXPECT_FALSE(contains(ctx->plot.text(), "NaN"));
  // From about 56 psi on the cracking load is finite and the run ends normally.
  input.replace(input.find("\n4.0\n"), 5, "\n60.0\n");
  EXPECT_LE(run::runInMemory(*ctx, input, kFiles), 0);
  EXPECT_TRUE(contains(ctx->report.text(), "Tensile Load for Cracking of Concrete"));
  EXPECT_FALSE(contains(ctx->report.text(), "NaN"));
}

// The last guard: a number that is not finite, written by any writer, turns
// a normal end into runtime error 52 naming the file; an error already
// recorded stands.
TEST(NonFiniteResult, TheLastGuardNamesTheFile) {
  struct Case {
    const char* label;
    engine::Channel engine::RunContext::*channel;
    double value;
    int errorBefore;
    int expected;
    const char* file;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {"NaN in the report", &engine::RunContext::report, nan, 0, 252, "output report file"},
      {"-Inf in the plot", &engine::RunContext::plot, -inf, 0, 252, "plot output file"},
      {"finite values", &engine::RunContext::plot, 1.0e300, 0, 0, nullptr},
      {"NaN in the messages only", &engine::RunContext::messages, nan, 0, 0, nullptr},
      {"NaN after runtime error 28", &engine::RunContext::report, nan, 228, 228, nullptr},
  };
  for (const Case& c : cases) {
    auto ctx = engine::makeRunContext();
    for (engine::Channel* channel : {&ctx->report, &ctx->plot, &ctx->messages, &ctx->console}) {
      channel->captureInMemory();
    }
    output::write((*ctx).*c.channel, "(ES15.7)", {c.value});
    ctx->model.state.errorCode = c.errorBefore;
    EXPECT_EQ(run::finishRun(*ctx), c.expected) << c.label;
    const bool blockWritten = contains(ctx->messages.text(), "**** Runtime Error No. 52 ****");
    EXPECT_EQ(blockWritten, c.file != nullptr) << c.label;
    if (c.file != nullptr) {
      EXPECT_TRUE(contains(ctx->report.text(),
                           "Problem:  A number written to the " + std::string(c.file) +
                               " is not a finite number.\n"
                               "Solution: Check the input for values far outside those of real "
                               "piles and soils.\n\n\nThe analysis ended due to runtime error "
                               "No. 52.\n"))
          << c.label;
    }
  }
}

}  // namespace
