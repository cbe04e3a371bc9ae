// libFuzzer target over the input model: the JSON reader and the two
// converters, without the analysis (the whole-run target covers that, JSON
// inputs included).
//
// A finding is a crash, a sanitizer report, or a broken promise of the
// conversions:
//   - a JSON input the converter refuses with anything but input error 40,
//     41 or 42;
//   - a text input that the reader reads but whose JSON form cannot be
//     written back as text, or whose text reads back as another JSON
//     (text -> JSON -> text -> JSON is not the identity);
//   - a JSON input that converts to a text the reader reads, but whose JSON
//     form does not survive another round (JSON -> text -> JSON -> text ->
//     JSON differs at the second JSON).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "inputmodel/input_json.h"

namespace {

using quarn::inputmodel::Checks;
using quarn::inputmodel::Json;
using quarn::inputmodel::JsonInputError;
using quarn::inputmodel::TextInputError;

// The JSON form of a text the reader reads; nothing when the reader stops.
bool readAsJson(const std::string& text, Json& json) {
  try {
    json = quarn::inputmodel::textToJson(text);
    return true;
  } catch (const TextInputError&) {
    return false;
  } catch (const JsonInputError& error) {
    // A text the reader takes but the model cannot hold (an elastic shape
    // code outside 1 to 6, criterion codes 18 to 20) is refused with a
    // numbered error, as the converter documents; anything else is a finding.
    if (error.number < 40 || error.number > 42 || error.problem.empty()) __builtin_trap();
    return false;
  }
}

// A JSON written from a text goes back to the same text model.
void checkRoundTrip(const Json& json) {
  const std::string text = quarn::inputmodel::jsonToText(json, Checks::kStructureOnly);
  Json again;
  if (!readAsJson(text, again) || again != json) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  if (quarn::inputmodel::looksLikeJson(input)) {
    std::string text;
    try {
      text = quarn::inputmodel::jsonInputToText(input);
    } catch (const JsonInputError& error) {
      if (error.number < 40 || error.number > 42 || error.problem.empty()) __builtin_trap();
      return 0;
    }
    Json json;
    if (readAsJson(text, json)) checkRoundTrip(json);
    return 0;
  }
  Json json;
  if (readAsJson(input, json)) checkRoundTrip(json);
  return 0;
}
