// The input as JSON, both ways.
//
// Text to JSON: the text is read by the engine's own reader (so it is
// understood exactly as an analysis understands it) and the model it fills is
// written as JSON through the input description, with the values as the text
// holds them (SI section dimensions in mm). Values the reader scales (mm to
// m, degrees to radians) are written as the shortest number that the reader
// turns into the same stored value, so a text written from the JSON fills the
// same model, bit for bit.
//
// JSON to text: the JSON is checked field by field against the description
// (types, required and unknown fields, discriminators, limits, capacities);
// the first fault stops the conversion with a numbered input error whose
// problem names the JSON path, the rule and the value. A sound JSON input is
// written as text and read by the one text reader, so every later check of
// the echo and the analysis applies to it as to a text input.
#pragma once

#include <nlohmann/json.hpp>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/message_blocks.h"
#include "engine/run_context.h"
#include "inputmodel/input_description.h"

namespace quarn::inputmodel {

using Json = nlohmann::ordered_json;

// Input error numbers of a JSON input (numbers the text reader does not use).
inline constexpr int kJsonSyntaxError = 40;     // not JSON at all
inline constexpr int kJsonStructureError = 41;  // wrong type, missing, unknown, bad discriminator
inline constexpr int kJsonValueError =
    42;  // a value outside its limits, a count beyond its capacity

// A JSON input that cannot be converted: the input error number, the path of
// the offending member (JSON Pointer) and the problem in words.
struct JsonInputError : std::runtime_error {
  JsonInputError(int number, std::string path, std::string problem);
  int number;
  std::string path;
  std::string problem;  // "<path>: <rule and value>"
};

// A text input that the reader stops on: its input error and its block.
struct TextInputError : std::runtime_error {
  TextInputError(int code, std::string block);
  int code;           // the return code of the stopped run (100 + n, ...)
  std::string block;  // what the reader wrote to the report
};

// True when the first non-blank character of `text` is '{'.
bool looksLikeJson(std::string_view text);

// Text to JSON. Throws TextInputError when the reader stops on the text.
Json textToJson(const std::string& text);

enum class Checks {
  kAll,            // types, structure and the limits of every field
  kStructureOnly,  // types and structure; values outside their limits are written as they are
};

// JSON to text. Throws JsonInputError on the first fault.
std::string jsonToText(const Json& input, Checks checks = Checks::kAll);
// The same from the JSON text (input error 40 when it is not JSON).
std::string jsonInputToText(std::string_view jsonText, Checks checks = Checks::kAll);
Json parseJsonInput(std::string_view jsonText);

// For the run sequence: when the open input is JSON, converts it and replaces
// the input by the text; a JSON input that breaks a rule stops the run with
// its numbered input error (written to the report and the message file).
void replaceJsonInput(engine::RunContext& ctx);

// The blocks of input errors 40 to 42, for the run and the tests of the tables.
std::span<const engine::MessageBlock> jsonInputMessageBlocks();

// The keyword row of a keyword of the text (either spelling of the p-y
// multipliers), nothing for another line.
const KeywordRow* keywordRow(std::string_view keyword);
// True when the JSON holds the member a keyword section is written from.
bool memberPresent(const Json& input, const KeywordRow& row);
// The keyword sections a text written from `input` lists when the JSON does
// not give their order.
std::vector<std::string> canonicalKeywordsOf(const Json& input);

// The shortest decimal form of a double that reads back as the same double.
std::string shortestNumber(double value);

}  // namespace quarn::inputmodel
