// Writes the files generated from the input description: the JSON Schema of
// a JSON input and the input reference with its examples.
//
// usage: write_input_docs SCHEMA_PATH [REFERENCE_PATH EXAMPLE...]
// (from the root of a clone: build/default/tests/write_input_docs
//  schema/quarn-input.schema.json docs/input-reference.md docs/examples/*.qin)
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "inputmodel/input_schema.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: write_input_docs SCHEMA_PATH [REFERENCE_PATH EXAMPLE...]\n");
    return 2;
  }
  std::ofstream schema(argv[1], std::ios::binary);
  schema << quarn::inputmodel::inputSchema().dump(2) << '\n';
  if (!schema.flush()) return 1;
  if (argc < 3) return 0;
  std::vector<std::filesystem::path> files(argv + 3, argv + argc);
  std::sort(files.begin(), files.end(),
            [](const auto& a, const auto& b) { return a.filename() < b.filename(); });
  std::vector<quarn::inputmodel::ReferenceExample> examples;
  for (const std::filesystem::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const quarn::inputmodel::Json json = quarn::inputmodel::textToJson(text.str());
    examples.push_back({json["title"].get<std::string>(),
                        "docs/examples/" + file.filename().string(), text.str(), json.dump(2)});
  }
  std::ofstream reference(argv[2], std::ios::binary);
  reference << quarn::inputmodel::inputReference(examples);
  return reference.flush() ? 0 : 1;
}
