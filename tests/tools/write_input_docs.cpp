// Writes the files generated from the input description: the JSON Schema of
// a JSON input and the input reference.
//
// usage: write_input_docs SCHEMA_PATH [REFERENCE_PATH]
// (from the root of a clone: build/default/tests/write_input_docs
//  schema/quarn-input.schema.json docs/input-reference.md)
#include <cstdio>
#include <fstream>

#include "inputmodel/input_schema.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: write_input_docs SCHEMA_PATH [REFERENCE_PATH]\n");
    return 2;
  }
  std::ofstream schema(argv[1], std::ios::binary);
  schema << quarn::inputmodel::inputSchema().dump(2) << '\n';
  if (!schema.flush()) return 1;
  if (argc >= 3) {
    std::ofstream reference(argv[2], std::ios::binary);
    reference << quarn::inputmodel::inputReference({});
    if (!reference.flush()) return 1;
  }
  return 0;
}
