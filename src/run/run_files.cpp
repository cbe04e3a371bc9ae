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

// The lines of NAMES.DAT in their order: line n names its file, runtime error
// 2 + n stops a line that cannot be read, and wording n of runtime error 17 a
// blank path.
struct NamesLine {
  std::string RunFiles::*field;
  std::string_view what;  // the file in words
};

const std::array<NamesLine, 4> kNamesLines = {{
    {&RunFiles::inputPath, "input data file"},
    {&RunFiles::reportPath, "output report file"},
    {&RunFiles::plotPath, "plot output file"},
    {&RunFiles::messagePath, "run-message file"},
}};

const MessageBlock& runBlock(int number) {
  return findMessageBlock(runMessageBlocks(), number);
}

bool isBlank(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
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
  if (!names.open(namesPath)) stopWithMessage(ctx, runBlock(kRuntimeNamesFileUnreadable), {});
  std::string line;
  for (std::size_t n = 0; n < kNamesLines.size(); ++n) {
    if (!names.readLine(line)) {
      stopWithMessage(ctx, runBlock(kRuntimeNamesLineUnreadable + static_cast<int>(n)), {});
    }
    ctx.model.run.files.*kNamesLines[n].field = pathField(line);
  }
  names.close();
  checkRunFileNames(ctx);
}

void checkRunFileNames(RunContext& ctx) {
  for (std::size_t n = 0; n < kNamesLines.size(); ++n) {
    if (isBlank(ctx.model.run.files.*kNamesLines[n].field)) {
      stopWithMessage(ctx, runBlock(kRuntimeRunFileNameEmpty), {}, static_cast<int>(n) + 1);
    }
  }
  // An output file that is the input, or two outputs in one file, would
  // destroy the input or interleave two files; nothing is opened.
  for (std::size_t i = 0; i < kNamesLines.size(); ++i) {
    for (std::size_t j = i + 1; j < kNamesLines.size(); ++j) {
      const std::string& first = ctx.model.run.files.*kNamesLines[i].field;
      const std::string& second = ctx.model.run.files.*kNamesLines[j].field;
      if (!sameFile(first, second)) continue;
      stopWithMessage(ctx, runBlock(kRuntimeSameRunFile),
                      {kNamesLines[i].what, kNamesLines[j].what, second});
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
      stopWithMessage(ctx, runBlock(kRuntimeOutputNotWritable), {*path}, kWordingOutputNotCreated);
    }
  }
  if (!inputOpen) stopWithMessage(ctx, runBlock(kRuntimeInputNotReadable), {files.inputPath});
  checkInputNotEmpty(ctx);
}

void checkInputNotEmpty(RunContext& ctx) {
  if (ctx.input.sizeBytes() == 0) {
    // The message file's words here; raiseError adds the report's.
    writeMessageBlock(ctx, runBlock(kInputEmptyFile), {}, kWordingEmptyInMessages);
    stopRun(ctx, "INP00025", kInputErrorBase + kInputEmptyFile);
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
