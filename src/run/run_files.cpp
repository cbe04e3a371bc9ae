#include "run/run_files.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/message_blocks.h"
#include "engine/messages.h"

namespace quarn::run {

using namespace engine;  // the run sequence drives the engine's model, channels and stops

namespace {

struct NamesLine {
  std::string RunFiles::*field;
  std::string_view what;     // the file in words
  int runtimeError;          // when the line cannot be read
  std::string_view corrupt;  // message of that error
  std::string_view empty;    // message of runtime error 17 when the path is blank
};

const std::array<NamesLine, 4> kNamesLines = {{
    {&RunFiles::inputPath, "input data file", 3, "The name of the input data file is corrupted.",
     "Input data filename information corrupted. No analysis was performed."},
    {&RunFiles::reportPath, "output report file", 4,
     "The name of the output report file is corrupted.",
     "Output filename information is corrupted. No analysis was performed."},
    {&RunFiles::plotPath, "plot output file", 5, "The name of the plot output file is corrupted.",
     "Plot output filename information is corrupted. No analysis was performed."},
    {&RunFiles::messagePath, "run-message file", 6, "Name of runtime message file is corrupted",
     "Run message filename information is corrupted. No analysis performed."},
}};

// Start-up failures happen before channels 6 and 8 are connected; their
// blocks go to the error console, the return value tells the caller.
[[noreturn]] void stopAtStartup(RunContext& ctx, int number, std::string_view text) {
  ctx.console.emptyLines(2);
  ctx.console.line("**** Runtime Error No. " + std::to_string(number) + " ****");
  ctx.console.endLine();
  ctx.console.line(text);
  stopOnRuntimeError(ctx, number);
}

bool isBlank(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

// Block for a run file that cannot be opened: to the console, and to the
// report and the message file when they are already open.
[[noreturn]] void stopOnUnopenedFile(RunContext& ctx, int number, std::string_view problem,
                                     std::string_view path, std::string_view solution) {
  for (Channel* channel : {&ctx.console, &ctx.messages, &ctx.report}) {
    channel->emptyLines(2);
    channel->line("**** Runtime Error No. " + std::to_string(number) + " ****");
    channel->endLine();
    channel->line(std::string("Problem:  ") + std::string(problem));
    channel->line(std::string("          ") + std::string(path));
    channel->line(std::string("Solution: ") + std::string(solution));
    channel->endLine();
  }
  stopOnRuntimeError(ctx, number);
}

namespace fs = std::filesystem;

// The path a file will have: absolute, with "." and ".." resolved and the
// symbolic links of its existing part followed. A symbolic link to a file not
// yet created is followed too: opening it for writing creates its target.
// Empty when it cannot be made.
fs::path resolvedPath(const std::string& path) {
  constexpr int kMaxLinks = 40;  // as the system follows them
  std::error_code error;
  fs::path file = fs::absolute(path, error);
  if (error) return {};
  for (int link = 0; link < kMaxLinks; ++link) {
    std::error_code missing;  // a file not yet created is no error here
    if (!fs::is_symlink(fs::symlink_status(file, missing)) || fs::exists(file, missing)) break;
    const fs::path target = fs::read_symlink(file, error);
    if (error) return {};
    file = target.is_absolute() ? target : file.parent_path() / target;
  }
  fs::path resolved = fs::weakly_canonical(file, error);
  if (error) return {};
  return resolved;
}

// True when the two paths reach the same file: one existing file under two
// names (links included), or the same place for a file not yet created.
bool sameFile(const std::string& first, const std::string& second) {
  std::error_code error;
  if (fs::exists(first, error) && fs::exists(second, error)) {
    const bool same = fs::equivalent(first, second, error);
    if (!error) return same;
  }
  const fs::path a = resolvedPath(first);
  return !a.empty() && a == resolvedPath(second);
}

}  // namespace

std::string pathField(std::string_view line) {
  std::string field(line.substr(0, kTextLineLength));
  const std::size_t last = field.find_last_not_of(' ');
  field.resize(last == std::string::npos ? 0 : last + 1);
  return field;
}

void readNamesFile(RunContext& ctx, const std::string& namesPath) {
  InputFile names;
  if (!names.open(namesPath)) stopAtStartup(ctx, 2, "Contents of file NAMES.DAT is corrupted.");
  std::string line;
  for (const NamesLine& entry : kNamesLines) {
    if (!names.readLine(line)) stopAtStartup(ctx, entry.runtimeError, entry.corrupt);
    ctx.model.run.files.*entry.field = pathField(line);
  }
  names.close();
  checkRunFileNames(ctx);
}

void checkRunFileNames(RunContext& ctx) {
  for (const NamesLine& entry : kNamesLines) {
    if (isBlank(ctx.model.run.files.*entry.field)) {
      ctx.console.line("**** Runtime Error No. 17 ****");
      ctx.console.endLine();
      ctx.console.line(entry.empty);
      stopOnRuntimeError(ctx, 17);
    }
  }
  // An output file that is the input, or two outputs in one file, would
  // destroy the input or interleave two files; nothing is opened.
  for (std::size_t i = 0; i < kNamesLines.size(); ++i) {
    for (std::size_t j = i + 1; j < kNamesLines.size(); ++j) {
      const std::string& first = ctx.model.run.files.*kNamesLines[i].field;
      const std::string& second = ctx.model.run.files.*kNamesLines[j].field;
      if (!sameFile(first, second)) continue;
      writeMessageBlock(ctx, findMessageBlock(runMessageBlocks(), kRuntimeSameRunFile),
                        {kNamesLines[i].what, kNamesLines[j].what, second});
      stopOnRuntimeError(ctx, kRuntimeSameRunFile);
    }
  }
}

void openRunFiles(RunContext& ctx) {
  const RunFiles& files = ctx.model.run.files;
  // The input is opened first; when it cannot be read the output files are
  // still created, so the message file tells the user what went wrong.
  // A channel the caller opened before the run (an input text held in
  // memory, an output kept in memory) stays as it is; its path only names it
  // in the report.
  const bool inputOpen = ctx.input.isOpen() || ctx.input.open(files.inputPath);
  const std::array<std::pair<Channel*, const std::string*>, 3> outputs = {
      {{&ctx.report, &files.reportPath},
       {&ctx.plot, &files.plotPath},
       {&ctx.messages, &files.messagePath}}};
  for (const auto& [channel, path] : outputs) {
    if (!channel->isOpen() && !channel->open(*path)) {
      stopOnUnopenedFile(ctx, kRuntimeOutputNotWritable, "An output file cannot be created:", *path,
                         "Check that its folder exists and may be written.");
    }
  }
  if (!inputOpen) {
    stopOnUnopenedFile(ctx, kRuntimeInputNotReadable,
                       "The input data file cannot be opened:", files.inputPath,
                       "Check that the file exists and may be read.");
  }
  checkInputNotEmpty(ctx);
}

void checkInputNotEmpty(RunContext& ctx) {
  if (ctx.input.sizeBytes() == 0) {
    ctx.messages.emptyLines(2);
    ctx.messages.line("**** Input Data Error No. 25 ****");
    ctx.messages.endLine();
    ctx.messages.line("Size of input data file is 0 bytes.  No analysis performed.");
    ctx.messages.endLine();
    stopRun(ctx, "INP00025", kInputErrorBase + 25);
  }
}

void closeRunFiles(RunContext& ctx) {
  ctx.input.close();
  ctx.report.close();
  ctx.plot.close();
  ctx.messages.close();
}

PathParts splitPath(std::string_view path) {
#ifdef _WIN32
  // The runtime's full path keeps a drive or a UNC prefix, resolves "." and
  // "..", and writes backslashes.
  char full[_MAX_PATH];
  if (path.empty() || _fullpath(full, std::string(path).c_str(), sizeof full) == nullptr) return {};
  return splitWindowsPath(full);
#else
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path absolute = fs::absolute(fs::path(std::string(path)), error).lexically_normal();
  if (error || path.empty()) return {};
  PathParts parts;
  std::string directory = absolute.parent_path().string();
  if (directory.empty() || directory.back() != '/') directory.push_back('/');
  parts.directory = directory.substr(0, kTextLineLength);
  parts.name = absolute.stem().string().substr(0, kTextLineLength);
  parts.extension = absolute.extension().string().substr(0, 5);
  return parts;
#endif
}

PathParts splitWindowsPath(std::string_view fullPath) {
  std::string rest(fullPath);
  std::replace(rest.begin(), rest.end(), '/', '\\');
  PathParts parts;
  if (rest.size() >= 2 && rest[1] == ':' && std::isalpha(static_cast<unsigned char>(rest[0]))) {
    parts.drive = rest.substr(0, 2);
    rest.erase(0, 2);
  }
  const std::size_t separator = rest.rfind('\\');
  const std::size_t nameStart = separator == std::string::npos ? 0 : separator + 1;
  parts.directory = rest.substr(0, std::min<std::size_t>(nameStart, kTextLineLength));
  const std::string_view file = std::string_view(rest).substr(nameStart);
  const std::size_t point = file.rfind('.');
  parts.name = std::string(file.substr(0, std::min<std::size_t>(point, kTextLineLength)));
  if (point != std::string_view::npos) parts.extension = std::string(file.substr(point, 5));
  return parts;
}

}  // namespace quarn::run
