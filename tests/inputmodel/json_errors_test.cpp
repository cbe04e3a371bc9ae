// Broken JSON inputs: each stops the run with its numbered input error, and
// the problem line names the JSON path, the rule and the value.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/run_context.h"
#include "inputmodel/input_json.h"
#include "quarn/quarn.hpp"
#include "run/run.h"

namespace quarn {
namespace {

using inputmodel::Json;

std::string example(const std::string& name) {
  std::ifstream in(std::filesystem::path(QUARN_SOURCE_DIR) / "examples" / name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

struct BrokenInput {
  const char* what;
  std::function<void(Json&)> edit;
  int error;            // the input error number
  const char* problem;  // the problem line after "Problem:  "
};

TEST(JsonInputErrors, EachStopsWithItsNumberedErrorNamingThePath) {
  // An elastic pipe section in two soft clay layers, two load cases (US customary).
  const Json base = inputmodel::textToJson(example("soft-clay-pipe-pile.qin"));
  const std::vector<BrokenInput> cases = {
      {"wrong type", [](Json& j) { j["options"]["maxIterations"] = "100"; }, 41,
       "/options/maxIterations: \"100\" is not an integer"},
      {"wrong type in a pair", [](Json& j) { j["soilLayers"][0]["epsilon50"][1] = true; }, 41,
       "/soilLayers/0/epsilon50/1: true is not a number"},
      {"missing field", [](Json& j) { j["soilLayers"][0].erase("top"); }, 41,
       "/soilLayers/0/top: missing"},
      {"missing record", [](Json& j) { j.erase("options"); }, 41, "/options: missing"},
      {"unknown field", [](Json& j) { j["sections"][0]["diamter"] = 24; }, 41,
       "/sections/0/diamter: unknown field (allowed: type, length, shape, elasticModulus, width, "
       "wallThickness, area, inertia)"},
      {"value out of range", [](Json& j) { j["soilLayers"][1]["undrainedShearStrength"][0] = 0; },
       42, "/soilLayers/1/undrainedShearStrength/0: 0 is not above 0"},
      {"value above its maximum", [](Json& j) { j["options"]["numberOfIncrements"] = 501; }, 42,
       "/options/numberOfIncrements: 501 is above the maximum 500"},
      {"41 layers",
       [](Json& j) {
         Json layers = Json::array();
         for (int i = 0; i < 41; ++i) {
           Json layer = j["soilLayers"][0];
           layer["top"] = i;
           layer["bottom"] = i + 1;
           layers.push_back(layer);
         }
         j["soilLayers"] = layers;
       },
       42, "/soilLayers: 41 layers given, 0 to 40 allowed"},
      {"unknown criterion key", [](Json& j) { j["soilLayers"][1]["criterion"] = "softclay"; }, 41,
       "/soilLayers/1/criterion: \"softclay\" is none of the p-y criteria (softClay, "
       "stiffClayFreeWater, stiffClayNoFreeWater, stiffClayNoFreeWaterK, sand, apiSand, "
       "liquefiedSand, weakRock, vuggyLimestone, piedmont, cementedSilt, loess, elasticSubgrade, "
       "userPy, softClayJ, massiveRock, frozenSoil)"},
      {"bad section discriminator", [](Json& j) { j["sections"][0]["type"] = "pipe"; }, 41,
       "/sections/0/type: \"pipe\" is none of the section types (rectangularConcrete, "
       "drilledShaft, casedShaft, casedShaftWithCore, steelPipe, circularPrestressed, "
       "hollowCircularPrestressed, squarePrestressed, hollowSquarePrestressed, "
       "octagonalPrestressed, hollowOctagonalPrestressed, elastic, elasticPlastic, userEi, "
       "micropile)"},
      {"bad load case discriminator", [](Json& j) { j["loadCases"][1]["headCondition"] = 2; }, 41,
       "/loadCases/1/headCondition: 2 is not a text"},
      {"field of another head condition",
       [](Json& j) { j["loadCases"][1]["headCondition"] = "deflectionSlope"; }, 41,
       "/loadCases/1/shear: unknown field (allowed: headCondition, deflection, slope, "
       "axialThrust, lengthStudy)"},
      {"not a quarn input", [](Json& j) { j["format"] = "quarn-result"; }, 41,
       "/format: \"quarn-result\" is not \"quarn-input\""},
      {"a later format version", [](Json& j) { j["formatVersion"] = 2; }, 41,
       "/formatVersion: 2 is not a version this engine reads (1)"},
      {"title with a line break", [](Json& j) { j["title"] = "two\nlines"; }, 42,
       "/title: a text line holds a line break"},
  };
  const RunFiles files{"input.json", "input.rpt", "input.plt", "input.msg"};
  for (const BrokenInput& c : cases) {
    Json broken = base;
    c.edit(broken);
    auto ctx = engine::makeRunContext();
    const int code = run::runInMemory(*ctx, broken.dump(2), files);
    EXPECT_EQ(code, 100 + c.error) << c.what;
    const std::string problem = std::string("Problem:  ") + c.problem + "\n";
    EXPECT_NE(ctx->report.text().find(problem), std::string::npos) << c.what << "\n"
                                                                   << ctx->report.text();
    EXPECT_NE(ctx->messages.text().find(problem), std::string::npos) << c.what;
    EXPECT_NE(
        ctx->report.text().find("**** Input Data Error No. " + std::to_string(c.error) + " ****"),
        std::string::npos)
        << c.what;
    // The C++ interface says the same.
    try {
      quarn::inputFromJson(broken.dump());
      ADD_FAILURE() << c.what << ": converted";
    } catch (const quarn::InputError& error) {
      EXPECT_EQ(error.code, 100 + c.error) << c.what;
      EXPECT_EQ(std::string(error.what()), c.problem) << c.what;
    }
  }
}

TEST(JsonInputErrors, NotJsonAtAllNamesTheLineAndColumn) {
  auto ctx = engine::makeRunContext();
  const RunFiles files{"input.json", "input.rpt", "input.plt", "input.msg"};
  const std::string text = "{\n  \"format\": \"quarn-input\",\n  \"units\": SI\n}\n";
  EXPECT_EQ(run::runInMemory(*ctx, text, files), 140);
  EXPECT_NE(ctx->report.text().find("Problem:  /: not JSON: line 3, column 12: "),
            std::string::npos)
      << ctx->report.text();
  // A number no double holds is not JSON this engine reads: same error, at the number.
  const std::string huge = "{\n  \"format\": \"quarn-input\",\n  \"formatVersion\": 1e2056\n}\n";
  EXPECT_EQ(run::runInMemory(*ctx, huge, files), 140);
  EXPECT_NE(ctx->report.text().find("Problem:  /: not JSON: line 3, column 20: number overflow "
                                    "parsing '1e2056'\n"),
            std::string::npos)
      << ctx->report.text();
  // Text inputs are not taken for JSON, whatever they hold further down.
  EXPECT_EQ(run::runInMemory(*ctx, "QUARNX6\n{\nEND\n", files), 199);
}

// The text reader stops on what the JSON checks let through: every check of
// the echo applies to a JSON input as to the text it stands for.
TEST(JsonInputErrors, TheEchoChecksApplyToo) {
  Json json = inputmodel::textToJson(example("soft-clay-pipe-pile.qin"));
  json["options"]["convergenceTolerance"] = 0.5;  // above 0.1 in: input error 66 of the reader
  auto ctx = engine::makeRunContext();
  const RunFiles files{"input.json", "input.rpt", "input.plt", "input.msg"};
  EXPECT_EQ(run::runInMemory(*ctx, json.dump(), files), 166);
  json["options"]["convergenceTolerance"] = 1e-5;
  json["soilLayers"][0]["top"] =
      100.0;  // the ground below the pile tip: input error 22 of the echo
  json["soilLayers"][0]["bottom"] = 110.0;
  json["soilLayers"][1]["top"] = 110.0;
  json["soilLayers"][1]["bottom"] = 120.0;
  EXPECT_EQ(run::runInMemory(*ctx, json.dump(), files), 122);
}

}  // namespace
}  // namespace quarn
