#include "input/options_reader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>

#include "engine/messages.h"
#include "engine/single_precision.h"
#include "input/error_place.h"
#include "input/free_format.h"

namespace quarn::input {

namespace {

using engine::RunContext;

constexpr int kUnrecognisedCommand = 95;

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

// A line that must read "<name> YES" or "<name> NO", and the report lines
// written when it holds neither.
struct YesNoLine {
  std::string_view name;
  std::string_view error;
  bool emptyLineBefore;
  bool emptyLineAfter;
};

constexpr YesNoLine kLrfdLine{
    "UseLRFD", "INPUT ERROR - Unrecognized command for LRFD analysis option", true, false};
constexpr YesNoLine kKmatrixLine{
    "ComputeKmatrix",
    "INPUT ERROR - Unrecognized command for compute pile-head stiffness matrix option", true,
    false};
constexpr YesNoLine kTipShearLine{
    "UseTipShear", "INPUT ERROR - Unrecognized command for tip shear option", true, false};
constexpr YesNoLine kSoilMovementLine{
    "UseSoilMovement", "INPUT ERROR - Unrecognized command for soil movement option", true, true};
constexpr YesNoLine kPyModifiersLine{
    "UsePYModifiers", "INPUT ERROR - Unrecognized command for use of p-y modifiers option", true,
    false};
constexpr YesNoLine kEiOnlyLine{
    "ComputeEIOnly", "INPUT ERROR - Unrecognized command for compute nonlinear EI only option",
    true, false};
constexpr YesNoLine kSummaryOnlyLine{
    "PrintSummaryOnly", "INPUT ERROR - Unrecognized command for print summary only option", true,
    false};
constexpr YesNoLine kPyCurvesLine{
    "PrintPYCurves", "INPUT ERROR - Unrecognized command for p-y curve output depths option", true,
    false};
constexpr YesNoLine kInteractionLine{
    "ComputeInteraction", "INPUT ERROR - Unrecognized command for compute interaction option",
    false, false};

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

// Tolerance limits and their blocks (written to channel 8, then channel 6).
// The upper limits are single-precision values, so a tolerance of exactly
// 0.1 inch or 0.00254 m passes. The lower limits are ours: 1E-10 inch and
// 2.5E-12 m, the values the blocks name, so limit and text agree; below them
// the deflection changes are lost in round-off and the iteration never ends.
struct ToleranceCheck {
  int units;
  bool tooLarge;  // true: the upper limit, false: the lower limit
  double limit;
  int error;
  std::string_view codeText;
  std::string_view problem;
  std::string_view recommendation;
};
constexpr std::array<ToleranceCheck, 4> kToleranceChecks = {{
    {kUnitsUsCustomary, false, 1.0e-10, 65, "INP00065",
     "Input value for convergence tolerance is too small (less than 1E-10 inches). ",
     "The recommended value for convergence tolerance is 0.00001 inches."},
    {kUnitsUsCustomary, true, sp(0.1f), 66, "INP00066",
     "Input value for convergence tolerance is too large (more than 0.1 inches). ",
     "The recommended value for convergence tolerance is 0.00001 inches."},
    {kUnitsSi, false, 2.5e-12, 67, "INP00067",
     "Input value of convergence tolerance too small (less than 2.5E-12 meters). ",
     "The recommended value for convergence tolerance is 2.54E-7 meters."},
    {kUnitsSi, true, sp(0.00254f), 68, "INP00068",
     "Input value of convergence tolerance too large (more than 2.54E-3 meters). ",
     "The recommended value for convergence tolerance is 2.54E-7 meters."},
}};

// ---------------------------------------------------------- increments ---

struct IncrementCheck {
  bool tooMany;
  int error;
  std::string_view codeText;
  std::string_view problem;
  std::string_view solution;
};
constexpr std::array<IncrementCheck, 2> kIncrementChecks = {{
    {false, 55, "INP00055", "Problem:  The number of pile increments is less than 40.",
     "Solution: Increase the number of pile increments to more than 40, preferably more than "
     "100 increments."},
    {true, 56, "INP00056", "Problem:  The number of pile increments is more than 500.",
     "Solution: Limit the number of pile increments to 500 or less."},
}};

// ---------------------------------------------------------------- stops ---

[[noreturn]] void stopOnUnrecognisedCommand(RunContext& ctx, std::string_view text,
                                            bool emptyLineBefore, bool emptyLineAfter,
                                            ErrorPlace place) {
  const std::string block = std::string(emptyLineBefore ? "\n" : "") + std::string(text) + "\n" +
                            (emptyLineAfter ? "\n" : "");
  stopAtPlace(ctx, "INP00095", kUnrecognisedCommand, block, place);
}

// The blocks of the checks of a value, written to the report and now also to
// the run-message file, followed by the line of the value.
[[noreturn]] void stopOnValueCheck(RunContext& ctx, std::string_view codeText, int number,
                                   std::string_view block) {
  stopAtPlace(ctx, codeText, number, block, lastLinePlace(ctx));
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
  stopOnUnrecognisedCommand(ctx, option.error, option.emptyLineBefore, option.emptyLineAfter,
                            place);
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
    stopOnUnrecognisedCommand(ctx, kLoadingTypeError, false, false, place);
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
  std::string_view ending;
  if (iterations < kMinIterations) {
    ending = " and is less than 30 iteractions";
  } else if (iterations > kMaxIterations) {
    ending = " and is more than 1,000 iteractions";
  } else {
    return;
  }
  stopOnValueCheck(ctx, "INP00095", kUnrecognisedCommand,
                   "***** Input Data Error No. 95 *****\n\nProblem: Input value for iterations "
                   "limit = " +
                       std::to_string(iterations) + std::string(ending) +
                       "\nSolution:  Correct input value to be between 30 and 1000 "
                       "iterations.\n\n\n");
}

void checkTolerance(RunContext& ctx) {
  const Options& options = ctx.model.options;
  // General units have no natural scale, so no tolerance limit applies.
  for (const ToleranceCheck& check : kToleranceChecks) {
    if (check.units != options.IUNITS) continue;
    const double tolerance = options.convergenceTolerance;
    const bool outside = check.tooLarge ? tolerance > check.limit : !(tolerance >= check.limit);
    if (!outside) continue;
    stopOnValueCheck(ctx, check.codeText, check.error,
                     "\n**** Input Data Error No. " + std::to_string(check.error) + " ****\n\n" +
                         std::string(check.problem) + "\n" + std::string(check.recommendation) +
                         "\n\n");
  }
}

void checkIncrements(RunContext& ctx) {
  const int increments = ctx.model.options.numberOfIncrements;
  for (const IncrementCheck& check : kIncrementChecks) {
    const bool outside = check.tooMany ? increments > kMaxIncrements : increments < kMinIncrements;
    if (!outside) continue;
    stopOnValueCheck(ctx, check.codeText, check.error,
                     "**** Input Data Error No. " + std::to_string(check.error) + " ****\n\n" +
                         std::string(check.problem) + "\n\n" + std::string(check.solution) + "\n");
  }
}

// The results tables print nodes 1, 1 + p, 1 + 2p, ...: a printing increment
// below 1 would never advance. Only checked when those tables are printed.
void checkPrintIncrement(RunContext& ctx) {
  const Options& options = ctx.model.options;
  if (options.printSummaryOnly || options.printIncrement >= 1) return;
  stopOnValueCheck(
      ctx, "INP00095", kUnrecognisedCommand,
      "***** Input Data Error No. 95 *****\n\nProblem: Input value for printing increment = " +
          std::to_string(options.printIncrement) +
          " and is less than 1\nSolution:  Correct input value to be 1 or more (nodal spacing of "
          "printed output).\n\n\n");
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
  stopOnUnrecognisedCommand(ctx, kInteractionCodeError, false, false, place);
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
