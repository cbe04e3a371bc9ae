// What every reader error adds after its block: the input line, the words
// allowed there, and the notes that point to the line where the input went
// wrong when the error shows up later. And the byte-order mark that some
// editors put before the first line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/input_runs.h"

namespace quarn::input {
namespace {

using namespace quarn::input::testing;

TEST(ReaderInput, TheUnchangedInputIsRead) {
  const RunOutcome run = runInput(joinLines(kNumberedInput));
  EXPECT_TRUE(run.inputRead()) << run.report;
}

// A byte-order mark before the first line is no part of it; anywhere else
// it is text like any other.
TEST(ReaderInput, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
  const std::string bom = "\xEF\xBB\xBF";
  const RunOutcome plain = runInput(joinLines(kNumberedInput));
  const RunOutcome marked = runInput(bom + joinLines(kNumberedInput));
  EXPECT_EQ(marked.code, plain.code);
  EXPECT_TRUE(marked.inputRead()) << marked.report;
  // The runs differ only in their scratch folders.
  const auto withoutFolder = [](std::string text) {
    const std::size_t at = text.find("Path to file locations:");
    return text.erase(at, text.find('\n', at) - at);
  };
  EXPECT_EQ(withoutFolder(marked.messages), withoutFolder(plain.messages));
  EXPECT_EQ(marked.plot, plain.plot);

  const RunOutcome inside = runInput(inputWithLines({{2, bom + "OPTIONS"}}));
  EXPECT_EQ(inside.code, 199);
  EXPECT_NE(inside.report.find("This is line 2 of the input data file.\n"), std::string::npos);
}

// A line with a value too few: the list takes the rest from the next line,
// every later read is a line off, and the error shows up one to three lines
// later. The note names the line where the value is missing.
TEST(ReaderInput, AMissingValueIsTracedToItsLine) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, std::string>> edits;
    std::string added;  // the lines after the block
  };
  const std::vector<Case> cases = {
      {"load case without its length-study code",
       {{39, "1 1 1000.0 0.0 0.0"}},
       "Note:     Line 39 holds 5 of the 6 values of its list; the list took the rest from\n"
       "          line 40. A value is probably missing in line 39.\n"
       "Note:     Line 42 is the keyword line END: the LOADING section (from line 37) holds fewer\n"
       "          lines than its counts and options ask for.\n"},
      {"soil property line without its strain",
       {{35, "50.0 400.0"}},
       "Note:     Line 35 holds 2 of the 3 values of its list; the list took the rest from\n"
       "          line 36. A value is probably missing in line 35.\n"
       "Note:     Line 37 is the keyword line LOADING: the SOIL LAYERS section (from line 32)\n"
       "          holds fewer lines than its counts and options ask for.\n"},
      {"more layers counted than given",
       {{33, "2"}},
       "Note:     Line 37 is the keyword line LOADING: the SOIL LAYERS section (from line 32)\n"
       "          holds fewer lines than its counts and options ask for.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RunOutcome run = runInput(inputWithLines(c.edits));
    EXPECT_EQ(run.code, 190);
    const std::string ending = c.added + "\n\nQuarn ended prematurely";
    EXPECT_NE(run.report.find(ending), std::string::npos) << run.report;
    EXPECT_NE(run.messages.find(c.added + "\nThe analysis ended"), std::string::npos)
        << run.messages;
  }
}

// A value that fails its check some lines after it was read is reported
// with the line it was read from.
TEST(ReaderInput, AValueCheckedLaterNamesItsOwnLine) {
  const RunOutcome run = runInput(inputWithLines({{23, "0.0"}}));
  EXPECT_EQ(run.code, 157);
  EXPECT_NE(run.report.find("Input line 23: 0.0\n\n\nQuarn ended prematurely"), std::string::npos)
      << run.report;
}

}  // namespace
}  // namespace quarn::input
