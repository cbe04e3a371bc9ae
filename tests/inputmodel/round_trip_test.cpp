// The input as data, both ways: every bundled text input converted to JSON
// and back gives the same report, plot and message files as the original,
// the JSON analysed directly gives them too, and JSON to text to JSON is the
// identity.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/run_context.h"
#include "input/free_format.h"
#include "inputmodel/input_json.h"
#include "run/run.h"

namespace quarn {
namespace {

namespace fs = std::filesystem;
using inputmodel::Json;

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Every text input of the repository: the examples, the golden cases, the
// fuzzing seeds and the benchmark inputs.
std::vector<fs::path> bundledInputs() {
  const fs::path root = QUARN_SOURCE_DIR;
  std::vector<fs::path> out;
  for (const fs::path& dir : {root / "examples", root / "fuzz" / "corpus",
                              root / "bench" / "inputs", root / "docs" / "examples"}) {
    if (!fs::exists(dir)) continue;
    for (const auto& entry : fs::directory_iterator(dir)) {
      if (entry.path().extension() == ".qin") out.push_back(entry.path());
    }
  }
  for (const auto& entry : fs::directory_iterator(root / "tests" / "cases")) {
    if (fs::exists(entry.path() / "input.qin")) out.push_back(entry.path() / "input.qin");
  }
  std::sort(out.begin(), out.end());
  return out;
}

struct Outputs {
  int code = 0;
  std::string report, plot, messages;
};

Outputs analyse(const std::string& input) {
  auto ctx = engine::makeRunContext();
  std::tm fixed{};
  fixed.tm_year = 126;
  fixed.tm_mon = 0;
  fixed.tm_mday = 2;
  ctx->fixedTime = fixed;
  const RunFiles files{"input.qin", "input.rpt", "input.plt", "input.msg"};
  Outputs out;
  out.code = run::runInMemory(*ctx, input, files);
  out.report = ctx->report.text();
  out.plot = ctx->plot.text();
  out.messages = ctx->messages.text();
  return out;
}

void expectSameOutputs(const Outputs& a, const Outputs& b, const std::string& what) {
  EXPECT_EQ(a.code, b.code) << what;
  EXPECT_EQ(a.report, b.report) << what;
  EXPECT_EQ(a.plot, b.plot) << what;
  EXPECT_EQ(a.messages, b.messages) << what;
}

TEST(InputRoundTrip, EveryBundledTextInputThatReads) {
  int converted = 0;
  int unreadable = 0;
  for (const fs::path& path : bundledInputs()) {
    const std::string name = path.lexically_relative(QUARN_SOURCE_DIR).string();
    const std::string text = readFile(path);
    Json json;
    try {
      json = inputmodel::textToJson(text);
    } catch (const inputmodel::TextInputError&) {
      ++unreadable;  // the reader stops on it: nothing to convert
      continue;
    } catch (const inputmodel::JsonInputError& error) {
      // A text the model cannot hold (a fuzzing seed with a carriage return
      // inside a title line): refused with its numbered error.
      EXPECT_EQ(error.number, inputmodel::kJsonValueError) << name << ": " << error.problem;
      ++unreadable;
      continue;
    }
    // Some seeds hold values the JSON limits refuse (a zero strength that
    // stops the analysis later); their conversion back checks the structure.
    std::string back;
    try {
      back = inputmodel::jsonToText(json);
    } catch (const inputmodel::JsonInputError& error) {
      ASSERT_EQ(error.number, inputmodel::kJsonValueError) << name << ": " << error.problem;
      back = inputmodel::jsonToText(json, inputmodel::Checks::kStructureOnly);
    }
    const Outputs original = analyse(text);
    expectSameOutputs(original, analyse(back), name + " (text, JSON, text)");
    // The JSON itself, as quarn, LGO and analyse take it.
    expectSameOutputs(original, analyse(json.dump(2)), name + " (JSON analysed)");
    EXPECT_EQ(inputmodel::textToJson(back), json) << name << " (JSON, text, JSON)";
    ++converted;
  }
  EXPECT_GE(converted, 22);  // 24 bundled inputs, two of which stop in the reader
  std::cout << "[ round trip ] " << converted << " inputs converted both ways, " << unreadable
            << " stop in the reader\n";
}

// The examples of the input reference run to a normal end without warnings.
TEST(InputReferenceExamples, RunWithoutWarnings) {
  int examples = 0;
  for (const auto& entry :
       fs::directory_iterator(fs::path(QUARN_SOURCE_DIR) / "docs" / "examples")) {
    if (entry.path().extension() != ".qin") continue;
    const Outputs out = analyse(readFile(entry.path()));
    EXPECT_EQ(out.code, 0) << entry.path() << "\n" << out.messages;
    ++examples;
  }
  EXPECT_EQ(examples, 6);
}

// The reader ends a line at a line feed only; a title line holding a stray
// carriage return has no JSON form (the JSON writer refuses the same text).
TEST(InputRoundTrip, TitleWithACarriageReturnHasNoJsonForm) {
  std::string text = readFile(fs::path(QUARN_SOURCE_DIR) / "examples" / "soft-clay-pipe-pile.qin");
  const std::size_t secondLine = text.find('\n', text.find("TITLE\n") + 6) + 1;
  text.insert(secondLine + 4, "\r");
  try {
    inputmodel::textToJson(text);
    ADD_FAILURE() << "converted";
  } catch (const inputmodel::JsonInputError& error) {
    EXPECT_EQ(error.number, inputmodel::kJsonValueError);
    EXPECT_EQ(error.problem, "/notes/0: a text line holds a line break");
  }
}

// Numbers keep every bit: the text writer's shortest form reads back as the
// same double, also for values the reader scales (SI millimetres, degrees).
TEST(InputRoundTrip, NumbersKeepEveryBit) {
  for (double v : {0.1, 1.0 / 3.0, 2.54e-7, 1e-300, 123456789.123456789, -0.0, 5e-324,
                   1.7976931348623157e308, 29000000.0, 0.30000000000000004}) {
    const std::string text = inputmodel::shortestNumber(v);
    // As the text reader parses it.
    const std::optional<double> back = input::parseReal(text);
    ASSERT_TRUE(back.has_value()) << text;
    EXPECT_EQ(*back, v) << text;
    EXPECT_EQ(std::signbit(*back), std::signbit(v)) << text;
  }
}

}  // namespace
}  // namespace quarn
