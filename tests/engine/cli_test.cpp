// The command-line runner: where it writes, what it prints, its exit status.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include "scratch_dir.h"

namespace {

using quarn::testing::ScratchDir;

// Result of one run of the runner. status is the child's exit code, or -1 when the pipe could not
// be opened or the child did not exit normally. output holds standard output and standard error
// together, in the order they were read.
struct Outcome {
  int status;
  std::string output;
};

Outcome runQuarn(const std::string& arguments) {
  // The arguments are pasted into a shell command as they stand, so the shell splits them on
  // spaces. "2>&1" sends error text into the same pipe, so error messages land in output.
  const std::string command = std::string(QUARN_CLI_PATH) + " " + arguments + " 2>&1";
  // Starting at -1 leaves that status in place when popen fails, and -1 is no exit code a normal
  // exit can give.
  Outcome outcome{-1, {}};
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return outcome;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) outcome.output += buffer;
  // pclose returns the wait status, not the exit code. WIFEXITED and WEXITSTATUS unpack it, and a
  // child ended by a signal is reported as -1.
  const int raw = pclose(pipe);
  outcome.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return outcome;
}

// With the input alone on the command line, each output takes the input's name with its own
// extension (.rpt, .msg, .plt) in the input's directory.
TEST(QuarnRunner, WritesTheThreeFilesBesideTheInput) {
  ScratchDir dir;
  dir.write("pile.qin", quarn::testing::kMinimalInput);
  const Outcome outcome = runQuarn(dir / "pile.qin");
  EXPECT_EQ(outcome.status, 0) << outcome.output;
  EXPECT_NE(outcome.output.find("The analysis ended normally."), std::string::npos);
  // rfind from position 0 tests for a prefix. It returns 0 only when the report begins with the
  // rule of 80 '=' signs.
  EXPECT_EQ(dir.read("pile.rpt").rfind(std::string(80, '='), 0), 0u);
  EXPECT_NE(dir.read("pile.msg").find("Name of input data file:       pile.qin\n"),
            std::string::npos);
  EXPECT_NE(dir.read("pile.plt").find("Line 1 : ICOM, IUNITS, KYL, ib_ComputeKmatrix_1T0F"),
            std::string::npos);
}

// Each option sends one output to its own path. The default report beside the input must then not
// be created.
TEST(QuarnRunner, OptionsNameEachOutputFile) {
  ScratchDir dir;
  dir.write("pile.qin", quarn::testing::kMinimalInput);
  const Outcome outcome = runQuarn(dir / "pile.qin" + " --report " + (dir / "a.txt") + " --plot " +
                                   (dir / "b.txt") + " --messages " + (dir / "c.txt"));
  EXPECT_EQ(outcome.status, 0) << outcome.output;
  EXPECT_TRUE(dir.exists("a.txt") && dir.exists("b.txt") && dir.exists("c.txt"));
  EXPECT_FALSE(dir.exists("pile.rpt"));
}

// Status 1 means the run stopped on an input or runtime error. Status 2 means the command line
// itself was refused. Help ends with 0.
TEST(QuarnRunner, ExitStatusTellsTheOutcome) {
  ScratchDir dir;
  // An empty input stops on input error 25, and an input that does not exist stops on runtime
  // error 7. Both end with status 1.
  dir.write("empty.qin", "");
  const Outcome stopped = runQuarn(dir / "empty.qin");
  EXPECT_EQ(stopped.status, 1);
  EXPECT_NE(stopped.output.find("input error No. 25."), std::string::npos) << stopped.output;

  const Outcome missing = runQuarn(dir / "missing.qin");
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.output.find("runtime error No. 7."), std::string::npos) << missing.output;

  EXPECT_EQ(runQuarn("").status, 2);
  EXPECT_EQ(runQuarn("--no-such-option x.qin").status, 2);
  // The input here does not exist, yet the status is 2, not 1. A report path whose text equals the
  // input path is refused as a usage error before the input is looked for.
  EXPECT_EQ(runQuarn(dir / "x.qin --report " + (dir / "x.qin")).status, 2);

  const Outcome help = runQuarn("--help");
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.output.find("Example:"), std::string::npos);
}

}  // namespace

namespace {

// Paths that differ in text but name the input file, or one output file
// twice: runtime error 51 before anything is opened.
TEST(QuarnRunner, RunFilesNamingOneFileAreRefused) {
  ScratchDir dir;
  dir.write("pile.qin", quarn::testing::kMinimalInput);
  // "./" makes the report path differ in text from the input path. The refusal must come from
  // comparing the files named, and it yields runtime error 51 with status 1 rather than a usage
  // error.
  const Outcome input = runQuarn(dir / "pile.qin" + " --report " + (dir / "./pile.qin"));
  EXPECT_EQ(input.status, 1);
  EXPECT_NE(input.output.find("Problem:  The input data file and the output report file are the "
                              "same file:\n          " +
                              (dir / "./pile.qin") + "\n"),
            std::string::npos)
      << input.output;
  EXPECT_NE(input.output.find("runtime error No. 51."), std::string::npos) << input.output;
  // The input is left as it was, so the report was not opened over it.
  EXPECT_EQ(dir.read("pile.qin"), quarn::testing::kMinimalInput);
  // The two paths differ in text but both name out.txt in the scratch directory.
  const Outcome outputs = runQuarn(dir / "pile.qin" + " --plot " + (dir / "out.txt") +
                                   " --messages " + (dir / "sub/../out.txt"));
  EXPECT_EQ(outputs.status, 1);
  EXPECT_NE(outputs.output.find("The plot output file and the run-message file are the same"),
            std::string::npos)
      << outputs.output;
  // Only pile.qin remains, so neither refused run created an output file.
  EXPECT_EQ(dir.fileCount(), 1);
}

// The input has only its first line and END. The error is written to both the message and report
// files, so both are open by the time it is raised.
TEST(QuarnRunner, AnInputWithoutOptionsStopsWithInputError99) {
  ScratchDir dir;
  dir.write("pile.qin", "QUARNX6\nEND\n");
  const Outcome outcome = runQuarn(dir / "pile.qin");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_NE(
      dir.read("pile.msg").find("The input data file reached END without an OPTIONS section."),
      std::string::npos);
  EXPECT_NE(dir.read("pile.rpt").find("The analysis ended due to input error No. 99."),
            std::string::npos);
}

// The minimal input with one line replaced.
std::string minimalInputWith(const std::string& line, const std::string& replacement) {
  std::string text = quarn::testing::kMinimalInput;
  // Searching with a newline on each side matches whole lines only. A line that is not found
  // leaves the text unchanged. The first line of the input can never match, since no newline
  // precedes it.
  const std::size_t at = text.find("\n" + line + "\n");
  if (at == std::string::npos) return text;
  // at + 1 skips the leading newline, so only the line's own characters are replaced and both
  // newlines stay.
  return text.replace(at + 1, line.size(), replacement);
}

// The runner prints what the error block says, not only its number: the
// problem and solution lines, the input line and the words allowed there.
// `quarn batch` shows the problem in one line in its table.
TEST(QuarnRunner, PrintsTheLinesOfTheErrorThatStoppedTheRun) {
  // One way to break the minimal input. It holds the line to replace, its replacement, the text
  // the runner must print first, and the row batch must show.
  struct Case {
    const char* name;
    std::string line;
    std::string replacement;
    std::string printed;  // after the outcome line
    // The one-line form of the same failure: the problem text followed by the input line number in
    // parentheses.
    std::string tableRow;
  };
  const std::vector<Case> cases = {
      {"LRFD option", "UseLRFD NO", "UseLRFD no",
       "The analysis stopped on input error No. 95.\n"
       "  INPUT ERROR - Unrecognized command for LRFD analysis option\n"
       "  Input line 4: UseLRFD no\n"
       "  Allowed: \"UseLRFD YES\", \"UseLRFD NO\"\n"
       "Report:",
       "The analysis stopped on input error No. 95. Unrecognized command for LRFD analysis option "
       "(input line 4)"},
      {"too few increments", "Increments 100", "Increments 39",
       "The analysis stopped on input error No. 55.\n"
       "  Problem:  The number of pile increments is less than 40.\n"
       "  Solution: Increase the number of pile increments to more than 40, preferably more than "
       "100 increments.\n"
       "  Input line 14: Increments 39\n"
       "Report:",
       "The analysis stopped on input error No. 55. The number of pile increments is less than 40. "
       "(input line 14)"},
      {"misspelt keyword", "SOIL LAYERS", "SOIL LAYER",
       "The analysis stopped on input error No. 99.\n"
       "  The following line is unrecognized or is out-of-order\n"
       "  SOIL LAYER\n"
       "  This is line 32 of the input data file.\n"
       "  Allowed here: a keyword line, \"TITLE\", \"OPTIONS\", \"SECTIONS\", ",
       "The analysis stopped on input error No. 99. The following line is unrecognized or is "
       "out-of-order: SOIL LAYER (input line 32)"},
  };
  ScratchDir dir;
  // Each case file is appended as it is written. After the single runs, one batch run then covers
  // every case.
  std::string batch = "batch -j 1";
  for (std::size_t k = 0; k < cases.size(); ++k) {
    const Case& c = cases[k];
    SCOPED_TRACE(c.name);
    // Naming each file by its index keeps the inputs distinct in the batch command.
    const std::string name = "case" + std::to_string(k) + ".qin";
    dir.write(name, minimalInputWith(c.line, c.replacement));
    batch += " " + (dir / name);
    const Outcome outcome = runQuarn(dir / name);
    EXPECT_EQ(outcome.status, 1);
    // The output must begin with the printed text. The third case stops its text partway through
    // the list of allowed words, so only that beginning is fixed.
    EXPECT_EQ(outcome.output.rfind(c.printed, 0), 0u) << outcome.output;
  }
  const Outcome table = runQuarn(batch);
  // Every input in the batch stops on an error, so the batch exits with 1. Each case must still
  // appear as a whole row ending in a newline.
  EXPECT_EQ(table.status, 1);
  for (const Case& c : cases) {
    EXPECT_NE(table.output.find(c.tableRow + "\n"), std::string::npos) << table.output;
  }
}

// `quarn check` reads and echoes without analysing or writing a file: exit 0
// for a sound input (warnings included), 1 when it stops on an error, each
// warning as INPUT:LINE:COLUMN (INPUT:PATH for JSON).
TEST(QuarnRunner, CheckWarnsAndTellsWhetherTheInputIsSound) {
  ScratchDir dir;
  // A misspelt label on the tolerance line gives a warning, not an error, because the value is
  // read by its position.
  dir.write("sound.qin", minimalInputWith("Tolerance 1.0E-5", "Tolerence 1.0E-5"));
  const Outcome sound = runQuarn("check " + (dir / "sound.qin"));
  EXPECT_EQ(sound.status, 0) << sound.output;
  EXPECT_EQ(sound.output, (dir / "sound.qin") +
                              ":13:1: warning [option-label]: The label \"Tolerence\" is not "
                              "\"Tolerance\", the label of this line of OPTIONS; the value is read "
                              "as the convergence tolerance whatever the label says.\n"
                              "The input reads without error and is ready to analyse.\n"
                              "1 warning.\n");
  EXPECT_EQ(dir.fileCount(), 1);  // nothing written

  // Too few increments stop check with the same error block an analysis run prints.
  dir.write("bad.qin", minimalInputWith("Increments 100", "Increments 39"));
  const Outcome bad = runQuarn("check " + (dir / "bad.qin"));
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.output.find("The analysis stopped on input error No. 55.\n  Problem:  The number "
                            "of pile increments is less than 40.\n"),
            std::string::npos)
      << bad.output;

  // A JSON input: its warnings name the member, not a line of its text.
  const Outcome converted = runQuarn("convert " + (dir / "sound.qin") + " " + (dir / "sound.json"));
  // The converted JSON of the sound input is the base of the next case.
  ASSERT_EQ(converted.status, 0) << converted.output;
  // The elastic modulus of the section typed in ksi.
  std::string json = dir.read("sound.json");
  // The search text must match the converter's spacing and number format exactly. If it is absent,
  // the ASSERT ends the test here.
  const std::string modulus = "\"elasticModulus\": 29000000.0";
  const std::size_t at = json.find(modulus);
  ASSERT_NE(at, std::string::npos) << json;
  // A modulus a thousand times smaller draws a value-range warning, but check still exits 0.
  dir.write("ksi.json", json.replace(at, modulus.size(), "\"elasticModulus\": 29000.0"));
  const Outcome ksi = runQuarn("check " + (dir / "ksi.json"));
  EXPECT_EQ(ksi.status, 0) << ksi.output;
  // A JSON warning is located by a pointer to the member, whose array index counts from 0. The
  // message itself numbers the section from 1.
  EXPECT_EQ(ksi.output.rfind((dir / "ksi.json") +
                                 ":/sections/0/elasticModulus: warning [value-range]: Pile "
                                 "section 1: the elastic modulus of 29000 psi is far below",
                             0),
            0u)
      << ksi.output;

  // --echo adds the echoed input tables to the output. check with no input is a usage error,
  // status 2.
  const Outcome echo = runQuarn("check --echo " + (dir / "sound.qin"));
  EXPECT_EQ(echo.status, 0);
  EXPECT_NE(echo.output.find("Input Structural Properties:"), std::string::npos) << echo.output;
  EXPECT_EQ(runQuarn("check").status, 2);
}

}  // namespace
