#include "input/options_reader.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/message_blocks.h"
#include "engine/messages.h"
#include "engine/single_precision.h"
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

// Input error 95 in `wording` with the value it names.
[[noreturn]] void stopOnCommand(RunContext& ctx, int wording, std::string_view value) {
  engine::stopWithMessage(ctx, formatErrorMessage(kInputUnrecognisedCommand), {value, ""}, wording);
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
  engine::stopOnUnrecognisedLine(ctx, line);
}

bool readYesNo(RunContext& ctx, const YesNoLine& option) {
  const std::string line = readTextLine(ctx);
  const std::string name(option.name);
  if (matchesKeyword(line, name + " YES")) return true;
  if (matchesKeyword(line, name + " NO")) return false;
  stopOnCommand(ctx, option.wording, option.error);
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
    stopOnCommand(ctx, kWordingCommand, kLoadingTypeError);
  }
  // An all-blank number field reads as zero cycles. Blanks around the number
  // are ignored, so "100" reads as 100 cycles wherever it stands in the six
  // columns (reading trailing blanks as zeros would turn a left-justified
  // 100 into 100000); blanks between digits make the field unreadable.
  const std::string_view cycles = columns.substr(14, 6);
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
// A null value leaves the option as it was.
template <typename T>
void readLabelledValue(RunContext& ctx, T& value) {
  std::string label;
  readList(ctx, {TextItem{&label, 16}, &value});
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
    if (outside) engine::stopWithMessage(ctx, formatErrorMessage(check.error), {});
  }
}

void checkIncrements(RunContext& ctx) {
  const int increments = ctx.model.options.numberOfIncrements;
  if (increments < kMinIncrements) {
    engine::stopWithMessage(ctx, formatErrorMessage(kInputTooFewIncrements), {});
  }
  if (increments > kMaxIncrements) {
    engine::stopWithMessage(ctx, formatErrorMessage(kInputTooManyIncrements), {});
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
  stopOnCommand(ctx, kWordingCommand, kInteractionCodeError);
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

  readLabelledValue(ctx, options.maxIterations);
  checkIterations(ctx);
  readLabelledValue(ctx, options.maxAllowableDeflection);
  readLabelledValue(ctx, options.convergenceTolerance);
  checkTolerance(ctx);
  readLabelledValue(ctx, options.numberOfIncrements);
  checkIncrements(ctx);

  options.printSummaryOnly = readYesNo(ctx, kSummaryOnlyLine);
  readLabelledValue(ctx, options.printIncrement);
  checkPrintIncrement(ctx);
  options.printPyCurves = readYesNo(ctx, kPyCurvesLine);
  options.pyOutputSwitch = options.printPyCurves ? 1 : 0;
  options.computeInteraction = readYesNo(ctx, kInteractionLine);
  if (options.computeInteraction) readInteractionCode(ctx);
}

}  // namespace quarn::input
