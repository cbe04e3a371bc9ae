// The lines that every error of the input readers adds after the prescribed
// text of its block: the number and the text of the input line where the
// error was found, the words allowed there when a word comes from a fixed
// set, and a hint when the reader's way through the file points elsewhere (a
// line that held too few values for its list, so that every later read took
// the wrong line; a section that ended before the lines its counts announce).
// The block and these lines go to the report and the run-message file, and
// to the observer as one text.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/message_blocks.h"
#include "engine/run_context.h"

namespace quarn::input {

struct ErrorPlace {
  enum class Show {
    kLine,    // "Input line 12: ..." with the text of the line
    kNumber,  // the block shows the line already: only its number
    kNothing  // the block names the line and shows it already
  };
  long line = 0;  // input line of the error; 0: none
  Show show = Show::kLine;
  std::string_view allowedLabel = "Allowed:";
  std::vector<std::string> allowed;  // the words of the fixed set, if any
  std::string note;                  // a further line of advice, if any
};

// The line read last, with the words allowed there.
ErrorPlace lastLinePlace(const engine::RunContext& ctx,
                         std::initializer_list<std::string_view> allowed = {});
// The line `value` was read from (the line read last when the reader no
// longer knows it).
ErrorPlace placeOfValue(const engine::RunContext& ctx, const void* value);

// The added lines of `place`, each ending in '\n'.
std::string placeLines(engine::RunContext& ctx, const ErrorPlace& place);

// Writes `block` (lines ending in '\n') and the lines of `place` to the
// report and the run-message file, hands both to the observer as the text of
// the error and records the error (raiseError). Does not stop.
void raiseAtPlace(engine::RunContext& ctx, std::string_view codeText, int number,
                  std::string_view block, const ErrorPlace& place);

// The same, then unwinds to the run sequence.
[[noreturn]] void stopAtPlace(engine::RunContext& ctx, std::string_view codeText, int number,
                              std::string_view block, const ErrorPlace& place);

// A block of a message table with its values (the texts of every raising
// and those of `wording`), followed by the lines of `place`, to the report
// and the run-message file; records the error and, for stop..., unwinds.
void raiseWithBlockAtPlace(engine::RunContext& ctx, const engine::MessageBlock& block,
                           std::span<const std::string_view> values, const ErrorPlace& place,
                           int wording = 0);
[[noreturn]] void stopWithBlockAtPlace(engine::RunContext& ctx, const engine::MessageBlock& block,
                                       std::span<const std::string_view> values,
                                       const ErrorPlace& place, int wording = 0);
// The same with the values listed at the call.
inline void raiseWithBlockAtPlace(engine::RunContext& ctx, const engine::MessageBlock& block,
                                  std::initializer_list<std::string_view> values,
                                  const ErrorPlace& place, int wording = 0) {
  raiseWithBlockAtPlace(ctx, block, std::span(values.begin(), values.size()), place, wording);
}
[[noreturn]] inline void stopWithBlockAtPlace(engine::RunContext& ctx,
                                              const engine::MessageBlock& block,
                                              std::initializer_list<std::string_view> values,
                                              const ErrorPlace& place, int wording = 0) {
  stopWithBlockAtPlace(ctx, block, std::span(values.begin(), values.size()), place, wording);
}

// The unrecognised-line block of input error 99 showing `line`, followed by
// the lines of `place` (which does not quote the line again); unwinds.
[[noreturn]] void stopOnUnrecognisedLine(engine::RunContext& ctx, std::string_view line,
                                         ErrorPlace place);

// The code text of input error `number` ("INP00095").
std::string inputCodeText(int number);

}  // namespace quarn::input
