// What the input description gives besides the conversions: the JSON Schema
// of a JSON input, the field metadata of the front ends and the input
// reference for people.
#pragma once

#include <string>
#include <vector>

#include "inputmodel/input_json.h"

namespace quarn::inputmodel {

// The JSON Schema (draft 2020-12) of a JSON input, as committed in
// schema/quarn-input.schema.json.
Json inputSchema();

// Every field: its path (with the discriminator of its record), JSON name,
// label, kind, quantity, unit in each unit system and limits.
Json fieldMetadata();

// The input reference, docs/input-reference.md. `examples` are the small
// complete inputs shown in it: pairs of a heading and the text of an input.
struct ReferenceExample {
  std::string heading;  // what the example shows
  std::string file;     // where it is kept, e.g. docs/examples/NAME.qin
  std::string text;     // the text input
  std::string json;     // its JSON form
};
std::string inputReference(const std::vector<ReferenceExample>& examples);

}  // namespace quarn::inputmodel
