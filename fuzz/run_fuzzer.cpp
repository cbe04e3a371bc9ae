// libFuzzer target over whole runs: the input reader, the echo, the section
// analysis, the p-y criteria, the solver and the load-case iteration, the
// report, plot and message writers, all on channels held in memory. One run
// context serves every input, as the one behind LGO serves every call, so a
// run that inherits anything of the run before it shows too.
//
// A finding is a crash, a sanitizer report, or an outcome the engine must
// never hand back:
//   - a return value outside the documented set (0, warnings -1 to -4000 and
//     -300, input errors 101 to 199, runtime errors 201 to 299, 999), or the
//     internal failure 239, or the soil-lookup failure 999;
//   - a run that ends normally with "NaN", "Inf", "Infinity" or
//     "Not-a-Number" in its report or plot;
//   - a run stopped by the last guard against non-finite output (runtime
//     error 52 written for a whole file): every result is meant to be checked
//     where it is computed;
//   - a run on the reused context whose return value, report, plot or
//     messages differ from those of the same input on a fresh context: a run
//     must never see anything of the run before it.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <string_view>

#include "engine/limits.h"
#include "engine/messages.h"
#include "engine/run_context.h"
#include "run/run.h"

namespace {

using namespace quarn::engine;

bool documented(int code) {
  if (code == 0 || code == kSeveralWarnings) return true;
  if (code < 0) return code >= -quarn::kMaxWarningCode;
  if (code == kRuntimeErrorBase + kRuntimeInternalFailure) return false;
  if (code == kSoilLookupInternalError) return false;
  return (code > kInputErrorBase && code < kRuntimeErrorBase) ||
         (code > kRuntimeErrorBase && code < 300);
}

// True when the text holds a word that spells a number that is not finite.
// Words are runs of letters and '-'; "Infinite" and "Information" are words
// of the report's own texts and are not such spellings.
bool hasNonFiniteWord(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    if (!std::isalpha(static_cast<unsigned char>(text[i]))) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() &&
           (std::isalpha(static_cast<unsigned char>(text[end])) || text[end] == '-')) {
      ++end;
    }
    const std::string_view word = text.substr(i, end - i);
    for (std::string_view bad :
         {"NaN", "nan", "NAN", "Inf", "inf", "INF", "Infinity", "infinity", "Not-a-Number"}) {
      if (word == bad) return true;
    }
    i = end;
  }
  return false;
}

struct Outcome {
  int code = 0;
  std::string report, plot, messages;
};

Outcome run(RunContext& ctx, const std::string& input) {
  static const quarn::RunFiles files{"fuzz.qin", "fuzz.rpt", "fuzz.plt", "fuzz.msg"};
  ctx.console.captureInMemory();
  ctx.fixedTime = std::tm{};  // the date line alike in both runs
  Outcome outcome;
  outcome.code = quarn::run::runInMemory(ctx, input, files);
  outcome.report = ctx.report.text();
  outcome.plot = ctx.plot.text();
  outcome.messages = ctx.messages.text();
  return outcome;
}

void finding(const char* what, int code) {
  std::fprintf(stderr, "run_fuzzer: %s (return value %d)\n", what, code);
  __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::unique_ptr<RunContext> reused = makeRunContext();
  const std::string input(reinterpret_cast<const char*>(data), size);
  const Outcome outcome = run(*reused, input);
  const int code = outcome.code;
  if (!documented(code)) finding("undocumented or internal-failure return value", code);
  if (code == kRuntimeErrorBase + kRuntimeNotFinite &&
      outcome.messages.find("Problem:  A number written to the ") != std::string::npos) {
    finding("a non-finite number reached a writer unchecked", code);
  }
  if (code <= 0) {
    // Title lines are echoed as typed: a word the input itself contains is
    // not a finding.
    if (hasNonFiniteWord(outcome.plot)) finding("non-finite number in the plot file", code);
    if (!hasNonFiniteWord(input) && hasNonFiniteWord(outcome.report)) {
      finding("non-finite number in the report", code);
    }
  }
  const auto fresh = makeRunContext();
  const Outcome alone = run(*fresh, input);
  if (alone.code != code || alone.report != outcome.report || alone.plot != outcome.plot ||
      alone.messages != outcome.messages) {
    finding("the run on the reused context differs from the run on a fresh one", code);
  }
  return 0;
}
