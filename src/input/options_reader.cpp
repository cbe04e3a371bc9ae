#include "input/options_reader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>

#include "engine/message_blocks.h"
#include "engine/messages.h"
#include "engine/single_precision.h"
#include "input/error_place.h"
#include "input/format_errors.h"
#include "input/free_format.h"

namespace quarn::input {

namespace {

using engine::RunContext;

// Iteration limits of the nonlinear solution: fewer than 30 iterations rarely
// converge on soft soils; more than 1000 only hide a divergent case.
constexpr int kMinIterations = 30;
constexpr int kMaxIterations = 1000;

// ---------------------------------------------------------- line texts ---

struct UnitsText {
  std::string_view text;
  int units;
};
constexpr std::array<UnitsText, 3> kUnitsLines = {{
    {"Units USCS", kUnitsUsCustomary},
    {"Units SI", kUnitsSi},
    {"Units GENERAL", kUnitsGeneral},
}};

// A line that must read "<name> YES" or "<name> NO", and the complaint of
// input error 95 when it holds neither, with the empty lines around it.
struct YesNoLine {
  std::string_view name;
  std::string_view error;
  int wording;  // of input error 95
};

constexpr int kAfterEmptyLine = kWordingCommandAfterEmptyLine;

constexpr YesNoLine kLrfdLine{
    "UseLRFD", "INPUT ERROR - Unrecognized command for LRFD analysis option", kAfterEmptyLine};
constexpr YesNoLine kKmatrixLine{
    "ComputeKmatrix",
    "INPUT ERROR - Unrecognized command for compute pile-head stiffness matrix option",
    kAfterEmptyLine};
constexpr YesNoLine kTipShearLine{
    "UseTipShear", "INPUT ERROR - Unrecognized command for tip shear option", kAfterEmptyLine};
constexpr YesNoLine kSoilMovementLine{"UseSoilMovement",
                                      "INPUT ERROR - Unrecognized command for soil movement option",
                                      kWordingCommandBetweenEmptyLines};
constexpr YesNoLine kPyModifiersLine{
    "UsePYModifiers", "INPUT ERROR - Unrecognized command for use of p-y modifiers option",
    kAfterEmptyLine};
constexpr YesNoLine kEiOnlyLine{
    "ComputeEIOnly", "INPUT ERROR - Unrecognized command for compute nonlinear EI only option",
    kAfterEmptyLine};
constexpr YesNoLine kSummaryOnlyLine{
    "PrintSummaryOnly", "INPUT ERROR - Unrecognized command for print summary only option",
    kAfterEmptyLine};
constexpr YesNoLine kPyCurvesLine{
    "PrintPYCurves", "INPUT ERROR - Unrecognized command for p-y curve output depths option",
    kAfterEmptyLine};
constexpr YesNoLine kInteractionLine{
    "ComputeInteraction", "INPUT ERROR - Unrecognized command for compute interaction option",
    kWordingCommand};

// The labelled value lines as the front end writes them, and what each sets.
struct LabelledLine {
  std::string_view label;
  std::string_view meaning;
};
constexpr LabelledLine kIterationsLine{"MaxIterations", "maximum number of iterations"};
constexpr LabelledLine kDeflectionLine{"MaxDeflection", "maximum allowable deflection"};
constexpr LabelledLine kToleranceLine{"Tolerance", "convergence tolerance"};
constexpr LabelledLine kIncrementsLine{"Increments", "number of pile increments"};
constexpr LabelledLine kPrintIncrementLine{"PrintIncrement", "printing increment"};
constexpr std::array<LabelledLine, 5> kLabelledLines = {
    kIterationsLine, kDeflectionLine, kToleranceLine, kIncrementsLine, kPrintIncrementLine};

constexpr std::string_view kLoadingTypeError =
    "INPUT ERROR - Unrecognized command for loading type option";
constexpr std::string_view kInteractionCodeError =
    "INPUT ERROR - Unrecognized command for interaction code option";

struct InteractionCodeText {
  std::string_view text;
  int code;
};
constexpr std::array<InteractionCodeText, 3> kInteractionCodes = {{
    {"AASHTO", 1},
    {"ACI318", 2},
    {"Eurocode2", 3},
}};

// ------------------------------------------------- convergence tolerance ---

// Tolerance limits and their errors. The upper limits are single-precision
// values, so a tolerance of exactly 0.1 inch or 0.00254 m passes. The lower
// limits are ours: 1E-10 inch and 2.5E-12 m, the values the blocks name, so
// limit and text agree; below them the deflection changes are lost in
// round-off and the iteration never ends.
struct ToleranceCheck {
  int units;
  bool tooLarge;  // true: the upper limit, false: the lower limit
  double limit;
  int error;
};
constexpr std::array<ToleranceCheck, 4> kToleranceChecks = {{
    {kUnitsUsCustomary, false, 1.0e-10, kInputToleranceTooSmallUs},
    {kUnitsUsCustomary, true, sp(0.1f), kInputToleranceTooLargeUs},
    {kUnitsSi, false, 2.5e-12, kInputToleranceTooSmallSi},
    {kUnitsSi, true, sp(0.00254f), kInputToleranceTooLargeSi},
}};

// ---------------------------------------------------------------- stops ---

// Input error 95 in `wording` with the value it names, followed by the
// line read last (with the words allowed there, if any).
[[noreturn]] void stopOnCommand(RunContext& ctx, int wording, std::string_view value,
                                const ErrorPlace& place) {
  stopWithBlockAtPlace(ctx, formatErrorMessage(kInputUnrecognisedCommand), {value, ""}, place,
                       wording);
}
[[noreturn]] void stopOnCommand(RunContext& ctx, int wording, std::string_view value) {
  stopOnCommand(ctx, wording, value, lastLinePlace(ctx));
}

// ------------------------------------------------ doubtful text (quarn check)

void note(RunContext& ctx, engine::InputPlace place, std::string_view id, std::string text) {
  if (ctx.checkLog != nullptr)
    ctx.checkLog->notes.push_back({place, std::string(id), std::move(text)});
}

// -------------------------------------------------------------- lines ---

void readUnits(RunContext& ctx) {
  const std::string line = readTextLine(ctx);
  for (const UnitsText& entry : kUnitsLines) {
    if (matchesKeyword(line, entry.text)) {
      ctx.model.options.IUNITS = entry.units;
      return;
    }
  }
  ErrorPlace place = lastLinePlace(ctx);
  for (const UnitsText& entry : kUnitsLines) place.allowed.emplace_back(entry.text);
  stopOnUnrecognisedLine(ctx, line, place);
}

bool readYesNo(RunContext& ctx, const YesNoLine& option) {
  const std::string line = readTextLine(ctx);
  const std::string name(option.name);
  if (matchesKeyword(line, name + " YES")) return true;
  if (matchesKeyword(line, name + " NO")) return false;
  ErrorPlace place = lastLinePlace(ctx);
  place.allowed = {name + " YES", name + " NO"};
  stopOnCommand(ctx, option.wording, option.error, place);
}

// The number of cycles is read from columns 15 to 20 only: a number that
// runs on past column 20 ("Loading CYCLIC     100" reads 1 cycle) or stands
// wholly beyond it (read as no cycles) is noted for `quarn check`.
void noteTextBeyondCycles(RunContext& ctx, std::string_view line) {
  if (ctx.checkLog == nullptr || line.size() <= 20) return;
  const std::size_t beyond = line.find_first_not_of(' ', 20);
  if (beyond == std::string_view::npos) return;
  const std::size_t first = line.find_first_not_of(' ', 14);
  const std::size_t last = line.find_last_not_of(' ');
  const std::string written(line.substr(first, last - first + 1));
  std::string field(line.substr(14, 6));
  const std::size_t used = field.find_first_not_of(' ');
  field = used == std::string::npos ? "" : field.substr(used);
  field.erase(field.find_last_not_of(' ') + 1);
  note(ctx, {ctx.input.lineNumber(), static_cast<int>(beyond) + 1}, "cycles-columns",
       "The number of cycles is read from columns 15 to 20 only: \"" + written + "\" reads as " +
           (field.empty() ? std::string("no cycles (0)") : "\"" + field + "\"") +
           ". Right-justify the number in columns 15 to 20 (\"Loading CYCLIC   100\").");
}

// Line 8, in fixed columns: 1 to 8 ignored, 9 to 14 "CYCLIC" or "STATIC",
// 15 to 20 the number of cycles (a decimal point is optional).
void readLoadingType(RunContext& ctx) {
  const std::string line = readTextLine(ctx);
  std::string field = line;
  field.resize(kTextLineLength, ' ');
  const std::string_view columns(field);
  const std::string_view type = columns.substr(8, 6);
  if (type == "CYCLIC") {
    ctx.model.options.cyclicLoading = true;
  } else if (type == "STATIC") {
    ctx.model.options.cyclicLoading = false;
  } else {
    ErrorPlace place = lastLinePlace(ctx, {"CYCLIC", "STATIC"});
    place.allowedLabel = "Allowed in columns 9 to 14:";
    stopOnCommand(ctx, kWordingCommand, kLoadingTypeError, place);
  }
  // An all-blank number field reads as zero cycles. Blanks around the number
  // are ignored, so "100" reads as 100 cycles wherever it stands in the six
  // columns (reading trailing blanks as zeros would turn a left-justified
  // 100 into 100000); blanks between digits make the field unreadable.
  const std::string_view cycles = columns.substr(14, 6);
  noteTextBeyondCycles(ctx, line);
  const std::size_t first = cycles.find_first_not_of(' ');
  if (first == std::string_view::npos) {
    ctx.model.options.numberOfCycles = 0.0;
    return;
  }
  const std::size_t last = cycles.find_last_not_of(' ');
  const std::string_view number = cycles.substr(first, last - first + 1);
  const std::optional<double> value = parseReal(number);
  if (!value) {
    const ValueForm cyclesForm{"the number of cycles (a real number in columns 15 to 20)",
                               kRealForm.rule};
    stopOnBadValue(ctx, line, number, cyclesForm);
  }
  ctx.model.options.numberOfCycles = *value;
}

// Lines 9 to 12 and 14: a label of up to 16 characters (ignored) and a value.
// A null value leaves the option as it was. The options are read by their
// place, so a label that is not the one of its line (misspelt, or the label
// of another line when lines were swapped) is noted for `quarn check`. A
// shortened label ("MaxIter", "Tolerances" too) is taken as meant.
bool sameLabel(std::string_view label, std::string_view expected) {
  const std::size_t n = std::min(label.size(), expected.size());
  if (n < 3) return label == expected;
  for (std::size_t i = 0; i < n; ++i) {
    if (std::tolower(static_cast<unsigned char>(label[i])) !=
        std::tolower(static_cast<unsigned char>(expected[i])))
      return false;
  }
  return true;
}

template <typename T>
void readLabelledValue(RunContext& ctx, T& value, const LabelledLine& expected) {
  std::string label;
  const long firstLine = ctx.input.lineNumber() + 1;
  readList(ctx, {TextItem{&label, 16}, &value});
  if (ctx.checkLog == nullptr || sameLabel(label, expected.label)) return;
  const engine::InputPlace place = ctx.checkLog->placeOf(&label);
  if (place.line < firstLine) return;  // a null label
  std::string text = "The label \"" + label + "\" is not \"" + std::string(expected.label) +
                     "\", the label of this line of OPTIONS; the value is read as the " +
                     std::string(expected.meaning) + " whatever the label says.";
  for (const LabelledLine& other : kLabelledLines) {
    if (sameLabel(label, other.label)) {
      text += " \"" + label + "\" is the label of the " + std::string(other.meaning) +
              ": are two lines swapped or one missing?";
    }
  }
  note(ctx, place, "option-label", std::move(text));
}

void checkIterations(RunContext& ctx) {
  const int iterations = ctx.model.options.maxIterations;
  if (iterations < kMinIterations) {
    stopOnCommand(ctx, kWordingIterationsBelow, std::to_string(iterations));
  }
  if (iterations > kMaxIterations) {
    stopOnCommand(ctx, kWordingIterationsAbove, std::to_string(iterations));
  }
}

void checkTolerance(RunContext& ctx) {
  const Options& options = ctx.model.options;
  // General units have no natural scale, so no tolerance limit applies.
  for (const ToleranceCheck& check : kToleranceChecks) {
    if (check.units != options.IUNITS) continue;
    const double tolerance = options.convergenceTolerance;
    const bool outside = check.tooLarge ? tolerance > check.limit : !(tolerance >= check.limit);
    if (outside) stopWithBlockAtPlace(ctx, formatErrorMessage(check.error), {}, lastLinePlace(ctx));
  }
}

void checkIncrements(RunContext& ctx) {
  const int increments = ctx.model.options.numberOfIncrements;
  if (increments < kMinIncrements) {
    stopWithBlockAtPlace(ctx, formatErrorMessage(kInputTooFewIncrements), {}, lastLinePlace(ctx));
  }
  if (increments > kMaxIncrements) {
    stopWithBlockAtPlace(ctx, formatErrorMessage(kInputTooManyIncrements), {}, lastLinePlace(ctx));
  }
}

// The results tables print nodes 1, 1 + p, 1 + 2p, ...: a printing increment
// below 1 would never advance. Only checked when those tables are printed.
void checkPrintIncrement(RunContext& ctx) {
  const Options& options = ctx.model.options;
  if (options.printSummaryOnly || options.printIncrement >= 1) return;
  stopOnCommand(ctx, kWordingPrintIncrement, std::to_string(options.printIncrement));
}

// Line 17: a text item (ignored) and the code of the design standard.
void readInteractionCode(RunContext& ctx) {
  std::string label;
  std::string code;
  readList(ctx, {TextItem{&label, 11}, TextItem{&code, 11}});
  const std::size_t last = code.find_last_not_of(' ');
  code.resize(last == std::string::npos ? 0 : last + 1);
  for (const InteractionCodeText& entry : kInteractionCodes) {
    if (code == entry.text) {
      ctx.model.options.interactionCode = entry.code;
      return;
    }
  }
  ErrorPlace place = lastLinePlace(ctx);
  place.allowedLabel = "Allowed codes:";
  for (const InteractionCodeText& entry : kInteractionCodes) place.allowed.emplace_back(entry.text);
  stopOnCommand(ctx, kWordingCommand, kInteractionCodeError, place);
}

}  // namespace

void readOptions(RunContext& ctx) {
  ctx.messages.line("Reading analysis options");
  Options& options = ctx.model.options;

  readUnits(ctx);
  options.useLrfd = readYesNo(ctx, kLrfdLine);
  options.computeKmatrix = readYesNo(ctx, kKmatrixLine);
  options.useTipShear = readYesNo(ctx, kTipShearLine);
  options.useSoilMovement = readYesNo(ctx, kSoilMovementLine);
  options.usePyModifiers = readYesNo(ctx, kPyModifiersLine);
  ctx.model.tables.multipliers.rows = options.usePyModifiers ? 1 : 0;
  options.ICOM = readYesNo(ctx, kEiOnlyLine) ? kAnalysisEiOnly : kAnalysisFull;
  readLoadingType(ctx);

  readLabelledValue(ctx, options.maxIterations, kIterationsLine);
  checkIterations(ctx);
  readLabelledValue(ctx, options.maxAllowableDeflection, kDeflectionLine);
  readLabelledValue(ctx, options.convergenceTolerance, kToleranceLine);
  checkTolerance(ctx);
  readLabelledValue(ctx, options.numberOfIncrements, kIncrementsLine);
  checkIncrements(ctx);

  options.printSummaryOnly = readYesNo(ctx, kSummaryOnlyLine);
  readLabelledValue(ctx, options.printIncrement, kPrintIncrementLine);
  checkPrintIncrement(ctx);
  options.printPyCurves = readYesNo(ctx, kPyCurvesLine);
  options.pyOutputSwitch = options.printPyCurves ? 1 : 0;
  options.computeInteraction = readYesNo(ctx, kInteractionLine);
  if (options.computeInteraction) readInteractionCode(ctx);
}

}  // namespace quarn::input
