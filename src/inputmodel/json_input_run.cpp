// A JSON input in a run: converted to text before the reader starts, so the
// run reads, echoes and analyses it exactly as the equivalent text.
#include <array>
#include <string>
#include <string_view>

#include "engine/message_blocks.h"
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

// The blocks of the JSON input errors, to the report and the message file:
// {1} the problem, led by the JSON Pointer of the offending member.
constexpr std::string_view kSyntaxError =
    "\n"
    "**** Input Data Error No. 40 ****\n"
    "\n"
    "Problem:  {1}\n"
    "Solution: Correct the JSON input; docs/input-reference.md describes every field,\n"
    "          its unit and its limits.\n"
    "\n";
constexpr std::string_view kStructureError =
    "\n"
    "**** Input Data Error No. 41 ****\n"
    "\n"
    "Problem:  {1}\n"
    "Solution: Correct the JSON input; docs/input-reference.md describes every field,\n"
    "          its unit and its limits.\n"
    "\n";
constexpr std::string_view kValueError =
    "\n"
    "**** Input Data Error No. 42 ****\n"
    "\n"
    "Problem:  {1}\n"
    "Solution: Correct the JSON input; docs/input-reference.md describes every field,\n"
    "          its unit and its limits.\n"
    "\n";

constexpr std::array<engine::MessageBlock, 3> kBlocks = {{
    {engine::ErrorFamily::kInput,
     kJsonSyntaxError,
     "INP00040",
     1,
     {{{engine::kToReportAndMessages, kSyntaxError}}}},
    {engine::ErrorFamily::kInput,
     kJsonStructureError,
     "INP00041",
     1,
     {{{engine::kToReportAndMessages, kStructureError}}}},
    {engine::ErrorFamily::kInput,
     kJsonValueError,
     "INP00042",
     1,
     {{{engine::kToReportAndMessages, kValueError}}}},
}};

}  // namespace

std::span<const engine::MessageBlock> jsonInputMessageBlocks() {
  return kBlocks;
}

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
    engine::stopWithMessage(ctx, engine::findMessageBlock(kBlocks, error.number), {error.problem});
  }
  ctx.input.openText(std::move(text));
}

}  // namespace quarn::inputmodel
