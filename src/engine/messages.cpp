/*
 * Holds the message blocks of the run frame as one constant table, together with the functions
 * that record an error code in the model's run state and end a run by throwing RunStopped or
 * InvariantBroken. A raising site either passes a block from the table to stopWithMessage, which
 * writes the block and then calls raiseError, or records a bare code through stopRun or
 * stopOnRuntimeError. The run's error code is the last one stored, and isStopped treats any
 * positive code as stopped. Warnings are only counted, per code, in the same run state.
 */
#include "engine/messages.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "engine/message_blocks.h"

namespace quarn::engine {

namespace {

// The blocks of the run frame itself.

// Start-up failures happen before channels 6 and 8 are connected; their
// blocks go to the error console, the return value tells the caller.
constexpr std::string_view kNamesFileUnreadable =
    "\n"
    "\n"
    "**** Runtime Error No. 2 ****\n"
    "\n"
    "Contents of file NAMES.DAT is corrupted.\n";

constexpr std::string_view kInputNameUnreadable =
    "\n"
    "\n"
    "**** Runtime Error No. 3 ****\n"
    "\n"
    "The name of the input data file is corrupted.\n";

constexpr std::string_view kReportNameUnreadable =
    "\n"
    "\n"
    "**** Runtime Error No. 4 ****\n"
    "\n"
    "The name of the output report file is corrupted.\n";

constexpr std::string_view kPlotNameUnreadable =
    "\n"
    "\n"
    "**** Runtime Error No. 5 ****\n"
    "\n"
    "The name of the plot output file is corrupted.\n";

constexpr std::string_view kMessagesNameUnreadable =
    "\n"
    "\n"
    "**** Runtime Error No. 6 ****\n"
    "\n"
    "Name of runtime message file is corrupted\n";

// A run file that cannot be opened: to the console, and to the report and the
// message file when they are already open. {1} the path.
constexpr std::string_view kInputNotReadable =
    "\n"
    "\n"
    "**** Runtime Error No. 7 ****\n"
    "\n"
    "Problem:  The input data file cannot be opened:\n"
    "          {1}\n"
    "Solution: Check that the file exists and may be read.\n"
    "\n";

constexpr std::string_view kOutputNotCreated =
    "\n"
    "\n"
    "**** Runtime Error No. 8 ****\n"
    "\n"
    "Problem:  An output file cannot be created:\n"
    "          {1}\n"
    "Solution: Check that its folder exists and may be written.\n"
    "\n";

// Found when the files are closed: only the console is left.
constexpr std::string_view kOutputIncomplete =
    "**** Runtime Error No. 8 ****\n"
    "An output file could not be written completely (disk full or file removed).\n";

// A blank path in NAMES.DAT, worded for the input, report, plot and message
// file (wordings 1 to 4, in the order of the file).
constexpr std::string_view kRunFileNameEmpty =
    "**** Runtime Error No. 17 ****\n"
    "\n";

// This is wording 2 of input error 25, for the message file. raiseError adds the report's wording
// for code 125, so each of the two channels gets its own text once.
constexpr std::string_view kEmptyInputMessages =
    "\n"
    "\n"
    "**** Input Data Error No. 25 ****\n"
    "\n"
    "Size of input data file is 0 bytes.  No analysis performed.\n"
    "\n";

constexpr std::string_view kEmptyInputReport =
    "\n"
    "**** Input Data Error No. 25 ****\n"
    "\n"
    "Length of input file is 0 bytes.  No analysis can be performed.\n";

// All three channel bits: writeMessageBlock writes a text carrying this set to the report, the
// message file and the console.
constexpr unsigned kEverywhere = kToReport | kToMessages | kToConsole;

// Input error 99: {1} the line as the 256-character field it was read into
// (an unrecognised line).
constexpr std::string_view kUnreadableLineStart =
    "\n"
    "\n"
    "***** INPUT ERROR *****\n"
    "\n";
// This is wording 1 of error 99. The start and end texts have wording 0 and frame whichever
// wording is raised: an unrecognised line is written as start, this text, end, and an END without
// OPTIONS as start, kNoOptions, end.
constexpr std::string_view kUnrecognisedLine =
    "The following line is unrecognized or is out-of-order\n"
    "\n"
    "{1}\n";
constexpr std::string_view kNoOptions =
    "The input data file reached END without an OPTIONS section.\n"
    "The OPTIONS section gives the unit system and the solution controls of every analysis.\n";
constexpr std::string_view kUnreadableLineEnd =
    "\n"
    "\n";

// Each entry holds the family, number, code text, argument count and up to 12 texts written in
// order. The argument count must equal the number of values passed to writeMessageBlock, which
// asserts it. An empty code text only matters to raiseError, which prints no code text for runtime
// codes anyway.
constexpr std::array<MessageBlock, 14> kBlocks = {{
    {ErrorFamily::kRuntime,
     kRuntimeNamesFileUnreadable,
     "RUN00002",
     0,
     {{{kToConsole, kNamesFileUnreadable}}}},
    {ErrorFamily::kRuntime, 3, "RUN00003", 0, {{{kToConsole, kInputNameUnreadable}}}},
    {ErrorFamily::kRuntime, 4, "RUN00004", 0, {{{kToConsole, kReportNameUnreadable}}}},
    {ErrorFamily::kRuntime, 5, "RUN00005", 0, {{{kToConsole, kPlotNameUnreadable}}}},
    {ErrorFamily::kRuntime, 6, "RUN00006", 0, {{{kToConsole, kMessagesNameUnreadable}}}},
    {ErrorFamily::kRuntime,
     kRuntimeInputNotReadable,
     "RUN00007",
     1,
     {{{kEverywhere, kInputNotReadable}}}},
    {ErrorFamily::kRuntime,
     kRuntimeOutputNotWritable,
     "RUN00008",
     1,
     {{{kEverywhere, kOutputNotCreated, kWordingOutputNotCreated},
       {kToConsole, kOutputIncomplete, kWordingOutputIncomplete}}}},
    {ErrorFamily::kRuntime,
     kRuntimeRunFileNameEmpty,
     "RUN00017",
     0,
     {{{kToConsole, kRunFileNameEmpty},
       {kToConsole, "Input data filename information corrupted. No analysis was performed.\n", 1},
       {kToConsole, "Output filename information is corrupted. No analysis was performed.\n", 2},
       {kToConsole, "Plot output filename information is corrupted. No analysis was performed.\n",
        3},
       {kToConsole, "Run message filename information is corrupted. No analysis performed.\n",
        4}}}},
    {ErrorFamily::kInput,
     kInputEmptyFile,
     "INP00025",
     0,
     {{{kToMessages, kEmptyInputMessages, kWordingEmptyInMessages},
       {kToReport, kEmptyInputReport, kWordingEmptyInReport}}}},
    {ErrorFamily::kRuntime,
     kRuntimeInternalFailure,
     "",
     1,
     {{{kEverywhere,
        "\n"
        "\n"
        "**** Runtime Error No. 39 ****\n"
        "\n"
        "Problem:  Internal failure of the engine: {1}\n"
        "Solution: Please report this run with its input file to the Quarn developers.\n"
        "\n"}}}},
    {ErrorFamily::kRuntime,
     kRuntimeNotAvailable,
     "RUN00040",
     1,
     {{{kEverywhere,
        "\n"
        "\n"
        "**** Runtime Error No. 40 ****\n"
        "\n"
        "Problem:  {1}\n"
        "          is not available in this version of Quarn.\n"
        "Solution: Run the analysis without it, or with a version of Quarn that provides it.\n"
        "\n"}}}},
    {ErrorFamily::kRuntime,
     kRuntimeSameRunFile,
     "",
     3,
     {{{kToConsole,
        "\n"
        "\n"
        "**** Runtime Error No. 51 ****\n"
        "\n"
        "Problem:  The {1} and the {2} are the same file:\n"
        "          {3}\n"
        "Solution: Give each of the four run files its own path. No analysis was performed.\n"
        "\n"}}}},
    {ErrorFamily::kRuntime,
     kRuntimeNotFinite,
     "",
     2,
     {{{kEverywhere,
        "\n"
        "\n"
        "**** Runtime Error No. 52 ****\n"
        "\n"
        "Problem:  {1} is not a finite number.\n"
        "Solution: {2}\n"
        "\n"}}}},
    {ErrorFamily::kInput,
     kInputUnreadableLine,
     "INP00099",
     1,
     {{{kToReportAndMessages, kUnreadableLineStart},
       {kToReportAndMessages, kUnrecognisedLine, kWordingUnrecognisedLine},
       {kToReportAndMessages, kNoOptions, kWordingNoOptions},
       {kToReportAndMessages, kUnreadableLineEnd}}}},
}};

// findMessageBlock runs at compile time here. A missing number reaches failInvariant, which is not
// constexpr, so dropping or renumbering a table entry stops the build rather than a run.
static_assert(findMessageBlock(kBlocks, kRuntimeInternalFailure).number == 39);
static_assert(findMessageBlock(kBlocks, kRuntimeNotAvailable).number == 40);
static_assert(findMessageBlock(kBlocks, kRuntimeSameRunFile).arguments == 3);
static_assert(findMessageBlock(kBlocks, kRuntimeNotFinite).arguments == 2);
static_assert(findMessageBlock(kBlocks, kInputUnreadableLine).family == ErrorFamily::kInput);
// Checks that the last of the four NAMES.DAT line errors, found as the base plus 3, is in the
// table.
static_assert(findMessageBlock(kBlocks, kRuntimeNamesLineUnreadable + 3).number == 6);

}  // namespace

std::span<const MessageBlock> runMessageBlocks() {
  return kBlocks;
}

// Only codes 1 to 199, the input errors (100 + n), get the report lines; runtime codes (200 + n)
// and 999 only set the error code. For example, code 125 writes the premature-end line with
// "INP00025", then the report wording of block 25, and stores 125.
void raiseError(RunContext& ctx, std::string_view codeText, int code) {
  if (code >= 1 && code <= 199) {
    ctx.report.emptyLines(2);
    ctx.report.put("Quarn ended prematurely due to input error number ");
    ctx.report.line(codeText);
  }
  if (code == kInputErrorBase + kInputEmptyFile) {
    writeMessageBlock(ctx, findMessageBlock(kBlocks, kInputEmptyFile), {}, kWordingEmptyInReport);
  }
  // The code is stored last and unconditionally, so a later error in the same run replaces an
  // earlier one.
  ctx.model.state.errorCode = code;
}

void stopRun(RunContext& ctx, std::string_view codeText, int code) {
  raiseError(ctx, codeText, code);
  throw RunStopped{};
}

void failInvariant(std::string what) {
  throw InvariantBroken{std::move(what)};
}

void unwindIfStopped(const AnalysisModel& model) {
  if (isStopped(model)) unwind();
}

void unwind() {
  throw RunStopped{};
}

// This sets code 200 + number directly, without raiseError, so nothing is written; number 50, for
// instance, stores 250.
void stopOnRuntimeError(RunContext& ctx, int number) {
  ctx.model.state.errorCode = kRuntimeErrorBase + number;
  throw RunStopped{};
}

void registerWarning(RunState& state, int code) {
  // Warning codes are negative, and their magnitude indexes the occurrence table: -12 counts under
  // index 12, while 0 or anything beyond kMaxWarningCode is ignored.
  const int index = std::abs(code);
  if (index < 1 || index > kMaxWarningCode) return;  // outside the registry: never counted
  // Once a code reaches kMaxWarningOccurrences, it no longer updates lastWarningCode either.
  // warningCount is set to 1 as a flag that some warning was counted, not as a total.
  if (state.warningOccurrences[index] >= kMaxWarningOccurrences) return;
  ++state.warningOccurrences[index];
  state.lastWarningCode = code;
  state.warningCount = 1;
}

void stopOnUnrecognisedLine(RunContext& ctx, std::string_view line) {
  // The offending line is shown as the 256-character field it was read into.
  std::string field(line.substr(0, kTextLineLength));
  // Longer lines are cut to kTextLineLength and shorter ones padded with spaces, so the {1} line
  // always has that width, trailing blanks included.
  field.resize(kTextLineLength, ' ');
  // Writes to the report and the message file, then raises code 199 with "INP00099". Being in
  // 1..199, that code also gets the premature-end report line before RunStopped is thrown.
  stopWithMessage(ctx, findMessageBlock(kBlocks, kInputUnreadableLine), {field},
                  kWordingUnrecognisedLine);
}

void stopOnUnsupported(RunContext& ctx, std::string_view what) {
  stopWithMessage(ctx, findMessageBlock(kBlocks, kRuntimeNotAvailable), {what});
}

void stopOnNonFiniteResult(RunContext& ctx, std::string_view quantity, std::string_view solution) {
  stopWithMessage(ctx, findMessageBlock(kBlocks, kRuntimeNotFinite), {quantity, solution});
}

void stopOnInternalFailure(RunContext& ctx, std::string_view what) noexcept {
  // Filling or writing the block can throw (an allocation, a failing channel), and under noexcept
  // that would terminate the program. The catch keeps the function able to record the code.
  try {
    writeMessageBlock(ctx, findMessageBlock(kBlocks, kRuntimeInternalFailure), {what});
  } catch (...) {
    // Nothing more can be written; the code below still ends the run.
  }
  // The code is set directly, without raiseError, and nothing is thrown, so the caller keeps
  // control; the stored code is 239.
  ctx.model.state.errorCode = kRuntimeErrorBase + kRuntimeInternalFailure;
}

}  // namespace quarn::engine
