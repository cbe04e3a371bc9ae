// A JSON input in a run: converted to text before the reader starts, so the
// run reads, echoes and analyses it exactly as the equivalent text.
#include <string>

#include "engine/messages.h"
#include "inputmodel/input_json.h"

namespace quarn::inputmodel {

namespace {

// Reads what is left of the input; true when its first non-blank character
// is '{'. The lines are joined with line ends, as a JSON parser needs.
bool readJsonInput(engine::InputFile& input, std::string& text) {
  std::string line;
  bool decided = false;
  while (input.readLine(line)) {
    if (!decided) {
      const std::size_t first = line.find_first_not_of(" \t");
      if (first == std::string::npos) {
        text += line;
        text += '\n';
        continue;
      }
      if (line[first] != '{') return false;
      decided = true;
    }
    text += line;
    text += '\n';
  }
  return decided;
}

[[noreturn]] void stopOnJsonError(engine::RunContext& ctx, const JsonInputError& error) {
  const std::string number = std::to_string(error.number);
  for (engine::Channel* channel : {&ctx.report, &ctx.messages}) {
    channel->endLine();
    channel->line("**** Input Data Error No. " + number + " ****");
    channel->endLine();
    channel->line("Problem:  " + error.problem);
    channel->line(
        "Solution: Correct the JSON input; docs/input-reference.md describes every field,");
    channel->line("          its unit and its limits.");
    channel->endLine();
  }
  engine::stopRun(ctx, "INP000" + number, engine::kInputErrorBase + error.number);
}

}  // namespace

void replaceJsonInput(engine::RunContext& ctx) {
  std::string json;
  if (!readJsonInput(ctx.input, json)) {
    ctx.input.rewind();
    return;
  }
  std::string text;
  try {
    text = jsonInputToText(json);
  } catch (const JsonInputError& error) {
    stopOnJsonError(ctx, error);
  }
  ctx.input.openText(std::move(text));
}

}  // namespace quarn::inputmodel
