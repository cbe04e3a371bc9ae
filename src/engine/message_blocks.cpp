/*
 * Fills the {k} placeholders of a message block's texts with the raising site's values and writes
 * each text to the channels its bit set names, one channel line per '\n'-terminated piece.
 * writeMessageBlock also builds the single text handed to the run's observer. raiseWithMessage
 * adds the error record through raiseError, and stopWithMessage then throws RunStopped through
 * unwind.
 */
#include "engine/message_blocks.h"

#include <cstddef>

namespace quarn::engine {

namespace {

// Position and argument number of the placeholder starting at `at`, or 0
// when the text there is no placeholder ("{", digits, "}").
std::size_t placeholderEnd(std::string_view text, std::size_t at, int& number) {
  // Anything but "{", digits, "}" returns 0, so "{}", "{x}" or an unclosed "{1" at the end are
  // copied by the caller as plain characters. For "{12}" starting at 0, number is 12 and the
  // result is 4, the index just past '}'.
  if (text[at] != '{') return 0;
  std::size_t i = at + 1;
  number = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    number = number * 10 + (text[i] - '0');
    ++i;
  }
  if (i == at + 1 || i >= text.size() || text[i] != '}') return 0;
  return i + 1;
}

void writeLines(Channel& channel, std::string_view lines) {
  // A trailing '\n' empties the view, so "a\n\n" writes "a" and one empty line and no third line.
  // A last piece without '\n' is still written as a line.
  while (!lines.empty()) {
    const std::size_t end = lines.find('\n');
    channel.line(lines.substr(0, end));
    lines.remove_prefix(end == std::string_view::npos ? lines.size() : end + 1);
  }
}

}  // namespace

std::string fillPlaceholders(std::string_view text, std::span<const std::string_view> arguments) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    int number = 0;
    const std::size_t end = placeholderEnd(text, at, number);
    if (end == 0) {
      out += text[at++];
      continue;
    }
    // {0} fails here just as a number above the argument count does, because {1} maps to
    // arguments[0].
    QUARN_ASSERT(number >= 1 && static_cast<std::size_t>(number) <= arguments.size(),
                 "placeholder {" + std::to_string(number) + "} without its value");
    out += arguments[static_cast<std::size_t>(number - 1)];
    at = end;
  }
  return out;
}

void writeMessageBlock(RunContext& ctx, const MessageBlock& block,
                       std::span<const std::string_view> arguments, int wording) {
  QUARN_ASSERT(static_cast<int>(arguments.size()) == block.arguments,
               "message block " + std::to_string(block.number) + " takes " +
                   std::to_string(block.arguments) + " values");
  // The observer gets the block as the report shows it, else as the message
  // file shows it, else as the console does: every text of that channel.
  const auto written = [wording](const BlockText& text) {
    return text.channels != 0 && (text.wording == 0 || text.wording == wording);
  };
  unsigned observed = 0;
  for (const BlockText& text : block.texts) {
    if (written(text)) observed |= text.channels;
  }
  // For example, error 8 with wording 1 reaches every channel, so observed is kToReport and the
  // observer gets that text once. Block 2 reaches only the console, so its console text is what is
  // observed.
  observed = (observed & kToReport) != 0     ? kToReport
             : (observed & kToMessages) != 0 ? kToMessages
                                             : kToConsole;
  std::string observedText;
  for (const BlockText& text : block.texts) {
    if (!written(text)) continue;
    const std::string lines = fillPlaceholders(text.lines, arguments);
    if ((text.channels & kToReport) != 0) writeLines(ctx.report, lines);
    if ((text.channels & kToMessages) != 0) writeLines(ctx.messages, lines);
    if ((text.channels & kToConsole) != 0) writeLines(ctx.console, lines);
    if ((text.channels & observed) != 0) observedText += lines;
  }
  if (ctx.observer != nullptr) ctx.observer->messageBlock(errorCodeOf(block), observedText);
}

void raiseWithMessage(RunContext& ctx, const MessageBlock& block,
                      std::span<const std::string_view> arguments, int wording) {
  writeMessageBlock(ctx, block, arguments, wording);
  raiseError(ctx, block.codeText, errorCodeOf(block));
}

void stopWithMessage(RunContext& ctx, const MessageBlock& block,
                     std::span<const std::string_view> arguments, int wording) {
  raiseWithMessage(ctx, block, arguments, wording);
  unwind();
}

}  // namespace quarn::engine
