// Numbered message blocks: every table of the engine walked for unique
// numbers, code texts that match their numbers, titles that carry them and
// placeholders that the values of the raising call fill exactly; the filling
// itself; and what writing, raising and stopping with a block do.
#include "engine/message_blocks.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/analysis_errors.h"
#include "input/echo_errors.h"
#include "input/format_errors.h"
#include "input/reader_errors.h"
#include "input/value_errors.h"
#include "inputmodel/input_json.h"
#include "section/section_errors.h"
#include "soil/soil_errors.h"

namespace quarn::engine {
namespace {

// Pairs the name shown in failure traces with a view of one engine table of blocks.
struct Table {
  const char* name;
  std::span<const MessageBlock> blocks;
};

// Every table the consistency tests walk. A table not listed here is not checked.
std::vector<Table> allTables() {
  return {{"run frame", runMessageBlocks()},
          {"pile response analysis", analysis::analysisMessageBlocks()},
          {"section readers", input::readerErrorMessages()},
          {"input echo", input::echoErrorMessages()},
          {"input values", input::valueErrorMessages()},
          {"input format", input::formatErrorMessages()},
          {"JSON input", inputmodel::jsonInputMessageBlocks()},
          {"soil input", soil::soilInputMessageBlocks()},
          {"soil runtime", soil::soilRuntimeMessageBlocks()},
          {"section analysis", section::sectionMessageBlocks()}};
}

// Pads to two digits: 5 gives "05" and 45 stays "45". Longer numbers are not cut.
std::string twoDigits(int n) {
  return (n < 10 ? "0" : "") + std::to_string(n);
}

// "<1>", "<2>", ...: values that cannot occur in a block's own text.
std::vector<std::string> marks(int count) {
  // For a count of 2 this gives "<1>" and "<2>".
  std::vector<std::string> out;
  for (int k = 1; k <= count; ++k) out.push_back("<" + std::to_string(k) + ">");
  return out;
}

// True when the text still holds "{" digits "}".
bool holdsPlaceholder(std::string_view text) {
  // After each '{' the loop skips digits. A placeholder needs at least one digit with '}' right
  // after it: "{12}" counts, while "{}" and "{1 }" do not.
  for (std::size_t at = text.find('{'); at != std::string_view::npos; at = text.find('{', at + 1)) {
    std::size_t end = at + 1;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    if (end > at + 1 && end < text.size() && text[end] == '}') return true;
  }
  return false;
}

// Within each table every block must have a unique number, an error code and code text that follow
// from its family and number, lines that end and reach a channel, wordings without gaps, every
// value used, and a title naming this very number.
TEST(MessageBlockTables, EveryBlockIsConsistent) {
  for (const Table& table : allTables()) {
    SCOPED_TRACE(table.name);
    ASSERT_FALSE(table.blocks.empty());
    std::set<int> numbers;
    for (const MessageBlock& block : table.blocks) {
      SCOPED_TRACE(block.number);
      EXPECT_TRUE(numbers.insert(block.number).second) << "number used twice in the table";
      const bool input = block.family == ErrorFamily::kInput;
      if (block.family == ErrorFamily::kSoilLookup) {
        // The internal error of the soil-property lookup is numbered by its code.
        EXPECT_EQ(block.number, kSoilLookupInternalError);
        EXPECT_EQ(errorCodeOf(block), kSoilLookupInternalError);
        EXPECT_EQ(block.codeText, "RUN00999");
      } else {
        EXPECT_GE(block.number, 1);
        EXPECT_LE(block.number, 99);
        // For example, input error 46 has code 146 and runtime error 45 has code 245.
        EXPECT_EQ(errorCodeOf(block), (input ? 100 : 200) + block.number);
      }
      // Two input errors carry a third digit in their code texts.
      const bool threeDigits = input && (block.number == 63 || block.number == 70);
      if (!block.codeText.empty() && block.family != ErrorFamily::kSoilLookup) {
        // Input error 55 gives "INP00055", input error 63 gives "INP00163", and runtime error 40
        // gives "RUN00040". A block with empty code text skips this check.
        EXPECT_EQ(block.codeText, (input ? (threeDigits ? "INP001" : "INP000") : "RUN000") +
                                      twoDigits(block.number));
      }

      // Filling with marks instead of real values makes each value findable in the filled text. A
      // value no text uses shows up as a missing mark.
      const std::vector<std::string> values = marks(block.arguments);
      const std::vector<std::string_view> arguments(values.begin(), values.end());
      std::string everything;
      unsigned channels = 0;
      for (const BlockText& text : block.texts) {
        // A text with no channels writes nowhere, so it must hold no lines.
        if (text.channels == 0) {
          EXPECT_TRUE(text.lines.empty()) << "lines without a channel";
          continue;
        }
        channels |= text.channels;
        ASSERT_FALSE(text.lines.empty());
        EXPECT_EQ(text.lines.back(), '\n') << "every line ends";
        // fillPlaceholders throws InvariantBroken for a placeholder numbered past the values. A
        // block whose texts ask for more values than its count fails here.
        const std::string filled = fillPlaceholders(text.lines, arguments);
        EXPECT_FALSE(holdsPlaceholder(filled)) << filled;
        everything += filled;
      }
      // OR-ing the masks of all texts must reach at least one of report, messages or console.
      EXPECT_NE(channels & (kToReport | kToMessages | kToConsole), 0u) << "written nowhere";
      // The wordings of a block are numbered 1, 2, ... without a gap.
      std::set<int> wordings;
      for (const BlockText& text : block.texts) {
        // Wording 0 is not counted. The rest must run 1 to n, so {1, 2, 3} passes and {1, 3} fails
        // because its largest is not its size.
        if (text.channels != 0 && text.wording != 0) wordings.insert(text.wording);
      }
      if (!wordings.empty()) {
        EXPECT_EQ(*wordings.begin(), 1);
        EXPECT_EQ(*wordings.rbegin(), static_cast<int>(wordings.size()));
      }
      for (const std::string& mark : values) {
        EXPECT_NE(everything.find(mark), std::string::npos) << "value " << mark << " unused";
      }

      // A title that names an error names this one, in its family's words.
      const std::string word = input ? "Input Data Error No. " : "Runtime Error No. ";
      // For runtime block 40, the text after "Runtime Error No. " up to the next space is "40".
      // The first "Error No. " found must belong to this block's family.
      const std::size_t title = everything.find("Error No. ");
      if (title != std::string::npos) {
        const std::size_t at = everything.find(word);
        ASSERT_NE(at, std::string::npos) << "title of the other family";
        const std::string after = everything.substr(at + word.size());
        EXPECT_EQ(after.substr(0, after.find(' ')), std::to_string(block.number));
      }
    }
  }
}

TEST(MessageBlockTables, NoErrorNumberHasTwoBlocks) {
  // One number, one meaning: an input or runtime error is written by one
  // table only.
  std::set<std::pair<ErrorFamily, int>> seen;
  for (const Table& table : allTables()) {
    for (const MessageBlock& block : table.blocks) {
      // The key is family and number. Input error 46 and runtime error 46 may both exist, but two
      // runtime 46 blocks in different tables may not.
      EXPECT_TRUE(seen.insert({block.family, block.number}).second)
          << table.name << " reuses error " << errorCodeOf(block);
    }
  }
}

TEST(MessageBlockTables, FindsEveryBlockByItsNumber) {
  for (const Table& table : allTables()) {
    for (const MessageBlock& block : table.blocks) {
      // Comparing addresses requires the lookup to return the block in the table itself, not a
      // copy or another block with the same number.
      EXPECT_EQ(&findMessageBlock(table.blocks, block.number), &block);
    }
  }
  // Looking up 98 in the run frame table throws instead of returning an empty result.
  EXPECT_THROW(findMessageBlock(runMessageBlocks(), 98), InvariantBroken);
}

TEST(FillPlaceholders, ReplacesEveryPlaceholderByItsValue) {
  struct Case {
    std::string_view text;
    std::vector<std::string_view> values;
    std::string expected;
  };
  // Placeholders count from 1, may repeat and may come in any order. "{10}" is read as ten, not as
  // "{1}" then "0". In "{{1}}" the inner placeholder is filled and the outer braces stay.
  const Case cases[] = {
      {"no values\n", {}, "no values\n"},
      {"{1} and {2}, {1} again", {"a", "bb"}, "a and bb, a again"},
      {"{2}{1}", {"x", "y"}, "yx"},
      {"row {10}, {1}", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}, "row ten, 1"},
      // Braces that do not enclose digits are text.
      {"{} {a} {1 } { 1}", {"v"}, "{} {a} {1 } { 1}"},
      {"{{1}}", {"v"}, "{v}"},
      {"unclosed {1", {"v"}, "unclosed {1"},
      {"", {"v"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    EXPECT_EQ(fillPlaceholders(c.text, c.values), c.expected);
  }
  const std::vector<std::string_view> one = {"v"};
  // "{0}" and a number past the values are both broken invariants.
  EXPECT_THROW(fillPlaceholders("{2}", one), InvariantBroken);
  EXPECT_THROW(fillPlaceholders("{0}", one), InvariantBroken);
}

// All four channels capture in memory, so each test can read what every channel received.
std::unique_ptr<RunContext> memoryContext() {
  auto ctx = makeRunContext();
  ctx->report.captureInMemory();
  ctx->messages.captureInMemory();
  ctx->plot.captureInMemory();
  ctx->console.captureInMemory();
  return ctx;
}

constexpr std::string_view kReportText = "\nFirst {1}\n{2} second\n";
constexpr std::string_view kMessagesText = "Only here: {2}\n";

// Runtime block 45 takes two values. Its first text goes to the report and console, its second to
// messages only and uses value 2 alone.
constexpr MessageBlock kRuntimeBlock = {
    ErrorFamily::kRuntime,
    45,
    "RUN00045",
    2,
    {{{kToReport | kToConsole, kReportText}, {kToMessages, kMessagesText}}}};
// Input block 46 takes one value and writes one text to both the report and the message file.
constexpr MessageBlock kInputBlock = {
    ErrorFamily::kInput, 46, "INP00046", 1, {{{kToReportAndMessages, "Input {1}\n"}}}};

TEST(MessageBlockStops, WriteFillsEachTextOnItsChannels) {
  auto ctx = memoryContext();
  // Writing a block records no error code, leaving 0, and writes nothing to the plot.
  writeMessageBlock(*ctx, kRuntimeBlock, {"A", "B"});
  EXPECT_EQ(ctx->report.text(), "\nFirst A\nB second\n");
  EXPECT_EQ(ctx->console.text(), "\nFirst A\nB second\n");
  EXPECT_EQ(ctx->messages.text(), "Only here: B\n");
  EXPECT_EQ(ctx->plot.text(), "");
  EXPECT_EQ(ctx->model.state.errorCode, 0);
  // The values of a block are counted: one short is a broken invariant.
  EXPECT_THROW(writeMessageBlock(*ctx, kRuntimeBlock, {"A"}), InvariantBroken);
}

TEST(MessageBlockStops, RaiseRecordsAndStopUnwinds) {
  auto raised = memoryContext();
  // Raising records 200 + 45 and returns. The report holds only the block.
  raiseWithMessage(*raised, kRuntimeBlock, {"A", "B"});
  EXPECT_EQ(raised->model.state.errorCode, 245);
  // A runtime error has no "ended prematurely" line.
  EXPECT_EQ(raised->report.text(), "\nFirst A\nB second\n");

  auto stopped = memoryContext();
  // Stopping records 100 + 46, ends the report with two blank lines and the premature-end line
  // naming the code text, and then throws RunStopped. The message file gets only the block.
  EXPECT_THROW(stopWithMessage(*stopped, kInputBlock, {"x"}), RunStopped);
  EXPECT_EQ(stopped->model.state.errorCode, 146);
  EXPECT_EQ(stopped->messages.text(), "Input x\n");
  EXPECT_EQ(stopped->report.text(),
            "Input x\n\n\nQuarn ended prematurely due to input error number INP00046\n");
}

TEST(MessageBlockStops, UnsupportedFeatureStopsWithRuntimeErrorForty) {
  auto ctx = memoryContext();
  // The feature text fills runtime block 40, which is written identically to report, messages and
  // console, and 240 is recorded before the throw.
  EXPECT_THROW(stopOnUnsupported(*ctx, "The thing"), RunStopped);
  EXPECT_EQ(ctx->model.state.errorCode, 240);
  const std::string block =
      "\n\n**** Runtime Error No. 40 ****\n\nProblem:  The thing\n"
      "          is not available in this version of Quarn.\n"
      "Solution: Run the analysis without it, or with a version of Quarn that provides it.\n\n";
  EXPECT_EQ(ctx->report.text(), block);
  EXPECT_EQ(ctx->messages.text(), block);
  EXPECT_EQ(ctx->console.text(), block);
}

}  // namespace
}  // namespace quarn::engine
