// The input-as-data functions of the C++ interface.
#include "inputmodel/input_json.h"
#include "inputmodel/input_schema.h"
#include "quarn/quarn.hpp"

namespace quarn {
inline namespace api {

// Converts input text into its JSON form, dumped with the given indent. Errors from the text
// reader become an InputError with the reader's code and an empty path. Errors from the JSON side
// become code 100 plus their number, together with their path.
std::string inputToJson(std::string_view inputText, int indent) {
  try {
    return inputmodel::textToJson(std::string(inputText)).dump(indent);
  } catch (const inputmodel::TextInputError& error) {
    // The problem as the reader wrote it, without its empty lines.
    std::string problem;
    std::size_t start = 0;
    // The loop walks the block one line at a time and keeps only lines that contain a non-blank
    // character, joining them with single newlines. If no such line remains, the exception's
    // what() text is used instead.
    while (start < error.block.size()) {
      std::size_t end = error.block.find('\n', start);
      if (end == std::string::npos) end = error.block.size();
      const std::string line = error.block.substr(start, end - start);
      if (line.find_first_not_of(' ') != std::string::npos) {
        problem += (problem.empty() ? "" : "\n") + line;
      }
      // This steps past the newline; after the last line, start goes past the size and the loop
      // ends.
      start = end + 1;
    }
    throw InputError(error.code, "", problem.empty() ? error.what() : problem);
  } catch (const inputmodel::JsonInputError& error) {
    throw InputError(100 + error.number, error.path, error.problem);
  }
}

std::string inputFromJson(std::string_view json) {
  try {
    return inputmodel::jsonInputToText(json);
  } catch (const inputmodel::JsonInputError& error) {
    throw InputError(100 + error.number, error.path, error.problem);
  }
}

std::string inputFieldMetadata(int indent) {
  return inputmodel::fieldMetadata().dump(indent);
}

}  // namespace api
}  // namespace quarn
